#!/usr/bin/env bash
# The game played from its menu to its end with the keyboard alone: no mouse
# event reaches it. The arrows move the menu focus (it starts on Play) down to
# Quit, Return asks, Esc answers No and the focus is back on Quit; up to Play,
# Return; the tutorial's pages turn with quick taps of the space bar into the
# level (a fresh tree has no Quilm.ini, so the tutorial shows); Esc
# pauses, Down and Return open the settings page, Esc goes back to the pause
# page and Esc again resumes; the pause page's Main Menu asks, Left and Return
# answer Yes, and on the fresh menu Quit and Yes by the keys end the game with
# status 1. Screenshots stay in build/e2e-shots/keyboard_only.
source "$(dirname "$0")/lib.sh"
make_scratch_tree
out=$SCRATCH/stdout.txt
count() { grep -cx "$1" "$out" || true; }

# key NAME: a short press. Held for a frame or two of a busy machine, never as
# long as the menus' key repeat (0.4 s), then a rest so the next press is new.
key() {
  xdotool keydown "$1"
  sleep 0.25
  xdotool keyup "$1"
  sleep 0.35
}
# keys NAME N: N presses.
keys() { for _ in $(seq 1 "$2"); do key "$1"; done; }
# tap NAME: press and release with no wait between; a tap that falls between
# two frames still counts once.
tap() {
  xdotool key "$1"
  sleep 0.3
}

# The pause menu's column on the left; the prompt's Yes in the middle; right
# of the column, the pause pages' widgets.
column=(40 150 360 560)
prompt=(400 450 560 510)
page=(380 150 1200 600)

start_game
wait_for_line "$out" "Menu Initialize" 60
focus_window
menu=$(until_pixel menu 830 345 'r > 205 && g > 190' 60) || fail "the main menu did not show"

# Down to Quit: the focus shows there, as the pointer's hover does. Return
# asks, Esc is No.
quit_prompt_declined "$menu" "keys Down 3" "key Return" "key Escape" Esc

# Up to Play, Return: the tutorial.
keys Up 3
key Return
wait_for_line "$out" "Tutorial Initialize" 30
sleep 1
shot tutorial >/dev/null
for _ in $(seq 1 "$(patience 40)"); do
  grep -qF "Game Init" "$out" && break
  tap space
done
wait_for_line "$out" "Game Init" 10
level=$(until_level_shown level)

# Esc pauses; Down and Return open the settings page; Esc goes back one page.
key Escape
until_differs paused "$level" "${column[@]}" "Esc over the level"
paused=$LAST_SHOT
keys Down 1
key Return
until_pixel settings 1100 188 'g > 150' >/dev/null || fail "Down and Return opened no settings page"
key Escape
until_alike back_to_pause "$paused" "${page[@]}" "pause page after Esc on the settings page"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
key Escape
until_differs resumed "$paused" "${column[@]}" "the level after Esc on the pause page"

# The pause page's Main Menu asks; the prompt starts on No, Left is Yes.
key Escape
until_differs paused_again "$level" "${column[@]}" "Esc over the level once more"
keys Down 4
key Return
until_differs main_menu_prompt "$paused" "${prompt[@]}" "prompt over the pause menu"
key Left
key Return
wait_for_line "$out" "Game Unload" 20
wait_for_nth_line "$out" "Menu Initialize" 2 20 || fail "Yes on the prompt gave no fresh menu"
[ "$(count 'Menu Initialize')" -eq 2 ] || fail "Yes on the prompt gave more than one fresh menu"
fresh=$(until_pixel fresh_menu 830 345 'r > 205 && g > 190' 60) || fail "the fresh menu did not show"

# A fresh menu starts on Play again: Down to Quit, Return, Left to Yes, Return.
keys Down 3
key Return
until_differs quit_prompt_again "$fresh" "${MENU_BUTTONS[@]}" "quit prompt over the fresh menu"
key Left
key Return
wait_for_exit 30
[ "$GAME_STATUS" -eq 1 ] || fail "status $GAME_STATUS after Yes, expected 1"
no_error_lines "$NO_SOUND_CARD"
echo "keyboard_only: ok"
