#!/usr/bin/env python3
"""Writes assets/Data/relic.csv, the fifty relic goods of the elf store.

What the rows hold and why is described in docs/data.md. Run from the repository root:
    scripts/author_relic_table.py            # rewrites the table
    scripts/author_relic_table.py --terms    # prints the goods' name rows of Localization.csv
"""
import csv
import io
import sys
from pathlib import Path

# Kinds in the store's order, with the file-name stem of their pictures and the value of
# each rarity 1 to 5 (percent at level 1; an upgrade adds a tenth of it).
KINDS = [
    ("addHPPercentage", "hp", [5, 10, 15, 20, 30]),
    ("addSTRPercentage", "str", [5, 10, 15, 20, 30]),
    ("addMPPercentage", "mp", [5, 10, 15, 20, 30]),
    ("addMgDamagePercentage", "mg", [5, 10, 15, 20, 30]),
    ("addGoldPercentage", "gold", [10, 20, 30, 40, 60]),
]
# Elf stones of the first purchase by rarity; the second good of a kind and rarity costs
# a fifth more. A first rebirth pays 25-odd stones: one common good.
BASE_PRICE = [20, 40, 80, 150, 250]

NAMES = {  # (English, Simplified, Traditional) by kind, then a word per rarity
    "hp": ("Heart", "心", "心"), "str": ("Fang", "牙", "牙"), "mp": ("Pearl", "珠", "珠"),
    "mg": ("Rune", "符文", "符文"), "gold": ("Coin", "币", "幣"),
}
RARITY_WORDS = [("Worn", "破旧的", "破舊的"), ("Bright", "明亮的", "明亮的"), ("Ancient", "远古的", "遠古的"),
                ("Royal", "王者的", "王者的"), ("Elven", "精灵的", "精靈的")]
SECOND = ("II", "二", "二")


def rows():
    out = []
    rid = 10001
    for rarity in range(1, 6):
        for second in (False, True):
            for kind, stem, values in KINDS:
                price = BASE_PRICE[rarity - 1] * (6 if second else 5) // 5
                image = f"relic_{stem}_{rarity}{'b' if second else ''}"
                out.append((rid, image, rarity, kind, values[rarity - 1], price, stem, second))
                rid += 1
    return out


def write_table():
    buf = io.StringIO()
    w = csv.writer(buf, lineterminator="\n")
    w.writerow(["id", "image", "rarity", "level", "special", "des", "buyPrice-gold"])
    for rid, image, rarity, kind, value, price, _, _ in rows():
        w.writerow([rid, image, rarity, 1, f"{kind}:{value}", f"RELIC_DES_{kind}", price])
    Path("assets/Data/relic.csv").write_text(buf.getvalue(), encoding="utf-8")


def terms():
    w = csv.writer(sys.stdout, lineterminator="\n")
    for rid, _, rarity, _, _, _, stem, second in rows():
        word, noun = RARITY_WORDS[rarity - 1], NAMES[stem]
        tail = [(" " + SECOND[0]) if second else "", SECOND[1] if second else "", SECOND[2] if second else ""]
        w.writerow([f"RELIC_NAME_{rid}", f"{word[0]} {noun[0]}{tail[0]}", f"{word[1]}{noun[1]}{tail[1]}",
                    f"{word[2]}{noun[2]}{tail[2]}"])


if __name__ == "__main__":
    terms() if "--terms" in sys.argv else write_table()
