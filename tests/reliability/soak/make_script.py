#!/usr/bin/env python3
# Writes the window soak's loop (loop.script) from the game itself:
#   python3 make_script.py BUILD > loop.script
# BUILD holds kalderon-inspect, kalderon-headless and kalderon-fixtures. One
# loop, from the town menu back to it through the save and quit: the guild
# (a character created and deleted), the pub (the party of ALICE and BORIS
# assembled), the music chooser of the settings (set B, then set 1 again),
# the shop, the hotel, the temple and the castle entered and left; the
# labyrinth, where the camp opens before the first step: the adventure
# record writes RANKING.TXT, shows the play time and opens twenty entry
# pages of the catalogue; then five
# round trips on floor 1 from the start cell to the stairs down at (13,17),
# down to floor 2 and back up (more than 200 steps), back to the town; save
# and quit. The fights on the way are played as they come, each by the
# headless runner from the loop's start: Enter for every member's default
# command, "1" (fight) at a negotiation; the first chest is forced open by
# ALICE and the later ones left shut. The game directory of every run is
# the soak's files (BUILD/fixtures/soak/) over the shipped data, and each
# loop starts from it with the clock at the same time, so every loop meets
# the same fights.
import os, shutil, subprocess, sys, tempfile

build = sys.argv[1]
HEADLESS = os.path.join(build, "kalderon-headless")
INSPECT = os.path.join(build, "kalderon-inspect")
here = os.path.dirname(os.path.abspath(__file__))
root = os.path.normpath(os.path.join(here, "..", "..", ".."))
sys.path.insert(0, os.path.join(root, "tests", "support"))
from floor_walk import AVOID, bfs, keys, load
FILES = os.path.join(build, "fixtures", "soak")
subprocess.run([os.path.join(build, "kalderon-fixtures"), os.path.join(build, "fixtures")], check=True)

TOWN = """\
# The guild: a good human fighter created, then deleted from the roster.
key 6
key 1
line ソーク
key 1
key 1
keys 11
keys 1122
keys 11111111112222222222333333333344444444445555555555666666666677777777778888888888
keys 9y
key 1
key 2
key 4
key 2
key y
key 0
key 0
# The pub: ALICE and BORIS join; the settings' music chooser takes set B,
# whose tunes the town and the facilities then open.
key 1
key 1
key 1
key 1
key 1
key 4
key 8
key b
key 0
key 0
# The shop, the hotel, the temple and the castle, each entered and left.
key 2
key 1
key 0
key 0
key 3
key 1
key 0
key 0
key 4
key 0
key 5
key 0
# Set 1 again from the pub's settings.
key 1
key 4
key 8
key 1
key 0
key 0
# The labyrinth: the camp opens before the first step. The adventure record
# writes RANKING.TXT, shows the play time and the catalogue's first twenty
# entry pages, each with its picture (7KAL.BMP, WOLF's, does not load).
key 7
key 0
key 9
key 1
key 3
key x
key 2
"""
CATALOGUE = "".join("click 100 %d\nkey 0\n" % (20 + 18 * i) for i in range(20))
TO_WALK = """\
key 0
key 0
key 0
key N
"""
END = """\
# Save and quit, then close the notice.
key 9
click 300 420
"""

def base_lines():
    v = load(INSPECT, 1)
    avoid = AVOID
    lines = (TOWN + CATALOGUE + TO_WALK).splitlines()
    facing = 0
    rounds = 5
    for r in range(rounds):
        down, facing = keys(bfs(v, (0, 0), (13, 17), avoid), facing)
        lines.append("# Round %d: down" % (r + 1))
        lines += ["key " + k for k in down]
        lines += ["key Y", "key Z", "key P", "key Y"]
        up, facing = keys(bfs(v, (13, 17), (0, 0), avoid), facing)
        lines.append("# and back")
        lines += ["key " + k for k in up]
        lines.append("key Y" if r == rounds - 1 else "key N")
    return lines + END.splitlines()

