# Walks on a floor of the first labyrinth as kalderon-inspect generates it,
# for the script generators (tests/e2e/labyrinth_walk/make_script.py and
# tests/reliability/soak/make_script.py): what each side of a cell shows
# when walked through, the shortest path over open sides and doors, and the
# keys that walk it.
import subprocess
from collections import deque

# The cells a walk keeps out of: spinners and event cells.
AVOID = {1, 3, 4, 7, 8, 9, 5, 40, 41, 42, 43, 44}

DX = [0, 1, 0, -1]
DY = [1, 0, -1, 0]


def load(inspect, floor):
    """The floor's four numbers of every cell, by (x, y)."""
    out = subprocess.run([inspect, "floor", "0", str(floor)], capture_output=True, text=True).stdout
    v = {}
    for line in out.splitlines():
        p = line.split()
        if len(p) == 6 and all(s.lstrip("-").isdigit() for s in p):
            x, y, a, b, c, d = map(int, p)
            v[(x, y)] = (a, b, c, d)
    return v


def edge(v, x, y, d):
    """The wall code of the side of (x, y) in direction d."""
    ex = (x + (1 if d == 1 else 0)) % 20
    ey = (y + (1 if d == 0 else 0)) % 20
    return v[(ex, ey)][2 if d % 2 == 0 else 1] % 100


def sight(code, d):
    """What a side of wall code `code` is when walked through in direction d."""
    if code in (0, 16):
        return "open"
    if code == 2:
        return "door"
    if code == 3:
        return "hidden"
    if 4 <= code <= 15:
        grp = (code - 4) // 4
        gd = [1, 3, 0, 2][(code - 4) % 4]
        if gd != d:
            return "wall"
        return ["door", "open", "hidden"][grp]
    return "wall"


def bfs(v, start, goal, avoid):
    """The shortest path from start to goal over open sides and doors that
    enters no cell of `avoid` but the goal: (direction, sight) steps."""
    prev = {start: None}
    q = deque([start])
    while q:
        c = q.popleft()
        if c == goal:
            break
        x, y = c
        for d in range(4):
            s = sight(edge(v, x, y, d), d)
            if s not in ("open", "door"):
                continue
            n = ((x + DX[d]) % 20, (y + DY[d]) % 20)
            if n in prev:
                continue
            if n != goal and v[n][0] % 100 in avoid:
                continue
            prev[n] = (c, d, s)
            q.append(n)
    path = []
    c = goal
    while prev[c]:
        p, d, s = prev[c]
        path.append((d, s))
        c = p
    return path[::-1]


def keys(path, facing):
    """The keys that walk `path` from `facing` (turns, then a step or a
    door's kick) and the facing at its end."""
    out = []
    for d, s in path:
        t = (d - facing) % 4
        if t == 1:
            out.append("6")
        elif t == 2:
            out.append("2")
        elif t == 3:
            out.append("4")
        facing = d
        out.append("9" if s == "door" else "8")
    return out, facing
