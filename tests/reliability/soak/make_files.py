#!/usr/bin/env python3
# Writes the window soak's pictures and tunes into files/ (the save there is
# written by the labyrinth tests' fixture generator):
#   python3 make_files.py
# Monster pictures 1KAL.BMP .. 32KAL.BMP, 32 x 32 in 24 bits, each its own
# colours; 7KAL.BMP is cut short, so one picture of every pass fails to load.
# Tunes of the sets "1" and "B" in RPGBGM: a quarter-second note each, so
# that a tune is over long before the town menu is left idle; B-BOX.MID is
# not a MIDI file.
import os, struct
here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "files")
os.makedirs(os.path.join(here, "RPGBGM"), exist_ok=True)

def bmp(n, side=32):
    row = bytearray()
    rows = []
    for y in range(side):
        row = bytearray()
        for x in range(side):
            row += bytes(((x * 8 + n * 37) & 255, (y * 8 + n * 91) & 255, (n * 53) & 255))
        rows.append(bytes(row))
    pixels = b"".join(reversed(rows))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, side, side, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels

for n in range(1, 0x33):
    data = bmp(n)
    if n == 7:
        data = data[:200]
    with open(os.path.join(here, "%XKAL.BMP" % n), "wb") as f:
        f.write(data)

def midi(note):
    track = bytes([0x00, 0x90, note, 0x50, 0x30, 0x80, note, 0x00, 0x00, 0xFF, 0x2F, 0x00])
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 96) + b"MTrk" + struct.pack(">I", len(track)) + track

scenes = ["CITY", "PUB", "GUILD", "SHOP", "HOTEL", "GOD", "CASTLE", "CAMP", "DUNGEO", "ENCOUN", "FIGHT", "BOX"]
for s in ("1", "B"):
    for i, scene in enumerate(scenes):
        data = midi(60 + i) if (s, scene) != ("B", "BOX") else b"not a tune\r\n"
        with open(os.path.join(here, "RPGBGM", "%s-%s.MID" % (s, scene)), "wb") as f:
            f.write(data)
