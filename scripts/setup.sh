#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, then configures and
# builds into build/ (the staged run-time tree is build/run).
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(cmake ninja-build g++ pkg-config
  libsdl2-dev libepoxy-dev libfreetype-dev libstb-dev libcereal-dev rapidjson-dev libglm-dev
  libgtest-dev fonts-dejavu-core fonts-averia-serif-gwf
  xvfb xdotool x11-apps x11-utils imagemagick
  # A window manager and a Wayland compositor, for the runs at other sizes and on
  # Wayland; there SDL draws the window's frame through libdecor's plugin.
  openbox weston libdecor-0-plugin-1-cairo
  dpkg-dev file lintian desktop-file-utils appstream)
# The fuzz build alone needs Debian's clang and its libFuzzer runtime.
if [[ "${CMAKE_ARGS:-}" == *QUILM_FUZZ=ON* ]]; then PACKAGES+=(clang libclang-rt-14-dev); fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

BUILD_DIR=${BUILD_DIR:-build}
# A compiler cache, where one is installed, lets several checkouts share objects.
LAUNCHER=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$PWD"
  # Builds carry debug info, which would tie each cached object to the folder
  # of its checkout; a fresh clone elsewhere then reuses nothing.
  export CCACHE_NOHASHDIR=1
  LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$BUILD_DIR" -G Ninja "${LAUNCHER[@]}" ${CMAKE_ARGS:-}
cmake --build "$BUILD_DIR" --parallel "$(nproc)" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
