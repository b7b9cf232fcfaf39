#!/usr/bin/env bash
# Damaged copies of every data file the game reads at start-up and on Play:
# the game either goes on (reaches its menu or level and quits normally with
# status 1 on SIGTERM) or stops with status 2 and a stderr line naming the
# file; it never crashes, hangs or trips a sanitizer, and no file but
# Quilm.ini (which it means to write) changes.
source "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=dummy
results=()
script=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")

# damage FILE HOW: replaces FILE in the scratch tree (never the staged one,
# which the hard links share) with a damaged copy.
damage() {
  local file=$SCRATCH/$1 how=$2 original
  original=$(mktemp /tmp/quilm-original-XXXXXX)
  cp "$file" "$original"
  rm -f "$file"
  case $how in
    truncated) head -c $(($(stat -c %s "$original") / 2)) "$original" >"$file" ;;
    empty) : >"$file" ;;
    binary) head -c 700 /dev/urandom >"$file" ;;
    wrongtypes) sed -E 's/: ([0-9.-]+)/: "\1"/; s/: "([^"]*)"/: 17/' "$original" >"$file" ;;
    missingkeys) sed -E '0,/"[A-Za-z]+_": [^,{]*,/s///' "$original" >"$file" ;;
    huge) sed -E 's/: [0-9]+\.?[0-9]*/: 1e39/g' "$original" >"$file" ;;
    negative) sed -E 's/: ([0-9])/: -\1/g' "$original" >"$file" ;;
    missing) ;;
  esac
  rm -f "$original"
}

snapshot() { (cd "$SCRATCH" && find . -type f ! -name 'std*.txt' ! -name Quilm.ini -print0 | sort -z | xargs -0 sha1sum); }

# run_case FILE HOW PLAY: one damaged tree, one run, judged.
run_case() {
  local file=$1 how=$2 play=$3 outcome
  make_scratch_tree
  damage "$file" "$how"
  local before; before=$(snapshot)
  start_game
  outcome=""
  for _ in $(seq 1 600); do
    kill -0 "$GAME_PID" 2>/dev/null || { outcome=stopped; break; }
    if grep -qF "Menu Initialize" "$SCRATCH/stdout.txt"; then outcome=menu; break; fi
    sleep 0.1
  done
  if [ "$outcome" = menu ] && [ "$play" = play ]; then
    local win; win=$(xdotool search --sync --name '^Quilm$' | head -n 1)
    xdotool windowfocus --sync "$win"
    sleep 0.5
    for _ in 1 2 3; do
      grep -qF "Game Init" "$SCRATCH/stdout.txt" && break
      xdotool mousemove 940 320 && sleep 0.2 && xdotool click 1 && sleep 1
    done
    for _ in $(seq 1 100); do
      kill -0 "$GAME_PID" 2>/dev/null || break
      sleep 0.1
    done
  fi
  [ -n "$outcome" ] || fail "$file $how: neither the menu nor an exit within 60 s"
  if kill -0 "$GAME_PID" 2>/dev/null; then kill -TERM "$GAME_PID"; fi
  wait_for_exit 30 || fail "$file $how: the game hangs"
  if grep -qE 'Sanitizer|runtime error' "$SCRATCH/stderr.txt"; then
    fail "$file $how: sanitizer report: $(grep -m1 -E 'Sanitizer|runtime error' "$SCRATCH/stderr.txt")"
  fi
  case $GAME_STATUS in
    1) echo "$file $how: goes on" ;;
    2) # A folder joined to a name may show a doubled slash; the file is named all the same.
       local said; said=$(sed 's|//*|/|g' "$SCRATCH/stderr.txt")
       grep -qF "$file" <<<"$said" || fail "$file $how: status 2 without naming the file: ${said:0:300}"
       echo "$file $how: status 2, $(grep -m1 -F "$file" <<<"$said" | head -c 160)" ;;
    *) fail "$file $how: status $GAME_STATUS (crash?): $(tail -c 300 "$SCRATCH/stderr.txt")" ;;
  esac
  [ "$before" = "$(snapshot)" ] || fail "$file $how: files changed: $(diff <(echo "$before") <(snapshot) | head -5)"
  stop_game
  rm -rf "$SCRATCH"
}

start_up_files=(Data/AllPaths.json Data/AllTextures.json Data/SplashAndLoadingTextures.json
  Data/AllAnimations.json Data/SplashAndLoadingAnimations.json Data/AllMeshes.json Data/AllMessages.json
  Data/Levels/Level1/objects.json Data/Particles/Embers.json Data/VFX/PlayerDash.json
  Data/UI/MainMenu/PlayButton.json Assets/Sound/Quilm/Build/GUIDs.txt)
