#!/usr/bin/env bash
# The level's frame at the window sizes players use: render_bench once a size,
# each fullscreen under openbox on a screen of that size, as players have it,
# from a scratch copy of the run-time tree; then a table of its figures per
# frame (draw calls, wall time, CPU time of all threads). Each run's own lines
# stay in build/bench-sizes/SIZE.txt.
#   bench/render_sizes.sh [SIZE...]     (default 1280x720 1920x1080 2560x1080)
# BUILD_DIR names the build (default build), RENDER_BENCH another
# render_bench program to run on its run-time tree (to weigh two builds), and
# LP_NUM_THREADS, when set, the renderer's thread count.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${BUILD_DIR:-$root/build}" && pwd)
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1280x720 1920x1080 2560x1080)
bench=${RENDER_BENCH:-$build/bench/render_bench}
out="$build/bench-sizes"
mkdir -p "$out"

rows=()
for size in "${sizes[@]}"; do
  scratch=$(mktemp -d /tmp/quilm-bench-XXXXXX)
  cp -al "$build/run/." "$scratch/"
  rm -f "$scratch/Quilm.ini"
  status=0
  (cd "$scratch" && QUILM_SCREEN=$size QUILM_WM=openbox SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    "$root/scripts/xvfb.sh" "$bench" --size "$size") >"$out/$size.txt" 2>&1 || status=$?
  rm -rf "$scratch"
  cat "$out/$size.txt"
  if [ "$status" -ne 0 ]; then
    rows+=("$(printf '%-10s  failed (status %d): see %s' "$size" "$status" "$out/$size.txt")")
    continue
  fi
  calls=$(sed -n 's/^level draw list: \([0-9]*\) calls.*/\1/p' "$out/$size.txt")
  wall=$(sed -n 's/^render frame: \([0-9.]*\) ms per frame.*/\1/p' "$out/$size.txt")
  cpu=$(sed -n 's/^render frame: .*, \([0-9.]*\) CPU ms per frame.*/\1/p' "$out/$size.txt")
  window=$(sed -n 's/^window \([^;]*\);.*/\1/p' "$out/$size.txt")
  rows+=("$(printf '%-10s  %5s  %7s  %7s  %s' "$size" "$calls" "$wall" "$cpu" "$window")")
done

threads=${LP_NUM_THREADS:-}
[ -n "$threads" ] || threads="as many as cores ($(nproc))"
echo
echo "The level's frame per size (renderer threads: $threads):"
printf '%-10s  %5s  %7s  %7s  %s\n' size calls "wall ms" "CPU ms" window
printf '%s\n' "${rows[@]}"
