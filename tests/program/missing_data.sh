#!/usr/bin/env bash
# missing_data.sh KALDERON DATA_DIR
# A game directory without the text table file and the save: the game shows
# its message and tries again four times a second, and says once on stderr
# for each file which one is missing where, and that it goes on by itself.
# The text table file put in, it goes on, and waits for the save the same way.
set -uo pipefail
kalderon=$1 data=$2
source "$(dirname "$0")/common.sh"

game=$work/game
mkdir "$game"
KALDERON_DIR=$game SDL_VIDEODRIVER=dummy "$kalderon" >"$work/out" 2>"$work/err" &
pid=$!

# lines_after SECONDS N: waits up to SECONDS for N lines on stderr; their count.
lines_after() {
  local i
  for ((i = 0; i < $1 * 10; i++)); do
    (($(wc -l <"$work/err") >= $2)) && break
    sleep 0.1
  done
  wc -l <"$work/err"
}

# said N FILE: line N names FILE in the game directory and says the game goes on.
said() {
  local line
  line=$(sed -n "$1p" "$work/err")
  [[ $line == "kalderon: $2 is missing from $game; "* ]] || fail "line $1 does not name $2 in $game: $line"
  [[ $line == *"goes on by itself"* ]] || fail "line $1 does not say that the game goes on: $line"
}

lines_after 20 1 >/dev/null
sleep 1.5  # six more tries
[[ $(wc -l <"$work/err") -eq 1 ]] || fail "not one line for the missing text table file: $(cat "$work/err")"
said 1 KALDER-S.DAT

cp "$data/KALDER-S.DAT" "$game/"
lines_after 20 2 >/dev/null
sleep 1.5
[[ $(wc -l <"$work/err") -eq 2 ]] || fail "not one more line for the missing save: $(cat "$work/err")"
said 2 KAL95-U.DAT
cat "$work/err"
close "the game waiting for its save"
[[ ! -s $work/out ]] || fail "printed on stdout: $(head -3 "$work/out")"

echo "missing data: $failures failures"
[[ $failures -eq 0 ]]
