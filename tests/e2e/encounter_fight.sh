#!/usr/bin/env bash
# A fight in the forest: the guardian walks from the level's start down the path
# into the nearest clearing, the barriers rise and a wave of enemies fades in; the
# guardian shoots at them, the debug skip (Ctrl+2) ends the wave and the
# barriers fall. The frame times of the empty level and of the fight (F2 lines)
# are printed side by side for a reader, and not judged: speed is measured by
# bench/encounter_bench, never by a run. Screenshots stay in the build folder.
source "$(dirname "$0")/lib.sh"
OUT="$QUILM_RUN_DIR/../e2e-shots/encounter_fight"
mkdir -p "$OUT"
start_at_menu
until_menu menu >/dev/null
click_at 940 320  # Play
until_level
until_level_shown level >/dev/null

# The guardian cannot be hurt (Ctrl+3): the fight must not end in a respawn.
ctrl_press 3

# frame_ms LABEL SECONDS: holds F2 and prints the mean frame time of the dt lines.
frame_ms() {
  local before
  before=$(grep -c "^dt = " "$SCRATCH/stdout.txt" || true)
  xdotool keydown F2
  sleep "$2"
  xdotool keyup F2
  sleep 0.2
  tail -n +1 "$SCRATCH/stdout.txt" | grep "^dt = " | tail -n +"$((before + 1))" |
    awk -v label="$1" '{ sub(";", "", $3); s += $3; n++ } END {
      if (n == 0) { print label ": no frames"; exit 1 }
      printf "%s: %.2f ms per frame over %d frames\n", label, 1000 * s / n, n }'
}
empty=$(frame_ms "empty level" 2)
echo "$empty"

# Down the path from the start to the south clearing.
xdotool keydown s
wait_for_line "$SCRATCH/stdout.txt" "Encounter Active" 60 || { xdotool keyup s; fail "no encounter started"; }
sleep 0.4  # a few steps on into the clearing
xdotool keyup s
# The thorn walls' violet veil: plenty while the fight is on, none once cleared.
veil() { probe "$1" share 120 50 170 40; }
for _ in $(seq 1 "$(patience 30)"); do
  sleep 1  # the wave fades in
  screenshot "$OUT/barriers_and_enemies.png"
  before=$(veil "$OUT/barriers_and_enemies.png")
  awk -v s="$before" 'BEGIN { exit !(s > 0.01) }' && break
done

fight=$(frame_ms "fight" 2)
echo "$fight"

# A few shots to either side of the guardian.
for x in 340 940; do
  xdotool mousemove "$x" 330
  for _ in 1 2; do
    xdotool mousedown 1; sleep 0.2; xdotool mouseup 1; sleep 0.3
  done
done
screenshot "$OUT/shooting.png"

awk -v s="$before" 'BEGIN { exit !(s > 0.01) }' || fail "no barriers around the fight ($before)"
# The debug skip ends the wave; this encounter has one, so it clears. A press
# lost on a busy machine is repeated: once the wave is gone it changes nothing.
for try in 1 2 3 4; do
  ctrl_press 2
  sleep 1.5
  screenshot "$OUT/barriers_down.png"
  after=$(veil "$OUT/barriers_down.png")
  awk -v s="$after" 'BEGIN { exit !(s < 0.003) }' && break
  echo "the barriers still stand after Ctrl+2 number $try"
done
echo "barrier veil share: $before during the fight, $after after it"
awk -v s="$after" 'BEGIN { exit !(s < 0.003) }' || fail "the barriers did not fall"
starts=$(grep -c "Encounter Active" "$SCRATCH/stdout.txt" || true)
[ "$starts" -eq 1 ] || { grep -nE "Encounter|Player|Death" "$SCRATCH/stdout.txt" | head; fail "the encounter started $starts times"; }

kill -TERM "$GAME_PID"
wait_for_exit 30
no_error_lines "$NO_SOUND_CARD" "$QUIT_LINE"
echo "encounter_fight: ok"
