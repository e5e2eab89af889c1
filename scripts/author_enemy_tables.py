#!/usr/bin/env python3
"""Writes the enemy roster (assets/Data/enemy.csv) and its figures
(assets/Data/animation/enemyAnim.csv).

What the rows hold and why is described in docs/data.md. Run from the repository root:
    scripts/author_enemy_tables.py            # rewrites both tables
    scripts/author_enemy_tables.py --terms    # prints their rows of Localization.csv
"""
import csv
import io
import sys
from pathlib import Path

DATA = Path("assets/Data")

# Enemies that the tamer dungeon may make a wave's core: ordinary enemies met from
# position 21 on, where its core waves start.
CORE_IDS = {10006, 10008, 10015, 10017, 10024, 10026, 10033, 10035, 10042, 10044, 10051, 10053, 10060,
            10061, 10068, 10071, 10080, 10087, 10089}

# Ten regions, one per ten positions of a chapter: (English, Simplified, Traditional).
REGIONS = [
    ("Meadow", "草原", "草原"), ("Bog", "沼泽", "沼澤"), ("Forest", "森林", "森林"),
    ("Cave", "洞窟", "洞窟"), ("Ash", "灰烬", "灰燼"), ("Frost", "霜冻", "霜凍"),
    ("Desert", "荒漠", "荒漠"), ("Storm", "风暴", "風暴"), ("Shadow", "暗影", "暗影"),
    ("Abyss", "深渊", "深淵"),
]

# Nine creatures per region: names, figure kind (9 small, 10 big, 11 new monster),
# weight, and factors on the region's HP and strength, then def, speed, cri, dodge and
# whether it casts (magic damage, magic rate and MP).
CREATURES = [
    (("Slime", "史莱姆", "史萊姆"), 9, 10, 1.0, 0.8, 2, 8, 5, 3, False),
    (("Imp", "小恶魔", "小惡魔"), 9, 6, 0.7, 0.6, 1, 12, 5, 6, True),
    (("Bat", "蝙蝠", "蝙蝠"), 9, 8, 0.6, 0.9, 1, 15, 8, 10, False),
    (("Wolf", "狼", "狼"), 11, 8, 0.9, 1.2, 3, 13, 10, 6, False),
    (("Spider", "蜘蛛", "蜘蛛"), 11, 6, 0.8, 1.0, 2, 11, 8, 8, False),
    (("Wraith", "怨灵", "怨靈"), 11, 5, 0.8, 0.7, 2, 10, 5, 12, True),
    (("Ogre", "食人魔", "食人魔"), 10, 5, 1.5, 1.3, 6, 6, 6, 2, False),
    (("Troll", "巨魔", "巨魔"), 10, 4, 1.6, 1.1, 4, 7, 5, 2, False),
    (("Golem", "魔像", "魔像"), 10, 3, 1.8, 1.0, 10, 4, 3, 0, False),
]

# Bosses: names, figure kind, first and last position d (10 to 100), weight, strength
# of the region they guard (0 to 9). The last three are the final bosses of d = 100.
BOSSES = [
    (("Goblin Warlord", "哥布林军阀", "哥布林軍閥"), 12, 10, 10, 10, 0),
    (("Bog Hydra", "沼泽九头蛇", "沼澤九頭蛇"), 13, 20, 20, 10, 1),
    (("Elder Treant", "远古树人", "遠古樹人"), 12, 30, 30, 10, 2),
    (("Cave Wyrm", "洞窟飞龙", "洞窟飛龍"), 13, 40, 40, 10, 3),
    (("Cinder Knight", "余烬骑士", "餘燼騎士"), 12, 50, 50, 10, 4),
    (("Frost Giant", "霜巨人", "霜巨人"), 13, 60, 60, 10, 5),
    (("Sand Colossus", "沙之巨像", "沙之巨像"), 12, 70, 70, 10, 6),
    (("Storm Roc", "风暴巨鹏", "風暴巨鵬"), 13, 80, 80, 10, 7),
    (("Shadow Lich", "暗影巫妖", "暗影巫妖"), 12, 90, 90, 10, 8),
    (("Wandering Minotaur", "流浪牛头人", "流浪牛頭人"), 13, 60, 90, 3, 5),
    (("Bone Dragon", "骸骨龙", "骸骨龍"), 12, 80, 90, 3, 7),
    (("The Hollow King", "空洞之王", "空洞之王"), 14, 100, 100, 5, 9),
    (("Queen of Thorns", "荆棘女王", "荊棘女王"), 15, 100, 100, 5, 9),
    (("Abyssal Tyrant", "深渊暴君", "深淵暴君"), 16, 100, 100, 5, 9),
]

# The regions eased for a new kingdom: factors on HP, strength and gold of the ordinary
# enemies by region, and on HP and strength of the bosses by the region they guard. A
# starting team is one or two level 1 knights of about 20 HP and 4 strength whose HP
# carries through a run, so the meadow must be beaten in a few blows. From region 3 on
# the eased values grow by a steady step from region to region, × 1.17 in HP and × 1.12 in
# strength (a boss likewise from the boss of level 40), which is about what a team that
# keeps hiring, training and building gains in the same game time (see docs/data.md);
# the gold of regions 3 to 5 pays for the 5,000 and 20,000-coin seats and tapers back to
# the formula after them.
EASE_ORDINARY = [(0.15, 0.25, 6), (0.18, 0.22, 5), (0.2, 0.25, 4), (0.27, 0.3, 5), (0.22, 0.252, 4.5),
                 (0.188, 0.226, 3.5), (0.167, 0.202, 2.5), (0.153, 0.189, 1.75), (0.144, 0.176, 1),
                 (0.138, 0.169, 1)]