FIGHT_WAITS = ("は どうしますか ?", "どのモンスターグループを", "よろしいですか　?")
CHEST = "宝箱をどうしますか ?"
NEGOTIATION = "交渉を求めています"

# The exploration screen: nothing on the text layer above the party panel.
def exploring(text):
    return all(not l.strip() for l in text.splitlines()[:18])

def shots_after_each_line(lines, start):
    """Plays the lines; returns the text screen the game waits on after each
    key or click line from `start` on, by line index (None: not reached)."""
    work = tempfile.mkdtemp()
    try:
        game = os.path.join(work, "game"); out = os.path.join(work, "out")
        shutil.copytree(os.path.join(root, "data"), game)
        shutil.copytree(FILES, game, dirs_exist_ok=True)
        played = []
        for i, (text, _) in enumerate(lines):
            if text.startswith("shot"):
                continue
            played.append(text)
            if i >= start and text.startswith(("key", "click")):
                played.append("shot s%d" % i)
        script = os.path.join(work, "script")
        with open(script, "w") as f:
            f.write("\n".join(played) + "\n")
        subprocess.run([HEADLESS, "--dir", game, "--script", script, "--out", out],
                       capture_output=True, text=True)
        shots = {}
        for i in range(start, len(lines)):
            p = os.path.join(out, "s%d.txt" % i)
            if os.path.exists(p):
                with open(p, encoding="utf-8") as f:
                    shots[i] = f.read()
        return shots
    finally:
        shutil.rmtree(work)

SPECULATIVE = 12  # Enter keys offered to a fight at once

def play_fights(base):
    # Each line with its origin: "base", "fight" (an answer known to be
    # needed), "ahead" (an Enter offered ahead), "note" (after the chest).
    lines = [(l, "base") for l in base]
    start = next(i for i, (l, _) in enumerate(lines) if l == "key N")
    for _ in range(2000):
        shots = shots_after_each_line(lines, start)
        changed = False
        forced = False
        for i in range(start, len(lines)):
            text, origin = lines[i]
            if not text.startswith(("key", "click")):
                continue
            if text == "key 1" and origin == "force":
                forced = True
            shot = shots.get(i)
            if shot is None and i == len(lines) - 1:
                continue  # the closing notice's button ends the game
            if shot is None:
                sys.exit("the game did not reach line %d (%s)" % (i, text))
            following = lines[i + 1][1] if i + 1 < len(lines) else None
            if any(w in shot for w in FIGHT_WAITS):
                answer = [("key ENTER", "ahead")] * SPECULATIVE
            elif NEGOTIATION in shot:
                answer = [("key 1", "fight")]
            elif CHEST in shot and not forced:
                # ALICE forces the first chest open; the notes go on by Enter.
                answer = [("key 1", "force"), ("key 1", "force")] + [("key ENTER", "note")] * 4
            elif CHEST in shot:
                answer = [("key 0", "fight")]
            elif origin == "note" and not exploring(shot) or origin == "force":
                answer = [("key ENTER", "note")] * 4
            else:
                answer = None
            if answer is None:
                # Nothing to answer: Enter keys offered ahead are not needed.
                j = i + 1
                while j < len(lines) and lines[j][1] in ("ahead", "note"):
                    j += 1
                if j > i + 1:
                    del lines[i + 1:j]
                    changed = True
                    break
                continue
            if following in ("ahead", "note", "fight", "force"):
                if lines[i + 1][0] == answer[0][0]:
                    continue  # the next line answers already
                j = i + 1
                while j < len(lines) and lines[j][1] in ("ahead", "note"):
                    j += 1
                if j == i + 1:
                    continue  # an answer made on purpose
                del lines[i + 1:j]
            lines[i + 1:i + 1] = answer
            changed = True
            break
        if not changed:
            return [l for l, _ in lines]
    sys.exit("no end after 2000 runs")

def main():
    out = play_fights(base_lines())
    sys.stdout.write("# Generated by make_script.py: one loop of the window soak.\n")
    sys.stdout.write("\n".join(out) + "\n")

main()
