#!/usr/bin/env bash
# Sets up and builds, then runs every test: the unit tests, the window tests and
# the end-to-end runs of the staged game under Xvfb, and the unit tests again
# under AddressSanitizer and UndefinedBehaviorSanitizer, with the end-to-end runs.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
# Each phase's time, said as it ends, for a reader weighing the whole run.
phase_start=$SECONDS
phase() { echo "== phase $1: $((SECONDS - phase_start)) s" >&2; phase_start=$SECONDS; }

scripts/setup.sh
phase "set-up and build"
scripts/xvfb.sh ctest --test-dir build --output-on-failure -j "$jobs"
phase "every test of the build"

BUILD_DIR=build-asan CMAKE_ARGS="-DQUILM_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug" scripts/setup.sh
phase "sanitizer build"
export UBSAN_OPTIONS=print_stacktrace=1
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -L unit
phase "sanitizer unit tests"
# The GL driver is unloaded when SDL quits, so its own leaks show up without a
# module name and cannot be suppressed: leak checking stays on for unit tests only.
ASAN_OPTIONS=detect_leaks=0 scripts/xvfb.sh ctest --test-dir build-asan --output-on-failure -j "$jobs" -L window
phase "sanitizer window tests"
# The end-to-end runs against the sanitizer build too; any report fails them, and
# the sanitizers' exit codes differ from the game's own 1 and 2.
ASAN_OPTIONS=detect_leaks=0:exitcode=86 UBSAN_OPTIONS=print_stacktrace=1:exitcode=87 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -L e2e
phase "sanitizer end-to-end runs"

# Every data reader's fuzz target for 30 s on its corpus (kept findings included), in parallel.
JOBS=$jobs scripts/fuzz.sh 30
phase "fuzz targets"
