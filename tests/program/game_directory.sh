#!/usr/bin/env bash
# game_directory.sh KALDERON DATA_DIR
# kalderon prepares its game directory before its window opens: a missing one
# is made and filled with the shipped data (the build's copy beside the
# program), one that exists is left byte for byte, and one that cannot be
# made gives one line on stderr and status 1 with no window. The game runs on
# SDL's dummy video driver; SIGTERM closes it like the window's close box.
set -uo pipefail
kalderon=$1 data=$2
source "$(dirname "$0")/common.sh"

# play DIR: starts kalderon on DIR, waits until the game has begun, closes it
# and checks that it ended with status 0.
play() {
  start_game "$1" || return
  sleep 0.5
  close "$1"
}

# A missing directory, two levels deep: made, holding the shipped files.
play "$work/new/deeper/game"
for f in "$data"/*; do
  cmp -s "$f" "$work/new/deeper/game/$(basename "$f")" || fail "$(basename "$f") not copied as shipped"
done
[[ $(ls -A "$work/new/deeper") == game ]] || fail "left beside the game directory: $(ls -A "$work/new/deeper")"

# An existing directory: the player's save, no text table. Nothing is added
# or changed (the game appends its play log and shows its message for the
# missing text table).
mkdir -p "$work/mine/RPGBGM"
printf 'the player'"'"'s save\r\n\x1a' >"$work/mine/KAL95-U.DAT"
printf 'MThd' >"$work/mine/RPGBGM/1-CITY.MID"
before=$(listing "$work/mine")
play "$work/mine"
after=$(listing "$work/mine" | grep -v ' ./RECORD.DAT$')
[[ $before == "$after" ]] || fail "the existing directory changed: $(diff <(echo "$before") <(echo "$after"))"

# A first start that ended while it filled its temporary folder (a kill, a
# crash, a power cut) left it beside the game directory. The next start
# removes it, says nothing, and keeps what is not such a leftover: one held
# by a start that is still filling it, names that only look alike.
left=$work/left
mkdir -p "$left/.game.new-Stale1" "$left/.game.new-Held12" "$left/.game.new-Stale12" "$left/.other.new-ABCDEF"
printf 'half a copy' >"$left/.game.new-Stale1/KAL95-U.DAT"
# The holder opens the folder, locks it and becomes a sleep that keeps it.
(exec 9<"$left/.game.new-Held12" && flock -x 9 && exec sleep 600) &
holder=$!
for ((i = 0; i < 100; i++)); do
  flock -x -n "$left/.game.new-Held12" true || break
  sleep 0.05
done
play "$left/game"
kill "$holder"
wait "$holder" 2>/dev/null
[[ $(ls -A "$left" | tr '\n' ' ') == ".game.new-Held12 .game.new-Stale12 .other.new-ABCDEF game " ]] ||
  fail "leftovers: $(ls -A "$left" | tr '\n' ' ')"
[[ ! -s $game_err ]] || fail "leftovers: the game printed on stderr: $(cat "$game_err")"
rm -rf "$left"

# SIGINT or SIGTERM while a first start's copy is slowed (each fsync held
# back 1 s by strace): the copy stops at its next file, its temporary is
# removed, and kalderon ends with the signal's status; nothing is left.
if can_slow; then
  for signal in INT TERM; do
    beside=$work/sig$signal
    mkdir -p "$beside"
    start_slowed "$beside/game"
    if ! filling "$beside/game" >/dev/null; then
      fail "SIG$signal: no first start's copy seen: $(cat "$game_err")"
      continue
    fi
    start=$SECONDS
    kill -$signal "$pid"
    wait "$tracer"
    status=$? took=$((SECONDS - start)) pid= tracer=
    want=$((128 + $(kill -l $signal)))
    [[ $status -eq $want ]] || fail "SIG$signal during the first copy: status $status, not $want: $(cat "$game_err")"
    [[ -z $(ls -A "$beside") ]] || fail "SIG$signal during the first copy left: $(ls -A "$beside")"
    ((took <= 5)) || fail "SIG$signal during the first copy: ended after $took s"
    echo "SIG$signal during the first copy: status $status after $took s, nothing left"
    rm -rf "$beside"
  done

  # A folder that cannot be read to its end (EIO injected on the second read
  # of it, the one that finds its end). Around a game directory that exists,
  # the sweep for leftovers stops and the game plays on its save, which stays
  # byte for byte; the leftover waits for a later start.
  unread=$work/unread
  mkdir -p "$unread/game" "$unread/.game.new-Stale1"
  cp "$data"/* "$unread/game/"
  save=$(sha256sum <"$unread/game/KAL95-U.DAT")
  before=$(log_size "$unread/game")
  start_traced "$unread/game" -P "$unread" -e trace=getdents64 -e inject=getdents64:error=EIO:when=2
  begun "$unread/game" "$before" && sleep 0.5
  kill -TERM "$pid" 2>/dev/null
  wait "$tracer"
  status=$? pid= tracer=
  [[ $status -eq 0 ]] || fail "an unreadable folder around the game directory: status $status: $(cat "$game_err")"
  grep -q 'getdents64(.*EIO.*INJECTED' "$work/strace.log" || fail "an unreadable folder around: no error injected"
  [[ ! -s $game_err ]] || fail "an unreadable folder around: the game printed on stderr: $(cat "$game_err")"
  [[ $(sha256sum <"$unread/game/KAL95-U.DAT") == "$save" ]] || fail "an unreadable folder around: the save changed"
  [[ -d $unread/.game.new-Stale1 ]] || fail "an unreadable folder around: the sweep went on"
  echo "an unreadable folder around the game directory: the game played, its save kept"

  # The shipped data that cannot be read to its end in a first start: one
  # line naming that folder and the reason, status 1, nothing made.
  shipped=$(realpath "$("$kalderon" --help | sed -n 's/^  shipped data *//p')")
  start_traced "$unread/first" -P "$shipped" -e trace=getdents64 -e inject=getdents64:error=EIO:when=2
  # Should the error not come, the game would play on: it is closed after 20 s.
  for ((i = 0; i < 200; i++)); do
    kill -0 "$tracer" 2>/dev/null || break
    sleep 0.1
  done
  kill -TERM "$pid" 2>/dev/null
  wait "$tracer"
  status=$? pid= tracer=
  grep -q 'getdents64(.*EIO.*INJECTED' "$work/strace.log" || fail "unreadable shipped data: no error injected"
  [[ $status -eq 1 && $(wc -l <"$game_err") -eq 1 ]] || fail "unreadable shipped data: status $status: $(cat "$game_err")"
  grep -qF "\"$shipped\", cannot be read: Input/output error" "$game_err" ||
    fail "unreadable shipped data: the line does not say so: $(cat "$game_err")"
  [[ $(ls -A "$unread" | tr '\n' ' ') == ".game.new-Stale1 game " ]] ||
    fail "unreadable shipped data: left: $(ls -A "$unread" | tr '\n' ' ')"
  echo "unreadable shipped data: $(cat "$game_err")"
  rm -rf "$unread" "$work/strace.log"
