#!/usr/bin/env bash
# The game opens on the splash logo with the music playing, Space skips to the
# loading screen, whose bar follows the texture loader, every listed texture
# loads, the menu follows, and closing the window ends the game with status 1
# without building any further scene.
source "$(dirname "$0")/lib.sh"
make_scratch_tree
out=$SCRATCH/stdout.txt
err=$SCRATCH/stderr.txt
shot=$SCRATCH/shot.png
match() { "$QUILM_TEST_TOOLS/screen_match" "$@"; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# list_values FILE KEY: every value of KEY in a texture list, in list order.
list_values() { grep -o "\"$2\": *\"[^\"]*\"" "$1" | sed 's/.*: *"\(.*\)"/\1/'; }
# splash_path NAME: the image of a splash and loading texture.
splash_path() {
  local list=$SCRATCH/Data/SplashAndLoadingTextures.json
  paste -d '\t' <(list_values "$list" name_) <(list_values "$list" path_) | awk -F '\t' -v n="$1" '$1 == n { print $2; exit }'
}

# The texture list, and its middle entry: the loader is held there on a named
# pipe, so the loading screen shows a half-full bar for as long as the test needs.
list=$SCRATCH/Data/AllTextures.json
mapfile -t names < <(list_values "$list" name_)
mapfile -t paths < <(list_values "$list" path_)
[ "${#names[@]}" -ge 2 ] && [ "${#names[@]}" -eq "${#paths[@]}" ] || fail "cannot read $list"
# The held entry needs a file of its own: a second reader of the pipe would get nothing.
held=""
for (( i = ${#names[@]} / 2; i < ${#names[@]}; ++i )); do
  p=${paths[$i]}
  [ -n "${names[$i]}" ] && [ -f "$QUILM_RUN_DIR/$p" ] || continue
  [ "$(printf '%s\n' "${paths[@]}" | grep -cxF -- "$p")" -eq 1 ] && { held=$i; break; }
done
[ -n "$held" ] || fail "no texture of the list has an image of its own"
held_path=${paths[$held]}
rm "$SCRATCH/$held_path"
mkfifo "$SCRATCH/$held_path"
release_loader() { cat "$QUILM_RUN_DIR/$held_path" >"$SCRATCH/$held_path"; }

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$SCRATCH/audio.raw SDL_DISKAUDIODELAY=10
start_game
wait_for_line "$out" "Splash Initialize"
focus_window

# The splash: the logo fills the screen once the fade-in is over.
splash=$(splash_path Splash)
[ -n "$splash" ] || fail "no Splash entry in the splash texture list"
seen=0
for _ in $(seq 1 "$(patience 40)"); do
  screenshot "$shot"
  share=$(match "$shot" "$SCRATCH/$splash" 0 0 1280 720 6)
  if above "$share" 0.9; then seen=1; break; fi
  grep -qx "Loading Load" "$out" && break
  sleep 0.2
done
[ "$seen" -eq 1 ] || fail "the splash logo never filled the screen (last match $share)"
echo "splash logo match: $share"
grep -qx "Loading Load" "$out" && fail "the splash ended before Space was pressed"

xdotool keydown --window "$WIN" space
sleep 0.4  # over a few of a slow build's frames
xdotool keyup --window "$WIN" space
wait_for_line "$out" "Splash Unload" 10

# The loading screen: the loader waits on the held entry, so the bar covers the
# left half of the bottom edge and the backdrop shows right of it.
loading=$(splash_path loadingscreen)
black=$(splash_path FadeBlack)
[ -n "$loading" ] && [ -n "$black" ] || fail "no loadingscreen or FadeBlack in the splash texture list"
wait_for_line "$out" "loading texture: ${names[$held]} [" 20
end_px=$(( 1280 * held / ${#names[@]} ))
bar_ok=0
for _ in $(seq 1 "$(patience 40)"); do
  screenshot "$shot"
  on_bar=$(match "$shot" "$SCRATCH/$loading" 8 714 $(( end_px - 8 )) 719 10 "$SCRATCH/$black" 0.1)
  past_bar=$(match "$shot" "$SCRATCH/$loading" $(( end_px + 8 )) 714 1272 719 10 "$SCRATCH/$black" 0.1)
  if above "$past_bar" 0.9 && above 0.2 "$on_bar"; then bar_ok=1; break; fi
  sleep 0.2
done
[ "$bar_ok" -eq 1 ] || fail "no loading bar up to x $end_px (backdrop share on it $on_bar, past it $past_bar)"
echo "loading bar up to x $end_px: backdrop share on it $on_bar, past it $past_bar"
grep -q "^Menu Load" "$out" && fail "the menu came while the loader was still held"

release_loader &
wait_for_line "$out" "Menu Initialize" 60
wait_for_line "$out" "Loading Unload" 10

for i in "${!names[@]}"; do
  [ -z "${names[$i]}" ] || [ -z "${paths[$i]}" ] && continue
  grep -qxF "loading texture: ${names[$i]} [${paths[$i]}]" "$out" || fail "texture ${names[$i]} was not loaded"
done
if grep -q "Failed to read texture" "$err"; then fail "textures failed: $(grep 'Failed to read' "$err" | head -3)"; fi

expected="Splash Load
Splash Initialize
Loading Load
Loading Initialize
Splash Shutdown
Splash Unload
Menu Load
Menu Initialize
Loading Shutdown
Loading Unload"
phases() { grep -xE '(Splash|Loading|Menu|Tutorial) (Load|Initialize|Shutdown|Unload)' "$out" || true; }
[ "$(phases)" = "$expected" ] || fail "scene phases out of order: $(phases | tr '\n' ',')"

# The music has been playing since the splash.
loud=$("$QUILM_TEST_TOOLS/audio_probe" "$SCRATCH/audio.raw")
echo "audio non-zero share: $loud"
above "$loud" 0.05 || fail "the audio output is silent (non-zero share $loud)"

kill -TERM "$GAME_PID"
wait_for_exit 30
[ "$GAME_STATUS" -eq 1 ] || fail "status $GAME_STATUS after closing the window, expected 1"
[ "$(phases | tail -n 2 | tr '\n' ',')" = "Menu Shutdown,Menu Unload," ] ||
  fail "shutdown did not tear the menu down alone: $(phases | tail -n 3 | tr '\n' ',')"
echo "splash_to_menu: ok"
