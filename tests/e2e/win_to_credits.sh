#!/usr/bin/env bash
# From the level to the end of the game: Ctrl+4 completes the level, the ending
# plays (the Elder's lines paged with the space bar, the zoom-out), the win
# screen shows, its Credits button rolls the credits over a fresh main menu,
# and Escape leaves that menu ready for a new game. Screenshots of every stage
# are kept in the build folder.
source "$(dirname "$0")/lib.sh"
export QUILM_DEBUG_KEYS=1  # the tutorial skip (Ctrl+2) and the win (Ctrl+4)
start_at_menu
out=$SCRATCH/stdout.txt
sleep 1.5

# The menu's Play opens the tutorial where the game has one; Ctrl+2 skips it.
click_at 940 320
wait_for_line "$out" "Menu Shutdown" 30
for _ in $(seq 1 "$(patience 50)"); do
  grep -q "^Tutorial Initialize\|^Game Init" "$out" && break
  sleep 0.1
done
if grep -q "^Tutorial Initialize" "$out"; then
  sleep 1.5
  ctrl_press 2
fi
wait_for_line "$out" "Game Init" 30
sleep 2  # the level's fade-in over
shot level >/dev/null

ctrl_press 4
wait_for_line "$out" "YOU WIN" 10
wait_for_line "$out" "Game Unload" 20
grep -A3 "^Game Shutdown" "$out" | grep -v "loading texture" | head -n 4 | tr '\n' '|' |
  grep -q "^Game Shutdown|Ending Load|Ending Initialize|Game Unload|" || fail "the level did not hand over to the ending"
# The ending fades in on the forest.
for _ in $(seq 1 "$(patience 60)"); do
  sleep 1
  tableau=$(shot ending_tableau)
  colours=$(probe "$tableau" colours)
  [ "$colours" -gt 500 ] && break
done
echo "ending colours: $colours"
[ "$colours" -gt 500 ] || fail "the ending shows no forest"
sleep 2.5  # the Elder speaks after three seconds
shot ending_elder_speaks >/dev/null

# Each press pages once; presses while nothing waits for one are ignored.
for _ in $(seq 1 "$(patience 150)"); do
  grep -q "^Win Load" "$out" && break
  press space
  sleep 0.5
done
wait_for_line "$out" "Win Initialize" 20
# The cloud falls through and uncovers the picture.
until_match win_screen "$SCRATCH/Assets/Screens/WinScreen.png" 300 180 1000 520 24 above 0.8 ||
  fail "no win screen ($SHARE alike)"
win=$LAST_SHOT
echo "win picture match: $SHARE"
read -r r g b <<<"$(probe "$win" at 108 562)"
echo "Main Menu label: $r $g $b"

# The win screen's Credits button, at the lower right.
click_at 1120 655
xdotool mousemove 640 700
wait_for_line "$out" "Win Unload" 20
# The scroll's sheet reaches the bottom edge, where the win screen has grass.
credits=$(until_pixel credits_after_win 500 712 'r > 120 && g > 100' 60) || fail "the credits scroll did not open"
read -r r g b <<<"$(probe "$credits" at 60 360)"
echo "credits backdrop: $r $g $b"
[ "$r" -lt 20 ] && [ "$g" -lt 20 ] && [ "$b" -lt 20 ] || fail "the credits do not roll over the win screen"
[ "$(grep -c '^Menu Initialize' "$out")" -eq 1 ] || fail "the new menu set itself up under the credits"

press Escape
for _ in $(seq 1 "$(patience 100)"); do
  [ "$(grep -c '^Menu Initialize' "$out")" -ge 2 ] && break
  sleep 0.1
done
[ "$(grep -c '^Menu Initialize' "$out")" -eq 2 ] || fail "no fresh main menu after the credits"
menu=$(until_pixel menu_after_credits 830 345 'r > 150 && g > 130' 60) || true  # the menu's fade-in
read -r r g b <<<"$(probe "$menu" at 830 345)"
echo "Play's parchment: $r $g $b"
[ "$r" -gt 150 ] && [ "$g" -gt 130 ] || fail "the menu's buttons are not back"
# The ending's prompt is its own message, so a run that skipped the tutorial has it.
no_error_lines "$NO_SOUND_CARD"

kill -TERM "$GAME_PID"
wait_for_exit 30
echo "win_to_credits: ok"
