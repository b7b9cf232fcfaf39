#!/usr/bin/env bash
# Credits from the main menu: the list is written to Data/AllCredits.json, the
# scroll opens over a black backdrop and the lines rise; Escape closes it and
# the same menu comes back; held at five times the speed they end by themselves.
source "$(dirname "$0")/lib.sh"
start_at_menu
sleep 1.5  # the menu's fade-in over
before=$(stat -c %i "$SCRATCH/Data/AllCredits.json")

# Clicks Credits and waits for the rewritten file (replaced by a rename, so a
# new inode). Should a click still be lost, the menu is up and one more is safe.
click_credits() {
  click_at 940 530
  xdotool mousemove 640 700
  for _ in $(seq 1 "$(patience 50)"); do
    [ "$(stat -c %i "$SCRATCH/Data/AllCredits.json")" != "$before" ] && return 0
    sleep 0.1
  done
  return 1
}
click_credits || { echo "the click was lost; clicking again"; click_credits; } || {
  shot failed_click >/dev/null
  fail "the credits file was not rewritten"
}
lines=$(grep -c '"contents_"' "$SCRATCH/Data/AllCredits.json")
[ "$lines" -eq 104 ] || fail "the credits file holds $lines lines"
ls "$SCRATCH/Data" | grep -q "AllCredits.json.tmp" && fail "a temporary credits file was left behind"

# The scroll opens (its sheet reaches the bottom edge) over a black backdrop.
rolling=$(until_pixel credits_rolling 500 712 'r > 120 && g > 100' 60) || fail "the scroll did not open"
read -r r g b <<<"$(probe "$rolling" at 60 360)"
echo "backdrop: $r $g $b"
[ "$r" -lt 20 ] && [ "$g" -lt 20 ] && [ "$b" -lt 20 ] || fail "no black backdrop behind the credits"
# The lines wait a few seconds of game time before they rise, and a busy machine
# runs the game slower than the clock on the wall: look again for a while.
until_match credits_rolled "$rolling" 400 0 480 720 8 below 0.995 90 || fail "the credits lines did not move"
echo "scroll unchanged: $SHARE"

press Escape
# The credits' fade-out, then the menu's fade-in.
back=$(until_pixel menu_again 830 345 'r > 150 && g > 130' 60) || fail "the menu did not come back"
[ "$(grep -c '^Menu Load' "$SCRATCH/stdout.txt")" -eq 1 ] || fail "a new menu was built"

# Opened again and held at five times the speed with the right button, they
# roll to their end by themselves and give the menu back.
before=$(stat -c %i "$SCRATCH/Data/AllCredits.json")
click_credits || fail "the credits did not open a second time"
xdotool mousedown 3
ended=
for _ in $(seq 1 "$(patience 90)"); do
  sleep 2
  now=$(shot fast_forward)
  # Right of the scroll: black under the credits, the Play button's face in the menu.
  read -r r g b <<<"$(probe "$now" at 1040 320)"
  if [ "$r" -gt 150 ] && [ "$g" -gt 130 ]; then ended=1; break; fi
done
xdotool mouseup 3
[ -n "$ended" ] || fail "the credits never reached their end"
echo "the fast roll ended by itself"
no_error_lines "$NO_SOUND_CARD"

kill -TERM "$GAME_PID"
wait_for_exit 30
echo "credits_roll: ok"
