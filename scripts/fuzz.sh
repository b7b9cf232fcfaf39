#!/usr/bin/env bash
# Builds the fuzz targets of the data readers (Debian's clang, libFuzzer,
# AddressSanitizer + UndefinedBehaviorSanitizer) into build-fuzz/, then runs
# each for SECONDS (default 30), JOBS at a time (default 4), under nice.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     e.g. scripts/fuzz.sh 600 levels png
# Seeds and kept regression inputs: tests/fuzz/corpus/<target>/ (read only);
# what a run learns goes to build-fuzz/corpus/<target>/, crashes and the like to
# build-fuzz/findings/<target>/, the log to build-fuzz/logs/<target>.log.
# UNIT_TIMEOUT (default 10 s) is the time one input may take before it counts
# as a hang; raise it on a loaded machine. Exits 1 when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
jobs=${JOBS:-4}

BUILD_DIR=build-fuzz BUILD_TARGET=quilm_fuzz_targets \
  CMAKE_ARGS="-DQUILM_FUZZ=ON -DQUILM_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++" \
  scripts/setup.sh

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for program in build-fuzz/fuzz/fuzz_*; do targets+=("${program##*/fuzz_}"); done
fi

run_one() {
  local name=$1 seconds=$2 root=$PWD/build-fuzz
  local work=$root/corpus/$name findings=$root/findings/$name scratch=$root/scratch/$name
  mkdir -p "$work" "$findings" "$scratch" "$root/logs"
  local seeds=()
  [ -d "tests/fuzz/corpus/$name" ] && seeds=("$PWD/tests/fuzz/corpus/$name")
  local status=0
  TMPDIR=$scratch UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1 \
    nice -n 10 "$root/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout="${UNIT_TIMEOUT:-10}" -rss_limit_mb=2048 \
    -malloc_limit_mb=512 -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" \
    "$work" "${seeds[@]}" >"$root/logs/$name.log" 2>&1 || status=$?
  local runs cov
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$root/logs/$name.log" | grep -o '[0-9]*$' || true)
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$root/logs/$name.log" | tail -1 || true)
  if [ "$status" -eq 0 ]; then
    echo "fuzz $name: ok, ${runs:-?} runs, ${cov:-no coverage line}"
  else
    echo "fuzz $name: FOUND something (status $status), see build-fuzz/logs/$name.log and $findings"
    grep -m3 -E 'ERROR|FINDING|runtime error|Deadly signal|timeout|out-of-memory' "$root/logs/$name.log" || true
  fi
  return "$status"
}
export -f run_one

printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$1" "$2"' _ {} "$seconds"
