#!/bin/bash
# Random play on every level: `trickery --headless --monkey SECONDS --seed N --level L` for
# L = 1..60, several at once, each in a fresh preference folder. A run whose check breaks prints
# its seed and step; this script then lists the command that repeats it and fails.
#
#   tools/monkey.sh TRICKERY [SECONDS [FIRST_SEED]]   default 4 s of game time per level and
#                                                     seed 1000 + level; MONKEY_JOBS at once
#                                                     (default: the number of cores)
set -euo pipefail
TRICKERY=$(realpath "$1")
SECONDS_EACH=${2:-4}
BASE_SEED=${3:-1000}
JOBS=${MONKEY_JOBS:-$(nproc)}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/trickery-monkey.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

one() {
  local level=$1 seed=$((BASE_SEED + $1))
  local t0 rc=0
  t0=$(date +%s%3N)
  "$TRICKERY" --headless --monkey "$SECONDS_EACH" --seed "$seed" --level "$level" \
    --prefs "$WORK/prefs-$level" >"$WORK/out-$level.txt" 2>&1 || rc=$?
  echo "level $level seed $seed: exit $rc in $(($(date +%s%3N) - t0)) ms" >>"$WORK/times.txt"
  if [ "$rc" -ne 0 ]; then
    cat "$WORK/out-$level.txt"
    echo "monkey: repeat with: trickery --headless --monkey $SECONDS_EACH --seed $seed --level $level"
    return 1
  fi
}
export -f one
export TRICKERY SECONDS_EACH BASE_SEED WORK

start=$(date +%s)
status=0
seq 1 60 | xargs -P "$JOBS" -I{} bash -c 'one {}' || status=1
slowest=$(sort -t' ' -k8 -n "$WORK/times.txt" | tail -1)
echo "monkey: 60 levels x ${SECONDS_EACH} s in $(($(date +%s) - start)) s on $JOBS jobs;" \
  "$(grep -vc 'exit 0 ' "$WORK/times.txt" || true) failed; slowest: $slowest"
exit $status
