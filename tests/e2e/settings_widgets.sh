#!/usr/bin/env bash
# The settings and controls pages as a player reaches them from the main menu:
# the music slider dragged with the real mouse changes the music and, after
# quitting, Quilm.ini; a key row clicked and given a new key with the real
# keyboard, after which the guardian walks with that key; the fullscreen box
# follows both its click and F11; a fresh player's Tutorial box is ticked, and
# the tutorial's pause page skips it into the level, which Quilm.ini then
# remembers. Screenshots stay in the build folder's
# screenshots/settings_widgets. Each step waits for what it looks for: a
# sanitizer build on a busy machine draws only a few frames a second.
source "$(dirname "$0")/lib.sh"
export QUILM_DEBUG_KEYS=1  # the tutorial skip (Ctrl+2)
make_scratch_tree
shots="$QUILM_RUN_DIR/../screenshots/settings_widgets"
rm -rf "$shots" && mkdir -p "$shots"

# button_at LAYER ACTION: the window pixel at the middle of that layer's button with the action.
button_at() {
  jq -r --arg a "$2" '.value0.ptr_wrapper.data | select(.action_ == $a) |
    "\((.BaseUI.position_.x + .offset_.x + 1) * 640 | floor) \((1 - .BaseUI.position_.y - .offset_.y) * 360 | floor)"' \
    "$SCRATCH/Data/UI/$1"/*.json 2>/dev/null | head -n 1
}
# greenish X Y: whether the pixel is the tick's green.
greenish() {
  local r g b
  read -r r g b <<<"$(probe "$1" at "$2" "$3")"
  [ "$g" -gt $((r + 30)) ] && [ "$g" -gt $((b + 20)) ]
}
# knob_x SHOT Y: the leftmost x of the acorn knob on a track row.
knob_x() {
  local r g b
  for x in $(seq 780 4 1180); do
    read -r r g b <<<"$(probe "$1" at "$x" "$2")"
    if [ "$r" -gt 120 ] && [ "$r" -gt $((g + 40)) ] && [ "$g" -gt $((b + 10)) ]; then echo "$x"; return; fi
  done
  echo 0
}
# until_shot NAME TEST...: screenshots (into the shots folder) until TEST, run
# with the shot's path appended, succeeds; up to half a minute.
until_shot() {
  local name=$1
  shift
  for _ in $(seq 1 "$(patience 30)"); do
    screenshot "$shots/$name.png"
    "$@" "$shots/$name.png" && return 0
    sleep 1
  done
  return 1
}
knob_found() { [ "$(knob_x "$1" "$music_row")" -ne 0 ]; }
knob_moved() { [ "$(knob_x "$1" "$music_row")" -gt $((knob + 100)) ]; }
ticked() { greenish "$1" "$tick_x" "$tick_y"; }
unticked() { ! greenish "$1" "$tick_x" "$tick_y"; }
# The waiting key row's green question mark.
asks_for_key() { awk -v s="$(probe "$1" share 51 255 128 40)" 'BEGIN { exit !(s > 0.00005) }'; }
asks_no_more() { ! asks_for_key "$1"; }

start_game
wait_for_line "$SCRATCH/stdout.txt" "Menu Initialize" 60
focus_window
until_menu menu >/dev/null
read -r sx sy <<<"$(button_at MainMenu SettingsMainMenu)"
click_at "$sx" "$sy"
music_row=258  # the music track's height in window pixels
tick_x=806 tick_y=404
tutorial_tick_y=474
until_shot settings knob_found || fail "the main menu's Settings opened no settings page"
greenish "$shots/settings.png" "$tick_x" "$tutorial_tick_y" || fail "a fresh player's Tutorial box is not ticked"
knob=$(knob_x "$shots/settings.png" "$music_row")
echo "music knob at $knob"

# Drag the music knob three quarters of the way to the right end, the button
# held until the knob is seen to follow: a busy machine may draw a frame a
# second, and a drag it never saw is tried again.
for _ in 1 2 3; do
  xdotool mousemove 980 "$music_row"; sleep 0.8
  xdotool mousedown 1; sleep 0.8
  for x in 1010 1040 1070 1100 1120; do xdotool mousemove "$x" $((music_row + 6)); sleep 0.3; done
  dragged=0
  until_shot music_dragged knob_moved && dragged=1
  xdotool mouseup 1
  [ "$dragged" -eq 1 ] && break
