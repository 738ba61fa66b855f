#!/usr/bin/env bash
# entrance_pictures.sh HEADLESS PROBE DATA_DIR FIXTURES_DIR
# The row of monster pictures at the labyrinth entrance, played over
# reliability fixtures (their fifty pictures are each one plain palette
# colour). The four places fill on four polls and the first place takes the
# fifth picture on the very next poll, before the script's shot, which comes
# after 100 empty polls: a wait that sleeps right after the fourth picture
# shows the first one there instead (and draws one random number fewer when
# the clock moves meanwhile). The colours are those of the pictures the
# generator chooses after each fixture's start-up.
set -uo pipefail
headless=$1 probe=$2 data=$3 fixtures=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# fixture       the key from the town menu   palette colours of places 0..3
cases='
town_six        7                           1 14 2 12
labyrinth_64    8                           13 3 13 12
'
while read -r fixture key c0 c1 c2 c3; do
  [[ -n $fixture ]] || continue
  game=$work/$fixture/game out=$work/$fixture/out
  mkdir -p "$game"
  cp -r "$data/." "$fixtures/reliability/$fixture/." "$game/"
  printf 'key %s\nshot entrance\n' "$key" >"$work/$fixture/script"
  if ! "$headless" --dir "$game" --script "$work/$fixture/script" --out "$out"; then
    echo "$fixture: kalderon-headless failed"
    status=1
    continue
  fi
  if ! grep -q '回目の冒険です' "$out/entrance.txt"; then
    echo "$fixture: key $key does not lead to the entrance"
    status=1
    continue
  fi
  {
    echo "pixel entrance 48 48 $c0"
    echo "pixel entrance 145 48 $c1"
    echo "pixel entrance 494 48 $c2"
    echo "pixel entrance 591 48 $c3"
  } >"$work/$fixture/probes"
  if ! "$probe" "$game" "$out" "$work/$fixture/probes" | sed "s|^|$fixture: |"; then
    status=1
  fi
done <<<"$cases"
exit $status
