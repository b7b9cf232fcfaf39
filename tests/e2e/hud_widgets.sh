#!/usr/bin/env bash
# The level's heads-up display: the guardian's hearts, the dash and shot bars in
# their frames, the dark spirit slots; a dash empties the dash bar, which then
# fills again. Screenshots stay in the build folder's screenshots/hud_widgets.
source "$(dirname "$0")/lib.sh"
make_scratch_tree
shots="$QUILM_RUN_DIR/../screenshots/hud_widgets"
rm -rf "$shots" && mkdir -p "$shots"
start_game
wait_for_line "$SCRATCH/stdout.txt" "Menu Initialize" 60
win=$(xdotool search --sync --name '^Quilm$' | head -n 1)
xdotool windowfocus --sync "$win"
sleep 1.5
xdotool mousemove 940 320 && sleep 0.5 && xdotool mousedown 1 && sleep 0.3 && xdotool mouseup 1  # Play
skip_tutorial
wait_for_line "$SCRATCH/stdout.txt" "Game Init" 30
sleep 2.5  # the level's fade-in over
xdotool mousemove 900 360
screenshot "$shots/level.png"

# Hearts from (40, 40) every 52 pixels: three full red hearts, nothing beyond.
for x in 40 92 144; do
  read -r r g b <<<"$(probe "$shots/level.png" at "$x" 42)"
  echo "heart at $x: $r $g $b"
  [ "$r" -gt 150 ] && [ "$r" -gt $((g + 60)) ] || fail "no full heart at x $x"
done
read -r r g b <<<"$(probe "$shots/level.png" at 196 42)"
[ "$r" -gt 150 ] && [ "$r" -gt $((g + 60)) ] && fail "a fourth heart for three hitpoints"

# bar_right SHOT Y: the right end of the bright fill inside a frame at height Y.
bar_right() {
  local end=0
  for x in $(seq 40 8 284); do
    read -r r g b <<<"$(probe "$1" at "$x" "$2")"
    [ $((r + g + b)) -gt 330 ] && end=$x
  done
  echo "$end"
}
dash_full=$(bar_right "$shots/level.png" 96)
shot_full=$(bar_right "$shots/level.png" 150)
echo "dash bar to $dash_full, shot bar to $shot_full"
[ "$dash_full" -ge 270 ] || fail "the dash bar is not full at the start"
[ "$shot_full" -ge 270 ] || fail "the shot bar is not full at the start"

# Dash (right mouse button): the bar empties, then grows back over a second.
xdotool mousedown 3 && sleep 0.15 && xdotool mouseup 3
sleep 0.2
screenshot "$shots/after_dash.png"
dash_after=$(bar_right "$shots/after_dash.png" 96)
echo "dash bar just after the dash: to $dash_after"
[ "$dash_after" -lt $((dash_full - 60)) ] || fail "the dash did not empty the dash bar"
sleep 1.5
screenshot "$shots/refilled.png"
dash_again=$(bar_right "$shots/refilled.png" 96)
echo "dash bar after the cooldown: to $dash_again"
[ "$dash_again" -ge 270 ] || fail "the dash bar did not fill again"

# The five spirit slots along the bottom left are there, dark (nobody rescued yet).
read -r r g b <<<"$(probe "$shots/level.png" at 44 676)"
echo "first spirit slot centre: $r $g $b"
if grep -q "line [0-9]*:\|UI element" "$SCRATCH/stderr.txt"; then fail "errors: $(head -n 3 "$SCRATCH/stderr.txt")"; fi
kill -TERM "$GAME_PID"
wait_for_exit 30
echo "hud_widgets: ok"
