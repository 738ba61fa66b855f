#!/usr/bin/env python3
# Writes this case's script from floor 1 as kalderon-inspect generates it:
# the shortest walks over open edges and doors between the start cell and the
# stairs down, avoiding spinners and event cells. Run it when floor
# generation changes, then refresh the expected shots:
#   python3 make_script.py BUILD/kalderon-inspect > script
# The fights on the way wait for commands: play them with
#   python3 make_script.py BUILD/kalderon-inspect |
#     python3 ../play_fights.py BUILD/kalderon-headless . ../../../data > script
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'support'))
from floor_walk import AVOID, bfs, keys, load
INSPECT = sys.argv[1] if len(sys.argv) > 1 else 'kalderon-inspect'
v=load(INSPECT,1)
avoid=AVOID
down,f=keys(bfs(v,(0,0),(13,17),avoid),0)
down=''.join(down)
up=''.join(keys(bfs(v,(13,17),(0,0),avoid),f)[0])
L=[]
L.append('# Town -> labyrinth entrance -> Normal Mode. On floor 1 the party (ALICE')
L.append('# and BORIS, level 30) walks, turns and opens doors from the start cell (0,0)')
L.append('# to the stairs down at (13,17), goes down to floor 2, opens the camp there')
L.append('# (the start cell then asks its question again), goes back up onto the exit')
L.append('# cell of floor 1, walks back to the start cell and leaves by its stairs for')
L.append('# the town. The walks are the shortest paths over open edges and doors that')
L.append("# avoid spinners; the fights on the way (the party's rooms, random")
L.append('# encounters) are fought to their end: "ENTER" gives each member the default')
L.append('# command (fight), takes group 1 and accepts the round; one fight asks to')
L.append('# negotiate and the party fights ("1"); the chest a won fight leaves is left')
L.append('# unopened ("0"). No picture files: the entrance draws one random number and')
L.append('# switches the pictures off, so the floor seed and every later draw are the')
L.append('# same on every run.')
L.append("shot town")
L.append("key 7")
L.append("shot entrance")
L.append("# Normal play; the camp opens before the first step, and its resume")
L.append("# leads into the exploration screen, where the start cell asks whether to")
L.append("# go up.")
L.append("key 0")
L.append("key 0")
L.append("shot start_question")
L.append("key N")
L.append("shot start_cell")
def walk(keys_, tag):
    first_door=True; first_turn=True
    out=[]
    for n,k in enumerate(keys_, 1):
        out.append(f"key {k}")
        if k=='9' and first_door:
            out.append(f"shot {tag}_door"); first_door=False
        if k in '246' and first_turn:
            out.append(f"shot {tag}_turn"); first_turn=False
    return out
L.append(f"# Down: {down}")
L+=walk(down,'down')
L.append("shot down_question")
L.append("key Y")
L.append("shot floor2_start")
L.append("# The camp: the start cell of floor 2 acts again as just entered.")
L.append("key Z")
L.append("key P")
L.append("shot floor2_up_question")
L.append("key Y")
L.append("shot floor1_exit")
L.append(f"# Back: {up}")
L+=walk(up,'back')
L.append("shot up_question")
L.append("key Y")
L.append("shot town_again")
L.append("# Save and quit, then close the notice.")
L.append("key 9")
L.append("click 300 420")
print('\n'.join(L))