play_files=(Data/Levels/Level2/objects.json Data/Levels/Level2/boundaries.json
  Data/Levels/Level2/floormaterial.json Data/Levels/Level2/encounters.json Data/Objects/Player/Transform.json
  Data/Objects/Player/Controls.json Data/Objects/Tree1/SquareCollider.json)
ways=(${QUILM_BAD_INPUT_WAYS:-truncated empty binary wrongtypes missingkeys huge negative})

# One case alone: this script again, under an Xvfb of its own, with the case in
# QUILM_BAD_INPUT_CASE ("file|how|menu or play").
if [ -n "${QUILM_BAD_INPUT_CASE:-}" ]; then
  IFS='|' read -r file how play <<<"$QUILM_BAD_INPUT_CASE"
  run_case "$file" "$how" "$play"
  exit 0
fi

# Every case has a tree and a display of its own, so they run side by side.
outcomes=$(mktemp -d /tmp/quilm-bad-input-XXXXXX)
n=0
parallel_case() {
  n=$((n + 1))
  QUILM_OWN_DISPLAY="" QUILM_BAD_INPUT_CASE="$1|$2|$3" bash "$script" >"$outcomes/$(printf %03d $n).txt" 2>&1 &
  while [ "$(jobs -rp | wc -l)" -ge "${QUILM_BAD_INPUT_JOBS:-6}" ]; do sleep 0.2; done
}
for file in "${start_up_files[@]}"; do
  for how in "${ways[@]}"; do parallel_case "$file" "$how" menu; done
done
parallel_case Assets/Sound/Quilm/Build/Desktop/Master.bank binary menu
parallel_case Assets/Sound/Quilm/Build/Desktop/SFX.bank truncated menu
parallel_case Assets/Sound/Quilm/Build/Desktop/Music.bank missing menu
parallel_case Assets/UI/ui_HeartEmpty.png missing menu
parallel_case Assets/UI/ui_HeartEmpty.png binary menu
for file in "${play_files[@]}"; do
  for how in "${ways[@]}"; do parallel_case "$file" "$how" play; done
done
wait
cat "$outcomes"/*.txt
if grep -l "FAIL" "$outcomes"/*.txt >/dev/null; then
  rm -rf "$outcomes"
  fail "damaged files the game did not handle (above)"
fi
results+=("$(ls "$outcomes" | wc -l) damaged-file cases")
rm -rf "$outcomes"

# Garbage in Quilm.ini is read with the defaults and the file rewritten whole.
make_scratch_tree
rm -f "$SCRATCH/Quilm.ini"
head -c 2000 /dev/urandom >"$SCRATCH/Quilm.ini"
printf '\n[Audio]\nMasterVolume=0.4\n\x01\x02\n' >>"$SCRATCH/Quilm.ini"
start_game
wait_for_line "$SCRATCH/stdout.txt" "Menu Initialize" 60
kill -TERM "$GAME_PID"
wait_for_exit 30
[ "$GAME_STATUS" -eq 1 ] || fail "Quilm.ini garbage: status $GAME_STATUS"
[ "$(sed -n 2p "$SCRATCH/Quilm.ini")" = "MasterVolume=0.4" ] || fail "Quilm.ini garbage: the volume it held was lost"
[ "$(wc -l <"$SCRATCH/Quilm.ini")" -eq 16 ] && grep -qx "Pause=27" "$SCRATCH/Quilm.ini" ||
  fail "Quilm.ini garbage: not rewritten whole: $(cat "$SCRATCH/Quilm.ini")"
results+=("Quilm.ini garbage: defaults, rewritten whole")
stop_game; rm -rf "$SCRATCH"

# A read-only game folder: the settings cannot be saved, that is said once, and
# the game goes on. Root writes anywhere, so there a folder named Quilm.ini,
# which no file can replace, stands in for it.
make_scratch_tree
rm -f "$SCRATCH/Quilm.ini"
if [ "$(id -u)" -ne 0 ]; then chmod a-w "$SCRATCH"; else mkdir "$SCRATCH/Quilm.ini"; fi
start_game
wait_for_line "$SCRATCH/stdout.txt" "Menu Initialize" 60
kill -TERM "$GAME_PID"
wait_for_exit 30
chmod u+w "$SCRATCH"
[ "$GAME_STATUS" -eq 1 ] || fail "read-only folder: status $GAME_STATUS"
[ "$(grep -c 'Could not save the settings' "$SCRATCH/stderr.txt")" -eq 1 ] || fail "read-only folder: not said once"
[ -z "$(find "$SCRATCH" -maxdepth 1 -name 'Quilm.ini.tmp*')" ] || fail "read-only folder: a temporary file was left"
results+=("read-only folder: said once, goes on")
stop_game; rm -rf "$SCRATCH"

printf '%s\n' "${results[@]}"
echo "bad_input_table: ok (${#results[@]} cases)"
