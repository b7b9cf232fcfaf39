#!/usr/bin/env bash
# A corrupted data-path registry stops the game at start-up with status 2 and
# its reason on stderr, and no file is lost or rewritten.
source "$(dirname "$0")/lib.sh"
make_scratch_tree
rm "$SCRATCH/Data/AllPaths.json"
printf '{ "value0": [ {"type_": "DataFolder", ' >"$SCRATCH/Data/AllPaths.json"
printf '[Audio]\nMasterVolume=0.5\n' >"$SCRATCH/Quilm.ini"
before=$(cd "$SCRATCH" && find . -type f ! -name 'std*.txt' -print0 | sort -z | xargs -0 sha1sum)
start_game
wait_for_exit 30
[ "$GAME_STATUS" -eq 2 ] || fail "status $GAME_STATUS with a corrupted registry, expected 2"
[ -s "$SCRATCH/stderr.txt" ] || fail "nothing on stderr says why"
after=$(cd "$SCRATCH" && find . -type f ! -name 'std*.txt' -print0 | sort -z | xargs -0 sha1sum)
[ "$before" = "$after" ] || fail "files changed: $(diff <(echo "$before") <(echo "$after"))"
echo "corrupt_data_paths: ok ($(head -c 200 "$SCRATCH/stderr.txt"))"
