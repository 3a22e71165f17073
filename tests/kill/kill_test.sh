#!/bin/bash
# Kills the game at random moments while it writes progress (paid skips, one level after
# another) and checks after every kill that the preference store still parses, was not set
# aside as corrupt, that "MaxLevel" has not gone back, and that killed runs' temporary files
# do not pile up. The game is restarted on the same
# folder each time, at the level after its "MaxLevel".
#   kill_test.sh TRICKERY PROBE WORK [KILLS]
set -euo pipefail
TRICKERY=$1 PROBE=$2 WORK=$3 KILLS=${4:-100}
rm -rf "$WORK"
mkdir -p "$WORK"
PREFS=$WORK/prefs
SCRIPT=$WORK/skips.txt
{
  echo 'pref set BrainX 100000'
  echo 'frames 2'
  for _ in $(seq 60); do
    echo 'click "SkipButton"'
    echo 'frames 2'
  done
} >"$SCRIPT"

RANDOM=${KILL_SEED:-$$}
now_ms() { date +%s%3N; }

# One uninterrupted run tells how long the game takes to start and skip through: kills land
# anywhere in that span.
t0=$(now_ms)
"$TRICKERY" --headless --script "$SCRIPT" --prefs "$WORK/calibrate" --level 1 >/dev/null 2>&1 || true
span=$(($(now_ms) - t0))
[ "$span" -lt 20 ] && span=20
[ "$span" -gt 300 ] && span=300
echo "kill test: an uninterrupted run takes $span ms (capped at 300); $KILLS kills"

last=0 kills=0 advanced=0 resets=0 start=$(now_ms)
while [ "$kills" -lt "$KILLS" ]; do
  level=$((last + 1))
  if [ "$level" -gt 60 ]; then
    rm -rf "$PREFS"  # all sixty passed: start a fresh store
    last=0 level=1 resets=$((resets + 1))
  fi
  "$TRICKERY" --headless --script "$SCRIPT" --prefs "$PREFS" --level "$level" >/dev/null 2>&1 &
  pid=$!
  delay=$((RANDOM % span))
  sleep "$(printf '0.%03d' "$delay")"
  kill -KILL "$pid" 2>/dev/null || true
  rc=0
  wait "$pid" 2>/dev/null || rc=$?
  [ "$rc" -eq 137 ] && kills=$((kills + 1))  # else it had ended by itself before the kill
  if ! value=$("$PROBE" "$PREFS/prefs.json"); then
    echo "kill test: after kill $kills (at ${delay} ms) the store does not parse" >&2
    exit 1
  fi
  if compgen -G "$PREFS/prefs.json.corrupt*" >/dev/null; then
    echo "kill test: after kill $kills the game set the store aside as corrupt:" >&2
    ls "$PREFS" >&2
    exit 1
  fi
  # A killed run may leave its half-written temporary file; the next start clears older ones.
  leftovers=$(compgen -G "$PREFS/prefs.json.tmp.*" | wc -l || true)
  if [ "$leftovers" -gt 1 ]; then
    echo "kill test: after kill $kills, $leftovers temporary store files pile up:" >&2
    ls "$PREFS" >&2
    exit 1
  fi
  [ "$value" = absent ] && value=0
  if [ "$value" -lt "$last" ]; then
    echo "kill test: after kill $kills (at ${delay} ms) MaxLevel went back from $last to $value" >&2
    exit 1
  fi
  [ "$value" -gt "$last" ] && advanced=$((advanced + 1))
  last=$value
done
echo "kill test: $kills kills in $(($(now_ms) - start)) ms; progress went on in $advanced runs" \
  "($resets fresh stores); the store always parsed and MaxLevel never went back"
if [ "$advanced" -eq 0 ]; then
  echo "kill test: no run got as far as writing progress; the kills proved nothing" >&2
  exit 1
fi
