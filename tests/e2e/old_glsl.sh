#!/usr/bin/env bash
# A driver whose shading language is older than the shaders' GLSL 3.30 (Mesa
# told to offer OpenGL 3.0 with GLSL 1.30) stops the game at start-up with
# status 2 and one line naming the version offered and the renderer, before
# any shader is compiled or picture loaded.
source "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=dummy
make_scratch_tree
export MESA_GL_VERSION_OVERRIDE=3.0 MESA_GLSL_VERSION_OVERRIDE=130
start_game
wait_for_exit 60 || fail "the game did not stop"
err=$SCRATCH/stderr.txt
[ "$GAME_STATUS" -eq 2 ] || fail "status $GAME_STATUS, expected 2: $(tail -n 3 "$err")"
grep -qF "OpenGL version: 3.0" "$SCRATCH/stdout.txt" || fail "Mesa did not take the override: $(grep '^OpenGL version' "$SCRATCH/stdout.txt")"
line=$(grep -E 'offers GLSL "1\.30" on the renderer "[^"]+"; the game.s shaders need GLSL 3\.30 or newer\.$' "$err") ||
  fail "no line names GLSL 1.30 and the renderer: $(tail -n 3 "$err")"
[ "$(wc -l <"$err")" -eq 1 ] || fail "more than the one line: $(head -n 5 "$err")"
grep -q "^loading texture:" "$SCRATCH/stdout.txt" && fail "pictures were loaded after the stop"
echo "old_glsl: ok: $line"
