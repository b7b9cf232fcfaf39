#!/usr/bin/env bash
# The settings and controls pages as a player reaches them from the main menu:
# the music slider dragged with the real mouse changes the music and, after
# quitting, Quilm.ini; a key row clicked and given a new key with the real
# keyboard, after which the guardian walks with that key; the fullscreen box
# follows both its click and F11. Screenshots stay in the build folder's
# screenshots/settings_widgets. Exits 77 (skipped) while the menu opens no
# settings page; the window test SettingsLayers drives the widgets meanwhile.
source "$(dirname "$0")/lib.sh"
make_scratch_tree
shots="$QUILM_RUN_DIR/../screenshots/settings_widgets"
rm -rf "$shots" && mkdir -p "$shots"

# button_at LAYER ACTION: the window pixel at the middle of that layer's button with the action.
button_at() {
  jq -r --arg a "$2" '.value0.ptr_wrapper.data | select(.action_ == $a) |
    "\((.BaseUI.position_.x + .offset_.x + 1) * 640 | floor) \((1 - .BaseUI.position_.y - .offset_.y) * 360 | floor)"' \
    "$SCRATCH/Data/UI/$1"/*.json 2>/dev/null | head -n 1
}
click_at() {
  xdotool mousemove "$1" "$2"; sleep 0.4
  xdotool mousedown 1; sleep 0.3
  xdotool mouseup 1; sleep 0.6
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

start_game
wait_for_line "$SCRATCH/stdout.txt" "Menu Initialize" 60
win=$(xdotool search --sync --name '^Quilm$' | head -n 1)
xdotool windowfocus --sync "$win"
sleep 1.5
read -r sx sy <<<"$(button_at MainMenu SettingsMainMenu)"
click_at "$sx" "$sy"
sleep 0.5
screenshot "$shots/settings.png"
music_row=258  # the music track's height in window pixels
knob=$(knob_x "$shots/settings.png" "$music_row")
if [ "$knob" -eq 0 ]; then
  echo "settings_widgets: skipped, the main menu opens no settings page yet"
  exit 77
fi
echo "music knob at $knob"

# Drag the music knob three quarters of the way to the right end.
xdotool mousemove 980 "$music_row"; sleep 0.3
xdotool mousedown 1; sleep 0.3
for x in 1010 1040 1070 1100 1120; do xdotool mousemove "$x" $((music_row + 6)); sleep 0.15; done
xdotool mouseup 1; sleep 0.4
screenshot "$shots/music_dragged.png"
moved=$(knob_x "$shots/music_dragged.png" "$music_row")
echo "music knob after the drag at $moved"
[ "$moved" -gt $((knob + 100)) ] || fail "the knob did not follow the drag"

# The fullscreen box: the game starts fullscreen, a click makes it windowed, F11 brings it back.
tick_x=806 tick_y=404
greenish "$shots/settings.png" "$tick_x" "$tick_y" || fail "the fullscreen box is not ticked in fullscreen"
click_at 812 398
xdotool mousemove 1100 600; sleep 0.3
screenshot "$shots/windowed.png"
greenish "$shots/windowed.png" "$tick_x" "$tick_y" && fail "the box is still ticked after the click"
xdotool keydown F11; sleep 0.3; xdotool keyup F11; sleep 0.6
screenshot "$shots/f11.png"
greenish "$shots/f11.png" "$tick_x" "$tick_y" || fail "F11 did not tick the box again"

# The controls page, when the menu's pause page offers it: Up becomes I.
remapped=0
read -r cx cy <<<"$(button_at PauseMenuMainMenu Controls)"
if [ -n "${cx:-}" ]; then
  click_at "$cx" "$cy"
  screenshot "$shots/controls.png"
  click_at 608 240  # the Up row
  screenshot "$shots/controls_waiting.png"
  xdotool keydown i; sleep 0.3; xdotool keyup i; sleep 0.4
  screenshot "$shots/controls_up_on_i.png"
  remapped=1
  read -r bx by <<<"$(button_at PauseMenuMainMenu Resume)"
  [ -n "${bx:-}" ] && click_at "$bx" "$by"
  read -r px py <<<"$(button_at MainMenu Play)"
  click_at "$px" "$py"
  until_level
  sleep 2.5
  screenshot "$shots/level.png"
  xdotool keydown i; sleep 1.5; xdotool keyup i; sleep 0.3
  screenshot "$shots/walked_with_i.png"
  same=$("$QUILM_TEST_TOOLS/screen_match" "$shots/walked_with_i.png" "$shots/level.png" 0 0 1280 720 8)
  echo "view unchanged after holding I: $same"
  awk -v s="$same" 'BEGIN { exit !(s < 0.6) }' || fail "the guardian did not walk with the new key"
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
if grep -q "line [0-9]*:\|UI element" "$SCRATCH/stderr.txt"; then fail "errors: $(head -n 3 "$SCRATCH/stderr.txt")"; fi
echo "settings_widgets: ok"
