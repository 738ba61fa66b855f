#!/usr/bin/env bash
# directory_in_use.sh KALDERON KALDERON_HEADLESS
# One game at a time plays in a game directory. While kalderon runs on one
# (the first start, which made it, or a later one), a second kalderon and
# kalderon-headless in each of its modes say so in one line naming it and exit
# 1 before they change anything, and the first plays on. A kalderon ended by
# SIGKILL leaves nothing behind that refuses the next start.
set -uo pipefail
kalderon=$1 headless=$2
source "$(dirname "$0")/common.sh"
game_err=$work/game.err
game=$work/game
printf 'shot town\n' >"$work/script"

# refused WHAT: while the game runs on $game, kalderon and kalderon-headless
# are refused on it, $game stays as it was, and the game runs on.
refused() {
  local what=$1 before program
  before=$(listing "$game")
  while IFS='|' read -r program args; do
    # shellcheck disable=SC2086  # the options, one word each
    run env KALDERON_DIR="$game" SDL_VIDEODRIVER=dummy "$program" $args
    one_line "$what: $(basename "$program")${args:+ $args}" 1 "\"$game\"" "in use"
  done <<CASES
$kalderon|
$headless|--dir $game --script $work/script --out $work/out-script
$headless|--backend sdl --dir $game --script $work/script --out $work/out-window
$headless|--random 1 --events 50 --dir $game --out $work/out-random
CASES
  [[ $(listing "$game") == "$before" ]] || fail "$what: the game directory changed"
  [[ ! -e $work/out-script && ! -e $work/out-window && ! -e $work/out-random ]] || fail "$what: a refused kalderon-headless wrote its output"
  kill -0 "$pid" 2>/dev/null || fail "$what: the first game ended: $(cat "$game_err")"
}

# The first start makes the directory, and holds it from then on.
start_game "$game" && refused "the first start"
close "the first start"

# A start on the existing directory, after the first one closed.
start_game "$game" && refused "a later start"

# A game killed: the next start plays, and holds the directory again.
kill -KILL "$pid"
wait "$pid" 2>/dev/null
pid=
start_game "$game" && refused "after a kill"
close "after a kill"
[[ ! -s $game_err ]] || fail "the game printed on stderr: $(cat "$game_err")"

# Two first starts at the same moment on a missing directory: whichever comes
# second, in making it or in taking it, is refused; the other plays, and
# nothing is left beside the directory, not even the leftover of an earlier
# first start that was killed.
twin=$work/twin/game
mkdir -p "$work/twin/.game.new-Kill3d"
for n in 1 2; do
  KALDERON_DIR=$twin SDL_VIDEODRIVER=dummy "$kalderon" >/dev/null 2>"$work/twin$n.err" &
  twins[n]=$!
done
pid=${twins[1]} helper=${twins[2]}
refused=
for ((i = 0; i < 600; i++)); do
  for n in 1 2; do kill -0 "${twins[n]}" 2>/dev/null || refused=$n; done
  [[ -n $refused ]] && break
  sleep 0.1
done
if [[ -z $refused ]]; then
  fail "two first starts: both play"
else
  played=$((3 - refused))
  wait "${twins[refused]}"
  status=$?
  [[ $status -eq 1 && $(wc -l <"$work/twin$refused.err") -eq 1 ]] && grep -qF "\"$twin\" is in use" "$work/twin$refused.err" ||
    fail "two first starts: status $status, $(cat "$work/twin$refused.err")"
  pid=${twins[played]} helper= game_err=$work/twin$played.err
  kill -0 "$pid" 2>/dev/null || fail "two first starts: neither plays: $(cat "$game_err")"
  close "two first starts"
  [[ $(ls -A "$work/twin") == game ]] || fail "two first starts left: $(ls -A "$work/twin")"
fi

# A first start slowed in its copy (each fsync held back 2 s) while a second
# start comes: the second removes leftovers beside the directory but not the
# first's temporary, which the first holds while it fills it; the second makes
# the directory and plays; the first, whose rename comes second, removes its
# temporary and is refused, as it would be had its copy been lost.
if can_slow; then
  race=$work/race/game
  mkdir -p "$work/race"
  game_err=$work/slowed.err
  start_slowed "$race" 2
  slowed=$tracer slowed_pid=$pid
  if ! filling "$race" >/dev/null; then
    fail "a slowed first start: no copy seen: $(cat "$game_err")"
  else
    game_err=$work/second.err
    # Should the second start not play, the slowed one may: it is closed,
    # so that the wait below ends.
    start_game "$race" || kill -TERM "$slowed_pid" 2>/dev/null
    wait "$slowed"
    status=$? tracer=
    [[ $status -eq 1 && $(wc -l <"$work/slowed.err") -eq 1 ]] && grep -qF "\"$race\" is in use" "$work/slowed.err" ||
      fail "a slowed first start: status $status, $(cat "$work/slowed.err")"
    kill -0 "$pid" 2>/dev/null || fail "a slowed first start: the second start does not play: $(cat "$game_err")"
    close "a start beside a slowed first start"
    [[ $(ls -A "$work/race") == game ]] || fail "a slowed first start left: $(ls -A "$work/race")"
    echo "a slowed first start beside a second: $(cat "$work/slowed.err")"
  fi
fi

echo "directory in use: $failures failures"
[[ $failures -eq 0 ]]
