#!/usr/bin/env bash
# Rebuilds assets/sounds/*.wav from tools/synth/recipes.json. Extra arguments pick sound names.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="$(mktemp -d)"
trap 'rm -rf "$build"' EXIT

g++ -std=c++20 -O2 -Wall -Wextra -o "$build/synth" "$here/synth/synth.cpp"
"$build/synth" "$here/synth/recipes.json" "$root/assets/sounds" "$@"
