# Shared steps of the end-to-end scripts: a scratch run tree, the game in the
# background, waiting for its lines, and screenshots. Sourced, not run.
set -euo pipefail

# Every script runs under an Xvfb of its own, so scripts can run side by side.
# A script may ask for its own screen and a window manager by setting
# QUILM_SCREEN (such as 1920x1080) and QUILM_WM (openbox) before sourcing this.
if [ -z "${QUILM_OWN_DISPLAY:-}" ]; then
  export QUILM_SCREEN QUILM_WM
  QUILM_OWN_DISPLAY=1 exec "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/../../scripts/xvfb.sh" bash "$0" "$@"
fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
: "${QUILM_RUN_DIR:?}" "${QUILM_TEST_TOOLS:?}"
read -r SCREEN_W SCREEN_H <<<"$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')"

# The runs judge the game by what it does (its lines, its screens, its exit),
# never by how soon: a busy machine or a sanitizer build draws few frames a
# second. Each wait gives the game QUILM_E2E_SLACK times the seconds it names,
# and a wait that runs out says the machine may have been too slow; it still fails.
QUILM_E2E_SLACK=${QUILM_E2E_SLACK:-4}
patience() { echo $(($1 * QUILM_E2E_SLACK)); }
too_slow() { echo "FAIL: $1 within $2 s of waiting (the machine was too slow, or the game stalled)" >&2; }

# A scratch copy of the run-time tree: hard links keep it cheap, and the game
# replaces the files it writes by renaming, so the staged tree is never touched.
make_scratch_tree() {
  SCRATCH=$(mktemp -d /tmp/quilm-e2e-XXXXXX)
  cp -al "$QUILM_RUN_DIR/." "$SCRATCH/"
  # Settings left in the staged tree by a game played there are not a fresh
  # player's, and a script writing its own file must not write through the link.
  rm -f "$SCRATCH/Quilm.ini"
  trap 'status=$?; stop_game; no_sanitizer_report || status=1; rm -rf "$SCRATCH"; exit $status' EXIT
}

