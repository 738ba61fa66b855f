#!/usr/bin/env bash
# pinned_draws.sh HEADLESS DATA_DIR FIXTURES_DIR [--update]
# The game's random draws do not drift: a few random-play runs over the
# reliability fixtures (RUNS below) end with exactly the files and the end
# shot pinned in pinned_draws.sha256 beside this script. One draw more or
# fewer, or draws in another order, changes some fight, chest, save or
# explored-cell key, and so the bytes of a file or of the shot. The runs use
# the headless runner's clock, which moves only with the script and the
# game's pauses, so the bytes are the same in every build and on every
# machine.
#
# Each run pins every file of its final game directory that it created or
# changed (unchanged ones are not listed; a file it removed is listed as
# "gone"), its end shot (end.png, end.txt), the count of each screen and
# cell event it reached and the count of the generator's draws with its
# state at the end (the "reached:" and "draws:" lines kalderon-headless
# prints).
#
# After a change that is meant to alter the draws (or what the runs write),
# pin again with --update, or through ctest:
#   KALDERON_REPIN=1 ctest --test-dir build-test -R random.pinned
# and commit the new pinned_draws.sha256 with the change.
set -uo pipefail
headless=$1 data=$2 fixtures=$3
pins="$(cd "$(dirname "$0")" && pwd)/pinned_draws.sha256"
update=${KALDERON_REPIN:-}
[[ ${4:-} == --update ]] && update=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The first seven runs play at random. The --goal runs walk to what they
# have not reached (the random player's --goal); together they run every
# kind of cell event, the mystery shop, the shop's buy and sell screens,
# chests of every trap (chest_fights: its traps go off too) and spells of
# both schools in camp and in fights (each run prints what it reached in its
# stdout).
# fixture          seed  events  options
RUNS='
starting           2     2000    --faults
town_six           2     2000
deep_floor         6     2000
renewal_step       6     2000
labyrinth_64       6     2000
full_roster        3     2000    --faults
version_150        2     2000
town_six           1     2000    --goal
town_six           2     2000    --goal
renewal_step       1     1000    --goal
cell_rock          1     600     --goal
cell_pit           1     600     --goal
cell_spinner       1     600     --goal
cell_nullification 1     600     --goal
cell_darkness      1     600     --goal
cell_teleporter    1     600     --goal
cell_fountain      1     600     --goal
cell_fixed_fight   1     600     --goal
cell_poison_fog    1     1000    --goal
cell_light         1     600     --goal
cell_smell         1     600     --goal
cell_power         1     600     --goal
cell_dizziness     1     600     --goal
cell_stairs_up     1     600     --goal
cell_stairs_down   1     600     --goal
chest_fights       1     3000    --goal
'

# The sha256 of every file under a directory, by name.
sums() { (cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort | xargs -d '\n' sha256sum); }

current=$(
  while read -r fixture seed events options; do
    [[ -n $fixture ]] || continue
    run="$fixture-$seed${options:+-${options#--}}"
    start="$work/$run/start" game="$work/$run/game" out="$work/$run/out"
    mkdir -p "$start"
    cp -r "$data/." "$fixtures/reliability/$fixture/." "$start/"
    cp -r "$start" "$game"
    # shellcheck disable=SC2086  # options: none or one word
    if ! "$headless" --random "$seed" --events "$events" $options --dir "$game" --out "$out" \
         >"$work/$run/stdout" 2>"$work/$run/stderr"; then
      echo "$run: kalderon-headless failed: $(tail -n 1 "$work/$run/stderr")" >&2
      echo "failed  $run"
      continue
    fi
    sums "$start" >"$work/$run/start.sums"
    sums "$game" >"$work/$run/game.sums"
    # New or changed files with their hash, then the files that went away.
    awk -v run="$run" 'NR == FNR { before[$2] = $1; next }
      { seen[$2] = 1; if (before[$2] != $1) print $1 "  " run "/" $2 }
      END { for (f in before) if (!(f in seen)) print "gone  " run "/" f }' \
      "$work/$run/start.sums" "$work/$run/game.sums" | LC_ALL=C sort -k2
    (cd "$out" && sha256sum end.png end.txt) | sed "s|  |  $run/|"
    # What the run reached (a run that stops reaching something shows here)
    # and the generator's draws (one more or fewer anywhere shows here).
    grep -E '^(reached|draws):' "$work/$run/stdout" | sha256sum | sed "s|  -|  $run/counts|"
  done <<<"$RUNS"
)

if [[ -n $update ]]; then
  printf '%s\n' "$current" >"$pins"
  echo "pinned again: $(wc -l <"$pins") lines in $pins"
  exit 0
fi
if ! diff -u "$pins" <(printf '%s\n' "$current"); then
  echo "the random runs no longer end as pinned in $pins: the game's draws or files changed" >&2
  echo "(a change that is meant: KALDERON_REPIN=1 ctest -R random.pinned, or this script with --update)" >&2
  exit 1
fi
echo "pinned runs checked: $(wc -l <"$pins") lines"
