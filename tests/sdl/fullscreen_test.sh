#!/bin/sh
# F11 on an X display with no window manager: the window itself covers the display (SDL's
# full-screen request would go unanswered there while SDL lays the picture out for the whole
# display, cutting it off), and F11 again brings back the window where it was. A start saved in
# full screen covers the display too.
#   fullscreen_test.sh TRICKERY WORKDIR
# Exits 77 (skipped) when Xvfb or xdotool is not installed.
set -u
trickery=$1 work=$2
here=$(dirname "$0")
. "$here/window_session.sh"
needs_tools xvfb-run xdotool
rm -rf "$work" && mkdir -p "$work/prefs"
unset SDL_VIDEODRIVER
cat >"$work/session.sh" <<'SESSION'
trickery=$1 work=$2
. "$3/window_session.sh"
size() { xdotool getwindowgeometry "$1" | sed -n 's/ *Geometry: //p'; }
start_game "$work/game.txt"
echo "windowed $(size $win)"
xdotool key --window $win F11
sleep 1
echo "full $(size $win)"
xdotool key --window $win F11
sleep 1
echo "back $(size $win)"
xdotool key --window $win F11
sleep 1
kill -TERM $game
wait $game
start_game "$work/game.txt"
echo "restarted $(size $win)"
kill -TERM $game
wait $game
SESSION
xvfb-run -a -s "-screen 0 1280x1024x24" sh "$work/session.sh" "$trickery" "$work" "$here" >"$work/sizes.txt" 2>&1
cat "$work/sizes.txt"
got() { sed -n "s/^$1 //p" "$work/sizes.txt"; }
windowed=$(got windowed)
[ -n "$windowed" ] || { cat "$work/game.txt"; echo "no window"; exit 1; }
[ "$windowed" != "1280x1024" ] || { echo "the window already covered the display"; exit 1; }
[ "$(got full)" = "1280x1024" ] || { echo "F11 left the window at $(got full)"; exit 1; }
[ "$(got back)" = "$windowed" ] || { echo "F11 again gave $(got back), not $windowed"; exit 1; }
[ "$(got restarted)" = "1280x1024" ] || { echo "a full-screen start gave $(got restarted)"; exit 1; }
echo "full screen covers the display and comes back"
