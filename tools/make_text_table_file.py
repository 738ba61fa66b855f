#!/usr/bin/env python3
"""Writes data/KALDER-S.DAT, the game's text table file, byte for byte.

98 lines of Shift-JIS (code page 932) text, each ending in CR LF, and one
0x1A after the last line, as the game's own written files end. The order is
the order in which the game reads them: facilities and item kinds, classes,
spells, races, chest traps.

Spell and trap names are typed by players who choose to type them, so they
are plain upper-case ASCII letters: no blanks, commas, colons or quotes.
Width limits follow the screens: item kinds 6 bytes (shop list), class names
8 bytes (panels), spell names 10 bytes (party panel).

Usage: tools/make_text_table_file.py [OUTPUT]   (default: data/KALDER-S.DAT)
"""
import os
import sys

FACILITIES = [  # town menu entries 1 to 5
    "酒場",  # pub
    "商店",  # shop
    "宿屋",  # hotel
    "寺院",  # temple
    "城",    # castle
]

ITEM_KINDS = [  # kinds 0, 1, 2, 3, 4, 7, 5, 6 in this order
    "武器",    # 0 weapons
    "鎧",      # 1 body armour
    "兜",      # 2 helmets
    "盾",      # 3 shields
    "小手",    # 4 gloves
    "靴",      # 7 shoes
    "装身具",  # 5 rings and amulets
    "道具",    # 6 bags and scrolls
]

CLASSES = [  # class 0 to 7
    "剣士",    # 0 combat skill
    "神官",    # 1 holy spells
    "術師",    # 2 magic spells
    "斥候",    # 3 thief skill
    "聖剣士",  # 4 combat skill and holy spells
    "術剣士",  # 5 combat skill and magic spells
    "拳士",    # 6 combat and thief skill: fights bare-handed
    "賢人",    # 7 holy and magic spells
]

HOLY_SPELLS = [  # spells 1 to 30
    "SELA",      # 1 heals one member
    "TORA",      # 2 strikes one monster
    "GARDA",     # 3 guards the party
    "LUMA",      # 4 light
    "GARDI",     # 5 guards one member
    "MUTA",      # 6 silences a group
    "KENA",      # 7 identifies a trap
    "GARDAS",    # 8 guards the party
    "SHIBRA",    # 9 paralyses a group
    "LUMARA",    # 10 lasting light
    "PURA",      # 11 cures a state
    "MIRENA",    # 12 reveals the monsters
    "GARDANO",   # 13 guards the party
    "SELAS",     # 14 heals one member
    "TORAS",     # 15 strikes one monster
    "PURIN",     # 16 cures a state
    "GARDOS",    # 17 guards the party
    "SELARA",    # 18 heals one member
    "TORARA",    # 19 strikes one monster
    "TORAGA",    # 20 strikes a group
    "PURAS",     # 21 cures a state
    "SHIDO",     # 22 slays one monster
    "TORAZEN",   # 23 strikes a group
    "PURARA",    # 24 cures a state
    "TORAKAI",   # 25 strikes one monster
    "KAERUN",    # 26 returns to town
    "TORAMAX",   # 27 strikes every group
    "PURAZEN",   # 28 cures a state
    "PURAMAX",   # 29 cures the party
    "KUZUSA",    # 30 breaks spell resistance
]

MAGIC_SPELLS = [  # spells 31 to 60
    "NEMURA",    # 31 puts a group to sleep
    "VARA",      # 32 burns one monster
    "ZAHYO",     # 33 shows the position
    "KABEN",     # 34 shields one member
    "NUDA",      # 35 bares a group
    "KABENA",    # 36 shields one member
    "VARAGA",    # 37 burns a group
    "BAKUN",     # 38 blasts a group
    "NUDAS",     # 39 bares a group
    "HYORA",     # 40 freezes a group
    "VARAZEN",   # 41 burns a group
    "TOKERU",    # 42 disarms a chest
    "KESHIN",    # 43 erases monsters
    "HYORAGA",   # 44 freezes a group
    "NUDARA",    # 45 bares every group
    "ZAHYOS",    # 46 shows the position
    "SHINUN",    # 47 slays a group
    "KESHIRA",   # 48 erases one monster
    "KABENZA",   # 49 shields the party
    "KISEKI",    # 50 a miracle
    "TOBERA",    # 51 teleport
    "RAIGO",     # 52 thunder on every group
    "KISEKIRA",  # 53 a chosen miracle
    "FUSAGA",    # 54 seals the monsters' abilities
    "CHIKARA",   # 55 strengthens the party
    "BAKUZEN",   # 56 blasts every group
    "MAMORA",    # 57 wards off monster spells
    "SURINUKE",  # 58 walks through a wall
    "CHIZU",     # 59 the floor map
    "KESHIZEN",  # 60 erases a group
]

RACES = [  # race 0 to 4
    "人間",  # people of the town
    "森人",  # forest folk
    "山人",  # mountain folk
    "海人",  # sea folk
    "小人",  # small folk
]

TRAPS = [  # trap kinds 0, 1, 2, 3, 4, 6, 7, 8, 10, 11, 13, 14
    "VIPERFANG",  # 0 poisons the opener
    "SPIKEJAW",   # 1 wounds the opener
    "FIREBURST",  # 2 wounds everyone
    "MIASMA",     # 3 poisons everyone
    "SHARDRAIN",  # 4 wounds everyone
    "RUNESEAL",   # 6 strikes the magic school
    "DARKSIGIL",  # 7 strikes the holy school
    "STONEGAZE",  # 8 strikes the thief-skilled
    "SNATCHER",   # 10 takes an item
    "MINDLEECH",  # 11 drains spell points
    "WITHERING",  # 13 lowers an attribute
    "SOULCAGE",   # 14 turns a member into a soul
]


def lines():
    return FACILITIES + ITEM_KINDS + CLASSES + HOLY_SPELLS + MAGIC_SPELLS + RACES + TRAPS


def check(texts):
    assert len(texts) == 98, len(texts)
    limits = [(ITEM_KINDS, 6), (CLASSES, 8), (HOLY_SPELLS + MAGIC_SPELLS, 10), (TRAPS, 10)]
    for group, width in limits:
        for t in group:
            assert len(t.encode("cp932")) <= width, t
    for t in texts:
        assert t and t == t.strip() and not any(c in t for c in ',:"'), t
    typed = HOLY_SPELLS + MAGIC_SPELLS + TRAPS
    for t in typed:
        assert t.isascii() and t.isalpha() and t.isupper(), t
    assert len(set(HOLY_SPELLS + MAGIC_SPELLS)) == 60 and len(set(TRAPS)) == 12


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "data", "KALDER-S.DAT")
    texts = lines()
    check(texts)
    data = b"".join(t.encode("cp932") + b"\r\n" for t in texts) + b"\x1a"
    with open(out, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
