#!/usr/bin/env bash
# Runs a command under a private Xvfb screen (1280x720x24) on a display that
# Xvfb picks itself, so parallel runs never collide.
set -euo pipefail
fifo=$(mktemp -u)
mkfifo "$fifo"
xvfb_pid=""
trap 'kill $xvfb_pid 2>/dev/null || true; rm -f "$fifo"' EXIT

# Starts one server and waits until it answers; on a busy machine a server that
# reports a display can still lose it to a neighbour starting at the same moment.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  xvfb_pid=$!
  local display
  read -r -t 20 display <"$fifo" || return 1
  export DISPLAY=:$display
  for _ in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  sleep 0.2
  xdpyinfo >/dev/null 2>&1 && kill -0 "$xvfb_pid" 2>/dev/null
}

for attempt in 1 2 3; do
  start_xvfb && break
  echo "Xvfb ${DISPLAY:-} did not answer (attempt $attempt)" >&2
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  [ "$attempt" -lt 3 ] || exit 1
done
"$@"
