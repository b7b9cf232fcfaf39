#!/usr/bin/env bash
# The game reads Quilm.ini at start and writes it back at exit: volumes,
# fullscreen flag, windowed size, bindings and a finished tutorial survive a
# run (the window opens at that size), a hand-edited file is tidied up (a key
# code that names no key gives way to the default), and no temporary file is
# left beside it.
source "$(dirname "$0")/lib.sh"
make_scratch_tree
export SDL_AUDIODRIVER=dummy
printf '[Audio]\r\nMasterVolume=0.5\r\nMusicVolume=0.25 quiet\r\nSfxVolume=nan\r\n\r\n[Window]\r\nFullscreen=0\r\nHeight=540\r\nWidth=960\r\n\r\n[Controls]\r\nPause=80\r\nUp=38\r\nLeft=abc\r\nDown=40\r\nRight=39\r\nDash=16\r\nShoot=300\r\n\r\n[Progress]\r\nTutorialFinished=1\r\n' \
  >"$SCRATCH/Quilm.ini"
start_game
wait_for_line "$SCRATCH/stdout.txt" "OpenGL version: "
size=""
for _ in $(seq 1 "$(patience 100)"); do
  win=$(xdotool search --name '^Quilm$' | head -n 1)
  size=$(xdotool getwindowgeometry "$win" 2>/dev/null | sed -n 's/^ *Geometry: //p')
  [ "$size" = "960x540" ] && break
  sleep 0.1
done
[ "$size" = "960x540" ] || fail "the window is ${size:-not there}, not the 960x540 of Quilm.ini"
kill -TERM "$GAME_PID"
wait_for_exit 30
[ "$GAME_STATUS" -eq 1 ] || fail "status $GAME_STATUS, expected 1"
expected=$'[Audio]\nMasterVolume=0.5\nMusicVolume=0.25\nSfxVolume=1\n\n[Window]\nFullscreen=0\nWidth=960\nHeight=540\n\n[Controls]\nUp=38\nLeft=65\nDown=40\nRight=39\nDash=16\nShoot=1\nPause=80\n\n[Progress]\nTutorialFinished=1'
actual=$(cat "$SCRATCH/Quilm.ini")
[ "$actual" = "$expected" ] || fail "Quilm.ini after the run:"$'\n'"$actual"
leftovers=$(find "$SCRATCH" -maxdepth 1 -name 'Quilm.ini?*')
[ -z "$leftovers" ] || fail "temporary files left: $leftovers"

# Without a file the defaults are written.
rm "$SCRATCH/Quilm.ini"
start_game
wait_for_line "$SCRATCH/stdout.txt" "OpenGL version: "
kill -TERM "$GAME_PID"
wait_for_exit 30
grep -qx "Fullscreen=1" "$SCRATCH/Quilm.ini" || fail "no default fullscreen line"
grep -qx "Width=1280" "$SCRATCH/Quilm.ini" && grep -qx "Height=720" "$SCRATCH/Quilm.ini" || fail "no default window size"
grep -qx "Dash=2" "$SCRATCH/Quilm.ini" || fail "no default dash binding"
grep -qx "TutorialFinished=0" "$SCRATCH/Quilm.ini" || fail "a new player's tutorial is not waiting for them"
echo "settings_file: ok"
