#!/bin/sh
# The window comes back where the player left it: three starts under Xvfb with a window manager
# that frames the window (openbox), each closed as a player would (SIGTERM reaches SDL as quit),
# all save the same position. Without the fix each start moved it down by the title bar.
#   window_place_test.sh TRICKERY WORKDIR
# Exits 77 (skipped) when Xvfb, openbox or xdotool is not installed.
set -u
trickery=$1 work=$2
here=$(dirname "$0")
. "$here/window_session.sh"
needs_tools xvfb-run openbox xdotool
rm -rf "$work" && mkdir -p "$work/prefs"
unset SDL_VIDEODRIVER
cat >"$work/session.sh" <<'SESSION'
trickery=$1 work=$2
. "$3/window_session.sh"
openbox >"$work/wm.txt" 2>&1 &
wm=$!
sleep 1
for run in 1 2 3; do
    start_game "$work/run$run.txt"
    kill -TERM $game
    wait $game
    cp "$work/prefs/window.json" "$work/run$run.json" 2>/dev/null
done
kill $wm
SESSION
xvfb-run -a -s "-screen 0 1280x1024x24" sh "$work/session.sh" "$trickery" "$work" "$here"
field() { sed -n "s/.*\"$1\": *\(-\{0,1\}[0-9]*\).*/\1/p" "$2"; }
for run in 1 2 3; do
    [ -s "$work/run$run.json" ] || { cat "$work/run$run.txt"; echo "run $run saved no window.json"; exit 1; }
    echo "run $run: $(cat "$work/run$run.json")"
done
for key in x y w h; do
    first=$(field $key "$work/run1.json")
    [ -n "$first" ] || { echo "run 1 saved no $key"; exit 1; }
    for run in 2 3; do
        got=$(field $key "$work/run$run.json")
        [ "$got" = "$first" ] || { echo "start $run moved the window: $key $first -> $got"; exit 1; }
    done
done
echo "the window stayed in place"
