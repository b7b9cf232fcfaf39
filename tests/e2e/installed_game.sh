#!/usr/bin/env bash
# The game as a player installs it: `cmake --install` into a scratch prefix,
# started from an unrelated folder with its home in a scratch folder. It reaches
# the menu, rolls the credits, F11 leaves the full screen, Quit and Yes end it;
# the settings are in the config folder, the credits in the data folder, and nothing is written under the prefix or in the working
# folder. Also: the options, an executable without its data, and homes the game
# cannot write to. Screenshots stay in build/e2e-shots/installed_game.
source "$(dirname "$0")/lib.sh"
export SDL_AUDIODRIVER=dummy
SCRATCH=$(mktemp -d /tmp/quilm-installed-XXXXXX)
trap 'status=$?; stop_game; no_sanitizer_report || status=1; rm -rf "$SCRATCH"; exit $status' EXIT
prefix=$SCRATCH/prefix
work=$SCRATCH/work
mkdir -p "$work"

cmake --install "$QUILM_RUN_DIR/.." --prefix "$prefix" >"$SCRATCH/install.txt" || fail "cmake --install: $(tail -5 "$SCRATCH/install.txt")"
game=$prefix/games/quilm
data=$prefix/share/games/quilm
id=$(basename "$(ls "$prefix"/share/applications/*.desktop)" .desktop)
for file in "$game" "$data/Data/AllPaths.json" "$data/Assets/Shaders" "$data/Assets/Sound/Quilm/Build/GUIDs.txt" \
  "$data/Assets/UI/Brenlow's_Cuneiform_ttf/prj-Regular-SVG.ttf" "$prefix/share/metainfo/$id.metainfo.xml" \
  "$prefix/share/man/man6/quilm.6.gz" "$prefix/share/doc/quilm/copyright"; do
  [ -e "$file" ] || fail "not installed: ${file#"$prefix"/}"
done
for size in 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] || fail "icon $size: not a ${size}x${size} picture"
done
grep -qx "Exec=quilm" "$prefix/share/applications/$id.desktop" || fail "the menu entry does not start quilm"
grep -qF "<id>$id</id>" "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metainfo names another id"
installed() { (cd "$prefix" && find . \( -type f -o -type l \) -print0 | sort -z | xargs -0 sha1sum); }
before=$(installed)

# run_installed HOME_VALUE ARGS...: the installed game in the working folder,
# with HOME (unset when empty) and no XDG variables but those the caller exports.
run_installed() {
  local home=$1
  shift
  (cd "$work" && if [ -n "$home" ]; then export HOME=$home; else unset HOME; fi &&
    exec "$game" "$@" >"$SCRATCH/stdout.txt" 2>"$SCRATCH/stderr.txt") &
  GAME_PID=$!
}
quit_by_signal() {
  wait_for_line "$SCRATCH/stdout.txt" "Menu Initialize" 60
  kill -TERM "$GAME_PID"
  wait_for_exit 30
  [ "$GAME_STATUS" -eq 1 ] || fail "$1: status $GAME_STATUS, expected 1"
}

# The options answer without a window.
"$game" --version >"$SCRATCH/version.txt" || fail "--version: status $?"
grep -qxE 'quilm [0-9]+\.[0-9]+\.[0-9]+' "$SCRATCH/version.txt" || fail "--version said: $(cat "$SCRATCH/version.txt")"
"$game" --help >"$SCRATCH/help.txt" || fail "--help: status $?"
grep -q "^Usage: quilm" "$SCRATCH/help.txt" || fail "--help said: $(cat "$SCRATCH/help.txt")"
# --help names the folders the run would use: the XDG ones installed, the working folder staged.
XDG_CONFIG_HOME=$SCRATCH/cfg XDG_DATA_HOME=$SCRATCH/dat "$game" --help >"$SCRATCH/help.txt"
grep -qF "Settings are kept in $SCRATCH/cfg/quilm/Quilm.ini" "$SCRATCH/help.txt" && grep -qF "$SCRATCH/dat/quilm/AllCredits.json" "$SCRATCH/help.txt" ||
  fail "installed --help does not name its folders: $(tail -n 3 "$SCRATCH/help.txt")"
(cd "$QUILM_RUN_DIR" && ./quilm --help) >"$SCRATCH/help.txt"
grep -qF "Run from a staged tree: settings are kept in $(cd "$QUILM_RUN_DIR" && pwd -P)/Quilm.ini" "$SCRATCH/help.txt" ||
  fail "staged --help does not name its working folder: $(tail -n 3 "$SCRATCH/help.txt")"
set +e; "$game" --fly >"$SCRATCH/unknown.txt" 2>"$SCRATCH/unknown_err.txt"; status=$?; set -e
[ "$status" -eq 2 ] && [ ! -s "$SCRATCH/unknown.txt" ] && grep -q "^Usage: quilm" "$SCRATCH/unknown_err.txt" &&
  grep -qF -- "--fly" "$SCRATCH/unknown_err.txt" || fail "unknown option: status $status, $(cat "$SCRATCH/unknown_err.txt")"

