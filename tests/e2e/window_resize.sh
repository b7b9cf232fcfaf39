#!/usr/bin/env bash
# The window made smaller by the window manager (openbox on a 1920 x 1080
# screen, after F11 gave a window): the picture follows its new size, the
# 16:9 menu whole inside it with black bars above and below a window wider
# than 16:9 and beside one narrower, and the pointer still lands where the
# picture shows it (Settings opens the settings page). Screenshots stay in
# build/e2e-shots/window_resize.
QUILM_SCREEN=1920x1080 QUILM_WM=openbox
source "$(dirname "$0")/lib.sh"
start_at_menu
full=$(until_menu fullscreen)
press F11
until_window_mode "$WIN" windowed

# resize_to W H: the window manager gives the window that inside (WIN_AREA),
# which becomes the picture's area.
resize_to() {
  xdotool windowsize "$WIN" "$1" "$2"
  for _ in $(seq 1 $(($(patience 10) * 5))); do
    read -r -a WIN_AREA <<<"$(window_area "$WIN")"
    [ "${WIN_AREA[2]}x${WIN_AREA[3]}" = "$1x$2" ] && { PICTURE_AREA=("${WIN_AREA[@]}"); return 0; }
    sleep 0.2
  done
  fail "the window manager could not make the window $1x$2: it stays ${WIN_AREA[2]}x${WIN_AREA[3]} ($(xprop -id "$WIN" WM_NORMAL_HINTS | tr -s '\n\t ' ' '))"
}
# menu_whole NAME SHOT: the window's picture is the fullscreen menu's.
menu_whole() { same_picture "$1 against fullscreen" "$2$(area_arg)" "$full" 5 0.04; }

# Wider than 16:9: 1000 x 562.5 of picture, 68.75 rows of bar above and below.
resize_to 1000 700
wide=$(until_menu wider)
bars_as_expected wider "$wide"
menu_whole wider "$wide"
click_ref 940 425  # Settings
until_differs settings "$wide" $(ref_rect 380 150 1200 600) "settings page in the resized window"
click_ref 200 429  # Back
until_menu menu_again >/dev/null

# Narrower than 16:9: 888.9 x 500 of picture, 155.6 columns of bar each side.
resize_to 1200 500
narrow=$(until_menu narrower)
bars_as_expected narrower "$narrow"
menu_whole narrower "$narrow"

kill -TERM "$GAME_PID"
wait_for_exit 30
no_error_lines "$NO_SOUND_CARD" "$QUIT_LINE"
echo "window_resize: ok"
