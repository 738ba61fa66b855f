#!/usr/bin/env bash
# environment.sh KALDERON
# kalderon where the system lacks what a desktop session has. With no display
# to show its window on (an ssh session, a cron job), one line naming DISPLAY
# and WAYLAND_DISPLAY, status 1 at once, and no game directory made. With a
# display that never answers (a frozen X server), SIGINT and SIGTERM end it as
# they end any other program. With no HOME, the home directory from the
# password database; with neither, one line and status 1. A relative
# XDG_DATA_HOME counts as unset.
set -uo pipefail
kalderon=$1
source "$(dirname "$0")/common.sh"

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

# A display that never answers: an X server that is stopped takes the
# connection and never replies. Until its window is open, kalderon dies of
# SIGINT or SIGTERM (within 5 s of it, and never needing the KILL).
if command -v Xvfb >/dev/null; then
  start_xvfb
  kill -STOP "$helper"
  for signal in INT TERM; do
    start=$SECONDS
    # The signal's default action, whatever the test was started with.
    run env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="$display" KALDERON_DIR="$work/frozen" \
      timeout --preserve-status -s $signal -k 5 2 env --default-signal=$signal "$kalderon"
    took=$((SECONDS - start))
    want=$((128 + $(kill -l $signal)))
    [[ $status -eq $want ]] || fail "SIG$signal with a display that never answers: status $status, not $want"
    ((took <= 5)) || fail "SIG$signal with a display that never answers: ended after $took s"
    echo "SIG$signal with a display that never answers: status $status after $took s"
  done
  [[ ! -e $work/frozen ]] || fail "with a display that never answers the game directory was made"
  kill -KILL "$helper"  # stopped: it would not take a TERM
  wait "$helper" 2>/dev/null
  helper=
else
  echo "a display that never answers: not tried (needs Xvfb)"
fi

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

# A relative XDG_DATA_HOME is not a place: it counts as unset.
run env -u KALDERON_DIR XDG_DATA_HOME=relative/dir HOME="$work/home" "$kalderon" --help
line=$(grep -F "  game directory  " "$work/out")
[[ $line == "  game directory  $work/home/.local/share/kalderon" ]] ||
  fail "--help with a relative XDG_DATA_HOME names \"$line\""
echo "a relative XDG_DATA_HOME: $line"

# Neither HOME nor a password entry: a user the password database does not
# know (only root can be one). That user reads the sanitizer build's
# suppressions file too (LSAN_OPTIONS, from scripts/test), where the checkout
# may be out of its reach (a clone in a folder of mode 0700): it gets a copy
# in a folder of its own.
nobody=54321
if [[ $(id -u) -eq 0 ]] && command -v setpriv >/dev/null && ! getent passwd $nobody >/dev/null; then
  lsan_options=${LSAN_OPTIONS-}
  if [[ $lsan_options =~ (^|:)suppressions=([^:]*) ]]; then
    readable=$(mktemp -d)
    chmod 755 "$readable"
    install -m 644 "${BASH_REMATCH[2]}" "$readable/lsan.supp"
    lsan_options=${lsan_options/suppressions=${BASH_REMATCH[2]}/suppressions=$readable/lsan.supp}
  fi
  run env -u HOME -u XDG_DATA_HOME -u KALDERON_DIR SDL_VIDEODRIVER=dummy LSAN_OPTIONS="$lsan_options" \
    setpriv --reuid=$nobody --regid=$nobody --clear-groups "$kalderon"
  [[ -n ${readable-} ]] && rm -rf "$readable"
  one_line "no home directory" 1 "HOME" "KALDERON_DIR"
else
  echo "no home directory: not tried (needs root, setpriv and a free user id)"
fi

echo "environment: $failures failures"
[[ $failures -eq 0 ]]
