#!/usr/bin/env bash
# Builds the Debian package build/quilm_<version>_amd64.deb from the install
# (scripts/setup.sh first, then CPack) and checks it: lintian with no error,
# and the validators on the menu entry and the metainfo it installs.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
scripts/setup.sh
rm -f "$BUILD_DIR"/quilm_*_amd64.deb
(cd "$BUILD_DIR" && cpack -G DEB >cpack.log) || { tail -n 30 "$BUILD_DIR/cpack.log"; exit 1; }
deb=$(ls "$BUILD_DIR"/quilm_*_amd64.deb)
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Section Depends Recommends

tree=$(mktemp -d /tmp/quilm-deb-XXXXXX)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
echo "lintian:"
lintian --fail-on error --display-info "$deb"
echo "desktop-file-validate:"
desktop-file-validate "$tree"/usr/share/applications/*.desktop
echo "appstreamcli validate --no-net:"
appstreamcli validate --no-net "$tree"/usr/share/metainfo/*.metainfo.xml
echo "package: ok"
