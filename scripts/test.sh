#!/usr/bin/env bash
# Sets up and builds, then runs every test: the unit tests, the window tests and
# the end-to-end runs of the staged game under Xvfb, and the unit tests again
# under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/setup.sh
scripts/xvfb.sh ctest --test-dir build --output-on-failure -j "$jobs"

BUILD_DIR=build-asan CMAKE_ARGS="-DQUILM_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug" scripts/setup.sh
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 \
  scripts/xvfb.sh ctest --test-dir build-asan --output-on-failure -j "$jobs" -L 'unit|window'
