#!/bin/sh
# Runs input scripts in the window build under Xvfb: a passing one writes its screenshot at the
# end and exits 0, a scripted tilt reaches the game, a failing one says which line failed,
# exits 1 and still writes the picture.
#   script_screenshot_test.sh TRICKERY PNG_CHECK WORKDIR
# Exits 77 (skipped) when Xvfb is not installed.
set -u
trickery=$1 check=$2 work=$3
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is missing (apt-get install xvfb xauth): skipped"
    exit 77
fi
rm -rf "$work" && mkdir -p "$work"
unset SDL_VIDEODRIVER
run() {
    SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
        xvfb-run -a -s "-screen 0 1280x1024x24" "$trickery" "$@" >"$work/out.txt" 2>&1
}
cat >"$work/open_menu.txt" <<'SCRIPT'
pref set MaxLevel 13
frames 10
click "MenuButton"
wait 0.5
expect active "MainMenu (1)"
SCRIPT
run --script "$work/open_menu.txt" --level 14 --prefs "$work/prefs" --screenshot "$work/menu.png"
rc=$?
cat "$work/out.txt"
[ $rc -eq 0 ] || { echo "the passing script exited with $rc"; exit 1; }
"$check" "$work/menu.png" 1080x1920 || exit 1
grep -q '"MaxLevel": *13' "$work/prefs/prefs.json" || { echo "the script's prefs were not used"; exit 1; }

# The script's accelerometer reading holds: the keyboard emulation must not reset it.
cat >"$work/tip.txt" <<'SCRIPT'
pref set MaxLevel 55
frames 5
accel 0 0.5 -0.5
wait 4
expect active "WinPanel"
SCRIPT
run --script "$work/tip.txt" --level 56 --prefs "$work/prefs-tip"
rc=$?
[ $rc -eq 0 ] || { tail -5 "$work/out.txt"; echo "the tilt script exited with $rc"; exit 1; }

printf 'frames 3\nexpect active "NoSuchThing"\n' >"$work/fails.txt"
run --script "$work/fails.txt" --screenshot "$work/fails.png"
rc=$?
cat "$work/out.txt"
[ $rc -eq 1 ] || { echo "the failing script exited with $rc, expected 1"; exit 1; }
grep -q "fails.txt:2: expected \"NoSuchThing\" to be active" "$work/out.txt" ||
    { echo "no FILE:LINE message for the failing expect"; exit 1; }
exec "$check" "$work/fails.png" 1080x1920
