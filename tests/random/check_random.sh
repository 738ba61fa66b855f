#!/usr/bin/env bash
# check_random.sh HEADLESS DATA_DIR MODE
#   tiny    a short random run from the shipped data ends without a finding
#   replay  the same seed twice plays the same script, and the normal
#           --script mode replays that script to the same end screen
set -uo pipefail
headless=$1 data=$2 mode=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fresh() { rm -rf "$work/$1"; mkdir -p "$work/$1"; cp -r "$data/." "$work/$1/"; }

case $mode in
  tiny)
    fresh game
    "$headless" --random 11 --events 200 --faults --dir "$work/game" --out "$work/out" || exit 1
    ;;
  replay)
    for run in a b; do
      fresh "$run"
      "$headless" --random 5 --events 300 --faults --dir "$work/$run" --out "$work/out-$run" >/dev/null || exit 1
    done
    diff -q "$work/out-a/played.script" "$work/out-b/played.script" || { echo "same seed, other events"; exit 1; }
    diff -u "$work/out-a/end.txt" "$work/out-b/end.txt" || { echo "same seed, another end"; exit 1; }
    fresh c
    "$headless" --dir "$work/c" --script "$work/out-a/played.script" --out "$work/out-c" || exit 1
    diff -u "$work/out-a/end.txt" "$work/out-c/end.txt" || { echo "the replay ends elsewhere"; exit 1; }
    ;;
esac
