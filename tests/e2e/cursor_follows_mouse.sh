#!/usr/bin/env bash
# The game's own cursor is drawn where the mouse is, from the first scene on:
# the same leaf pixel sits at the same offset from the mouse wherever it moves.
source "$(dirname "$0")/lib.sh"
make_scratch_tree
start_game
wait_for_line "$SCRATCH/stdout.txt" "Splash Initialize"
focus_window

# shot_with_mouse_at X Y NAME: moves the mouse there and looks again until the
# gold leaf is drawn under it (its tip is the mouse; (6, 11) below and right of
# it lies inside the leaf), however many frames a busy machine takes; prints
# the shot's path.
shot_with_mouse_at() {
  xdotool mousemove "$1" "$2"
  until_pixel "$3" $(($1 + 6)) $(($2 + 11)) 'r > g && g > b && r - b > 60' 10 ||
    fail "the cursor was not drawn where the mouse is ($1 $2)"
}
a=$(shot_with_mouse_at 300 200 at_300_200)
b=$(shot_with_mouse_at 900 500 at_900_500)
leaf_a=$(probe "$a" at 306 211)
leaf_b=$(probe "$b" at 906 511)
left_behind=$(probe "$b" at 306 211)
echo "leaf at the first place: $leaf_a, at the second: $leaf_b, first place afterwards: $left_behind"
[ "$leaf_a" = "$leaf_b" ] || fail "the cursor did not move with the mouse"
[ "$leaf_a" != "$left_behind" ] || fail "the cursor's colour is also the picture's under it"
read -r r g b <<<"$leaf_a"
[ "$r" -gt "$b" ] && [ "$g" -gt "$b" ] || fail "not the gold leaf under the mouse: $leaf_a"
if grep -q "ui_Cursor" "$SCRATCH/stderr.txt"; then fail "cursor errors: $(grep -m1 ui_Cursor "$SCRATCH/stderr.txt")"; fi

kill -TERM "$GAME_PID"
wait_for_exit 30
echo "cursor_follows_mouse: ok"
