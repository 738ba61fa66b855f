#!/usr/bin/env bash
# command_line.sh KALDERON HEADLESS INSPECT VERSION
# The three programs' command lines: --help (stdout, status 0), --version
# ("NAME VERSION", status 0), and for kalderon a wrong argument (the usage on
# stderr, nothing on stdout, status 2, before any window or game directory).
set -uo pipefail
kalderon=$1 headless=$2 inspect=$3 version=$4
source "$(dirname "$0")/common.sh"

check() {  # check WHAT WANT_STATUS OUT_PATTERN ERR_PATTERN (grep -E; "" = empty)
  local what=$1 want=$2 out_re=$3 err_re=$4
  [[ $status -eq $want ]] || fail "$what: status $status, not $want"
  if [[ -z $out_re ]]; then
    [[ ! -s $work/out ]] || fail "$what: printed on stdout: $(head -3 "$work/out")"
  else
    grep -qE -- "$out_re" "$work/out" || fail "$what: stdout lacks /$out_re/: $(head -3 "$work/out")"
  fi
  if [[ -z $err_re ]]; then
    [[ ! -s $work/err ]] || fail "$what: printed on stderr: $(head -3 "$work/err")"
  else
    grep -qE -- "$err_re" "$work/err" || fail "$what: stderr lacks /$err_re/: $(head -3 "$work/err")"
  fi
}

export KALDERON_DIR="$work/never-made"
unset DISPLAY
export SDL_VIDEODRIVER=x11  # a window could not open: any attempt shows

for program in "$kalderon" "$headless" "$inspect"; do
  name=$(basename "$program")
  run "$program" --version
  check "$name --version" 0 "^$name $version\$" ""
  [[ $(wc -l <"$work/out") -eq 1 ]] || fail "$name --version: more than one line"
  run "$program" --help
  check "$name --help" 0 "^usage: $name |^$name COMMAND" ""
done

run "$kalderon" --help
check "kalderon --help" 0 "KALDERON_DIR" ""
for word in XDG_DATA_HOME KAL95-U.DAT --scale --version "game directory +$work/never-made"; do
  grep -qE -- "$word" "$work/out" || fail "kalderon --help does not mention $word"
done
run "$headless" --dir "$work" --help
check "kalderon-headless --help after another option" 0 "--kill-at-write" ""
run "$inspect" --help
check "kalderon-inspect --help" 0 "kalderon-inspect draws N" ""

# Wrong command lines: the usage on stderr, status 2.
while IFS='|' read -r what args; do
  read -ra argv <<<"$args"
  run "$kalderon" "${argv[@]}"
  check "kalderon $what" 2 "" "^usage: kalderon"
done <<'CASES'
an unknown option|--fullscreen
an operand|save.dat
-h|-h
--scale without a number|--scale
--scale 0|--scale 0
--scale 17|--scale 17
--scale of a word|--scale two
--scale=1.5|--scale=1.5
--scale -1|--scale -1
a wrong argument after a right one|--scale 2 --frobnicate
CASES
[[ ! -e $KALDERON_DIR ]] || fail "a wrong command line made the game directory"
run "$inspect" --frobnicate
check "kalderon-inspect --frobnicate" 2 "" "^usage: kalderon-inspect"
run "$headless" --frobnicate x
check "kalderon-headless --frobnicate x" 2 "" "^usage: kalderon-headless"

echo "command lines: $failures failures"
[[ $failures -eq 0 ]]
