#!/usr/bin/env bash
# Runs every unit test in one process, in an order shuffled by a seed that
# changes from run to run, so a test that leans on what another left behind
# shows up. QUILM_SHUFFLE_SEED=N repeats the order of a failed run.
set -uo pipefail
tests=$1
seed=${QUILM_SHUFFLE_SEED:-$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))}
echo "shuffle seed $seed"
"$tests" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1
status=$?
if [ "$status" -ne 0 ]; then
  echo "The shuffled unit tests failed with seed $seed; the same order again:" >&2
  echo "  QUILM_SHUFFLE_SEED=$seed ctest --test-dir <build> -R unit.shuffled --output-on-failure" >&2
  echo "  or: $tests --gtest_shuffle --gtest_random_seed=$seed" >&2
fi
exit "$status"
