#!/usr/bin/env bash
# install.sh BUILD_DIR SOURCE_DIR VERSION
# cmake --install to a temporary prefix: the three programs, the shipped data,
# a valid desktop entry, the icon and a readable manual page for each program,
# and nothing else. Then the installed kalderon, started with a fresh home in
# a virtual X server of 2100 x 1400, makes its game directory and shows the
# town at 3 x (1920 x 1296), picture for picture as kalderon-headless shows
# it; with --scale 1 at 640 x 432.
set -uo pipefail
build=$1 source=$2 version=$3
source "$(dirname "$0")/common.sh"
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }

# Exactly these files.
want=(bin/kalderon bin/kalderon-headless bin/kalderon-inspect
      share/applications/kalderon.desktop
      share/icons/hicolor/scalable/apps/kalderon.svg
      share/man/man6/kalderon-headless.6 share/man/man6/kalderon-inspect.6 share/man/man6/kalderon.6)
for f in "$source"/data/*; do want+=("share/kalderon/$(basename "$f")"); done
got=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
expected=$(printf '%s\n' "${want[@]}" | sort)
[[ $got == "$expected" ]] || fail "installed files: $(diff <(echo "$expected") <(echo "$got"))"
for f in "$source"/data/*; do
  cmp -s "$f" "$prefix/share/kalderon/$(basename "$f")" || fail "share/kalderon/$(basename "$f") differs"
done
for p in kalderon kalderon-headless kalderon-inspect; do
  [[ -x $prefix/bin/$p ]] || fail "bin/$p is not executable"
  [[ $("$prefix/bin/$p" --version) == "$p $version" ]] || fail "installed $p --version"
done

skipped=()
desktop=$prefix/share/applications/kalderon.desktop
if command -v desktop-file-validate >/dev/null; then
  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
  [[ -z $out ]] || fail "desktop-file-validate says: $out"
else
  skipped+=(desktop-file-validate)
fi
grep -qx 'Exec=kalderon' "$desktop" || fail "the desktop entry's Exec is not the bare program name"
grep -qx 'Icon=kalderon' "$desktop" || fail "the desktop entry's Icon is not the icon's name"
grep -qx 'Categories=Game;RolePlaying;' "$desktop" || fail "the desktop entry's categories"
python3 -c '
import sys, xml.etree.ElementTree as E
r = E.parse(sys.argv[1]).getroot()
sys.exit(r.tag != "{http://www.w3.org/2000/svg}svg")' "$prefix/share/icons/hicolor/scalable/apps/kalderon.svg" ||
  fail "the icon is not an SVG picture"

if command -v man >/dev/null; then
  for page in "$prefix"/share/man/man6/*.6; do
    name=$(basename "$page" .6)
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>"$work/man.err")
    [[ $? -eq 0 && ! -s $work/man.err ]] || fail "man -l $name: $(cat "$work/man.err")"
    grep -q "^NAME" <<<"$text" && grep -qE "^ +$name +- " <<<"$text" || fail "man -l $name shows no NAME line"
    grep -q "$version" <<<"$text" || fail "man -l $name does not show the version $version"
  done
else
  skipped+=(man)
fi

# The town as kalderon-headless shows it, from the installed shipped data.
mkdir -p "$work/reference"
cp "$prefix"/share/kalderon/* "$work/reference/"
printf 'shot town\nkey #\n' >"$work/town.script"
SDL_VIDEODRIVER=dummy "$prefix/bin/kalderon-headless" --dir "$work/reference" --script "$work/town.script" \
  --out "$work/shots" || fail "kalderon-headless did not play the town"

if command -v Xvfb >/dev/null && command -v xwd >/dev/null; then
  start_xvfb -screen 0 2100x1400x24
  home=$work/home
  mkdir -p "$home"

  # show SCALE ARGS...: starts the installed kalderon with a fresh home and
  # waits until its window shows the town at SCALE; then closes it.
  show() {
    local scale=$1
    shift
    (cd / && exec env -u KALDERON_DIR -u XDG_DATA_HOME HOME="$home" DISPLAY="$display" SDL_VIDEODRIVER=x11 \
      "$prefix/bin/kalderon" "$@" >"$work/out" 2>"$work/err") &
    pid=$!
    python3 "$source/tests/program/window_shows.py" "$display" "$work/shots/town.png" "$scale" 120 ||
      fail "kalderon $*: $(cat "$work/err")"
    close "kalderon $*"
  }
  show 3
  for f in "$prefix"/share/kalderon/*; do
    cmp -s "$f" "$home/.local/share/kalderon/$(basename "$f")" || fail "the new game directory lacks $(basename "$f")"
  done
  [[ -s $home/.local/share/kalderon/RECORD.DAT ]] || fail "the game wrote no play log in its new directory"
  show 1 --scale 1
else
  skipped+=(Xvfb/xwd)
fi

echo "install: $failures failures${skipped[*]:+, not checked for want of ${skipped[*]}}"
((failures == 0)) || exit 1
# Skipped (ctest's SKIP_RETURN_CODE) when a tool was missing.
((${#skipped[@]} == 0)) || exit 77
