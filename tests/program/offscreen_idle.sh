#!/usr/bin/env bash
# offscreen_idle.sh KALDERON
# kalderon on SDL's offscreen driver, asked for with SDL_VIDEODRIVER, with no
# display: the game runs without a window and, left at the town menu, idles
# as it does in a window. Over 3 s its processor time stays near zero, its
# main thread wakes seldom and its resident set does not grow. The bounds are
# generous (a sanitizer build on a busy machine); a wait that polls is far
# beyond them.
set -uo pipefail
kalderon=$1
source "$(dirname "$0")/common.sh"

ticks_per_second=$(getconf CLK_TCK)
# The process's processor time in clock ticks (all its threads).
cpu_ticks() { sed 's/.*) //' "/proc/$pid/stat" | awk '{print $12 + $13}'; }
# The times the main thread went to sleep.
wakeups() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$pid/task/$pid/status"; }
rss_kib() { awk '/^VmRSS/ {print $2}' "/proc/$pid/status"; }

env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR SDL_VIDEODRIVER=offscreen KALDERON_DIR="$work/game" \
  "$kalderon" >"$work/out" 2>"$work/err" &
pid=$!

# The start-up reads the data files and builds the tables: the game is at
# the town menu once half a second passes with (almost) no processor time.
settled=
before=$(cpu_ticks)
for ((i = 0; i < 60; i++)); do
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || break
  now=$(cpu_ticks)
  if ((now - before <= ticks_per_second / 50)); then
    settled=yes
    break
  fi
  before=$now
done
if [[ -z $settled ]]; then
  fail "the game never went idle (or ended): $(cat "$work/err")"
else
  ticks0=$(cpu_ticks) wakeups0=$(wakeups) rss0=$(rss_kib)
  sleep 3
  ticks=$(($(cpu_ticks) - ticks0)) wakeups=$(($(wakeups) - wakeups0)) rss=$(rss_kib)
  echo "over 3 s at the town menu: $ticks ticks of $ticks_per_second a second, $wakeups wake-ups," \
    "resident set $rss0 -> $rss KiB"
  # 10 % of a core; 100 wake-ups a second (a wait that polls wakes near a
  # thousand times); half a MiB (such a wait grew by a quarter of one a second).
  ((ticks * 10 <= 3 * ticks_per_second)) || fail "processor time $ticks ticks in 3 s"
  ((wakeups <= 300)) || fail "$wakeups wake-ups in 3 s"
  ((rss - rss0 <= 512)) || fail "the resident set grew from $rss0 to $rss KiB"
  close "the offscreen game"
fi
[[ ! -s $work/err ]] || fail "printed on stderr: $(head -3 "$work/err")"

echo "offscreen idle: $failures failures"
[[ $failures -eq 0 ]]
