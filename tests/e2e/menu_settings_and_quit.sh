#!/usr/bin/env bash
# From the main menu: Settings opens the settings page over the menu and its Back
# button gives the menu back; Quit asks first, No keeps the game running, and Yes
# ends it with status 1. Screenshots stay in build/e2e-shots/menu_settings_and_quit.
source "$(dirname "$0")/lib.sh"
start_at_menu
out=$SCRATCH/stdout.txt
# The menu's picture and its buttons sit right of the middle; the pause backdrop
# and the prompt cover them.
region=(700 250 1180 700)
menu=$(until_menu menu)

click_at 940 425  # Settings
until_differs settings_page "$menu" "${region[@]}" "settings page over the menu"
click_at 200 429  # Back, at the head of the page's left column
xdotool mousemove 640 100
until_alike menu_again "$menu" "${region[@]}" "menu after Back"

click_at 940 635  # Quit
until_differs quit_prompt "$menu" "${region[@]}" "quit prompt over the menu"
click_at 800 480  # No
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "No ended the game"
xdotool mousemove 640 100
until_alike menu_after_no "$menu" "${region[@]}" "menu after No"

click_at 940 635  # Quit
until_differs quit_prompt_again "$menu" "${region[@]}" "quit prompt once more"
click_at 480 480  # Yes
wait_for_exit 30
[ "$GAME_STATUS" -eq 1 ] || fail "status $GAME_STATUS after Yes, expected 1"
grep -qx "Menu Shutdown" "$out" || fail "the menu was not torn down"
grep -qx "Tutorial Load" "$out" && fail "quitting built a tutorial"
echo "menu_settings_and_quit: ok"
