#!/usr/bin/env bash
# The real level under random input until it has spent QUILM_SOAK_SECONDS in
# the level (120 here, however long a busy machine takes to get there; run
# build-asan's tests/quilm_soak for 600 by hand for the long soak): no crash,
# no sanitizer report, memory flat within 5% after the first minute in the
# level. The figures are kept in build/soak/soak.txt.
source "$(dirname "$0")/lib.sh"
make_scratch_tree
export SDL_AUDIODRIVER=dummy QUILM_SOAK_SECONDS=${QUILM_SOAK_SECONDS:-120}
soak=$QUILM_RUN_DIR/../tests/quilm_soak
keep=$QUILM_RUN_DIR/../soak
mkdir -p "$keep"
set +e
(cd "$SCRATCH" && "$soak" >"$keep/soak.txt" 2>"$keep/stderr.txt")
status=$?
set -e
grep '^\[soak\]' "$keep/soak.txt" | tail -n 8
if grep -qE 'Sanitizer|runtime error' "$keep/stderr.txt"; then fail "sanitizer report: $(grep -m1 -E 'Sanitizer|runtime error' "$keep/stderr.txt")"; fi
grep -q 'the machine was too slow' "$keep/soak.txt" && fail "the machine was too slow for the soak's level time (see $keep)"
[ "$status" -eq 0 ] || fail "soak status $status (see $keep)"
grep -q 'in the level [1-9]' "$keep/soak.txt" || fail "the soak never reached the level"
echo "soak: ok"
