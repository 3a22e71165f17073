#!/bin/sh
# Fails when a tracked C++ file is not formatted with the project's .clang-format.
# With --fix, formats them in place instead.
set -e
cd "$(dirname "$0")/.."
# Vendored code keeps its own formatting.
files=$(git ls-files '*.cpp' '*.h' '*.hpp' ':!third_party')
if [ "${1:-}" = "--fix" ]; then
  # shellcheck disable=SC2086
  clang-format -i $files
  exit 0
fi
# shellcheck disable=SC2086
if ! clang-format --dry-run --Werror $files; then
  echo "Some files are not formatted: run tools/check-format.sh --fix" >&2
  exit 1
fi
echo "format: $(echo "$files" | wc -l) files clean"
