#!/bin/sh
# clang-tidy over the engine, backend, game and app sources with the checks of .clang-tidy;
# any finding fails. Uses its own configure step: the build's precompiled headers are GCC's.
set -e
cd "$(dirname "$0")/.."
dir=${1:-build-lint}
cmake -S . -B "$dir" -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DTRICKERY_TESTS=OFF \
  -DTRICKERY_BENCH=OFF >/dev/null
log="$dir/lint.log"
# GCC-only warning switches in the compile commands mean nothing to clang.
run-clang-tidy -p "$dir" -j"$(nproc)" -quiet -extra-arg=-Wno-unknown-warning-option \
  '/(engine|backend|game|app)/' >"$log" 2>&1 || true
# This run-clang-tidy has no warnings-as-errors switch: the findings themselves decide.
if grep -E ': (warning|error):' "$log"; then
  echo "lint: findings above (full log: $log)" >&2
  exit 1
fi
echo "lint: clean"