fi

# Directories that cannot be prepared: one line naming the path, status 1,
# no window (one that opened would keep the game running on the dummy driver
# until the timeout's status 124).
printf 'x' >"$work/a-file"
mkdir -p "$work/lone"
cp "$kalderon" "$work/lone/kalderon"
while IFS='|' read -r program dir says; do
  SDL_VIDEODRIVER=dummy KALDERON_DIR=$dir timeout 20 "$program" >"$work/out" 2>"$work/err"
  status=$?
  [[ $status -eq 1 ]] || fail "$dir: status $status, not 1"
  [[ ! -s $work/out ]] || fail "$dir: printed on stdout"
  [[ $(wc -l <"$work/err") -eq 1 ]] || fail "$dir: not one line on stderr: $(cat "$work/err")"
  grep -qF -- "\"$dir\"" "$work/err" || fail "$dir: the message does not name it: $(cat "$work/err")"
  grep -qF -- "$says" "$work/err" || fail "$dir: the message does not say \"$says\": $(cat "$work/err")"
  echo "$(basename "$program") with $dir: $(cat "$work/err")"
done <<CASES
$kalderon|$work/a-file/game|set KALDERON_DIR
$kalderon|$work/a-file|is not a directory
$work/lone/kalderon|$work/nowhere/game|reinstall kalderon
CASES
[[ ! -e $work/nowhere ]] || fail "a directory without shipped data was made"
[[ $(ls -A "$work") == $'a-file\nerr\nlone\nmine\nnew\nout' ]] || fail "left behind: $(ls -A "$work")"

echo "game directory: $failures failures"
[[ $failures -eq 0 ]]
