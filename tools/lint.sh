#!/bin/sh
# clang-tidy over the engine, backend, game and app sources with the checks of .clang-tidy;
# any finding fails. Uses its own configure step: the build's precompiled headers are GCC's.
set -e
cd "$(dirname "$0")/.."
dir=${1:-build-lint}
cmake -S . -B "$dir" -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DTRICKERY_TESTS=OFF \
  -DTRICKERY_BENCH=OFF >/dev/null
log="$dir/lint.log"
status=0
# GCC-only warning switches in the compile commands mean nothing to clang.
run-clang-tidy -p "$dir" -j"$(nproc)" -quiet -warnings-as-errors='*' \
  -extra-arg=-Wno-unknown-warning-option '/(engine|backend|game|app)/' >"$log" 2>&1 || status=$?
grep -v -e ' warnings generated' -e '^Suppressed ' -e '^Use -header-filter' \
  -e '^clang-tidy-14 ' -e '^Running clang-tidy' "$log" || true
[ "$status" -eq 0 ] && echo "lint: clean"
exit "$status"
