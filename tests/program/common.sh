# Sourced by the program tests: a scratch folder $work, removed at the exit
# with the processes started in the background ($pid, the game while it runs,
# and $helper); failures are counted and the run goes on.
work=$(mktemp -d)
pid= helper= tracer=
cleanup() {
  local p
  for p in $pid $helper $tracer; do kill "$p" 2>/dev/null && wait "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# run ARGS...: runs the command with its output in $work/out and $work/err,
# ended after 10 s (status 124) if it does not end by itself; leaves $status.
run() {
  timeout 10 "$@" >"$work/out" 2>"$work/err"
  status=$?
}

# one_line WHAT STATUS WORDS...: the command of run ended with STATUS, printed
# nothing on stdout and one line on stderr holding every word.
one_line() {
  local what=$1 want=$2 word
  shift 2
  [[ $status -eq $want ]] || fail "$what: status $status, not $want: $(head -3 "$work/err")"
  [[ ! -s $work/out ]] || fail "$what: printed on stdout: $(head -3 "$work/out")"
  [[ $(wc -l <"$work/err") -eq 1 ]] || fail "$what: not one line on stderr: $(cat "$work/err")"
  for word in "$@"; do
    grep -qF -- "$word" "$work/err" || fail "$what: the line does not say $word: $(cat "$work/err")"
  done
  echo "$what: $(cat "$work/err")"
}

# start_xvfb ARGS...: a virtual X server of its own in the background as
# $helper, its display (":N") in $display; its messages in $work/xvfb.log.
start_xvfb() {
  local i
  Xvfb -displayfd 3 -nolisten tcp "$@" 3>"$work/display" 2>"$work/xvfb.log" &
  helper=$!
  for ((i = 0; i < 100; i++)); do
    [[ -s $work/display ]] && break
    sleep 0.1
  done
  display=:$(head -1 "$work/display")
}

# A listing of DIR: each file's path and checksum.
listing() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 -r sha256sum); }

# start_game DIR: starts kalderon ($kalderon) on DIR in the background as $pid
# on SDL's dummy video driver and waits until the game has begun: its play
# log, appended at each start, has grown. Its standard error is in $game_err.
game_err=$work/err
start_game() {
  local before
  before=$(log_size "$1")
  KALDERON_DIR=$1 SDL_VIDEODRIVER=dummy "$kalderon" >/dev/null 2>"$game_err" &
  pid=$!
  begun "$1" "$before"
}

log_size() { stat -c %s "$1/RECORD.DAT" 2>/dev/null || echo 0; }

# begun DIR SIZE: waits (up to 60 s) until the game $pid has begun on DIR:
# its play log has grown past SIZE bytes.
begun() {
  local i
  for ((i = 0; i < 600; i++)); do
    (($(log_size "$1") > $2)) && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  fail "$1: the game did not start: $(cat "$game_err")"
  return 1
}

# close WHAT: ends the game started in the background as $pid the way the
# window's close box does (SIGTERM comes as a quit) and checks that it ended
# with status 0; its standard error is in $game_err.
close() {
  kill -TERM "$pid"
  wait "$pid"
  local status=$?
  pid=
  [[ $status -eq 0 ]] || fail "$1: status $status after the close: $(cat "$game_err")"
}

# can_slow: whether strace can trace here (ptrace may be refused in a
# container); says so when it cannot.
can_slow() {
  command -v strace >/dev/null && strace -f -qq -o /dev/null true 2>/dev/null && return 0
  echo "strace cannot trace here: the slowed starts are not tried"
  return 1
}

# start_traced DIR STRACE_OPTION...: starts kalderon on DIR in the background
# under strace with these options (a fault injected). $pid is kalderon itself
# (a shell that writes its pid and becomes it, with SIGINT and SIGTERM at
# their default, which a background job would ignore), $tracer strace, whose
# status is kalderon's (strace ends with the signal that ended kalderon).
# Its standard error is in $game_err, strace's trace in $work/strace.log.
# LeakSanitizer, which cannot work under a tracer, is off for it.
start_traced() {
  local dir=$1 i
  shift
  rm -f "$work/traced.pid"
  KALDERON_DIR=$dir SDL_VIDEODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    strace -f -qq -o "$work/strace.log" "$@" \
    bash -c 'echo $$ >"$0.new" && mv "$0.new" "$0" && exec env --default-signal=INT,TERM "$1"' \
    "$work/traced.pid" "$kalderon" >/dev/null 2>"$game_err" &
  tracer=$!
  for ((i = 0; i < 200; i++)); do
    [[ -s $work/traced.pid ]] && break
    sleep 0.05
  done
  pid=$(cat "$work/traced.pid" 2>/dev/null)
  rm -f "$work/traced.pid"
}

# start_slowed DIR [SECONDS]: start_traced with every fsync held back SECONDS
# (1 when not given), so that a first start's copy of the shipped data takes
# seconds.
start_slowed() {
  start_traced "$1" -e trace=fsync -e inject=fsync:delay_enter=$((${2:-1} * 1000000))
}

# filling DIR: waits (up to 20 s) until a first start's temporary folder is
# beside DIR; prints its name.
filling() {
  local i name
  for ((i = 0; i < 400; i++)); do
    name=$(cd "$(dirname "$1")" 2>/dev/null && compgen -G ".$(basename "$1").new-??????")
    [[ -n $name ]] && echo "$name" && return 0
    sleep 0.05
  done
  return 1
}