# Under the sanitizer build a report on the game's error stream fails the run,
# whatever the script checked.
no_sanitizer_report() {
  local pattern='ERROR: [A-Za-z]*Sanitizer|runtime error:'
  grep -qE "$pattern" "$SCRATCH"/*.txt 2>/dev/null || return 0
  echo "FAIL: sanitizer report:" >&2
  grep -hE -A5 "$pattern" "$SCRATCH"/*.txt | head -n 30 >&2
  return 1
}

# The game ignores its debug keys (ctrl_press, until_level, F2) unless the
# script exports QUILM_DEBUG_KEYS=1 before it starts the game.
start_game() {
  (cd "$SCRATCH" && exec ./quilm >"$SCRATCH/stdout.txt" 2>"$SCRATCH/stderr.txt") &
  GAME_PID=$!
}

stop_game() {
  if [ -n "${GAME_PID:-}" ] && kill -0 "$GAME_PID" 2>/dev/null; then kill -KILL "$GAME_PID" 2>/dev/null || true; fi
}

# wait_for_line FILE TEXT [SECONDS]: waits until FILE holds TEXT, for as long
# as the game runs and the patience for SECONDS lasts.
wait_for_line() {
  local file=$1 text=$2 limit=${3:-30} waited
  for waited in $(seq 1 $(($(patience "$limit") * 10))); do
    grep -qF -- "$text" "$file" 2>/dev/null && return 0
    kill -0 "$GAME_PID" 2>/dev/null || { grep -qF -- "$text" "$file" 2>/dev/null && return 0; break; }
    sleep 0.1
  done
  if kill -0 "$GAME_PID" 2>/dev/null; then
    too_slow "'$text' never appeared in $file" "$((waited / 10))"
  else
    echo "FAIL: '$text' never appeared in $file before the game ended" >&2
  fi
  echo "--- stdout"; tail -n 30 "$SCRATCH/stdout.txt" || true
  echo "--- stderr"; tail -n 30 "$SCRATCH/stderr.txt" || true
  return 1
}

# wait_for_exit SECONDS: waits for the game to end and sets GAME_STATUS.
wait_for_exit() {
  local limit=${1:-30}
  for _ in $(seq 1 $(($(patience "$limit") * 10))); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$GAME_PID" 2>/dev/null; then too_slow "the game did not end" "$(patience "$limit")"; return 1; fi
  set +e; wait "$GAME_PID"; GAME_STATUS=$?; set -e
}

screenshot() { import -window root "$1"; }

probe() { "$QUILM_TEST_TOOLS/pixel_probe" "$@"; }

fail() { echo "FAIL: $*" >&2; exit 1; }

# shot NAME: a screenshot kept in the build folder for a reader to look at
# (build/e2e-shots/<script>/NAME.png); prints its path.
shot() {
  local dir
  dir="$QUILM_RUN_DIR/../e2e-shots/$(basename "$0" .sh)"
  mkdir -p "$dir"
  screenshot "$dir/$1.png"
  echo "$dir/$1.png"
}

# until_pixel NAME X Y CONDITION [SECONDS]: screenshots (kept as NAME) until the
# pixel at X Y meets CONDITION, an awk test over r, g and b such as
# 'r > 150 && g > 130'; prints the last shot's path and fails if time ran out.
# Checks wait for what they look for rather than for a fixed time: a sanitizer
# build on a busy machine runs the game's clock well behind the wall's.
until_pixel() {
  local name=$1 x=$2 y=$3 condition=$4 limit=${5:-30} path r g b
  for _ in $(seq 1 "$(patience "$limit")"); do
    path=$(shot "$name")
    read -r r g b <<<"$(probe "$path" at "$x" "$y")"
    if awk -v r="$r" -v g="$g" -v b="$b" "BEGIN { exit !($condition) }"; then
      echo "$path"
      return 0
    fi
    sleep 1
  done
  echo "$name at $x $y: $r $g $b, not $condition after $(patience "$limit") looks (the machine was too slow?)" >&2
  echo "$path"
  return 1
}

# press KEY: holds a key for a few frames, as a player would. The game samples
# the keyboard once a frame, and a sanitizer build on a busy machine may draw
# only a few frames a second.
press() {
  xdotool keydown "$1"
  sleep 0.4
  xdotool keyup "$1"
}

# start_at_menu: the game from a scratch tree, waited for until its main menu
# is set up, with its window focused (WIN).
start_at_menu() {
  make_scratch_tree
  start_game
  wait_for_line "$SCRATCH/stdout.txt" "Menu Initialize" 60
  focus_window
}

# focus_window: the game's window (WIN), waited for and focused. Focus is no
# input event, and the game takes pad input only while its window has it.
focus_window() {
  WIN=$(game_window) || fail "no window titled Quilm"
  xdotool windowfocus --sync "$WIN"
}

# game_window: prints the game's window once it shows. It waits only while the
# game runs, and for so long: a game that ended first has none to wait for.
game_window() {
  local id
  for _ in $(seq 1 "$(patience 100)"); do  # steps of 0.1 s
    id=$(xdotool search --name '^Quilm$' 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$GAME_PID" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# The main menu's buttons right of the middle, and its Quit button.
MENU_BUTTONS=(800 270 1080 680)
QUIT_BUTTON=(800 600 1080 670)

# quit_prompt_declined MENU_SHOT MOVE ASK DECLINE NAME: on the main menu, MOVE
# takes the focus to Quit, ASK opens the quit prompt and DECLINE (NAME) answers
# No; each a command, split at its spaces. The menu stays, the focus on Quit
# again (QUIT_FOCUSED, its shot), and the game plays on.
quit_prompt_declined() {
  $2
  until_differs quit_focused "$1" "${QUIT_BUTTON[@]}" "Quit with the focus on it"
  QUIT_FOCUSED=$LAST_SHOT
  $3
  until_differs quit_prompt "$1" "${MENU_BUTTONS[@]}" "quit prompt over the menu"
  $4
  until_alike menu_after_no "$QUIT_FOCUSED" "${MENU_BUTTONS[@]}" "menu after $5, the focus on Quit again"
  kill -0 "$GAME_PID" 2>/dev/null || fail "$5 on the quit prompt ended the game"
  grep -qx "Menu Shutdown" "$SCRATCH/stdout.txt" && fail "$5 on the quit prompt left the menu"
  return 0
}

# click_at X Y: moves there, holds the left button over a few frames of a busy
# machine, and lets go.
click_at() {
  xdotool mousemove "$1" "$2"
  sleep 0.5
  xdotool mousedown 1
  sleep 0.8
  xdotool mouseup 1
  sleep 0.5
}

# ctrl_press KEY: Ctrl held from a frame before the key, as the debug keys want.
ctrl_press() {
  xdotool keydown ctrl
  sleep 0.3
  press "$1"
  xdotool keyup ctrl
}

# until_level: after Play, skips a tutorial before the level with its debug key
# (Ctrl+2) and waits until the level has started.
until_level() {
  : "${QUILM_DEBUG_KEYS:?until_level skips the tutorial with a debug key: export QUILM_DEBUG_KEYS=1 first}"
  for _ in $(seq 1 "$(patience 100)"); do
    grep -qF "Game Init" "$SCRATCH/stdout.txt" && break
    if grep -qF "Tutorial Initialize" "$SCRATCH/stdout.txt"; then
      xdotool keydown ctrl; sleep 0.15; xdotool key 2; sleep 0.15; xdotool keyup ctrl; sleep 1
    fi
    sleep 0.3
  done
  wait_for_line "$SCRATCH/stdout.txt" "Game Init" 30
}

# bar_right SHOT Y: the right end of the bright fill inside a HUD bar's frame
# at height Y (the dash bar at 96, the shot bar at 150).
bar_right() {
  local end=0 r g b
  for x in $(seq 40 8 284); do
    read -r r g b <<<"$(probe "$1" at "$x" "$2")"
    [ $((r + g + b)) -gt 330 ] && end=$x
  done
  echo "$end"
}

# less_than A B, more_than A B: compares two decimal numbers.
less_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }
more_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
# until_match NAME IMAGE X0 Y0 X1 Y1 TOLERANCE below|above LIMIT [SECONDS]:
# screenshots (kept as NAME) until the share of the rectangle alike with IMAGE
# (within TOLERANCE) is below or above LIMIT; leaves the share in SHARE and the
# last shot's path in LAST_SHOT, and fails if time ran out.
until_match() {
  local name=$1 image=$2 tolerance=$7 side=$8 limit=$9 seconds=${10:-60}
  for _ in $(seq 1 "$(patience "$seconds")"); do
    LAST_SHOT=$(shot "$name")
    SHARE=$("$QUILM_TEST_TOOLS/screen_match" "$LAST_SHOT" "$image" "$3" "$4" "$5" "$6" "$tolerance")
    if [ "$side" = below ]; then less_than "$SHARE" "$limit" && return 0; else more_than "$SHARE" "$limit" && return 0; fi
    sleep 1
  done
  return 1
}
# until_differs NAME IMAGE X0 Y0 X1 Y1 WHAT, until_alike ...: differs and alike,
# looking again each second for up to a minute.
until_differs() {
  until_match "$1" "$2" "$3" "$4" "$5" "$6" 12 below 0.5 && echo "$7: $SHARE alike" ||
    fail "$7: the screen did not change ($SHARE alike)"
}
until_alike() {
  until_match "$1" "$2" "$3" "$4" "$5" "$6" 12 above 0.8 && echo "$7: $SHARE alike" ||
    fail "$7: the screen is not as before ($SHARE alike)"
}
# until_menu NAME: waits for the main menu's fade-in to be over (the Play
# button's parchment at full brightness, the pointer kept off it); prints the shot.
until_menu() {
  local x y
  read -r x y <<<"$(ref_xy 640 100)"
  xdotool mousemove "$x" "$y"
  read -r x y <<<"$(ref_xy 830 345)"
  until_pixel "$1" "$x" "$y" 'r > 205 && g > 190' 60 || fail "the main menu did not show"
}
# until_level_shown NAME: waits for the forest level's fade-in (its floor's green
# over most of the screen); prints the shot.
until_level_shown() {
  local path green least pw ph
  # Of a screen with bars, only the picture can be floor.
  read -r _ _ pw ph <<<"$(picture_rect)"
  least=$(awk -v w="$SCREEN_W" -v h="$SCREEN_H" -v pw="$pw" -v ph="$ph" 'BEGIN { print 0.6 * pw * ph / (w * h) }')
  for _ in $(seq 1 "$(patience 60)"); do
    path=$(shot "$1")
    green=$(probe "$path" share 80 130 50 60)
    if more_than "$green" "$least"; then echo "$path"; return 0; fi
    sleep 1
  done
  fail "the level did not show (floor share $green after $(patience 60) looks; the machine was too slow?)"
}

# The game lays its picture out at 1280 x 720 and shows it uniformly scaled,
# centred in its area with black bars: the whole screen while it is
# fullscreen, the window's inside otherwise. PICTURE_AREA (X Y W H) is that
# area, the screen unless a script sets it (to WIN_AREA, say).
PICTURE_AREA=(0 0 "$SCREEN_W" "$SCREEN_H")
# picture_rect: where the picture stands in PICTURE_AREA, "X Y W H" in screen
# pixels, fractions kept.
picture_rect() {
  awk -v ax="${PICTURE_AREA[0]}" -v ay="${PICTURE_AREA[1]}" -v aw="${PICTURE_AREA[2]}" -v ah="${PICTURE_AREA[3]}" \
    'BEGIN { s = aw / 1280; if (ah / 720 < s) s = ah / 720
      printf "%.17g %.17g %.17g %.17g\n", ax + (aw - 1280 * s) / 2, ay + (ah - 720 * s) / 2, 1280 * s, 720 * s }'
}
# ref_xy X Y: the screen point showing the picture's point X Y (1280 x 720 units).
ref_xy() {
  awk -v x="$1" -v y="$2" -v r="$(picture_rect)" \
    'BEGIN { split(r, p, " "); printf "%d %d\n", p[1] + x * p[3] / 1280, p[2] + y * p[4] / 720 }'
}
# ref_rect X0 Y0 X1 Y1: the screen rectangle showing that one of the picture.
ref_rect() { echo "$(ref_xy "$1" "$2") $(ref_xy "$3" "$4")"; }
# click_ref X Y, move_ref X Y: click_at and a pointer move at a point of the picture.
click_ref() {
  local x y
  read -r x y <<<"$(ref_xy "$1" "$2")"
  click_at "$x" "$y"
}
move_ref() {
  local x y
  read -r x y <<<"$(ref_xy "$1" "$2")"
  xdotool mousemove "$x" "$y"
}
# window_area WIN: the window's inside on the screen, "X Y W H" (xwininfo).
window_area() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
    /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print x, y, w, h }'
}
# area_arg: PICTURE_AREA as picture_compare's ":X,Y,W,H".
area_arg() { echo ":${PICTURE_AREA[0]},${PICTURE_AREA[1]},${PICTURE_AREA[2]},${PICTURE_AREA[3]}"; }
# fullscreen_state WIN: whether the window manager holds the window fullscreen.
fullscreen_state() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }
# picture_diff SHOT[:AREA] REF[:AREA] [X0 Y0 X1 Y1]: both pictures averaged to
# the smaller one's pixels; sets DIFF_MEAN (mean difference a channel) and
# DIFF_OFF (share of pixels far off), over the rectangle in picture units.
picture_diff() {
  read -r DIFF_MEAN DIFF_OFF <<<"$("$QUILM_TEST_TOOLS/picture_compare" compare "$@")"
  [ -n "$DIFF_OFF" ] || fail "picture_compare could not compare $*"
}
# pictures_alike WHAT SHOT[:AREA] REF[:AREA] [MEAN OFF [X0 Y0 X1 Y1]]: says
# how far the shot's picture is from the reference's (WHAT, picture_diff over
# the rectangle), and whether it is the same: the mean difference below MEAN
# (4) and the share far off below OFF (0.03). For callers that gather failures.
pictures_alike() {
  picture_diff "$2" "$3" "${@:6}"
  echo "$1: mean difference $DIFF_MEAN, share far off $DIFF_OFF"
  less_than "$DIFF_MEAN" "${4:-4}" && less_than "$DIFF_OFF" "${5:-0.03}"
}
# same_picture WHAT SHOT[:AREA] REF[:AREA] [MEAN OFF [X0 Y0 X1 Y1]]: pictures_alike, failing when not.
same_picture() {
  pictures_alike "$@" || fail "$1: not the same picture (mean difference $DIFF_MEAN, at most ${4:-4}; share far off $DIFF_OFF, at most ${5:-0.03})"
}
# bars_of SHOT[:AREA]: sets BARS (top, bottom, left, right), the black rows and columns at the area's edges.
bars_of() { read -r -a BARS <<<"$("$QUILM_TEST_TOOLS/picture_compare" bars "$1")"; }
# again_on_screen SIZE WM ARGS...: this script run once more as a game of its
# own on a fresh screen of that size (WM openbox, or empty for none), given
# ARGS to say which part it plays.
again_on_screen() {
  local size=$1 wm=$2
  shift 2
  env -u QUILM_OWN_DISPLAY QUILM_SCREEN="$size" QUILM_WM="$wm" bash "$0" "$@"
}
# until_window_mode WIN fullscreen|windowed: waits until the window manager
# holds the window in that mode, fullscreen filling the screen; leaves its
# inside in WIN_AREA (X Y W H) and fails when time runs out.
until_window_mode() {
  local win=$1 mode=$2 state
  for _ in $(seq 1 $(($(patience 10) * 5))); do
    read -r -a WIN_AREA <<<"$(window_area "$win")"
    state=windowed
    fullscreen_state "$win" && [ "${WIN_AREA[*]}" = "0 0 $SCREEN_W $SCREEN_H" ] && state=fullscreen
    [ "$state" = "$mode" ] && return 0
    sleep 0.2
  done
  fail "the window is not $mode: inside ${WIN_AREA[*]} of a ${SCREEN_W}x$SCREEN_H screen, $(xprop -id "$win" _NET_WM_STATE)"
}
# expected_bars: the bars about the picture in PICTURE_AREA, "TOP BOTTOM LEFT RIGHT".
expected_bars() {
  awk -v r="$(picture_rect)" -v ax="${PICTURE_AREA[0]}" -v ay="${PICTURE_AREA[1]}" -v aw="${PICTURE_AREA[2]}" \
    -v ah="${PICTURE_AREA[3]}" 'BEGIN { split(r, p, " "); v = p[2] - ay; u = p[1] - ax
      printf "%d %d %d %d\n", v + 0.5, ah - v - p[4] + 0.5, u + 0.5, aw - u - p[3] + 0.5 }'
}
# bars_as_expected NAME SHOT: the black bars in PICTURE_AREA of the shot are
# those about the centred 16:9 picture, give or take two pixels of rounding;
# says them and fails otherwise.
bars_as_expected() {
  local i expected
  read -r -a expected <<<"$(expected_bars)"
  bars_of "$2$(area_arg)"
  echo "$1: bars ${BARS[*]} (top bottom left right), expected ${expected[*]}"
  for i in 0 1 2 3; do
    [ $((BARS[i] - expected[i])) -le 2 ] && [ $((expected[i] - BARS[i])) -le 2 ] ||
      fail "$1: black bars ${BARS[*]}, not ${expected[*]} about a centred 16:9 picture"
  done
}
# until_settled NAME: screenshots until two in a row show the same picture
# (pages fade in, and the fade's end is not announced); prints the last path.
until_settled() {
  local before="$SCRATCH/settling.png" path
  rm -f "$before"
  for _ in $(seq 1 "$(patience 20)"); do
    path=$(shot "$1")
    if [ -f "$before" ]; then
      picture_diff "$path$(area_arg)" "$before$(area_arg)"
      less_than "$DIFF_MEAN" 1.5 && { echo "$path"; return 0; }
    fi
    cp "$path" "$before"
    sleep 1
  done
  fail "$1 kept changing"
}

# --- What the game says on stderr, the Nth time a line comes, and its error box.
# The message box a stop (status 2) shows waits for a player to close it; the
# runs have none, so it is off but in the one run that looks for the box.
export QUILM_NO_ERROR_DIALOG=1

# The line a window closed (or SIGTERM) leaves on stderr, as an expected pattern.
QUIT_LINE='^Update: SDL_Quit\(\) has been called! Quitting game\.$'
# What ALSA says when SDL looks for a sound card on a machine that has none
# (the game then plays silently): the machine's lines, not the game's.
NO_SOUND_CARD='^ALSA lib [A-Za-z0-9_]+\.c:[0-9]+:\([A-Za-z0-9_]+\) '

# no_error_lines [PATTERN...]: fails when stderr holds a line that none of the
# extended regexes matches. Every other line is an error, whatever its form:
# the game's "line N:" texts, the sound system's, a library's warning.
no_error_lines() {
  local unexpected expected=() pattern
  for pattern in "$@"; do expected+=(-e "$pattern"); done
  unexpected=$(grep -v '^\s*$' "$SCRATCH/stderr.txt" 2>/dev/null || true)
  if [ ${#expected[@]} -gt 0 ] && [ -n "$unexpected" ]; then
    unexpected=$(grep -vE "${expected[@]}" <<<"$unexpected" || true)
  fi
  [ -z "$unexpected" ] || fail "unexpected lines on stderr ($(wc -l <<<"$unexpected")): $(head -n 3 <<<"$unexpected")"
}

# wait_for_nth_line FILE TEXT N [SECONDS]: waits until FILE holds TEXT as a
# whole line N times: a scene's line that an earlier scene of the same kind
# wrote already is waited for anew.
wait_for_nth_line() {
  local file=$1 text=$2 n=$3 limit=${4:-30} seen=0
  for _ in $(seq 1 $(($(patience "$limit") * 10))); do
    seen=$(grep -cxF -- "$text" "$file" 2>/dev/null || true)
    [ "$seen" -ge "$n" ] && return 0
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  seen=$(grep -cxF -- "$text" "$file" 2>/dev/null || true)
  [ "$seen" -ge "$n" ] && return 0
  echo "FAIL: '$text' came $seen times in $file, not $n (the machine was too slow, the game stalled or ended)" >&2
  return 1
}
