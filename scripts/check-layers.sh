#!/usr/bin/env bash
# Fails on every include under src/ that points up the layer order: a folder
# may include itself and the folders before it, never one after it. The order
# is kept here and nowhere else; a new folder must be added to it.
set -euo pipefail
cd "$(dirname "$0")/.."

LAYERS=(platform core graphics gameplay ui scenes app)

declare -A rank
for i in "${!LAYERS[@]}"; do rank[${LAYERS[$i]}]=$i; done

status=0
while IFS= read -r -d '' file; do
  rel=${file#src/}
  from=${rel%%/*}
  if [ "$from" = "$rel" ]; then
    echo "$file: sits outside every layer folder (src/<layer>/...)"
    status=1
    continue
  fi
  if [ -z "${rank[$from]+x}" ]; then
    echo "$file: folder '$from' is not in the layer order (${LAYERS[*]})"
    status=1
    continue
  fi
  while IFS=: read -r line target; do
    to=${target%%/*}
    [ "$to" = "$target" ] && continue      # a file of its own folder, by bare name
    [ -z "${rank[$to]+x}" ] && continue    # not one of ours
    if [ "${rank[$to]}" -gt "${rank[$from]}" ]; then
      echo "$file:$line: $from includes $to ($target), which lies above it"
      status=1
    fi
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' "$file" |
           sed -E 's/^([0-9]+):[^"]*"([^"]+)".*/\1:\2/')
done < <(find src -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) -print0 | sort -z)

if [ "$status" -eq 0 ]; then
  echo "layers: every include under src/ points down or into its own folder (${LAYERS[*]})"
fi
exit "$status"
