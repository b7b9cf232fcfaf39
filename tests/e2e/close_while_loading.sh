#!/usr/bin/env bash
# Closing the window while the texture loader still runs: the loader stops and
# is joined before SDL shuts down, so the game ends in the ordinary way, and
# the shaders built at start-up without a report.
source "$(dirname "$0")/lib.sh"
make_scratch_tree

# A long list of slow images (the staged list is hard-linked: replace, never edit).
mkdir -p "$SCRATCH/slow"
"$QUILM_TEST_TOOLS/make_test_png" "$SCRATCH/slow/noise.png" 1024 1024 noise || fail "no test image"
rm -f "$SCRATCH/Data/AllTextures.json"
{
  echo '{"value0": ['
  for i in $(seq 0 399); do
    sep=","; [ "$i" -eq 399 ] && sep=""
    echo "{\"name_\": \"slow$i\", \"path_\": \"slow/noise.png\", \"rows_\": 1, \"cols_\": 1}$sep"
  done
  echo ']}'
} >"$SCRATCH/Data/AllTextures.json"

start_game
wait_for_line "$SCRATCH/stdout.txt" "loading texture: slow2 [slow/noise.png]"
kill -TERM "$GAME_PID"
wait_for_exit 30
[ "$GAME_STATUS" -eq 1 ] || fail "status $GAME_STATUS after closing the window while loading, expected 1"
grep -qx "Update: SDL_Quit() has been called! Quitting game." "$SCRATCH/stderr.txt" || fail "no quit line on stderr"
loaded=$(grep -c "^loading texture: slow" "$SCRATCH/stdout.txt")
[ "$loaded" -lt 400 ] || fail "the loader was not stopped: all $loaded textures loaded"
if grep -q "could not compile\|could not link" "$SCRATCH/stderr.txt"; then fail "shader report at start-up"; fi
echo "close_while_loading: ok ($loaded of 400 textures started)"
