#!/usr/bin/env bash
# The main menu's buttons answer the real mouse: the pointer lights the one under
# it, Credits rolls and gives the menu back, and "Play" ends the menu and opens
# the tutorial, whose skip leads to the forest level, where the guardian walks
# under the keys.
source "$(dirname "$0")/lib.sh"
start_at_menu

# Play is centred at (940, 320), 288 x 90 pixels; its parchment is bright, the
# trees behind it are dark.
idle=$(until_menu idle)
read -r r g b <<<"$(probe "$idle" at 830 345)"
echo "Play's parchment: $r $g $b"

# Credits: they roll over the menu until Escape closes them (the list is
# rewritten, by a rename, as they open).
before=$(stat -c %i "$SCRATCH/Data/AllCredits.json")
click_at 940 530
xdotool mousemove 640 700
for _ in $(seq 1 "$(patience 100)"); do
  [ "$(stat -c %i "$SCRATCH/Data/AllCredits.json")" != "$before" ] && break
  sleep 0.1
done
[ "$(stat -c %i "$SCRATCH/Data/AllCredits.json")" != "$before" ] || fail "Credits did not open the credits"
press Escape
until_menu menu_after_credits >/dev/null  # their fade-out, then the menu's fade-in
click_at 940 320  # Play
wait_for_line "$SCRATCH/stdout.txt" "Menu Shutdown" 20
until_level
level=$(until_level_shown level)
read -r r g b <<<"$(probe "$level" at 830 345)"
[ "$r" -gt 150 ] && [ "$g" -gt 130 ] && [ "$b" -gt 100 ] && fail "the menu's button still shows in the level"
# Walking right: the camera follows the guardian, so the view moves on.
xdotool keydown d
sleep 1
walked=0
until_match walked "$level" 0 0 1280 720 8 below 0.6 30 && walked=1
xdotool keyup d
echo "view unchanged after walking: $SHARE"
[ "$walked" -eq 1 ] || fail "the view did not follow the guardian"
no_error_lines "$NO_SOUND_CARD"

kill -TERM "$GAME_PID"
wait_for_exit 30
grep -q "^Game Unload" "$SCRATCH/stdout.txt" || fail "the level was not torn down"
echo "main_menu_buttons: ok"