done
moved=$(knob_x "$shots/music_dragged.png" "$music_row")
echo "music knob after the drag at $moved"
[ "$moved" -gt $((knob + 100)) ] || fail "the knob did not follow the drag"

# The fullscreen box: the game starts fullscreen, a click makes it windowed, F11 brings it back.
greenish "$shots/settings.png" "$tick_x" "$tick_y" || fail "the fullscreen box is not ticked in fullscreen"
click_at 812 398
xdotool mousemove 1100 600
until_shot windowed unticked || fail "the box is still ticked after the click"
press F11
until_shot f11 ticked || fail "F11 did not tick the box again"

# The controls page, when the menu's pause page offers it: Up becomes I.
remapped=0
read -r cx cy <<<"$(button_at PauseMenuMainMenu Controls)"
if [ -n "${cx:-}" ]; then
  click_at "$cx" "$cy"
  screenshot "$shots/controls.png"
  click_at 608 240  # the Up row
  until_shot controls_waiting asks_for_key || fail "the Up row does not wait for a key"
  press i
  until_shot controls_up_on_i asks_no_more || fail "the Up row took no key"
  remapped=1
  # Back leads to the page the controls came from, the settings page, then to the menu.
  read -r bx by <<<"$(button_at PauseMenuMainMenu Back)"
  [ -n "${bx:-}" ] && { click_at "$bx" "$by"; until_shot settings_again knob_found || fail "Back on the controls page did not lead to the settings page"; click_at "$bx" "$by"; }
  until_menu menu_again >/dev/null
  read -r px py <<<"$(button_at MainMenu Play)"
  click_at "$px" "$py"
  # The pause key on the tutorial's first page, and the pause page's skip.
  wait_for_line "$SCRATCH/stdout.txt" "Tutorial Initialize" 30
  sleep 1
  press Escape
  read -r kx ky <<<"$(button_at PauseMenuTutorial SkipTutorial)"
  # The gold of the skip button's upper rim, where the level's pause page shows its dark panel.
  skip_offered() {
    local r g b
    read -r r g b <<<"$(probe "$1" at "$kx" $((ky - 31)))"
    [ "$r" -gt 150 ] && [ "$b" -lt 120 ]
  }
  until_shot tutorial_paused skip_offered || fail "the tutorial's pause page offers no skip"
  click_at "$kx" "$ky"
  wait_for_line "$SCRATCH/stdout.txt" "Game Init" 30
  grep -q "^Tutorial Shutdown" "$SCRATCH/stdout.txt" || fail "the skip left no tutorial behind"
  cp "$(until_level_shown level)" "$shots/level.png"
  # Held until the view has moved on (the camera follows the guardian).
  xdotool keydown i
  sleep 1
  walked=0
  until_match walked_with_i "$shots/level.png" 0 0 1280 720 8 below 0.6 30 && walked=1
  xdotool keyup i
  cp "$LAST_SHOT" "$shots/walked_with_i.png"
  echo "view unchanged after holding I: $SHARE"
  [ "$walked" -eq 1 ] || fail "the guardian did not walk with the new key"
else
  echo "the menu's pause page has no Controls button yet: the window test covers the key rows"
fi

kill -TERM "$GAME_PID"
wait_for_exit 30
cat "$SCRATCH/Quilm.ini"
music=$(sed -n 's/^MusicVolume=//p' "$SCRATCH/Quilm.ini")
awk -v m="$music" 'BEGIN { exit !(m > 1.4 && m <= 2) }' || fail "Quilm.ini holds music volume $music"
grep -qx "Fullscreen=1" "$SCRATCH/Quilm.ini" || fail "the fullscreen flag was not kept"
[ "$remapped" -eq 0 ] || grep -qx "Up=73" "$SCRATCH/Quilm.ini" || fail "the new Up key was not saved"
[ "$remapped" -eq 0 ] || grep -qx "TutorialFinished=1" "$SCRATCH/Quilm.ini" || fail "the skipped tutorial was not kept"
no_error_lines "$NO_SOUND_CARD" "$QUIT_LINE"
echo "settings_widgets: ok"
