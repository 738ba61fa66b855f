#!/usr/bin/env bash
# run_case.sh HEADLESS CASE_DIR DATA_DIR [PROBE [INSPECT [FILES_DIR]]]
# Plays CASE_DIR/script in a fresh game directory holding the shipped data
# and the case's files: CASE_DIR/files/* when present, and over them
# FILES_DIR/* (the save, pictures and tunes kalderon-fixtures wrote for the
# case), which the case sees as its files/ too. Then compares every
# CASE_DIR/*.txt with the shot of the same name and checks CASE_DIR/probes
# with PROBE. A
# CASE_DIR/check script is run too, as `bash check GAME_DIR OUT_DIR INSPECT`
# (INSPECT the kalderon-inspect program) and fails the case when it fails. When
# CASE_DIR/restart/script exists it is played next in the same game directory
# (the game started again), and its shots, texts and probes are checked the
# same way; CASE_DIR/restart/files/* are copied into the game directory
# before it, as a player adds files between two starts.
set -uo pipefail
headless=$1 case_src=$2 data_dir=$3 probe=${4:-} inspect=${5:-} generated=${6:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/game"
# The case as played: its committed files with the generated ones in files/.
case_dir="$work/case"
cp -r "$case_src" "$case_dir"
if [[ -n $generated && -d $generated ]]; then
  mkdir -p "$case_dir/files"
  cp -r "$generated"/. "$case_dir/files"/
fi
[[ -d "$data_dir" ]] && cp -r "$data_dir"/. "$work/game"/ 2>/dev/null
[[ -d "$case_dir/files" ]] && cp -r "$case_dir/files"/. "$work/game"/
status=0

# run_stage STAGE_DIR OUT_DIR
run_stage() {
  local stage=$1 out=$2
  mkdir -p "$out"
  if ! "$headless" --dir "$work/game" --script "$stage/script" --out "$out"; then
    echo "kalderon-headless failed on $stage/script"
    status=1
    return
  fi
  for expected in "$stage"/*.txt; do
    [[ -e "$expected" ]] || continue
    shot="$out/$(basename "$expected")"
    if ! diff -u "$expected" "$shot"; then
      echo "shot $(basename "$expected" .txt) differs"
      status=1
    fi
  done
  if [[ -e "$stage/check" ]] && ! bash "$stage/check" "$work/game" "$out" "$inspect"; then
    echo "the check of $stage failed"
    status=1
  fi
  if [[ -e "$stage/probes" ]]; then
    if [[ -z "$probe" ]]; then
      echo "no probe program for $stage/probes"
      status=1
    elif ! "$probe" "$work/game" "$out" "$stage/probes"; then
      status=1
    fi
  fi
}

run_stage "$case_dir" "$work/out"
if [[ $status -eq 0 && -e "$case_dir/restart/script" ]]; then
  [[ -d "$case_dir/restart/files" ]] && cp -r "$case_dir/restart/files"/. "$work/game"/
  run_stage "$case_dir/restart" "$work/out/restart"
fi
exit $status
