#!/usr/bin/env bash
# Damaged copies of the data, art and sound files the game reads: the game
# either goes on (through its menu's Play into the level, and quits normally
# with status 1 on SIGTERM) or stops with status 2 and a stderr line naming the
# file. It never crashes, hangs or trips a sanitizer, never shows a menu whose
# Play opens nothing, never writes one line over and over, and no file but
# Quilm.ini (which it means to write) changes. A number out of the game's
# bounds is refused naming the file, the record and the value. A picture of the shipped lists
# that cannot be read is a damaged install: the game stops (status 2) once its
# list is loaded, naming every such file. The pad test hook aimed at what
# no test means it to follow (a FIFO with no writer, a device, a huge file with
# no newline) says so once and never blocks or slows the game. The game is
# judged by what it does, not by how soon: a slow start on a busy machine is
# waited for.
source "$(dirname "$0")/lib.sh"
export QUILM_DEBUG_KEYS=1  # the tutorial skip (Ctrl+2) and the win (Ctrl+4)
export SDL_AUDIODRIVER=dummy
results=()
script=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")

# replace FILE COMMAND...: FILE in the scratch tree (never the staged one, which
# the hard links share) becomes what COMMAND prints when given the original.
replace() {
  local file=$1 original
  shift
  original=$(mktemp /tmp/quilm-original-XXXXXX)
  cp "$file" "$original"
  rm -f "$file"
  "$@" "$original" >"$file"
  rm -f "$original"
}
# edit FILE SED-SCRIPT: the first match of a sed script only, bytes as bytes.
edit() { replace "$1" env LC_ALL=C sed -E "$2"; }

