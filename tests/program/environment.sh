#!/usr/bin/env bash
# environment.sh KALDERON
# kalderon where the system lacks what a desktop session has. With no display
# to show its window on (an ssh session, a cron job), one line naming DISPLAY
# and WAYLAND_DISPLAY, status 1 at once, and no game directory made. With no
# HOME, the home directory from the password database; with neither, one line
# and status 1.
set -uo pipefail
kalderon=$1
source "$(dirname "$0")/common.sh"

# run ARGS...: kalderon with its output in $work/out and $work/err, ended
# after 10 s (status 124) if it does not end by itself; leaves $status.
run() {
  timeout 10 "$@" >"$work/out" 2>"$work/err"
  status=$?
}

# one_line WHAT STATUS WORDS...: kalderon ended with STATUS, printed nothing
# on stdout and one line on stderr holding every word.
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

# No display: no X, no Wayland (XDG_RUNTIME_DIR unset too, so that no
# compositor's default socket is found), no driver asked for. SDL would fall
# back on its offscreen driver by itself; kalderon stops before its home
# directory sees anything.
mkdir "$work/home"
run env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER -u KALDERON_DIR -u XDG_DATA_HOME \
  HOME="$work/home" "$kalderon"
one_line "no display" 1 "no display" DISPLAY WAYLAND_DISPLAY
run env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER -u KALDERON_DIR -u XDG_DATA_HOME \
  DISPLAY=:97 HOME="$work/home" "$kalderon"
one_line "a display that cannot be opened" 1 "no display" 'DISPLAY ":97"' WAYLAND_DISPLAY
[[ -z $(ls -A "$work/home") ]] || fail "with no display the home directory got: $(ls -A "$work/home")"

# No HOME (unset or empty): the password database's home directory.
home=$(getent passwd "$(id -un)" | cut -d: -f6)
want="game directory  ${home:+$home/.local/share/kalderon}"
[[ -n $home ]] || want="game directory  (none"
for unset_or_empty in "-u HOME" "HOME="; do
  # shellcheck disable=SC2086  # the two words of "-u HOME"
  run env -u XDG_DATA_HOME -u KALDERON_DIR $unset_or_empty "$kalderon" --help
  [[ $status -eq 0 ]] || fail "--help with $unset_or_empty: status $status"
  line=$(grep -F "  game directory  " "$work/out")
  [[ $line == "  $want"* ]] || fail "--help with $unset_or_empty names \"$line\", not \"$want\""
done
echo "no HOME: $line"

# Neither HOME nor a password entry: a user the password database does not
# know (only root can be one).
nobody=54321
if [[ $(id -u) -eq 0 ]] && command -v setpriv >/dev/null && ! getent passwd $nobody >/dev/null; then
  run env -u HOME -u XDG_DATA_HOME -u KALDERON_DIR SDL_VIDEODRIVER=dummy \
    setpriv --reuid=$nobody --regid=$nobody --clear-groups "$kalderon"
  one_line "no home directory" 1 "HOME" "KALDERON_DIR"
else
  echo "no home directory: not tried (needs root, setpriv and a free user id)"
fi

echo "environment: $failures failures"
[[ $failures -eq 0 ]]
