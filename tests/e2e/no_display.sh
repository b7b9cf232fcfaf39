#!/usr/bin/env bash
# With no display to open the window on, the game stops at once: status 2 and
# one line that says so, naming DISPLAY and WAYLAND_DISPLAY as they are and
# SDL's reason, with nothing loaded or built after it (no picture, no shader,
# no follow-on error). SDL's own choice of driver and each driver asked for by
# name, with the variables unset or naming displays that are not there. The
# error box is left on: with no display it cannot show, and must not hold the
# game.
source "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=dummy
unset QUILM_NO_ERROR_DIALOG
make_scratch_tree
out=$SCRATCH/stdout.txt
err=$SCRATCH/stderr.txt
said="There is no display to open the window on"

# "SDL_VIDEODRIVER|DISPLAY|WAYLAND_DISPLAY|what the line names them": empty is unset.
cases=(
  "|||DISPLAY: unset, WAYLAND_DISPLAY: unset"
  "x11|||DISPLAY: unset, WAYLAND_DISPLAY: unset"
  "wayland|||DISPLAY: unset, WAYLAND_DISPLAY: unset"
  "|:4711|nowhere|DISPLAY: \":4711\", WAYLAND_DISPLAY: \"nowhere\""
)
for row in "${cases[@]}"; do
  IFS='|' read -r driver display wayland names <<<"$row"
  rm -f "$out" "$err"
  (
    unset SDL_VIDEODRIVER DISPLAY WAYLAND_DISPLAY
    [ -z "$driver" ] || export SDL_VIDEODRIVER=$driver
    [ -z "$display" ] || export DISPLAY=$display
    [ -z "$wayland" ] || export WAYLAND_DISPLAY=$wayland
    cd "$SCRATCH" && exec ./quilm >"$out" 2>"$err"
  ) &
  GAME_PID=$!
  case_name="driver '${driver:-SDL chooses}', DISPLAY '$display', WAYLAND_DISPLAY '$wayland'"
  wait_for_exit 30 || fail "$case_name: the game did not stop"
  [ "$GAME_STATUS" -eq 2 ] || fail "$case_name: status $GAME_STATUS, expected 2: $(tail -n 3 "$err")"
  line=$(grep -F "$said" "$err") || fail "$case_name: no line says '$said': $(tail -n 3 "$err")"
  [ "$(wc -l <<<"$line")" -eq 1 ] || fail "$case_name: said more than once"
  grep -qF "($names): " <<<"$line" || fail "$case_name: the line does not name ($names): $line"
  [ -n "${line##*): }" ] || fail "$case_name: no reason of SDL's: $line"
  [ -z "$(sed -n "/$said/,\$p" "$err" | tail -n +2)" ] || fail "$case_name: said after it: $(sed -n "/$said/,\$p" "$err" | sed -n 2,4p)"
  if grep -qE "^(loading texture|SDL version|GL loader|OpenGL version)" "$out"; then
    fail "$case_name: went on past the stop: $(grep -E "^(loading texture|SDL version|GL loader|OpenGL version)" "$out" | head -n 2)"
  fi
  echo "$case_name: status 2, $line"
done
echo "no_display: ok (${#cases[@]} cases)"
