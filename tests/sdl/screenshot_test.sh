#!/bin/sh
# Runs the window build under Xvfb on the sample scene and checks its screenshot.
#   screenshot_test.sh TRICKERY PNG_CHECK FIXTURE WORKDIR
# Exits 77 (skipped) when Xvfb is not installed.
set -u
trickery=$1 check=$2 fixture=$3 work=$4
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is missing (apt-get install xvfb xauth): skipped"
    exit 77
fi
rm -rf "$work" && mkdir -p "$work"
unset SDL_VIDEODRIVER
SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$trickery" --assets "$fixture" --prefs "$work/prefs" --screenshot "$work/sample.png" --after 0.5 \
    >"$work/out.txt" 2>&1
rc=$?
cat "$work/out.txt"
[ $rc -eq 0 ] || { echo "trickery exited with $rc"; exit 1; }
[ -f "$work/prefs/window.json" ] && { echo "a screenshot run must not save the window placement"; exit 1; }
for name in no_such_picture.svg broken.svg; do
    n=$(grep -c "$name.*magenta" "$work/out.txt")
    [ "$n" -eq 1 ] || { echo "expected one message naming $name, got $n"; exit 1; }
done
exec "$check" "$work/sample.png" 1080x1920 \
    15,15=#1D2545 \
    60,1400=#F4EBD9 \
    240,660=#EF476F \
    540,660=#06D6A0 \
    240,960=#F299A4/4 \
    540,960=#FF00FF \
    840,1250=#FF00FF \
    840,660=#F78C6B/8 \
    785,605=#F78C6B/8 \
    895,605=#F4EBD9 \
    790,985=#F78C6B/8 \
    160,1500=#FFFFFF \
    370,1760=#1ACC9E/30 \
    --in 300,80,780,160=#FFFFFF \
    --in 100,250,980,370=#FFD166/10 \
    --in 400,1100,760,1400=#2B2D42/10 \
    --in 300,1470,780,1530=#95969F/12 \
    --in 460,1720,620,1800=#FFFFFF
