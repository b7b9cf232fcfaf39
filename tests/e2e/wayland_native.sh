#!/usr/bin/env bash
# The game on Wayland itself: weston's X11 backend inside this script's Xvfb,
# the game with SDL's wayland driver and no DISPLAY, so nothing of X11 can
# serve it. It reaches the menu with every picture loaded (the loader's context
# on a surface of its own, as EGL wants), its Play answers a click, and it says
# no error; SIGTERM ends it with the quit line and status 1. The screenshots of
# the menu and the tutorial stay in the build folder.
source "$(dirname "$0")/lib.sh"
command -v weston >/dev/null 2>&1 || { echo "wayland_native: weston is not installed: skipped"; exit 77; }
export SDL_AUDIODRIVER=dummy
socket=quilm-wayland

# start_weston: weston on this script's X server, serving $socket from a runtime
# folder of its own (mode 0700, as Wayland wants); it is stopped when this
# script ends, whichever way it ends.
start_weston() {
  export XDG_RUNTIME_DIR=$SCRATCH/xdg
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  weston --backend=x11-backend.so --socket="$socket" --width=1280 --height=720 --idle-time=0 \
    >"$SCRATCH/weston.log" 2>&1 &
  local weston=$! script=$$
  (while kill -0 "$script" 2>/dev/null; do sleep 0.5; done; kill "$weston" 2>/dev/null) >/dev/null 2>&1 &
  for _ in $(seq 1 $(($(patience 10) * 10))); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && return 0
    kill -0 "$weston" 2>/dev/null || break
    sleep 0.1
  done
  fail "weston did not start: $(tail -n 5 "$SCRATCH/weston.log")"
}

# list_values FILE KEY: every value of KEY in a texture list, in list order.
list_values() { grep -o "\"$2\": *\"[^\"]*\"" "$1" | sed 's/.*: *"\(.*\)"/\1/'; }

make_scratch_tree
start_weston
x_display=$DISPLAY
unset DISPLAY
export SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY=$socket
start_game
export DISPLAY=$x_display  # for the screenshots and the pointer, not for the game
tr '\0' '\n' <"/proc/$GAME_PID/environ" | grep -q '^DISPLAY=' && fail "the game was given DISPLAY"

wait_for_line "$SCRATCH/stdout.txt" "Menu Initialize" 90
grep -qx "GL loader: libepoxy [0-9.]*, video driver: wayland" "$SCRATCH/stdout.txt" ||
  fail "not on SDL's wayland driver: $(grep '^GL loader' "$SCRATCH/stdout.txt")"
until_menu menu

for list in Data/SplashAndLoadingTextures.json Data/AllTextures.json; do
  mapfile -t names < <(list_values "$SCRATCH/$list" name_)
  mapfile -t paths < <(list_values "$SCRATCH/$list" path_)
  [ "${#names[@]}" -ge 1 ] && [ "${#names[@]}" -eq "${#paths[@]}" ] || fail "cannot read $list"
  for i in "${!names[@]}"; do
    [ -z "${names[$i]}" ] || [ -z "${paths[$i]}" ] && continue
    grep -qxF "loading texture: ${names[$i]} [${paths[$i]}]" "$SCRATCH/stdout.txt" || fail "${names[$i]} of $list was not loaded"
  done
done

# Play, clicked. weston's X11 backend starts its pointer in the corner and moves
# it by the X pointer's steps, so the pointer goes to the corner first.
xdotool mousemove 0 0
sleep 0.5
click_at 940 320
wait_for_line "$SCRATCH/stdout.txt" "Tutorial Initialize" 60
until_pixel tutorial 150 450 'g > 100 && g > r + 20 && g > b + 40' 60 || fail "the tutorial's forest did not show"
[ ! -s "$SCRATCH/stderr.txt" ] || fail "error lines on the way to the tutorial: $(head -n 5 "$SCRATCH/stderr.txt")"

kill -TERM "$GAME_PID"
wait_for_exit 30
[ "$GAME_STATUS" -eq 1 ] || fail "status $GAME_STATUS after SIGTERM, expected 1"
[ "$(cat "$SCRATCH/stderr.txt")" = "Update: SDL_Quit() has been called! Quitting game." ] ||
  fail "stderr holds more than the quit line: $(head -n 5 "$SCRATCH/stderr.txt")"
echo "wayland_native: ok ($(grep -c '^loading texture: ' "$SCRATCH/stdout.txt") pictures loaded)"
