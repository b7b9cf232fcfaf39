#!/usr/bin/env bash
# A game stopped by a damaged or missing file (status 2) shows a message box
# titled "Quilm: error" and is held there until the player closes it: the
# game's own window hidden behind it, so the box is what shows. Return closes
# it, and the game ends with status 2 and the file named on stderr. Once before
# the window opened (the mesh list), once after (a shader), once when the
# loading screen has read its pictures (one cannot be read). The boxes are kept
# as screenshots in build/e2e-shots/error_dialog, for a reader.
source "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=dummy
# SDL writes the box's WM_NAME in the locale's encoding; xdotool reads only
# the C locale's.
export LC_ALL=C
unset QUILM_NO_ERROR_DIALOG

# "file|damage: empty, or missing|name of the kept screenshot"
cases=(
  "Data/AllMeshes.json|empty|before_the_window"
  "Assets/Shaders/ObjectShader.vert|missing|after_the_window"
  "Assets/UI/ui_HeartEmpty.png|empty|after_the_loading_screen"
)
for row in "${cases[@]}"; do
  IFS='|' read -r file how name <<<"$row"
  make_scratch_tree
  rm -f "$SCRATCH/$file"
  [ "$how" = missing ] || : >"$SCRATCH/$file"
  start_game
  box=""
  for _ in $(seq 1 $(($(patience 30) * 5))); do
    box=$(xdotool search --name '^Quilm: error$' 2>/dev/null | head -n 1) && [ -n "$box" ] && break
    kill -0 "$GAME_PID" 2>/dev/null || fail "$file $how: the game ended with no box: $(tail -n 3 "$SCRATCH/stderr.txt")"
    sleep 0.2
  done
  [ -n "$box" ] || fail "$file $how: no window titled 'Quilm: error'"
  sleep 1
  kill -0 "$GAME_PID" 2>/dev/null || fail "$file $how: the game did not wait for the box to be closed"
  [ -z "$(xdotool search --onlyvisible --name '^Quilm$' 2>/dev/null)" ] || fail "$file $how: the game's window still shows"
  shot "$name" >/dev/null
  xdotool windowfocus --sync "$box"
  xdotool key Return
  if ! wait_for_exit 10; then
    shot "${name}_stuck" >/dev/null
    xdotool search --name '^Quilm: error$' >/dev/null 2>&1 && fail "$file $how: Return did not close the box"
    fail "$file $how: the box closed, but the game did not end"
  fi
  [ "$GAME_STATUS" -eq 2 ] || fail "$file $how: status $GAME_STATUS after the box, expected 2"
  grep -qF "$(basename "$file")" "$SCRATCH/stderr.txt" || fail "$file $how: stderr does not name it: $(head -n 3 "$SCRATCH/stderr.txt")"
  echo "$file $how: box shown and held, closed with Return, status 2"
  no_sanitizer_report || exit 1
  stop_game
  rm -rf "$SCRATCH"
done
echo "error_dialog: ok (${#cases[@]} cases)"
