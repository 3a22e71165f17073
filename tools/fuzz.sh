#!/bin/bash
# Builds the fuzz targets with clang's libFuzzer under AddressSanitizer + UndefinedBehavior-
# Sanitizer and runs each for a bounded time, seeded with the project's own files. An input that
# crashes a target (or hangs it, or leaks) is copied to tests/fuzz/regressions/TARGET/, where the
# plain build's ctest replays it (fuzz/TARGET), and the run fails. Without clang or libFuzzer it
# says so and exits 0.
#
#   tools/fuzz.sh [BUILD_DIR [SECONDS_EACH]]     default build-fuzz, 50 s; FUZZ_JOBS targets at
#                                                once (default: the number of cores, at most 4)
#   FUZZ_TARGETS="prefs script" tools/fuzz.sh    only these targets
#   FUZZ_ARGS="-fork=2 -ignore_crashes=1"        extra libFuzzer options (collect many crashes)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD=${1:-build-fuzz}
SECONDS_EACH=${2:-50}
TARGETS=${FUZZ_TARGETS:-scene_loader settings prefs script}
JOBS=${FUZZ_JOBS:-$(nproc)}
[ "$JOBS" -gt 4 ] && JOBS=4

CLANGXX=$(command -v clang++ || command -v clang++-14 || true)
if [ -z "$CLANGXX" ]; then
  echo "fuzz: skipped: no clang++ (tools/install-deps.sh installs Debian's clang)"
  exit 0
fi

start=$(date +%s)
cmake -S . -B "$BUILD" -DCMAKE_CXX_COMPILER="$CLANGXX" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTRICKERY_FUZZ=ON -DTRICKERY_SANITIZE=ON -DTRICKERY_SDL=OFF -DTRICKERY_BENCH=OFF >/dev/null
if ! grep -q '^TRICKERY_LIBFUZZER_LINKS:INTERNAL=1' "$BUILD/CMakeCache.txt"; then
  echo "fuzz: skipped: $CLANGXX cannot link -fsanitize=fuzzer (Debian: libclang-rt-14-dev)"
  exit 0
fi
build_targets=""
for t in $TARGETS; do build_targets="$build_targets fuzz_$t"; done
# shellcheck disable=SC2086
cmake --build "$BUILD" -j"${BUILD_JOBS:-$(nproc)}" --target $build_targets
echo "fuzz: built in $(($(date +%s) - start)) s"

# Seeds: a folder is read in place, a single file is copied into the target's corpus.
seeds() {
  case $1 in
    scene_loader) echo assets/scenes assets/prefabs assets/clips tests/fixtures/engine \
                       tests/fixtures/checkassets ;;
    settings) echo assets/settings.json tests/fixtures/checkassets/settings.json \
                   tests/fixtures/sdl/settings.json ;;
    prefs) echo tests/fuzz/seeds/prefs ;;
    script) echo tests/scripts ;;
  esac
}

run_one() {
  local t=$1 dirs="" s
  local corpus="$BUILD/fuzz-corpus/$t" crashes="$BUILD/fuzz-crashes/$t"
  rm -rf "$crashes"
  mkdir -p "$corpus" "$crashes"
  for s in $(seeds "$t") "tests/fuzz/regressions/$t"; do
    if [ -d "$s" ]; then dirs="$dirs $ROOT/$s"; else cp "$s" "$corpus/seed-$(echo "$s" | tr / _)"; fi
  done
  local dict=tests/fuzz/json.dict
  [ "$t" = script ] && dict=tests/fuzz/script.dict
  local t0 rc=0
  t0=$(date +%s)
  # shellcheck disable=SC2086
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$ROOT/tools/lsan.supp" \
    "$BUILD/tests/fuzz/fuzz_$t" -max_total_time="$SECONDS_EACH" -timeout=20 -rss_limit_mb=2048 \
    -print_final_stats=1 -dict="$ROOT/$dict" -artifact_prefix="$crashes/" ${FUZZ_ARGS:-} \
    "$corpus" $dirs \
    >"$BUILD/fuzz-$t.log" 2>&1 || rc=$?
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$BUILD/fuzz-$t.log" | tail -1 |
    grep -o '[0-9]*$' || true)
  # -fork runs print no final stats: take the last progress line's count
  [ -z "$runs" ] && runs=$(grep -o '^#[0-9]*' "$BUILD/fuzz-$t.log" | tail -1 | tr -d '#')
  local found
  found=$(find "$crashes" -type f | wc -l)
  echo "fuzz: $t: $runs runs in $(($(date +%s) - t0)) s, exit $rc, $found inputs kept"
  if [ "$found" -gt 0 ] || [ "$rc" -ne 0 ]; then
    mkdir -p "tests/fuzz/regressions/$t"
    local f
    for f in "$crashes"/*; do
      [ -f "$f" ] || continue
      cp "$f" "tests/fuzz/regressions/$t/"
      echo "fuzz: $t: kept tests/fuzz/regressions/$t/$(basename "$f") (base64 below)"
      base64 -w 100 "$f" | head -40
    done
    grep -m 30 -E 'ERROR|SUMMARY|runtime error|#[0-9]+ 0x' "$BUILD/fuzz-$t.log" | cut -c1-240 || true
    echo "fuzz: $t: log $BUILD/fuzz-$t.log"
    return 1
  fi
}

export -f run_one seeds
export BUILD ROOT SECONDS_EACH
status=0
# shellcheck disable=SC2086
printf '%s\n' $TARGETS | xargs -P "$JOBS" -I{} bash -c 'run_one {}' || status=1
echo "fuzz: done in $(($(date +%s) - start)) s"
exit $status