# An executable moved away from its data stops at once and says where it looked.
mkdir "$SCRATCH/moved" && cp "$game" "$SCRATCH/moved/quilm"
set +e; (cd "$work" && exec "$SCRATCH/moved/quilm") 2>"$SCRATCH/moved.txt"; status=$?; set -e
[ "$status" -eq 2 ] || fail "moved executable: status $status, expected 2"
grep -qF "$work" "$SCRATCH/moved.txt" && grep -qF "$SCRATCH/moved" "$SCRATCH/moved.txt" &&
  grep -qF "Data/AllPaths.json" "$SCRATCH/moved.txt" || fail "moved executable said: $(cat "$SCRATCH/moved.txt")"

# The menu, F11 as a player presses it, Quit and Yes.
home=$SCRATCH/home
mkdir -p "$home"
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
run_installed "$home"
wait_for_line "$SCRATCH/stdout.txt" "Menu Initialize" 60
focus_window
until_menu menu >/dev/null
# Credits write their list into the data folder, never into the install.
credits=$XDG_DATA_HOME/quilm/AllCredits.json
click_at 940 530
xdotool mousemove 640 700
for _ in $(seq 1 "$(patience 100)"); do [ -f "$credits" ] && break; sleep 0.1; done
[ -f "$credits" ] || fail "Credits wrote no $credits"
sleep 2
shot credits >/dev/null
press Escape
until_menu menu_after_credits >/dev/null
press F11
sleep 1
shot windowed >/dev/null
# Window coordinates: after F11 the window need not cover the screen.
xdotool mousemove --window "$WIN" 940 635 && sleep 0.5 && xdotool mousedown 1 && sleep 0.8 && xdotool mouseup 1
sleep 2
shot quit_prompt >/dev/null
xdotool mousemove --window "$WIN" 480 480 && sleep 0.5 && xdotool mousedown 1 && sleep 0.8 && xdotool mouseup 1
wait_for_exit 30
[ "$GAME_STATUS" -eq 1 ] || fail "status $GAME_STATUS after Quit and Yes, expected 1"
settings=$XDG_CONFIG_HOME/quilm/Quilm.ini
[ -f "$settings" ] || fail "no Quilm.ini in the config folder; the home holds: $(cd "$home" && find .)"
grep -qx "Fullscreen=0" "$settings" || fail "F11 was not kept: $(cat "$settings")"
[ -z "$(ls -A "$work")" ] || fail "written into the working folder: $(ls -A "$work")"
[ "$before" = "$(installed)" ] || fail "the install changed: $(diff <(echo "$before") <(installed) | head -5)"
# The GL driver may keep its shader cache in ~/.cache; the game's own files are these.
kept=$(cd "$home" && find . -path ./.cache -prune -o -type f -print | sort)
[ "$kept" = $'./config/quilm/Quilm.ini\n./data/quilm/AllCredits.json' ] || fail "home holds: $kept"
[ ! -s "$SCRATCH/stderr.txt" ] || fail "errors: $(head -5 "$SCRATCH/stderr.txt")"

# Read back at the next start: the game starts windowed, and a damaged file is
# read with the defaults and rewritten whole.
run_installed "$home"
quit_by_signal "second start"
grep -qx "Fullscreen=0" "$settings" || fail "the second start lost the setting: $(cat "$settings")"
head -c 1500 /dev/urandom >"$settings"
run_installed "$home"
quit_by_signal "damaged Quilm.ini"
[ "$(wc -l <"$settings")" -eq 21 ] && grep -qx "Pause=27" "$settings" || fail "damaged Quilm.ini not rewritten: $(cat -v "$settings")"

# Without the XDG variables the folders are the standard ones under HOME.
unset XDG_CONFIG_HOME XDG_DATA_HOME
run_installed "$home"
quit_by_signal "default folders"
[ -f "$home/.config/quilm/Quilm.ini" ] || fail "no ~/.config/quilm/Quilm.ini"

# A Quilm.ini shipped beside the data (a packager's defaults) holding a key
# code that names no key: the game reads it while the player has none, and
# the rewrite at load goes to the player's config folder, never into the install.
shipped=$'[Controls]\nUp=999\n'
printf '%s' "$shipped" >"$data/Quilm.ini"
fresh=$SCRATCH/fresh-home
mkdir -p "$fresh"
run_installed "$fresh"
wait_for_line "$SCRATCH/stdout.txt" "Menu Initialize" 60
grep -qx "Up=87" "$fresh/.config/quilm/Quilm.ini" 2>/dev/null || fail "the rewrite at load did not go to the config folder"
kill -TERM "$GAME_PID"
wait_for_exit 30
[ "$(cat "$data/Quilm.ini")" = "${shipped%$'\n'}" ] || fail "the install's Quilm.ini was rewritten: $(cat "$data/Quilm.ini")"
rm -f "$data/Quilm.ini"

# No home, and a home that cannot be written to (a file, so root cannot either):
# said once, and the game plays on and ends as usual.
for case in unset unwritable; do
  if [ $case = unset ]; then run_installed ""; else : >"$SCRATCH/home-file" && run_installed "$SCRATCH/home-file"; fi
  quit_by_signal "home $case"
  said=$(grep -F "settings" "$SCRATCH/stderr.txt" || true)
  [ "$(grep -c . <<<"$said")" -eq 1 ] || fail "home $case: not said once: $(cat "$SCRATCH/stderr.txt")"
  echo "home $case: $said"
done
[ -z "$(ls -A "$work")" ] || fail "written into the working folder: $(ls -A "$work")"
[ "$before" = "$(installed)" ] || fail "the install changed: $(diff <(echo "$before") <(installed) | head -5)"
echo "installed_game: ok"
