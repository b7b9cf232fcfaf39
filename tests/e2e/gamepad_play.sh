#!/usr/bin/env bash
# The game played with a pad alone: no key or mouse event reaches it. The
# game's pad test hook (QUILM_TEST_PAD) plugs in a virtual pad that follows the
# lines this script appends to a file. On the menu the d-pad moves the focus
# (it starts on Play) down to Quit, A asks, B answers No; up to Play, A starts
# the game and turns the tutorial's pages, whose prompt names A, not the space
# bar, and in the level the stick walks,
# the right stick aims, the right trigger shoots, the left trigger dashes and
# Start pauses; there the d-pad and A open the settings page, B goes back to
# the pause page and B again resumes; pulling the pad out pauses again.
# Screenshots stay in build/e2e-shots/gamepad_play.
source "$(dirname "$0")/lib.sh"
make_scratch_tree
out=$SCRATCH/stdout.txt
export QUILM_TEST_PAD=$SCRATCH/pad.txt
: >"$QUILM_TEST_PAD"
pad() { echo "$*" >>"$QUILM_TEST_PAD"; }
# tap BUTTON: held for a few frames of a busy machine, then let go.
tap() {
  pad button "$1" 1
  sleep 0.4
  pad button "$1" 0
  sleep 0.3
}
# step DIRECTION [N]: the d-pad pressed N times, each shorter than the menus'
# key repeat (0.4 s), so each moves the focus once.
step() {
  for _ in $(seq 1 "${2:-1}"); do
    pad button "dp$1" 1
    sleep 0.25
    pad button "dp$1" 0
    sleep 0.35
  done
}
stick() { pad axis leftx "$1"; pad axis lefty "$2"; }
# The pause menu's column of buttons on the left; the level shows there otherwise.
column=(40 150 360 560)
# Right of the column, where the pause pages show their widgets.
page=(380 150 1200 600)

start_game
pad plug
wait_for_line "$out" "Menu Initialize" 60
focus_window
menu=$(until_pixel menu 830 345 'r > 205 && g > 190' 60) || fail "the main menu did not show"

# The d-pad down to Quit, A asks, B is No.
quit_prompt_declined "$menu" "step down 3" "tap a" "tap b" B

# Up to Play; A starts the game.
step up 3
tap a
wait_for_line "$out" "Tutorial Initialize" 30

# The prompt under the Elder's words names the pad's A: "Press A to continue."
# is shorter than the space bar's prompt and centred on the same point, so the
# left end of "Press spacebar" holds no ink while the prompt's middle does.
# ink_in SHOT X0 X1 Y0 Y1: whether a dark pixel lies in the box.
ink_in() {
  local r g b
  for x in $(seq "$2" 2 "$3"); do
    for y in $(seq "$4" 3 "$5"); do
      read -r r g b <<<"$(probe "$1" at "$x" "$y")"
      [ $((r + g + b)) -lt 300 ] && return 0
    done
  done
  return 1
}
pad_prompt() { ! ink_in "$1" 744 766 662 680 && ink_in "$1" 820 880 662 680; }
named=""
for _ in $(seq 1 "$(patience 20)"); do
  prompt=$(shot tutorial_pad_prompt)
  if pad_prompt "$prompt"; then named=yes; break; fi
  sleep 1
done
[ -n "$named" ] || fail "the tutorial's prompt does not name the pad's A"

# A turns the tutorial's pages, as the space bar does, into the level.
for _ in $(seq 1 "$(patience 60)"); do
  grep -qF "Game Init" "$out" && break
  tap a
  sleep 0.4
done
wait_for_line "$out" "Game Init" 10
until_level_shown level_entered >/dev/null
for _ in $(seq 1 "$(patience 30)"); do
  level=$(shot level)
  [ "$(bar_right "$level" 96)" -ge 270 ] && [ "$(bar_right "$level" 150)" -ge 270 ] && break
  sleep 1
done

# Walk right: the camera follows, so the forest right of the guardian moves.
stick 1 0
sleep 1.5
stick 0 0
until_differs walked "$level" 700 100 1000 300 "the forest after a walk right"

# fire TRIGGER ROW NAME: pulls a trigger and, while it is held (a held trigger
# acts once), grabs the screen over and over, quickly and unconverted, so the
# HUD bar at height ROW is seen empty before it refills within its cooldown
# (half a second for a shot); the grabs are looked at afterwards. A pull no
# grab caught lets go and pulls again. Prints the lowest right end seen.
fire() {
  local dir bar low=999
  dir="$QUILM_RUN_DIR/../e2e-shots/$(basename "$0" .sh)"
  mkdir -p "$dir"
  for try in $(seq 1 "$(patience 4)"); do
    pad axis "$1" 1
    for i in $(seq 1 "$(patience 12)"); do xwd -root -silent -out "$SCRATCH/grab$i.xwd"; done
    pad axis "$1" 0
    for i in $(seq 1 "$(patience 12)"); do
      convert "xwd:$SCRATCH/grab$i.xwd" "$dir/$3.png"
      bar=$(bar_right "$dir/$3.png" "$2")
      [ "$bar" -lt "$low" ] && low=$bar
      [ "$low" -lt 210 ] && break 2
    done
    sleep 1.2
  done
  echo "$low"
}
# Aim up and shoot with the right trigger: the shot bar empties.
pad axis righty -1
sleep 0.3
pad axis righty 0
shot_bar=$(fire righttrigger 150 shot)
echo "shot bar after the right trigger: to $shot_bar"
[ "$shot_bar" -lt 210 ] || fail "the right trigger did not shoot"

# The left trigger dashes: the dash bar empties.
sleep 1.2
dash_bar=$(fire lefttrigger 96 dashed)
echo "dash bar after the left trigger: to $dash_bar"
[ "$dash_bar" -lt 210 ] || fail "the left trigger did not dash"

# Start pauses; the d-pad and A open the settings page, B goes back to the
# pause page, and B again to the game.
sleep 1
playing=$(shot playing)
tap start
until_differs paused "$playing" "${column[@]}" "Start over the level"
paused=$LAST_SHOT
step down
tap a
until_pixel settings 1100 188 'g > 150' >/dev/null || fail "the d-pad and A opened no settings page"
tap b
until_alike back_to_pause "$paused" "${page[@]}" "pause page after B on the settings page"
tap b
until_differs resumed "$paused" "${column[@]}" "the level after B"
pad unplug
until_alike unplugged "$paused" "${column[@]}" "the pause menu after the pad went"
no_error_lines "$NO_SOUND_CARD"

kill -TERM "$GAME_PID"
wait_for_exit 30
echo "gamepad_play: ok"