EASE_BOSS = [(0.12, 0.2, 2), (0.1, 0.18, 2), (0.1, 0.16, 2), (0.11, 0.18, 2), (0.089, 0.154, 2),
             (0.076, 0.138, 1.75), (0.068, 0.124, 1.5), (0.062, 0.115, 1.25), (0.058, 0.108, 1)]
# The three final bosses of level 100, one step above the boss of level 90.
EASE_FINAL = (0.04, 0.086, 1)


def ease(table, r):
    return table[r] if r < len(table) else (1, 1, 1)


COLUMNS = ["id", "name", "class", "minAppearLevel", "maxAppearLevel", "appearWeight", "hp", "str", "def",
           "speed", "cri", "criDamage", "dodge", "dmgReduction", "dmgReflection", "goldRate", "mgDamage",
           "mgRate", "mp", "hpRegenPerTurn", "physReduce", "magicReduce", "mShield", "dropItems"]


def region_hp(r):
    """A region's ordinary HP: the chapter's first hundred levels grow on the rows alone."""
    return 60 + 30 * r + 12 * r * r


def region_str(r):
    return 8 + 4 * r + r * r // 2


def resistances(r, c):
    """Some enemies of the later regions resist: they act only above level 500."""
    if r < 3:
        return 0, 0, 0
    phys = {6: 30, 8: 60}.get(c, 0) if r < 7 else {6: 50, 7: 30, 8: 85}.get(c, 0)
    magic = {1: 30, 5: 60}.get(c, 0) if r < 7 else {1: 50, 2: 30, 5: 85}.get(c, 0)
    shield = 1 if c == 5 and r % 2 == 1 else 0
    return phys, magic, shield


def ordinary_ids():
    """Ids 10001 to 10090 by region: the first two regions take no core id."""
    ids = list(range(10001, 10091))
    early = [i for i in ids if i not in CORE_IDS][:18]
    later = [i for i in ids if i not in early]
    return [early[k * 9:(k + 1) * 9] for k in range(2)] + [later[k * 9:(k + 1) * 9] for k in range(8)]


def rows():
    out, names, figures = [], {}, {}
    for r, region_ids in enumerate(ordinary_ids()):
        first = 10 * r + 1
        last = min(10 * r + 19, 99)  # each region also meets the next one's
        for c, eid in enumerate(region_ids):
            (name, kind, weight, fhp, fstr, df, speed, cri, dodge, caster) = CREATURES[c]
            ehp, est, egold = ease(EASE_ORDINARY, r)
            hp = max(1, round(round(region_hp(r) * fhp) * ehp))
            st = max(1, round(round(region_str(r) * fstr) * est))
            phys, magic, shield = resistances(r, c)
            mg = (round(st * 1.5), 40, 30 + 5 * r) if caster else (0, 0, 0)
            regen = round(hp * 0.05) if name[0] == "Troll" else 0
            out.append([eid, f"ENEMY_NAME_{eid}", "NORMAL", first, last, weight, hp, st, df + r, speed + r // 3,
                        cri, 50, dodge, r // 2, 0, round((6 + 2 * r) * egold), mg[0], mg[1], mg[2], regen, phys, magic, shield, ""])
            region = REGIONS[r]
            names[eid] = tuple(f"{region[0]} {name[0]}" if i == 0 else region[i] + name[i] for i in range(3))
            figures[eid] = kind
    for k, (name, kind, first, last, weight, r) in enumerate(BOSSES):
        eid = 10101 + k
        final = kind >= 14
        ehp, est, egold = EASE_FINAL if final else ease(EASE_BOSS, r)
        hp = max(1, round(region_hp(r) * (14 if final else 10) * ehp))
        st = max(1, round(round(region_str(r) * (3 if final else 2.5)) * est))
        if final:
            phys, magic, shield = 30, 30, 1
        elif r >= 5:  # the later bosses resist one kind, by turns
            phys, magic, shield = (50, 0, 0) if k % 2 == 0 else (0, 50, 0)
        else:
            phys, magic, shield = 0, 0, 0
        out.append([eid, f"ENEMY_NAME_{eid}", "BOSS", first, last, weight, hp, st, 8 + 2 * r, 10 + r // 2,
                    10, 80, 5, 5 + r, 5 if final else 0, round(8 * (6 + 2 * r) * egold), round(st * 1.2), 50, 60 + 10 * r,
                    round(hp * 0.02), phys, magic, shield, ""])
        names[eid] = name
        figures[eid] = kind
    return out, names, figures


def write(path, header, body):
    buf = io.StringIO()
    w = csv.writer(buf, lineterminator="\n")
    w.writerow(header)
    w.writerows(body)
    path.write_text(buf.getvalue(), encoding="utf-8")


def main():
    table, names, figures = rows()
    if "--terms" in sys.argv:
        w = csv.writer(sys.stdout, lineterminator="\n")
        for eid in sorted(names):
            w.writerow([f"ENEMY_NAME_{eid}", *names[eid]])
        return
    write(DATA / "enemy.csv", COLUMNS, table)
    write(DATA / "animation" / "enemyAnim.csv", ["id", "modelType"], [[e, figures[e]] for e in sorted(figures)])


if __name__ == "__main__":
    main()
