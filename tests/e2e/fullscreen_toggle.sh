#!/usr/bin/env bash
# F11 under openbox on a 1920 x 1080 screen: the game starts fullscreen (the
# window fills the screen and the window manager holds it fullscreen); F11
# gives a 1280 x 720 window inside the screen, with the same menu inside; F11
# again gives the fullscreen window and the same picture back. The window's
# geometry comes from xwininfo, its state from _NET_WM_STATE (xprop).
# Screenshots stay in build/e2e-shots/fullscreen_toggle.
QUILM_SCREEN=1920x1080 QUILM_WM=openbox
source "$(dirname "$0")/lib.sh"
start_at_menu
until_window_mode "$WIN" fullscreen
full=$(until_menu fullscreen)
echo "fullscreen: inside ${WIN_AREA[*]}"

press F11
until_window_mode "$WIN" windowed
read -r x y w h <<<"${WIN_AREA[*]}"
echo "after F11: inside $x $y $w $h, $(xprop -id "$WIN" _NET_WM_STATE)"
[ "${w}x$h" = 1280x720 ] || fail "the window is ${w}x$h after F11, not 1280x720"
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$SCREEN_W" ] && [ $((y + h)) -le "$SCREEN_H" ] ||
  fail "the window ($x $y $w $h) does not lie inside the screen"
PICTURE_AREA=("${WIN_AREA[@]}")
windowed=$(until_menu windowed)
same_picture "window against fullscreen" "$windowed$(area_arg)" "$full"

press F11
until_window_mode "$WIN" fullscreen
PICTURE_AREA=("${WIN_AREA[@]}")
again=$(until_menu fullscreen_again)
same_picture "fullscreen again against fullscreen" "$again" "$full"
bars_of "$again"
echo "fullscreen again: bars ${BARS[*]}"
[ "${BARS[*]}" = "0 0 0 0" ] || fail "fullscreen again has bars (${BARS[*]}) on a 16:9 screen"

kill -TERM "$GAME_PID"
wait_for_exit 30
no_error_lines "$NO_SOUND_CARD" "$QUIT_LINE"
echo "fullscreen_toggle: ok"
