#!/bin/bash
# Builds the page and plays it in Debian's Chromium (the CI step; not part of ctest):
#   tests/web/run.sh [OUT]      (default build-web/)
# The npm packages install into tests/web/node_modules from package-lock.json, with npm's cache
# inside the clone too.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
# Absolute, since the test runs from tests/web.
OUT=$(realpath -m "${1:-$ROOT/build-web}")
start=$(date +%s)
"$ROOT/tools/build-web.sh" "$OUT"
built=$(date +%s)
cd "$ROOT/tests/web"
npm_config_cache="$ROOT/tests/web/.npm-cache" PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 \
  npm ci --no-audit --no-fund --loglevel=error
node browser_test.js "$OUT" "$OUT/screenshot.png"
echo "web: build $((built - start)) s, browser test $(($(date +%s) - built)) s"
