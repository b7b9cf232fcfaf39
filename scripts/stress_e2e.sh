#!/usr/bin/env bash
# Runs the end-to-end suite of a build while stress-ng keeps the machine busy
# far beyond its cores (three CPU hogs a core by default), to show that the
# runs judge the game by what it does and not by how soon. Not part of CI.
#
#   scripts/stress_e2e.sh                  # build/, the normal build
#   BUILD_DIR=build-asan scripts/stress_e2e.sh
#   scripts/stress_e2e.sh -R bad_input     # extra arguments go to ctest
#
# STRESS_PER_CORE (default 3) hogs per core; JOBS (default the core count) for ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
cores=$(nproc)
hogs=$((${STRESS_PER_CORE:-3} * cores))

if ! command -v stress-ng >/dev/null 2>&1; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends stress-ng
fi
[ -d "$BUILD_DIR" ] || { echo "no build in $BUILD_DIR: run scripts/setup.sh first" >&2; exit 1; }

# The sanitizer build is run as scripts/test.sh runs it.
if grep -q "QUILM_SANITIZE:BOOL=ON" "$BUILD_DIR/CMakeCache.txt" 2>/dev/null; then
  export ASAN_OPTIONS=detect_leaks=0:exitcode=86 UBSAN_OPTIONS=print_stacktrace=1:exitcode=87
fi

stress-ng --cpu "$hogs" --cpu-method matrixprod --timeout 4h --quiet &
stress_pid=$!
trap 'kill "$stress_pid" 2>/dev/null || true; wait "$stress_pid" 2>/dev/null || true' EXIT
sleep 20  # the load average climbs
echo "stress-ng: $hogs CPU hogs on $cores cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
start=$(date +%s)
set +e
scripts/xvfb.sh ctest --test-dir "$BUILD_DIR" --output-on-failure -j "${JOBS:-$cores}" -L e2e "$@"
status=$?
set -e
echo "end-to-end suite of $BUILD_DIR under load: status $status in $(($(date +%s) - start)) s; load $(cut -d' ' -f1-3 /proc/loadavg)"
exit $status
