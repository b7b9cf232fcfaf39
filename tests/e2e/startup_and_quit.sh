#!/usr/bin/env bash
# The staged game opens its window, reports its libraries and shows a picture
# in it (not a black or one-colour window), and closing it ends the game with
# the quit line and status 1.
source "$(dirname "$0")/lib.sh"
make_scratch_tree
start_game
wait_for_line "$SCRATCH/stdout.txt" "OpenGL version: "
grep -q "^SDL version: 2\." "$SCRATCH/stdout.txt" || fail "no SDL version line"
grep -q "^GL loader: libepoxy " "$SCRATCH/stdout.txt" || fail "no GL loader line"
win=$(game_window) || fail "no window titled Quilm"
geometry=$(xdotool getwindowgeometry "$win")
echo "$geometry" | grep -q "1280x720" || fail "window is not 1280x720: $geometry"
# A picture: many colours, none over half of it. A black window, or one that
# only the cursor is drawn on, has one colour nearly everywhere.
shown=""
for _ in $(seq 1 "$(patience 10)"); do
  path=$(shot window)
  colours=$(probe "$path" colours)
  commonest=$(probe "$path" commonest)
  if [ "$colours" -ge 64 ] && less_than "$commonest" 0.5; then shown=1; break; fi
  sleep 1
done
[ -n "$shown" ] || fail "the window shows no picture: $colours colours, the commonest over $commonest of it ($path)"
echo "the window shows $colours colours, the commonest over $commonest of it"

kill -TERM "$GAME_PID"
wait_for_exit 30
[ "$GAME_STATUS" -eq 1 ] || fail "status $GAME_STATUS after closing the window, expected 1"
grep -qx "Update: SDL_Quit() has been called! Quitting game." "$SCRATCH/stderr.txt" || fail "no quit line on stderr"
echo "startup_and_quit: ok"
