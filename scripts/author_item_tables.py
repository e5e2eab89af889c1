#!/usr/bin/env python3
"""Writes the knight level curve and the three equipment tables under assets/Data/.

The curves are described in docs/data.md. Run from the repository root:
    scripts/author_item_tables.py            # rewrites the four tables
    scripts/author_item_tables.py --terms    # prints the item name rows of Localization.csv
"""
import csv
import io
import sys
from pathlib import Path

DATA = Path("assets/Data")

# ---- knight levels -------------------------------------------------------------------
LEVEL_ROWS = 59          # levels 1 to 59; level 60 and above use the fixed step
LEVEL_60_TOTAL = 192450  # the first total of level 60: where the fixed step takes over
LEVEL_BASE = 20


def level_rows():
    # reqExp(L) = 20 + k L^3, in steps of 5, with k chosen so the total lands on
    # 192450; the last row takes what rounding left over.
    cubes = sum(l ** 3 for l in range(1, LEVEL_ROWS + 1))
    k = (LEVEL_60_TOTAL - LEVEL_BASE * LEVEL_ROWS) / cubes
    req = [5 * round((LEVEL_BASE + k * l ** 3) / 5) for l in range(1, LEVEL_ROWS + 1)]
    req[-1] += LEVEL_60_TOTAL - sum(req)
    rows, total = [], 0
    for lv, r in enumerate(req, start=1):
        total += r
        rows.append({"lv": lv, "allExp": total, "reqExp": r})
    assert total == LEVEL_60_TOTAL and all(b["reqExp"] >= a["reqExp"] for a, b in zip(rows, rows[1:]))
    return rows


# ---- equipment -----------------------------------------------------------------------
TIERS = [  # one per item level 1 to 10: English, Simplified, Traditional
    ("Rough", "粗制", "粗製"), ("Copper", "青铜", "青銅"), ("Iron", "铁", "鐵"),
    ("Steel", "精钢", "精鋼"), ("Silver", "白银", "白銀"), ("Moonsteel", "月钢", "月鋼"),
    ("Ember", "余烬", "餘燼"), ("Storm", "风暴", "風暴"), ("Dragonbone", "龙骨", "龍骨"),
    ("Starfall", "星陨", "星隕"),
]

# Per type: type word, noun (three languages), stat shares of M for hp, str, mp,
# mgDamage, and the fixed stats a piece of rarity r and level l carries.
def fixed(**kw):
    return kw


ARMOR = [
    ("轻甲", ("Mail Shirt", "链衫", "鏈衫"), (4, 0, 1, 0), lambda l, r: fixed(dodge=max(r - 2, 0))),
    ("重甲", ("Plate", "板甲", "板甲"), (6, 0, 0, 0), lambda l, r: fixed(def_=l, dmgReduction=max(r - 2, 0))),
    ("皮甲", ("Jerkin", "皮衣", "皮衣"), (4, 0.5, 0.5, 0), lambda l, r: fixed(cri=max(r - 2, 0))),
]
HANDHELD = [
    ("剑", ("Sword", "剑", "劍"), (0, 1, 0, 0), lambda l, r: fixed(criDamage=5 * max(r - 3, 0))),
    ("刀", ("Dagger", "匕首", "匕首"), (0, 0.8, 0, 0), lambda l, r: fixed(cri=max(r - 2, 0), speed=max(r - 3, 0))),
    ("法杖", ("Staff", "法杖", "法杖"), (0, 0.2, 1, 1), lambda l, r: fixed(mgRate=5 * max(r - 3, 0))),
    ("弓", ("Bow", "弓", "弓"), (0, 0.9, 0, 0), lambda l, r: fixed(criDamage=5 * max(r - 3, 0), speed=max(r - 3, 0))),
    ("手枪", ("Pistol", "火铳", "火銃"), (0, 1.1, 0, 0), lambda l, r: fixed(cri=max(r - 3, 0))),
    ("盾", ("Shield", "盾", "盾"), (3, 0, 0, 0), lambda l, r: fixed(def_=l, dmgReflection=max(r - 2, 0))),
    ("魔法球", ("Orb", "宝珠", "寶珠"), (0, 0, 1.2, 0.8), lambda l, r: fixed(mgRate=5 * max(r - 3, 0))),
]
STONE = [
    ("戒指", ("Ring", "戒指", "戒指"), (1, 0.3, 0.3, 0.3), lambda l, r: fixed()),
    ("Stone2", ("War Charm", "战符", "戰符"), (1.5, 0.5, 0, 0), lambda l, r: fixed(hpRegenPerTurn=l if r >= 3 else 0)),
    ("Stone3", ("Hunter Charm", "猎符", "獵符"), (0, 0.6, 0, 0), lambda l, r: fixed(dodge=max(r - 2, 0), cri=max(r - 3, 0))),
]
KINDS = [("armor", 4, ARMOR), ("handheld", 5, HANDHELD), ("stone", 6, STONE)]

