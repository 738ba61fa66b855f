# Sourced by the program tests: a scratch folder $work, removed at the exit
# with the processes started in the background ($pid, the game while it runs,
# and $helper); failures are counted and the run goes on.
work=$(mktemp -d)
pid= helper=
cleanup() {
  local p
  for p in $pid $helper; do kill "$p" 2>/dev/null && wait "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# close WHAT: ends the game started in the background as $pid the way the
# window's close box does (SDL turns SIGTERM into a quit) and checks that it
# ended with status 0; its standard error is in $work/err.
close() {
  kill -TERM "$pid"
  wait "$pid"
  local status=$?
  pid=
  [[ $status -eq 0 ]] || fail "$1: status $status after the close: $(cat "$work/err")"
}
