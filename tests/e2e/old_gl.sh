#!/usr/bin/env bash
# A driver too old for the game stops it at start-up with status 2 and one
# line that says why, before any shader is compiled or picture loaded: Mesa
# told to offer OpenGL 3.0 with GLSL 1.30 (older than the shaders' GLSL 3.30:
# the line names the version and the renderer), and Mesa told to offer only
# OpenGL 1.1 (no context at all: the line gives SDL's reason).
source "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=dummy
make_scratch_tree
out=$SCRATCH/stdout.txt
err=$SCRATCH/stderr.txt

# "Mesa's overrides|what the one line on stderr matches (extended regex)"
cases=(
  'MESA_GL_VERSION_OVERRIDE=3.0 MESA_GLSL_VERSION_OVERRIDE=130|^The OpenGL driver offers GLSL "1\.30" on the renderer "[^"]+"; the game.s shaders need GLSL 3\.30 or newer\.$'
  'MESA_GL_VERSION_OVERRIDE=1.1|^Initialize: failed to create the OpenGL context: .+'
)
for row in "${cases[@]}"; do
  IFS='|' read -r overrides expected <<<"$row"
  rm -f "$out" "$err"
  (export $overrides; cd "$SCRATCH" && exec ./quilm >"$out" 2>"$err") &
  GAME_PID=$!
  wait_for_exit 60 || fail "$overrides: the game did not stop"
  [ "$GAME_STATUS" -eq 2 ] || fail "$overrides: status $GAME_STATUS, expected 2: $(tail -n 3 "$err")"
  line=$(grep -E "$expected" "$err") || fail "$overrides: no line matches $expected: $(tail -n 3 "$err")"
  [ "$(wc -l <"$err")" -eq 1 ] || fail "$overrides: more than the one line: $(head -n 5 "$err")"
  if grep -q "^loading texture:" "$out"; then fail "$overrides: pictures were loaded after the stop"; fi
  echo "$overrides: status 2, $line"
done
echo "old_gl: ok (${#cases[@]} cases)"
