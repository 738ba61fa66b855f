#!/usr/bin/env bash
# check_idle.sh HEADLESS ROOT FIXTURES [SCRIPT ...]
# Plays each idle script (default: every tests/idle/*.script) with
# kalderon-headless over the shipped data and the folders its "# files: DIR"
# lines (below ROOT) and "# fixtures: DIR" lines (below FIXTURES, the
# folder kalderon-fixtures wrote) name, in turn; "# remove: FILE" takes a
# file away. A folder that is not there fails the check: the script would
# play on other files and leave other screens alone.
# Each "idle KIND.NAME S" event leaves the game alone for S seconds of its
# virtual time, in which a waiting screen must sleep: the runner reports the
# runtime's loop rounds (each a wake-up of the waiting loop) and the frames
# presented, and both must stay within the bounds of the wait's kind, per
# second. A wait that polls without sleeping makes 2500 rounds a second.
set -uo pipefail
headless=$1 root=$2 fixtures=$3
shift 3
scripts=("$@")
((${#scripts[@]})) || scripts=("$root"/tests/idle/*.script)

# kind: most rounds and frames a second, then the least. A wait wakes for
# input and for a change of what it shows: the alternating prompt every 2 s
# (a message shown with message time 無限 waits with it too); the labyrinth
# entrance looks at the clock for its next picture four times a second, and
# the retry of a missing data file tries four times a second. The least
# tell that the script reached a wait of its kind.
bounds() {
  case $1 in
    pictures | file) echo "5 1 2 0" ;;
    prompt | message) echo "1 1 0.25 0.25" ;;
    *) echo "1 1 0 0" ;;
  esac
}

status=0
for script in "${scripts[@]}"; do
  name=$(basename "$script" .script)
  work=$(mktemp -d)
  mkdir -p "$work/game"
  cp -r "$root/data/." "$work/game/"
  missing=0
  while read -r kind dir; do
    from=$root/$dir
    [[ $kind == fixtures ]] && from=$fixtures/$dir
    if [[ ! -d $from ]]; then
      echo "$name: no folder $from"
      missing=1
      continue
    fi
    cp -r "$from/." "$work/game/"
  done < <(sed -n -E 's/^# (files|fixtures): *(.*)$/\1 \2/p' "$script")
  if ((missing)); then
    status=1
    rm -rf "$work"
    continue
  fi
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
    read -r most_rounds most_frames least_rounds least_frames < <(bounds "${wait%%.*}")
    if ! awk -v r="$most_rounds" -v f="$most_frames" -v lr="$least_rounds" -v lf="$least_frames" -v script="$name" '
      {
        s = $3; rounds = $5 / s; frames = $7 / s
        busy = rounds > r || frames > f
        other = rounds < lr || frames < lf
        printf "%s: %-28s %6.2f rounds/s (%s to %s), %6.2f frames/s (%s to %s)%s\n", script, $1, rounds, lr, r, frames, lf, f,
               busy ? "  BUSY" : other ? "  NOT THIS WAIT" : ""
        exit busy || other
      }' <<<"$line"; then
      status=1
    fi
  done
  rm -rf "$work"
done
exit $status