# damage FILE HOW: one kind of damage to FILE (a path in the scratch tree).
damage() {
  local file=$SCRATCH/$1 how=$2
  case $how in
    truncated) replace "$file" sh -c 'head -c $(($(stat -c %s "$0") / 2)) "$0"' ;;
    empty) replace "$file" true ;;
    binary) replace "$file" sh -c 'head -c 700 /dev/urandom' ;;
    nulled) replace "$file" sh -c 'printf "\\0void main() {}\\n"' ;;
    wrongtypes) edit "$file" 's/: ([0-9.-]+)/: "\1"/; s/: "([^"]*)"/: 17/' ;;
    missingkeys) edit "$file" '0,/"[A-Za-z]+_": [^,{]*,/s///' ;;
    huge) edit "$file" 's/: [0-9]+\.?[0-9]*/: 1e39/g' ;;
    negative) edit "$file" 's/: ([0-9])/: -\1/g' ;;
    missing) rm -f "$file" ;;
    emptied) rm -f "$file"/* ;;
    pngsbinary) for png in "$file"/*.png; do replace "$png" sh -c 'head -c 700 /dev/urandom'; done ;;
    # A PNG whose header claims 65536 pixels across: more than the loader takes.
    hugeside) replace "$file" sh -c 'head -c 16 "$0"; printf "\000\001\000\000"; tail -c +21 "$0"' ;;
    zerorows) edit "$file" '0,/"rows_": 1/s//"rows_": 0/' ;;
    hugegrid) edit "$file" '0,/"rows_": 1, "cols_": 1/s//"rows_": 100000, "cols_": 100000/' ;;
    nosquare) edit "$file" 's/square1x1/square1x2/' ;;
    noframes) edit "$file" 's/("ui_ButtonPlayHoverStart", "maxFrames_": )4/\10/' ;;
    noassets) edit "$file" '/"assets_"/,/\]/c\        "assets_": [],' ;;
    hugetotal) edit "$file" 's/"minTotal_": [0-9]+/"minTotal_": 2000000000/' ;;
    nofolder) edit "$file" '0,/"KodamaTree"/s//"NoSuchTree"/' ;;
    nanvolume) edit "$file" '0,/^(bus\tbus:\/\t-\t)1$/s//\1nan/' ;;
    nogoodevil) edit "$file" '/GoodEvil/d' ;;
    # One number no level could mean, well inside a float's range.
    bigscale) edit "$file" '0,/"x": [0-9.]+/s//"x": 1e30/' ;;
    farplace) edit "$file" '0,/"x": 980,/s//"x": 5000000,/' ;;
    fastspeed) edit "$file" '0,/"speed_": [0-9.]+/s//"speed_": 1e9/' ;;
    endlessframe) edit "$file" '0,/"frameDuration_": [0-9.]+/s//"frameDuration_": 1e9/' ;;
    backwardtime) edit "$file" '0,/"minDuration_": [0-9.]+/s//"minDuration_": -1/' ;;
    spinning) edit "$file" '0,/"rotation_": [0-9.]+/s//"rotation_": 1e9/' ;;
    # The pad test hook aimed at FILE (or a device), made as named.
    padfifo) mkfifo "$file" && export QUILM_TEST_PAD=$file ;;
    padzero) export QUILM_TEST_PAD=/dev/zero ;;
    padhuge) truncate -s 1G "$file" && export QUILM_TEST_PAD=$file ;;
  esac
}

snapshot() { (cd "$SCRATCH" && find . -type f ! -name 'std*.txt' ! -name Quilm.ini ! -name pad-hook -print0 | sort -z | xargs -0 sha1sum); }

running() { kill -0 "$GAME_PID" 2>/dev/null; }
said() { grep -qF -- "$1" "$SCRATCH/stdout.txt"; }

# until_said TEXT SECONDS: true once stdout holds TEXT, false when the game
# ended first or the patience for SECONDS ran out (WAITED holds the seconds).
until_said() {
  local i
  for i in $(seq 1 $(($(patience "$2") * 10))); do
    said "$1" && return 0
    running || { said "$1"; return; }
    sleep 0.1
  done
  WAITED=$((i / 10))
  return 1
}

# press_play: the menu's Play button held and let go until the menu leaves; a
# menu that stays on screen with the game running is one that answers nothing.
press_play() {
  local win
  # The damage may end the game just after its menu was built.
  win=$(game_window) || { running && fail "$CASE: no window titled Quilm"; return 0; }
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  for _ in $(seq 1 "$(patience 10)"); do
    running && ! said "Menu Shutdown" || return 0
    xdotool mousemove 940 320 && sleep 0.3 && xdotool mousedown 1 && sleep 0.5 && xdotool mouseup 1 || true
    until_said "Menu Shutdown" 1 && return 0
  done
  running && fail "$CASE: the menu shows, but Play opens nothing (the machine was too slow, or a dead menu)"
}

# into_level: past the tutorial with its debug key, until the level has started.
into_level() {
  until_said "Tutorial Initialize" 30 || return 0
  for _ in $(seq 1 "$(patience 20)"); do
    running && ! said "Game Init" || return 0
    xdotool keydown ctrl; sleep 0.3; xdotool keydown 2; sleep 0.4; xdotool keyup 2; xdotool keyup ctrl
    until_said "Game Init" 1 && return 0
  done
  running && fail "$CASE: the tutorial never gave way to the level (the machine was too slow?)"
}

# to_win_screen: the level completed with its debug key, the ending paged
# through with the space bar, until the win screen is built.
to_win_screen() {
  xdotool keydown ctrl; sleep 0.3; xdotool keydown 4; sleep 0.4; xdotool keyup 4; xdotool keyup ctrl
  for _ in $(seq 1 "$(patience 60)"); do
    running && ! said "Win Initialize" || return 0
    xdotool keydown space; sleep 0.3; xdotool keyup space; sleep 0.7
  done
  running && fail "$CASE: the win screen never showed (the machine was too slow?)"
}

# A line said over and over: an error repeated every frame buries every other.
no_line_repeated() {
  local top count line
  top=$(grep -v '^\s*$' "$SCRATCH/stderr.txt" | sort | uniq -c | sort -rn | head -n 1)
  [ -n "$top" ] || return 0
  read -r count line <<<"$top"
  [ "$count" -le 3 ] || fail "$CASE: one line said $count times: ${line:0:200}"
}

# run_case FILE HOW GOAL [SAID]: one damaged tree, one run, judged. GOAL is
# how far a player goes: menu (its Play opens the tutorial), level or win; or
# stop: the damage is a damaged install, which must end the game with status 2.
# SAID is a text stderr must hold, by default the file's path when the game stops.
run_case() {
  local file=$1 how=$2 goal=$3 expect=${4:-}
  CASE="$file $how"
  make_scratch_tree
  damage "$file" "$how"
  local before; before=$(snapshot)
  start_game
  if ! until_said "Menu Initialize" 60 && running; then
    fail "$CASE: neither the menu nor an exit within $WAITED s (the machine was too slow, or a hang)"
  fi
  if running && [ "$goal" = stop ]; then fail "$CASE: the menu shows over a damaged install"; fi
  if running; then press_play; fi
  if running && [ "$goal" = menu ] && ! until_said "Tutorial Initialize" 30 && running; then
    fail "$CASE: Play left the menu for nothing (the machine was too slow, or a dead screen)"
  fi
  if running && [ "$goal" != menu ]; then into_level; fi
  if running && [ "$goal" = win ]; then to_win_screen; fi
  if running; then
    sleep 2  # a few frames of the level or the screen, for errors said every frame
    kill -TERM "$GAME_PID"
  fi
  wait_for_exit 30 || fail "$CASE: the game did not end (the machine was too slow, or a hang)"
  if grep -qE 'Sanitizer|runtime error' "$SCRATCH/stderr.txt"; then
    fail "$CASE: sanitizer report: $(grep -m1 -E 'Sanitizer|runtime error' "$SCRATCH/stderr.txt")"
  fi
  no_line_repeated
  # A folder joined to a name may show a doubled slash; the file is named all the same.
  local told; told=$(sed 's|//*|/|g' "$SCRATCH/stderr.txt")
  case $GAME_STATUS in
    1) if [ -n "$expect" ]; then grep -qF -- "$expect" <<<"$told" || fail "$CASE: goes on without saying '$expect': ${told:0:300}"; fi
       echo "$CASE: goes on${expect:+, says $expect}" ;;
    2) grep -qF -- "${expect:-$file}" <<<"$told" || fail "$CASE: status 2 without naming '${expect:-$file}': ${told:0:300}"
       echo "$CASE: status 2, $(grep -m1 -F -- "${expect:-$file}" <<<"$told" | head -c 160)" ;;
    137) fail "$CASE: killed from outside (the machine out of memory?): $(tail -c 300 "$SCRATCH/stderr.txt")" ;;
    *) fail "$CASE: status $GAME_STATUS (crash?): $(tail -c 300 "$SCRATCH/stderr.txt")" ;;
  esac
  if [ "$goal" = stop ] && [ "$GAME_STATUS" -ne 2 ]; then fail "$CASE: a damaged install ended with status $GAME_STATUS, not 2"; fi
  case $how in
    empty | truncated) if [ "$GAME_STATUS" -eq 2 ] && [[ $file == *.json ]]; then
        grep -qF "(at offset " <<<"$told" || fail "$CASE: the parser's reason and offset are not said: ${told:0:300}"
      fi ;;
  esac
  [ "$before" = "$(snapshot)" ] || fail "$CASE: files changed: $(diff <(echo "$before") <(snapshot) | head -5)"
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
bank=Assets/Sound/Quilm/Build/Desktop
guids=Assets/Sound/Quilm/Build/GUIDs.txt
font="Assets/UI/Brenlow's_Cuneiform_ttf/prj-Regular-SVG.ttf"
chunks=Assets/Environment/Backgrounds/Overworld1
# Damage aimed at one value or one piece: "file|how|goal|what stderr says".
aimed=(
  "Data/AllTextures.json|zerorows|menu|"
  "Data/AllTextures.json|hugegrid|menu|"
  "$chunks/Overworld1_1.png|missing|stop|$chunks"
  "$chunks/Overworld1_1.png|binary|stop|"
  "$chunks|pngsbinary|stop|$chunks/Overworld1_16.png: Failed to read texture"
  "Assets/UI/ui_HeartFull.png|hugeside|stop|(the picture's size, 65536 x"
  "Assets/Screens/FMOD.png|truncated|stop|"
  "Assets/Screens/loadingscreen.png|missing|stop|"
  "Data/AllMeshes.json|nosquare|menu|"
  "Assets/Shaders/fragmentShader.frag|binary|menu|fragmentShader.frag"
  "Assets/Shaders/fragmentShader.frag|nulled|menu|fragmentShader.frag"
  "Assets/Shaders/ParticleShader.frag|empty|menu|ParticleShader.frag"
  "Assets/Shaders/ObjectShader.vert|missing|menu|ObjectShader.vert"
  "Data/AllAnimations.json|noframes|menu|"
  "Data/Particles/MenuLights.json|noassets|menu|"
  "Data/Particles/MenuLights.json|hugetotal|menu|"
  "Data/Particles/Embers.json|noassets|level|"
  "Data/Objects/Tree1|emptied|level|Data/Levels/Level2/objects.json: object \"Tree1\" was skipped"
  "Data/Levels/Level2/objects.json|nofolder|level|Data/Levels/Level2/objects.json: object \"NoSuchTree\" was skipped"
  "$font|missing|menu|$font"
  "$bank/Master.bank|binary|menu|"
  "$bank/Master.bank|nanvolume|menu|"
  "$bank/SFX.bank|truncated|menu|"
  "$bank/Music.bank|missing|level|the sound bank file $bank/Music.bank is missing"
  "$bank/SFX.bank|missing|level|the sound bank file $bank/SFX.bank is missing"
  "$guids|nogoodevil|win|Name: \"GoodEvil\", not in $guids"
  "Assets/UI/ui_HeartEmpty.png|missing|stop|"
  "Assets/UI/ui_HeartEmpty.png|binary|stop|"
  "Data/Objects/Tree1/Transform.json|bigscale|level|object \"Tree1\" was skipped: Data/Objects/Tree1/Transform.json: scale_.x 1e+30 is not a scale"
  "Data/Levels/Level2/objects.json|farplace|level|object \"KodamaTree\" was skipped: pos_.x 5e+06 is not a position"
  "Data/Objects/Kodama1/Behavior.json|fastspeed|level|Data/Objects/Kodama1/Behavior.json: speed_ 1e+09 is not a speed"
  "Data/AllAnimations.json|endlessframe|stop|animation ui_ButtonPlayHoverStart: frameDuration_ 1e+09 is not a frame time"
  "Data/Particles/Embers.json|backwardtime|stop|a keyframe: minDuration_ -1 is not a time"
  "Data/UI/MainMenu/PlayButton.json|spinning|stop|rotation_ 1e+09 is not an angle"
  "pad-hook|padfifo|menu|/pad-hook\" is not a regular file"
  "pad-hook|padzero|menu|pad script: \"/dev/zero\" is not a regular file"
  "pad-hook|padhuge|menu|holds a line longer than 4096 bytes"
)

# One case alone: this script again, under an Xvfb of its own, with the case in
# QUILM_BAD_INPUT_CASE ("file|how|goal|said").
if [ -n "${QUILM_BAD_INPUT_CASE:-}" ]; then
  IFS='|' read -r file how goal expect <<<"$QUILM_BAD_INPUT_CASE"
  run_case "$file" "$how" "$goal" "$expect"
  exit 0
fi

# Every case has a tree and a display of its own, so they run side by side.
outcomes=$(mktemp -d /tmp/quilm-bad-input-XXXXXX)
n=0
parallel_case() {
  n=$((n + 1))
  QUILM_OWN_DISPLAY="" QUILM_BAD_INPUT_CASE="$1" bash "$script" >"$outcomes/$(printf %03d $n).txt" 2>&1 &
  while [ "$(jobs -rp | wc -l)" -ge "${QUILM_BAD_INPUT_JOBS:-6}" ]; do sleep 0.2; done
}
for file in "${start_up_files[@]}"; do
  for how in "${ways[@]}"; do parallel_case "$file|$how|menu|"; done
done
for file in "${play_files[@]}"; do
  for how in "${ways[@]}"; do parallel_case "$file|$how|level|"; done
done
for spec in "${aimed[@]}"; do parallel_case "$spec"; done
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
[ "$(wc -l <"$SCRATCH/Quilm.ini")" -eq 21 ] && grep -qx "Pause=27" "$SCRATCH/Quilm.ini" ||
  fail "Quilm.ini garbage: not rewritten whole: $(cat "$SCRATCH/Quilm.ini")"
results+=("Quilm.ini garbage: defaults, rewritten whole")
stop_game; rm -rf "$SCRATCH"

# Key codes that name no key, volumes the mixer cannot hold and window sides out
# of bounds: the actions get their defaults and the file is rewritten with them
# at once, before any quit; the volumes and sides are never kept.
make_scratch_tree
rm -f "$SCRATCH/Quilm.ini"
printf '[Audio]\nMasterVolume=nan\nMusicVolume=0.5\nSfxVolume=7\n\n[Window]\nFullscreen=1\nWidth=0\nHeight=99999\n\n[Controls]\nUp=-1\nLeft=999\nDown=83\nRight=68\nDash=-999999\nShoot=1\nPause=80\n' >"$SCRATCH/Quilm.ini"
start_game
wait_for_line "$SCRATCH/stdout.txt" "Menu Initialize" 60
rewritten=$(tr '\n' ' ' <"$SCRATCH/Quilm.ini")
kill -TERM "$GAME_PID"
wait_for_exit 30
[ "$GAME_STATUS" -eq 1 ] || fail "Quilm.ini key codes: status $GAME_STATUS"
[ "$rewritten" = "[Audio] MasterVolume=1 MusicVolume=0.5 SfxVolume=1  [Window] Fullscreen=1 Width=1280 Height=720  [Controls] Up=87 Left=65 Down=83 Right=68 Dash=2 Shoot=1 Pause=80  [Progress] TutorialFinished=0 " ] ||
  fail "Quilm.ini key codes: not rewritten with the defaults at start-up: $rewritten"
[ "$(tr '\n' ' ' <"$SCRATCH/Quilm.ini")" = "$rewritten" ] || fail "Quilm.ini key codes: the quit wrote $(cat "$SCRATCH/Quilm.ini")"
results+=("Quilm.ini key codes naming no key, volumes and window sides out of range: defaults, rewritten at once")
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
