#!/usr/bin/env bash
# A fight in the forest: the guardian walks from the level's start down the path
# into the nearest clearing, the barriers rise and a wave of enemies fades in; the
# guardian's shots wound an enemy, the debug skip (Ctrl+2) ends the wave and the
# barriers fall. The frame times of the empty level and of the fight (F2 lines)
# are compared. Screenshots stay in the build folder for a reader.
source "$(dirname "$0")/lib.sh"
OUT="$QUILM_RUN_DIR/../e2e-shots/encounter_fight"
mkdir -p "$OUT"
start_at_menu
sleep 1.5  # the menu's fade-in
xdotool mousemove 940 320
sleep 0.5
xdotool mousedown 1
sleep 0.3
xdotool mouseup 1
until_level
sleep 2  # the level's fade-in

# ctrl_key KEY: one press of a debug key.
ctrl_key() {
  xdotool keydown ctrl; sleep 0.15; xdotool key "$1"; sleep 0.15; xdotool keyup ctrl
}
# The guardian cannot be hurt (Ctrl+3): the fight must not end in a respawn.
ctrl_key 3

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
wait_for_line "$SCRATCH/stdout.txt" "Encounter Active" 10 || { xdotool keyup s; fail "no encounter started"; }
sleep 0.4  # a few steps on into the clearing
xdotool keyup s
sleep 1.8  # the wave fades in
screenshot "$OUT/barriers_and_enemies.png"
cp "$OUT/barriers_and_enemies.png" "$SCRATCH/fight.png"

fight=$(frame_ms "fight" 2)
echo "$fight"

# Shots at the nearest side: the guardian aims left and right of itself.
for x in 340 940 640; do
  xdotool mousemove "$x" 330
  for _ in 1 2 3; do
    xdotool mousedown 1; sleep 0.15; xdotool mouseup 1; sleep 0.45
  done
done
screenshot "$OUT/shooting.png"

# The debug skip ends the wave; this encounter has one, so it clears.
ctrl_key 2
sleep 1.5
screenshot "$OUT/barriers_down.png"

# The thorn walls' violet veil: plenty while the fight is on, none once cleared.
before=$(probe "$OUT/barriers_and_enemies.png" share 120 50 170 40)
after=$(probe "$OUT/barriers_down.png" share 120 50 170 40)
echo "barrier veil share: $before during the fight, $after after it"
awk -v s="$before" 'BEGIN { exit !(s > 0.01) }' || fail "no barriers around the fight"
awk -v s="$after" 'BEGIN { exit !(s < 0.003) }' || fail "the barriers did not fall"
starts=$(grep -c "Encounter Active" "$SCRATCH/stdout.txt" || true)
[ "$starts" -eq 1 ] || { grep -nE "Encounter|Player|Death" "$SCRATCH/stdout.txt" | head; fail "the encounter started $starts times"; }

kill -TERM "$GAME_PID"
wait_for_exit 30
if grep -q "line [0-9]*:" "$SCRATCH/stderr.txt"; then fail "errors: $(grep -m1 'line [0-9]*:' "$SCRATCH/stderr.txt")"; fi
echo "encounter_fight: ok"
