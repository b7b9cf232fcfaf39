#!/usr/bin/env bash
# On a 1920 x 1080 screen under openbox, fullscreen as the game starts: the
# window fills the screen and the window manager holds it fullscreen; the
# main menu, the controls page and the level's pause page are the 1280 x 720
# pages scaled up whole. A game of the script's own on a plain 1280 x 720
# screen shows the same pages first (its "reference" part); averaged down, the
# large pages differ from them only a little, and each key label stays inside
# its cap. Screenshots stay in build/e2e-shots/sized_pages (ref_* the
# reference pages).
part=${1:-sized}
if [ "$part" = sized ]; then QUILM_SCREEN=1920x1080 QUILM_WM=openbox; fi
export QUILM_DEBUG_KEYS=1  # the tutorial skip (Ctrl+2) on the way to the level
source "$(dirname "$0")/lib.sh"
shots="$QUILM_RUN_DIR/../e2e-shots/$(basename "$0" .sh)"
# Where the settings and controls pages show their widgets, right of their column.
page=(380 150 1200 600)
# The column of the move keys' caps on the controls page, plain panel on the settings page.
keys=(565 215 650 462)
# The controls page's key caps: the four moves, then Dash, Shoot and Pause.
caps=("565 215 650 270" "565 279 650 334" "565 343 650 398" "565 407 650 462"
  "850 278 937 334" "850 342 937 398" "850 408 937 465")

# pages PREFIX: the menu, the controls page (from the menu's Settings) and the
# level's pause page, kept as PREFIXmenu, PREFIXcontrols and PREFIXpause.
pages() {
  local p=$1 menu controls
  start_at_menu
  until_menu "${p}menu_shown" >/dev/null
  menu=$(until_settled "${p}menu")
  read -r _ _ win_w win_h <<<"$(window_area "$WIN")"
  win_state=$(xprop -id "$WIN" _NET_WM_STATE)
  click_ref 940 425  # Settings
  until_differs "${p}settings" "$menu" $(ref_rect "${page[@]}") "settings page over the menu"
  cp "$LAST_SHOT" "$SCRATCH/settings.png"
  click_ref 200 349  # Controls, in the column of the settings pages
  move_ref 640 700
  until_differs "${p}controls_shown" "$SCRATCH/settings.png" $(ref_rect "${keys[@]}") "controls page"
  controls=$(until_settled "${p}controls")
  click_ref 200 429  # Back to the settings page the controls came from
  move_ref 640 700
  until_differs "${p}settings_again" "$controls" $(ref_rect "${keys[@]}") "settings page after Back"
  until_settled "${p}settings_settled" >/dev/null
  click_ref 200 429  # Back to the menu
  until_menu "${p}menu_again" >/dev/null
  click_ref 940 320  # Play
  until_level
  move_ref 1100 100
  until_level_shown "${p}level" >/dev/null
  press Escape
  move_ref 640 700
  until_differs "${p}pause_shown" "$shots/${p}level.png" $(ref_rect 40 150 360 560) "pause page over the level"
  until_settled "${p}pause" >/dev/null
  kill -TERM "$GAME_PID"
  wait_for_exit 30
  no_error_lines "$NO_SOUND_CARD" "$QUIT_LINE"
}

if [ "$part" = reference ]; then
  pages ref_
  exit 0
fi
rm -rf "$shots"  # no page of an earlier run stands in for this one's
again_on_screen 1280x720x24 "" reference || fail "the reference part on a 1280 x 720 screen failed"

pages ""
echo "window ${win_w}x$win_h, $win_state"
[ "${win_w}x$win_h" = 1920x1080 ] || fail "the fullscreen window is ${win_w}x$win_h on a 1920x1080 screen"
[[ "$win_state" == *_NET_WM_STATE_FULLSCREEN* ]] || fail "the window manager does not hold the window fullscreen"

# A 16:9 screen has no bars; each page is its 1280 x 720 self scaled up.
failed=()
for name in menu controls pause; do
  bars_of "$shots/$name.png"
  echo "$name: bars ${BARS[*]}"
  [ "${BARS[*]}" = "0 0 0 0" ] || failed+=("$name has black bars (${BARS[*]}) on a 16:9 screen")
  pictures_alike "$name against 1280 x 720" "$shots/$name.png" "$shots/ref_$name.png" ||
    failed+=("$name is not the 1280 x 720 page scaled up")
done
# A label drawn out of place leaves its cap empty and marks the panel beside it.
for cap in "${caps[@]}"; do
  pictures_alike "key cap at $cap" "$shots/controls.png" "$shots/ref_controls.png" 8 0.05 $cap ||
    failed+=("the key cap at $cap does not hold its label")
done
[ ${#failed[@]} -eq 0 ] || fail "$(printf '%s; ' "${failed[@]}")"
echo "sized_pages: ok"