# The starting handheld: a keepsake without stats, never forged, drawn or sold.
LEGEND = {"id": 9999, "level": 5, "rarity": 5, "type": "石中剑", "name": "EQUIP_KINGSWORN_BLADE",
          "image": "handheld_legend"}
LEGEND_NAME = ("Kingsworn Blade", "王誓之剑", "王誓之劍")

COLUMNS = ["id", "name", "image", "type", "level", "rarity", "hp", "str", "mp", "mgDamage", "def", "speed", "cri",
           "criDamage", "dodge", "dmgReduction", "dmgReflection", "mgRate", "goldRate", "hpRegenPerTurn",
           "nextUpgradeId", "buyPrice-gold"]
MARK = "⑩"


def magnitude(level, rarity):
    return 4 * 1.6 ** (level - 1) * (1 + 0.4 * (rarity - 1))


def price(level, rarity):
    p = 200 * 2 ** (level - 1) * 2.5 ** (rarity - 1)
    digits = len(str(int(p)))
    step = 10 ** max(digits - 2, 0)  # two significant digits
    return int(round(p / step) * step)


def item_id(kind_digit, type_no, level, rarity):
    return kind_digit * 10000 + type_no * 1000 + level * 10 + rarity


def name_term(kind, type_no, level):
    return f"EQUIP_{kind.upper()}_{type_no}_{level}"


def equipment_rows(kind, kind_digit, types):
    rows = []
    for type_no, (word, _, shares, extra) in enumerate(types):
        for level in range(1, 11):
            for rarity in range(1, 6):
                m = magnitude(level, rarity)
                hp, st, mp, mg = (round(m * s) for s in shares)
                row = {c: 0 for c in COLUMNS}
                row.update(id=item_id(kind_digit, type_no, level, rarity),
                           name=name_term(kind, type_no, level) + MARK * (rarity - 1),
                           image=f"{kind}_{type_no}_{level}", type=word, level=level, rarity=rarity,
                           hp=hp, str=st, mp=mp, mgDamage=mg,
                           nextUpgradeId=item_id(kind_digit, type_no, level, rarity + 1) if rarity < 5 else 0,
                           **{"buyPrice-gold": price(level, rarity)})
                for k, v in extra(level, rarity).items():
                    row["def" if k == "def_" else k] = v
                rows.append(row)
    if kind == "handheld":
        row = {c: 0 for c in COLUMNS}
        row.update(LEGEND)
        rows.append(row)
    return rows


def write_csv(path, columns, rows):
    out = io.StringIO()
    w = csv.DictWriter(out, fieldnames=columns, lineterminator="\n")
    w.writeheader()
    w.writerows(rows)
    path.write_text(out.getvalue(), encoding="utf-8")


def terms():
    out = io.StringIO()
    w = csv.writer(out, lineterminator="\n")
    for kind, _, types in KINDS:
        for type_no, (_, noun, _, _) in enumerate(types):
            for level, tier in enumerate(TIERS, start=1):
                w.writerow([name_term(kind, type_no, level), f"{tier[0]} {noun[0]}", tier[1] + noun[1], tier[2] + noun[2]])
    w.writerow([LEGEND["name"], *LEGEND_NAME])
    return out.getvalue()


def main():
    if "--terms" in sys.argv:
        sys.stdout.write(terms())
        return
    write_csv(DATA / "knightLvUp.csv", ["lv", "allExp", "reqExp"], level_rows())
    for kind, digit, types in KINDS:
        write_csv(DATA / f"{kind}.csv", COLUMNS, equipment_rows(kind, digit, types))


if __name__ == "__main__":
    main()
