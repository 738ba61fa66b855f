#!/usr/bin/env bash
# check_idle.sh HEADLESS ROOT [SCRIPT ...]
# Plays each idle script (default: every tests/idle/*.script) with
# kalderon-headless over the shipped data and the folders its "# files: DIR"
# lines name (below ROOT, in turn); "# remove: FILE" takes a file away.
# Each "idle KIND.NAME S" event leaves the game alone for S seconds of its
# virtual time, in which a waiting screen must sleep: the runner reports the
# runtime's loop rounds (each a wake-up of the waiting loop) and the frames
# presented, and both must stay within the bounds of the wait's kind, per
# second. A wait that polls without sleeping makes 2500 rounds a second.
set -uo pipefail
headless=$1 root=$2
shift 2
scripts=("$@")
((${#scripts[@]})) || scripts=("$root"/tests/idle/*.script)

# kind: most rounds and frames a second. A wait wakes for input and for a
# change of what it shows: the alternating prompt every 2 s; the labyrinth
# entrance looks at the clock for its next picture four times a second, and
# the retry of a missing data file tries four times a second.
bounds() {
  case $1 in
    pictures | file) echo "5 1" ;;
    *) echo "1 1" ;;
  esac
}

status=0
for script in "${scripts[@]}"; do
  name=$(basename "$script" .script)
  work=$(mktemp -d)
  mkdir -p "$work/game"
  cp -r "$root/data/." "$work/game/"
  for dir in $(sed -n 's/^# files: *//p' "$script"); do cp -r "$root/$dir/." "$work/game/"; done
  for f in $(sed -n 's/^# remove: *//p' "$script"); do rm -f "$work/game/$f"; done
  if ! "$headless" --dir "$work/game" --script "$script" --out "$work/out" 2>"$work/stderr"; then
    echo "$name: kalderon-headless failed:"
    cat "$work/stderr"
    status=1
  fi
  expected=$(grep -E '^idle ' "$script" | awk '{print $2}')
  for wait in $expected; do
    line=$(grep -E "^$wait " "$work/out/idle.txt" 2>/dev/null | head -n 1)
    if [[ -z $line ]]; then
      echo "$name: no figures for $wait"
      status=1
      continue
    fi
    read -r most_rounds most_frames < <(bounds "${wait%%.*}")
    if ! awk -v r="$most_rounds" -v f="$most_frames" -v script="$name" '
      {
        s = $3; rounds = $5 / s; frames = $7 / s
        bad = rounds > r || frames > f
        printf "%s: %-28s %6.2f rounds/s (at most %s), %6.2f frames/s (at most %s)%s\n", script, $1, rounds, r, frames, f, bad ? "  BUSY" : ""
        exit bad
      }' <<<"$line"; then
      status=1
    fi
  done
  rm -rf "$work"
done
exit $status
