#!/bin/sh
# Installs what the web build and its browser test need, from Debian's packages: Emscripten,
# Chromium, Node with npm, the bundled font, and dpkg-dev with Debian's source lists switched on
# so that `apt-get source box2d` can fetch Box2D's Debian source.
set -e
PACKAGES="emscripten chromium nodejs npm dpkg-dev fonts-dejavu-core nlohmann-json3-dev cmake make"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
SRC_LIST=/etc/apt/sources.list.d/trickery-debian-src.sources
need_update=""
if ! grep -rqs "deb-src" /etc/apt/sources.list /etc/apt/sources.list.d/; then
  # The same archives as the binary lists, for source packages.
  $SUDO sh -c "cat > $SRC_LIST" <<'LIST'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
LIST
  need_update=1
fi
missing=""
for p in $PACKAGES; do
  # A Node installed from elsewhere (with its own npm) serves as well.
  case "$p" in
    nodejs) command -v node >/dev/null 2>&1 && continue ;;
    npm) command -v npm >/dev/null 2>&1 && continue ;;
  esac
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -n "$missing" ] && need_update=1
[ -z "$need_update" ] && exit 0
$SUDO apt-get update -qq
[ -z "$missing" ] && exit 0
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
