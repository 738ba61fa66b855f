#!/usr/bin/env python3
# Plays the fights that a case's walk meets: reads a script, replays it key
# by key with kalderon-headless, and wherever the game then waits in a fight
# (a member's command menu, the group list or the confirmation) adds Enter
# (the default command, group 1, accept) until the fight is over; a
# negotiation question is answered "1" (fight) unless the script answers it;
# the chest a won fight leaves is left unopened ("0").
# With --flee a member's menu is answered "R" (the whole party flees) in
# place of Enter; with --last only the fight that the script's last key
# leaves waiting is played. Writes the script with those keys to stdout:
#   python3 play_fights.py HEADLESS CASE_DIR DATA_DIR [--flee] [--last] < script.in > script
import os, shutil, subprocess, sys, tempfile
headless, case_dir, data_dir = sys.argv[1:4]
flee = "--flee" in sys.argv[4:]
last = "--last" in sys.argv[4:]
base = sys.stdin.read().splitlines()
WAITS = ("は どうしますか ?", "どのモンスターグループを", "よろしいですか　?")
def end_shot(lines):
    work = tempfile.mkdtemp()
    try:
        game = os.path.join(work, "game"); out = os.path.join(work, "out")
        shutil.copytree(data_dir, game)
        files = os.path.join(case_dir, "files")
        if os.path.isdir(files):
            shutil.copytree(files, game, dirs_exist_ok=True)
        script = os.path.join(work, "script")
        with open(script, "w") as f:
            f.write("\n".join(l for l in lines if not l.startswith("shot")) + "\n")
        run = subprocess.run([headless, "--dir", game, "--script", script, "--out", out],
                             capture_output=True, text=True)
        if not os.path.exists(os.path.join(out, "end.txt")):
            sys.exit("kalderon-headless stopped after %d lines: %s" % (len(lines), run.stderr.strip()))
        with open(os.path.join(out, "end.txt"), encoding="utf-8") as f:
            return f.read()
    finally:
        shutil.rmtree(work)
out = []
for i, line in enumerate(base):
    out.append(line)
    if not (line.startswith("key") or line.startswith("click")):
        continue
    if last and any(l.startswith("key") or l.startswith("click") for l in base[i + 1:]):
        continue
    while True:
        shot = end_shot(out)
        if any(w in shot for w in WAITS):
            if len(out) > len(base) + 400:
                sys.stdout.write("\n".join(out) + "\n")
                sys.exit("a fight goes on after 400 keys")
            out.append("key R" if flee and WAITS[0] in shot else "key ENTER")
            continue
        if "宝箱をどうしますか ?" in shot:
            out.append("key 0")
            continue
        if "交渉を求めています" in shot:
            following = next((l for l in base[i + 1:] if l.startswith("key") or l.startswith("click")), "")
            if following not in ("key 1", "key 2"):
                out.append("key 1")
                continue
        break
print("\n".join(out))
