#!/bin/sh
# Serves the built page (tools/build-web.sh) on the loopback address:
#   tools/serve-web.sh [DIR] [PORT]      (default build-web/ on port 8000)
# HOST=0.0.0.0 tools/serve-web.sh opens it to the local network, for a phone on the same Wi-Fi.
set -e
DIR=${1:-build-web}
PORT=${2:-8000}
HOST=${HOST:-127.0.0.1}
[ -f "$DIR/index.html" ] || { echo "serve-web: no $DIR/index.html; run tools/build-web.sh first" >&2; exit 1; }
echo "serve-web: http://$HOST:$PORT/index.html (Ctrl+C stops)"
exec python3 -m http.server "$PORT" --bind "$HOST" --directory "$DIR"
