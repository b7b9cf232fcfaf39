#!/usr/bin/env bash
# The game's own cursor is drawn where the mouse is, from the first scene on:
# the same leaf pixel sits at the same offset from the mouse wherever it moves.
source "$(dirname "$0")/lib.sh"
make_scratch_tree
start_game
wait_for_line "$SCRATCH/stdout.txt" "Splash Initialize"
win=$(xdotool search --sync --name '^Quilm$' | head -n 1)
[ -n "$win" ] || fail "no window titled Quilm"
xdotool windowfocus --sync "$win"

# The leaf's tip is the mouse; (6, 11) below and right of it lies inside the leaf.
shot_with_mouse_at() {
  xdotool mousemove "$1" "$2"
  sleep 1.5  # several frames, and the splash fade-in over
  screenshot "$3"
}
shot_with_mouse_at 300 200 "$SCRATCH/a.png"
shot_with_mouse_at 900 500 "$SCRATCH/b.png"
leaf_a=$(probe "$SCRATCH/a.png" at 306 211)
leaf_b=$(probe "$SCRATCH/b.png" at 906 511)
left_behind=$(probe "$SCRATCH/b.png" at 306 211)
echo "leaf at the first place: $leaf_a, at the second: $leaf_b, first place afterwards: $left_behind"
[ "$leaf_a" = "$leaf_b" ] || fail "the cursor did not move with the mouse"
[ "$leaf_a" != "$left_behind" ] || fail "the cursor's colour is also the picture's under it"
read -r r g b <<<"$leaf_a"
[ "$r" -gt "$b" ] && [ "$g" -gt "$b" ] || fail "not the gold leaf under the mouse: $leaf_a"
if grep -q "ui_Cursor" "$SCRATCH/stderr.txt"; then fail "cursor errors: $(grep -m1 ui_Cursor "$SCRATCH/stderr.txt")"; fi

kill -TERM "$GAME_PID"
wait_for_exit 30
echo "cursor_follows_mouse: ok"
