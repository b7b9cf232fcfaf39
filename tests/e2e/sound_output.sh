#!/usr/bin/env bash
# The staged game plays through SDL's audio device: under the disk driver the
# mix lands in a file, and once the splash has started the music loop that
# file holds sound.
source "$(dirname "$0")/lib.sh"
make_scratch_tree
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$SCRATCH/audio.raw"
start_game
wait_for_line "$SCRATCH/stdout.txt" "OpenGL version: "
sleep 3
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended early: $(tail -n 5 "$SCRATCH/stderr.txt")"
read -r samples rms peak < <("$QUILM_TEST_TOOLS/audio_level" "$SCRATCH/audio.raw")
[ "$samples" -gt 48000 ] || fail "the audio device wrote only $samples samples"
if grep -q "Splash Initialize" "$SCRATCH/stdout.txt"; then
  # Skip the first half second: the music fades in over the device's first buffers.
  read -r samples rms peak < <("$QUILM_TEST_TOOLS/audio_level" "$SCRATCH/audio.raw" 48000)
  awk -v r="$rms" 'BEGIN { exit !(r > 0.005) }' || fail "the music loop is silent (rms $rms, peak $peak)"
  echo "sound_output: music heard (rms $rms, peak $peak)"
else
  echo "sound_output: device written ($samples samples); no scene starts a loop yet"
fi
kill -TERM "$GAME_PID"
wait_for_exit 30
[ "$GAME_STATUS" -eq 1 ] || fail "status $GAME_STATUS after closing the window, expected 1"
echo "sound_output: ok"
