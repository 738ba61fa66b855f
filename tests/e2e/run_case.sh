#!/usr/bin/env bash
# run_case.sh HEADLESS CASE_DIR DATA_DIR
# Plays CASE_DIR/script in a fresh game directory holding the shipped data
# (and CASE_DIR/files/* when present), then compares every CASE_DIR/*.txt with
# the shot of the same name.
set -uo pipefail
headless=$1 case_dir=$2 data_dir=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/game" "$work/out"
[[ -d "$data_dir" ]] && cp -r "$data_dir"/. "$work/game"/ 2>/dev/null
[[ -d "$case_dir/files" ]] && cp -r "$case_dir/files"/. "$work/game"/
if ! "$headless" --dir "$work/game" --script "$case_dir/script" --out "$work/out"; then
  echo "kalderon-headless failed on $case_dir/script"
  exit 1
fi
status=0
for expected in "$case_dir"/*.txt; do
  [[ -e "$expected" ]] || continue
  shot="$work/out/$(basename "$expected")"
  if ! diff -u "$expected" "$shot"; then
    echo "shot $(basename "$expected" .txt) differs"
    status=1
  fi
done
exit $status
