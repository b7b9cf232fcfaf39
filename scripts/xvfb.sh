#!/usr/bin/env bash
# Runs a command under a private Xvfb screen on a display that Xvfb picks
# itself, so parallel runs never collide. The screen is 1280x720x24 unless
# QUILM_SCREEN names another (WIDTHxHEIGHT or WIDTHxHEIGHTxDEPTH); with
# QUILM_WM=openbox that window manager runs on it first, as on a player's
# desktop, where fullscreen and resizing go through it.
set -euo pipefail
screen=${QUILM_SCREEN:-1280x720x24}
[[ "$screen" =~ ^[0-9]+x[0-9]+$ ]] && screen=${screen}x24
[[ "$screen" =~ ^[0-9]+x[0-9]+x[0-9]+$ ]] || { echo "QUILM_SCREEN=$screen is not WIDTHxHEIGHT[xDEPTH]" >&2; exit 2; }
wm=${QUILM_WM:-}
case "$wm" in
  "" | openbox) ;;
  *) echo "QUILM_WM=$wm: only openbox is known" >&2; exit 2 ;;
esac
fifo=$(mktemp -u)
mkfifo "$fifo"
wm_log=$(mktemp)
xvfb_pid=""
wm_pid=""
trap 'kill $wm_pid 2>/dev/null || true; kill $xvfb_pid 2>/dev/null || true; rm -f "$fifo" "$wm_log"' EXIT

# Starts one server and waits until it answers; on a busy machine a server that
# reports a display can still lose it to a neighbour starting at the same moment.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  xvfb_pid=$!
  local display
  read -r -t 20 display <"$fifo" || return 1
  export DISPLAY=:$display
  for _ in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  sleep 0.2
  xdpyinfo >/dev/null 2>&1 && kill -0 "$xvfb_pid" 2>/dev/null
}

# Starts openbox and waits until it has taken the screen: a window manager
# names itself on the root window once it manages it. A game started before
# that would map its window unmanaged and never be made fullscreen.
start_openbox() {
  openbox --sm-disable >"$wm_log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 1 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "openbox did not take the screen $DISPLAY: $(tail -c 300 "$wm_log")" >&2
  kill "$wm_pid" 2>/dev/null || true
  wait "$wm_pid" 2>/dev/null || true
  return 1
}

for attempt in 1 2 3; do
  start_xvfb && break
  echo "Xvfb ${DISPLAY:-} did not answer (attempt $attempt)" >&2
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  [ "$attempt" -lt 3 ] || exit 1
done
# Seen once on a busy machine: openbox quitting at once on a fresh screen. It
# is started again, up to three times, and what it said is shown each time.
if [ "$wm" = openbox ]; then
  command -v openbox >/dev/null || { echo "QUILM_WM=openbox, but openbox is not installed" >&2; exit 1; }
  for attempt in 1 2 3; do
    start_openbox && break
    [ "$attempt" -lt 3 ] || exit 1
  done
fi
"$@"
