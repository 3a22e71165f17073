#!/bin/bash
# Builds the game as a static web page with Debian's Emscripten, offline from Debian's packages:
#   tools/build-web.sh [OUT]     (default build-web/) writes OUT/index.html, index.js,
#                                index.wasm and index.data (the assets and the font)
# Compiler output stays in OUT-work/ beside it, so a second run only rebuilds what changed.
# JOBS=N sets the parallel compile jobs (default: the number of processors).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT=${1:-build-web}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
WORK=${OUT%/}-work
JOBS=${JOBS:-$(nproc)}

"$ROOT/tools/install-web-deps.sh"

# Box2D from Debian's source package (its orig tarball is upstream 2.4.1 as released).
BOX2D=$WORK/box2d-2.4.1
if [ ! -f "$BOX2D/include/box2d/box2d.h" ]; then
  mkdir -p "$WORK/src"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  # Source lists switched on earlier may not have been read yet: update once and try again.
  (cd "$WORK/src" && { apt-get source --download-only box2d >/dev/null 2>&1 ||
     { $SUDO apt-get update -qq && apt-get source --download-only box2d >/dev/null 2>&1; } ||
     { echo "build-web: apt-get source box2d failed (are Debian's source lists on?)" >&2; exit 1; }; })
  tar -xzf "$WORK"/src/box2d_2.4.1.orig.tar.gz -C "$WORK"
fi

# nlohmann-json is header-only: a folder that holds just it, so no other host header leaks in.
mkdir -p "$WORK/include"
ln -sfn /usr/include/nlohmann "$WORK/include/nlohmann"

# Emscripten's optimiser needs Debian's acorn when the node on PATH is not Debian's own.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
unset EM_CACHE  # the system cache is prebuilt and frozen
export EMSDK_PYTHON=${EMSDK_PYTHON:-/usr/bin/python3}  # Debian's, with the modules emcc expects

emcmake cmake -S "$ROOT/backend/web" -B "$WORK/cmake" -DCMAKE_BUILD_TYPE=Release \
  -DBOX2D_SOURCE="$BOX2D" -DNLOHMANN_INCLUDE="$WORK/include" >/dev/null
cmake --build "$WORK/cmake" -j"$JOBS"
for f in index.html index.js index.wasm index.data; do
  cp "$WORK/cmake/$f" "$OUT/$f"
done
cp "$ROOT/assets/art/ui/app_icon.svg" "$OUT/icon.svg"
echo "build-web: $OUT/index.html"
