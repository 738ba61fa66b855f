#!/usr/bin/env bash
# Fails when a file of src/ includes a folder that is not below its own
# layer, or a folder that is not in the order at all (docs/ARCHITECTURE.md
# draws the layers). Each folder may include itself and the folders before
# it in `order`, and nothing else.
#   tests/layers.sh SOURCE_DIR
set -uo pipefail
src=$1/src
order=(state screen rules files game floor ui magic combat party labyrinth town app inspect)
declare -A allowed=()
below=""
for layer in "${order[@]}"; do
  allowed[$layer]="$below $layer"
  below="$below $layer"
done

status=0
for dir in "$src"/*/; do
  layer=$(basename "$dir")
  if [[ -z ${allowed[$layer]+x} ]]; then
    echo "src/$layer: a folder without a layer (add it to tests/layers.sh and docs/ARCHITECTURE.md)"
    status=1
    continue
  fi
  while IFS=: read -r file line target; do
    folder=${target%%/*}
    [[ " ${allowed[$layer]} " == *" $folder "* ]] && continue
    echo "${file#"$1"/}:$line includes $target, above the layer of src/$layer"
    status=1
  done < <(grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/[^"]+"' "$dir" |
           sed -E 's/:[[:space:]]*#[[:space:]]*include[[:space:]]*"/:/; s/"$//')
done
exit $status
