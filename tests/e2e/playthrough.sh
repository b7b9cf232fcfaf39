#!/usr/bin/env bash
# The game played and won by the rules: a scripted player skips the splash,
# starts a game, pages through the tutorial, finds the spirits, fights every
# encounter it meets, leads the spirits home, watches the ending, the win
# screen and the credits, and quits from the menu. Its screenshots, the game's
# output and the scripted player's notes stay in $QUILM_PLAYTHROUGH_KEEP.
source "$(dirname "$0")/lib.sh"
: "${QUILM_PLAYTHROUGH:?}" "${QUILM_PLAYTHROUGH_KEEP:?}"
make_scratch_tree
export SDL_AUDIODRIVER=dummy
keep=$QUILM_PLAYTHROUGH_KEEP
rm -rf "$keep"
mkdir -p "$keep"
out=$keep/stdout.txt
err=$keep/stderr.txt

# How far the game can be played so far: "level" stops once the level is won,
# "credits" after the credits that follow the win; "" plays on to the quit.
until=${QUILM_PLAYTHROUGH_UNTIL-}
# A screen that the game has (or that a whole playthrough needs) is checked.
has() { [ -z "$until" ] || grep -qF "$1" "$out"; }

# The player judges progress by game time; this wall limit only ends a run
# on a machine too slow to finish, and says so, before ctest's own timeout.
limit=$(patience 750)
set +e
(cd "$SCRATCH" && QUILM_PLAYTHROUGH_SHOTS="$keep" QUILM_PLAYTHROUGH_UNTIL="$until" \
  exec timeout --kill-after=30 "$limit" "$QUILM_PLAYTHROUGH" >"$out" 2>"$err")
status=$?
set -e
grep -F "[playthrough]" "$out" | tail -n 40
report() {
  echo "FAIL: $*" >&2
  grep -F "STUCK" "$out" >&2 || true
  echo "--- stderr" >&2; head -n 20 "$err" >&2
  echo "screenshots and output kept in $keep" >&2
  exit 1
}
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
  report "the playthrough did not reach its end within $limit s (the machine was too slow, or the game stalled)"
fi
[ "$status" -eq 0 ] || report "the playthrough ended with status $status"
grep -qF "[playthrough] played through" "$out" || report "the playthrough did not finish"

# Every scene's progress lines, in this order among the rest (some game lines
# end without a newline, so a line is matched wherever it starts).
expected=(
  "Splash Load" "Splash Initialize" "Loading Load" "Loading Initialize" "Splash Shutdown" "Splash Unload"
  "Menu Load" "Menu Initialize" "Loading Shutdown" "Loading Unload" "Menu Shutdown" "Menu Unload"
)
if has "Tutorial Load"; then
  expected+=("Tutorial Load" "Tutorial Initialize" "Background Load" "Background Initialize"
             "Tutorial Shutdown" "Tutorial Unload")
fi
expected+=("Game Load" "Game Init")
if has "Ending Load"; then
  # "MainMenu" builds the new menu at once; it sets itself up once the win screen has gone.
  expected+=("Game Shutdown" "Ending Load" "Ending Initialize" "Game Unload" "Win Load" "Win Initialize"
             "Menu Load" "Win Unload" "Menu Initialize")
fi
missing=$(printf '%s\n' "${expected[@]}" | awk '
  NR == FNR { want[n++] = $0; next }
  { rest = $0; while (i < n && (at = index(rest, want[i]))) { rest = substr(rest, at + length(want[i])); i++ } }
  END { if (i < n) print want[i] " (after " (i ? want[i - 1] : "the start") ")" }' - "$out")
[ -z "$missing" ] || report "progress line missing or out of order: $missing"

# Every encounter started and was cleared; five spirits rescued.
total=$(sed -n 's/.*\[playthrough\] encounters in the level \([0-9]*\), cleared \([0-9]*\).*/\1 \2/p' "$out")
read -r encounters cleared <<<"$total"
active=$(grep -cF "Encounter Active" "$out" || true)
echo "encounters: $encounters, cleared: $cleared, 'Encounter Active' lines: $active"
[ "$cleared" = "$encounters" ] || report "$cleared of $encounters encounters cleared"
[ "$active" -ge "$encounters" ] || report "only $active 'Encounter Active' lines for $encounters encounters"
grep -qF "[playthrough] rescued 5 of 5 spirits" "$out" || report "five spirits were not rescued"

# No error line: the only line allowed is the window closing, when the run stops short of the quit.
if [ -n "$until" ]; then
  grep -vx "Update: SDL_Quit() has been called! Quitting game." "$err" >"$keep/errors.txt" || true
else
  cp "$err" "$keep/errors.txt"
fi
[ ! -s "$keep/errors.txt" ] || report "error lines: $(head -n 3 "$keep/errors.txt")"

# A picture of each stage a player saw.
shots=(level rescue)
[ "$until" = level ] || shots+=(credits)
! has "Tutorial Load" || shots+=(tutorial)
! has "Ending Load" || shots+=(ending win)
[ "$encounters" -eq 0 ] || shots+=(fight)
for shot in "${shots[@]}"; do
  ls "$keep"/*-"$shot".png >/dev/null 2>&1 || report "no screenshot of the $shot"
done
# The tutorial's start, the fights and the ending's tableau also among the
# build folder's screenshots, for a reader.
gallery=$QUILM_RUN_DIR/../screenshots/playthrough
rm -rf "$gallery" && mkdir -p "$gallery"
for shot in "$keep"/*-tutorial.png "$keep"/*-fight.png "$keep"/*-ending.png; do
  if [ -e "$shot" ]; then cp "$shot" "$gallery/"; fi
done
echo "playthrough: ok"
