#!/usr/bin/env bash
# Fullscreen under openbox on screens that are not 16:9: at 1280 x 800 the
# 16:9 picture is letterboxed, black bars of 40 rows above and below it; at
# 2560 x 1080 it is pillarboxed, black bars of 320 columns beside it. Inside
# the bars the menu and the level are the ones a game on a plain 1280 x 720
# screen shows (the script's "reference" part), the level's world stays out
# of the bars, and the pointer lands where the picture shows it: Settings
# opens the settings page. Screenshots stay in build/e2e-shots/picture_bars.
part=${1:-all}
case "$part" in
  all | reference) ;;
  *) QUILM_SCREEN=$part QUILM_WM=openbox ;;
esac
export QUILM_DEBUG_KEYS=1  # the tutorial skip (Ctrl+2) on the way to the level
source "$(dirname "$0")/lib.sh"
shots="$QUILM_RUN_DIR/../e2e-shots/$(basename "$0" .sh)"

# until_level_settled NAME: after Play, the level shown and done fading in,
# its shot's path left in LEVEL_SHOT.
until_level_settled() {
  until_level
  move_ref 1100 100
  until_level_shown "$1" >/dev/null
  LEVEL_SHOT=$(until_settled "$1")
}

if [ "$part" = reference ]; then
  start_at_menu
  until_menu ref_menu_shown >/dev/null
  until_settled ref_menu >/dev/null
  click_ref 940 320  # Play
  until_level_settled ref_level
  kill -TERM "$GAME_PID"
  wait_for_exit 30
  no_error_lines "$NO_SOUND_CARD" "$QUIT_LINE"
  exit 0
fi
# Each size is a game on a screen of its own; both are run, and either failing fails the script.
if [ "$part" = all ]; then
  rm -rf "$shots"  # no page of an earlier run stands in for this one's
  again_on_screen 1280x720x24 "" reference || fail "the reference part on a 1280 x 720 screen failed"
  failed=()
  for size in 1280x800 2560x1080; do again_on_screen "$size" openbox "$size" || failed+=("$size"); done
  [ ${#failed[@]} -eq 0 ] || fail "the picture is wrong at ${failed[*]}"
  echo "picture_bars: ok"
  exit 0
fi

p=${part}_
start_at_menu
until_window_mode "$WIN" fullscreen
move_ref 640 100
# The bars first: where the picture stands says where to look and click.
menu=$(until_settled "${p}menu")
bars_as_expected "menu at $part" "$menu"
same_picture "menu at $part against 1280 x 720" "$menu" "$shots/ref_menu.png"
click_ref 940 425  # Settings
until_differs "${p}settings" "$menu" $(ref_rect 380 150 1200 600) "settings page at $part"
click_ref 200 429  # Back
until_menu "${p}menu_again" >/dev/null
click_ref 940 320  # Play
until_level_settled "${p}level"
bars_as_expected "level at $part" "$LEVEL_SHOT"
same_picture "level at $part against 1280 x 720" "$LEVEL_SHOT" "$shots/ref_level.png"
kill -TERM "$GAME_PID"
wait_for_exit 30
no_error_lines "$NO_SOUND_CARD" "$QUIT_LINE"
echo "picture_bars $part: ok"
