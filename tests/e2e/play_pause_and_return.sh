#!/usr/bin/env bash
# Play opens the tutorial, whose eight pages turn with quick taps of the space
# bar (down and up with no wait between, inside one frame) into the level; its
# debug skip (Ctrl+2) does nothing in a game started without the debug keys.
# In the level the pause key opens the pause menu, its Settings page's Back
# returns to it and Resume closes it, losing
# the window's focus opens it too, and Main Menu asks first, then Yes returns to
# a fresh menu whose Play starts a new run, straight in the level now that the
# tutorial was finished, which Quilm.ini keeps. Screenshots stay in
# build/e2e-shots/play_pause_and_return; the tutorial's first page and the
# pause pages also in build/screenshots/play_pause_and_return.
source "$(dirname "$0")/lib.sh"
start_at_menu
out=$SCRATCH/stdout.txt
count() { grep -cx "$1" "$out" || true; }
# The pause menu's column of buttons on the left; the level shows there otherwise.
column=(40 150 360 560)
# The prompt's Yes button, in the middle of the screen.
prompt=(400 450 560 510)
# Right of the column, where the settings and controls pages show their widgets.
page=(380 150 1200 600)
# keep SHOT NAME: a copy among the build folder's screenshots, for a reader.
kept=$QUILM_RUN_DIR/../screenshots/play_pause_and_return
rm -rf "$kept" && mkdir -p "$kept"
keep() { cp "$1" "$kept/$2.png"; }
until_menu menu >/dev/null
click_at 940 320  # Play
wait_for_line "$out" "Tutorial Initialize" 30
sleep 1
keep "$(shot tutorial_page1)" tutorial_start
ctrl_press 2
for page in 2 3 4 5 6 7 8; do
  xdotool key --delay 0 space
  sleep 0.8
done
shot tutorial_page8 >/dev/null
grep -q "^Tutorial Shutdown" "$out" && fail "the tutorial ended before its last page (did Ctrl+2 skip it?)"
xdotool key --delay 0 space
wait_for_line "$out" "Game Init" 20
phases=$(grep -xE '(Tutorial|Background|Game) (Load|Initialize|Init|Shutdown|Unload)' "$out" | tr '\n' ',')
[ "$phases" = "Tutorial Load,Tutorial Initialize,Background Load,Background Initialize,Tutorial Shutdown,Tutorial Unload,Game Load,Game Init," ] ||
  fail "tutorial phases out of order: $phases"
xdotool mousemove 1100 100
level=$(until_level_shown level)

press Escape
until_differs paused "$level" "${column[@]}" "pause key over the level"
paused=$LAST_SHOT
# Settings from the level's pause page, and its one Back button leads back there.
click_at 200 269  # Settings
# The master volume track's bright end, where the pause page shows its dark panel.
settings=$(until_pixel level_settings 1100 188 'g > 150') || fail "Settings opened no settings page"
keep "$settings" level_settings
click_at 200 429  # Back
xdotool mousemove 1100 100
until_alike back_to_pause "$paused" "${page[@]}" "pause page after Back"
keep "$LAST_SHOT" back_to_pause
click_at 200 189  # Resume
xdotool mousemove 1100 100
until_differs resumed "$paused" "${column[@]}" "level after Resume"

# Focus to the root window: the game loses its focus and pauses with its menu.
root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
xdotool windowfocus "$root"
until_alike focus_lost "$paused" "${column[@]}" "pause menu after the focus went"
xdotool windowfocus --sync "$WIN"
sleep 0.5

click_at 200 509  # Main Menu
until_differs main_menu_prompt "$paused" "${prompt[@]}" "prompt over the pause menu"
click_at 480 480  # Yes
wait_for_line "$out" "Game Unload" 20
# The first menu's lines are there already: the fresh menu's own are waited for.
wait_for_nth_line "$out" "Menu Initialize" 2 20 || fail "no fresh menu"
[ "$(count 'Menu Initialize')" -eq 2 ] || fail "more than one fresh menu"
grep -q "^Ending Load" "$out" && fail "leaving for the menu built the ending"
until_menu fresh_menu >/dev/null
click_at 940 320  # Play
wait_for_nth_line "$out" "Menu Unload" 2 20 || fail "Play on the fresh menu did not leave it"
wait_for_nth_line "$out" "Game Init" 2 50 || fail "Play on the fresh menu started no new run"
[ "$(count 'Tutorial Initialize')" -eq 1 ] || fail "the finished tutorial was played again"
no_error_lines "$NO_SOUND_CARD"

kill -TERM "$GAME_PID"
wait_for_exit 30
grep -qx "TutorialFinished=1" "$SCRATCH/Quilm.ini" || fail "the finished tutorial was not kept: $(cat "$SCRATCH/Quilm.ini")"
echo "play_pause_and_return: ok"
