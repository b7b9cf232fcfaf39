#!/usr/bin/env bash
# The level's heads-up display: the guardian's hearts, the dash and shot bars in
# their frames, the dark spirit slots; a dash empties the dash bar, which then
# fills again; in a fight the wave marker and the enemies' health show and a hit
# costs a heart. Screenshots stay in the build folder's screenshots/hud_widgets.
source "$(dirname "$0")/lib.sh"
export QUILM_DEBUG_KEYS=1  # the tutorial skip (Ctrl+2)
make_scratch_tree
shots="$QUILM_RUN_DIR/../screenshots/hud_widgets"
rm -rf "$shots" && mkdir -p "$shots"
start_game
wait_for_line "$SCRATCH/stdout.txt" "Menu Initialize" 60
focus_window
until_menu menu >/dev/null
click_at 940 320  # Play
until_level
xdotool mousemove 900 360
until_level_shown level >/dev/null

full_heart() {
  local r g b
  read -r r g b <<<"$(probe "$1" at "$2" 42)"
  [ "$r" -gt 150 ] && [ "$r" -gt $((g + 60)) ]
}
# The HUD fades in with the level and the dash bar fills up after the start:
# look until both bars are full.
for _ in $(seq 1 "$(patience 30)"); do
  screenshot "$shots/level.png"
  dash_full=$(bar_right "$shots/level.png" 96)
  shot_full=$(bar_right "$shots/level.png" 150)
  [ "$dash_full" -ge 270 ] && [ "$shot_full" -ge 270 ] && full_heart "$shots/level.png" 144 && break
  sleep 1
done

# Hearts from (40, 40) every 52 pixels: three full red hearts, nothing beyond.
for x in 40 92 144; do
  echo "heart at $x: $(probe "$shots/level.png" at "$x" 42)"
  full_heart "$shots/level.png" "$x" || fail "no full heart at x $x"
done
full_heart "$shots/level.png" 196 && fail "a fourth heart for three hitpoints"

echo "dash bar to $dash_full, shot bar to $shot_full"
[ "$dash_full" -ge 270 ] || fail "the dash bar is not full at the start"
[ "$shot_full" -ge 270 ] || fail "the shot bar is not full at the start"

# Dash (right mouse button): the bar empties, then grows back over a second.
# A slow frame may fall between a short press's ends: the button is held a while.
xdotool mousedown 3 && sleep 0.4 && xdotool mouseup 3
for _ in $(seq 1 "$(patience 20)"); do
  screenshot "$shots/after_dash.png"
  dash_after=$(bar_right "$shots/after_dash.png" 96)
  [ "$dash_after" -lt $((dash_full - 60)) ] && break
  sleep 0.2
done
echo "dash bar just after the dash: to $dash_after"
[ "$dash_after" -lt $((dash_full - 60)) ] || fail "the dash did not empty the dash bar"
for _ in $(seq 1 "$(patience 30)"); do
  sleep 1
  screenshot "$shots/refilled.png"
  dash_again=$(bar_right "$shots/refilled.png" 96)
  [ "$dash_again" -ge 270 ] && break
done
echo "dash bar after the cooldown: to $dash_again"
[ "$dash_again" -ge 270 ] || fail "the dash bar did not fill again"

# The five spirit slots along the bottom left are there, dark (nobody rescued yet).
read -r r g b <<<"$(probe "$shots/level.png" at 44 676)"
echo "first spirit slot centre: $r $g $b"
[ "$r" -lt 120 ] || fail "a spirit light is lit before any rescue"

# Into the south clearing: its one wave shows a marker, the enemies their health,
# and the first hit empties the guardian's third heart.
xdotool keydown s
wait_for_line "$SCRATCH/stdout.txt" "Encounter Active" 60 || { xdotool keyup s; fail "no encounter started"; }
sleep 0.4
xdotool keyup s
for _ in $(seq 1 "$(patience 30)"); do
  sleep 1  # the wave fades in
  screenshot "$shots/fight.png"
  read -r r g b <<<"$(probe "$shots/fight.png" at 560 44)"
  pips=$(probe "$shots/fight.png" share 224 74 90 40)
  [ $((r + g + b)) -gt 200 ] && awk -v s="$pips" 'BEGIN { exit !(s > 0.0005) }' && break
done
echo "wave marker: $r $g $b"
[ $((r + g + b)) -gt 200 ] || fail "no wave marker for the encounter's wave"
echo "enemy health pip share: $pips"
awk -v s="$pips" 'BEGIN { exit !(s > 0.0005) }' || fail "no enemy health pips"
hit=0
for _ in $(seq 1 "$(patience 60)"); do
  screenshot "$shots/hit.png"
  read -r r g b <<<"$(probe "$shots/hit.png" at 144 42)"
  if ! { [ "$r" -gt 150 ] && [ "$r" -gt $((g + 60)) ]; }; then hit=1; break; fi
  sleep 0.5
done
echo "third heart after the enemies' attacks: $r $g $b"
[ "$hit" -eq 1 ] || fail "the guardian was never shown losing a heart"
no_error_lines "$NO_SOUND_CARD"
kill -TERM "$GAME_PID"
wait_for_exit 30
echo "hud_widgets: ok"
