#!/usr/bin/env bash
# Fails when a file of src/ includes a folder that lies above its own layer
# (docs/ARCHITECTURE.md draws the layers).
#   tests/layers.sh SOURCE_DIR
set -uo pipefail
src=$1/src
screens="ui town labyrinth combat magic party"
declare -A allowed=(
  [state]="state"
  [screen]="state screen"
  [rules]="state rules"
  [files]="state screen files"
  [game]="state screen rules files game"
  [floor]="state screen rules files game floor"
  [app]="state screen rules files game floor $screens app"
  [inspect]="state screen rules files game floor $screens inspect"
)
for d in $screens; do allowed[$d]="state screen rules files game floor $screens"; done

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
  done < <(grep -rnoE '^#include "[a-z_]+/[^"]+"' "$dir" | sed -E 's/:#include "/:/; s/"$//')
done
exit $status
