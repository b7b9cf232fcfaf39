#!/usr/bin/env bash
# The main menu's buttons answer the real mouse: the pointer lights the one under
# it, Credits rolls and gives the menu back, and "Play" ends the menu and opens
# the tutorial, whose skip leads to the forest level, where the guardian walks
# under the keys.
source "$(dirname "$0")/lib.sh"
start_at_menu

# Play is centred at (940, 320), 288 x 90 pixels; its parchment is bright, the
# trees behind it are dark.
xdotool mousemove 640 360
sleep 1.5  # the menu's fade-in over
screenshot "$SCRATCH/idle.png"
read -r r g b <<<"$(probe "$SCRATCH/idle.png" at 830 345)"
echo "Play's parchment: $r $g $b"
[ "$r" -gt 150 ] && [ "$g" -gt 130 ] || fail "no Play button where it belongs"

click_at() {
  xdotool mousemove "$1" "$2"
  sleep 0.5
  xdotool mousedown 1
  sleep 0.3
  xdotool mouseup 1
}
click_at 940 530  # Credits: they roll over the menu until Escape closes them
sleep 1
xdotool keydown Escape
sleep 0.2
xdotool keyup Escape
sleep 2  # their fade-out, then the menu's fade-in
click_at 940 320  # Play
wait_for_line "$SCRATCH/stdout.txt" "Menu Shutdown" 20
until_level
sleep 2  # the level's fade-in over
screenshot "$SCRATCH/level.png"
read -r r g b <<<"$(probe "$SCRATCH/level.png" at 830 345)"
[ "$r" -gt 150 ] && [ "$g" -gt 130 ] && [ "$b" -gt 100 ] && fail "the menu's button still shows in the level"
green=$(probe "$SCRATCH/level.png" share 80 130 50 60)
echo "forest floor share: $green"
awk -v g="$green" 'BEGIN { exit !(g > 0.2) }' || fail "no forest floor on screen"
# Walking right: the camera follows the guardian, so the view moves on.
xdotool keydown d
sleep 1.5
xdotool keyup d
screenshot "$SCRATCH/walked.png"
same=$("$QUILM_TEST_TOOLS/screen_match" "$SCRATCH/walked.png" "$SCRATCH/level.png" 0 0 1280 720 8)
echo "view unchanged after walking: $same"
awk -v s="$same" 'BEGIN { exit !(s < 0.6) }' || fail "the view did not follow the guardian"
if grep -q "line [0-9]*:" "$SCRATCH/stderr.txt"; then fail "errors: $(grep -m1 'line [0-9]*:' "$SCRATCH/stderr.txt")"; fi

kill -TERM "$GAME_PID"
wait_for_exit 30
grep -q "^Game Unload" "$SCRATCH/stdout.txt" || fail "the level was not torn down"
echo "main_menu_buttons: ok"
