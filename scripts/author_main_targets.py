#!/usr/bin/env python3
"""Writes assets/Data/mainTarget.csv: the chain of main goals 1 to 395 (docs/data.md,
"Main targets"). Goals 1 to 5 are the first steps of a new game and stay as written."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "Data", "mainTarget.csv")
LAST = 395

FIRST = [
    '1,hire,"hire,0,1",500,10,0,TARGET_DES_hire,TARGET_DONE_hire',
    '2,items,"castleLv,0,2",800,10,4,TARGET_DES_castleLv,TARGET_DONE_kingdom',
    '3,forge,"armorAll,0,1",1000,10,3,TARGET_DES_armorAll,TARGET_DONE_forge',
    '4,items,"passLv,0,10",1500,20,-1,TARGET_DES_passLv,TARGET_DONE_kingdom',
    '5,trainKnight,"trainKnight,0,1",2000,20,1,TARGET_DES_trainKnight,TARGET_DONE_train',
]
FORGES = ["armorAll", "handheldAll", "stoneAll", "potionAll"]
WEAPONS = ["forgeSword", "forgeBow", "forgeWand", "forgeKnife", "forgeGun", "forgeShield", "forgeMagicBall"]
CAREERS = ["hireSoldier", "hireArcher", "hireMage", "hirePriest", "hirePaladin", "hireThief", "hireTramp",
           "hireElf", "hireAngle"]
MILESTONES = {1: "unlockJobs", 2: "unlockForge", 3: "exchangeMaterial"}


def stage(k):
    """The ten goals of stage k: (type, mission, description, scene, completion dialogue)."""
    goals = [
        ("hire", f"hire,0,{1 + k // 2}", "TARGET_DES_hire", 0, "hire"),
        ("items", f"castleLv,0,{min(30, 3 + k * 27 // 38)}", "TARGET_DES_castleLv", 4, "kingdom"),
        ("forge", f"{FORGES[k % 4]},0,{1 + k // 4}", f"TARGET_DES_{FORGES[k % 4]}", 3, "forge"),
        ("items", f"passLv,0,{20 + 25 * k}", "TARGET_DES_passLv", 2, "kingdom"),
        ("trainKnight", f"trainKnight,0,{1 + k // 5}", "TARGET_DES_trainKnight", 1, "train"),
        ("killBoss", f"killBoss,{10 + 20 * k},1", "TARGET_DES_killBoss", 2, "battle"),
    ]
    count = min(6, 1 + k // 8)
    goals.append([
        ("items", f"ownKnightLevel,{10 + 5 * k},{min(6, 1 + k // 6)}", "TARGET_DES_ownKnightLevel", 1, "train"),
        ("items", f"ownKnightStarNum,{min(10, 2 + k // 6)},{count}", "TARGET_DES_ownKnightStarNum", 1, "train"),
        ("items", f"ownKnightPower,{200 * (k + 1) ** 2},{count}", "TARGET_DES_ownKnightPower", 1, "train"),
    ][k % 3])
    goals.append(("enemyAll", f"enemyAll,0,{30 * (k + 1)}", "TARGET_DES_enemyAll", 2, "battle"))
    career, weapon = CAREERS[(k // 4) % 9], WEAPONS[(k // 4) % 7]
    goals.append([
        (career, f"{career},0,{1 + k // 10}", "TARGET_DES_hireCareer", 0, "hire"),
        ("forgeWeapon", f"{weapon},{min(10, 1 + k // 4)},1", f"TARGET_DES_{weapon}", 3, "forge"),
        ("coucilTarget", f"coucilTarget,0,{1 + k // 8}", "TARGET_DES_coucilTarget", 5, "council"),
        ("buy", f"buy,0,{1 + k // 8}", "TARGET_DES_buy", -1, "shop"),
    ][k % 4])
    if k in MILESTONES:
        m = MILESTONES[k]
        goals.append(("items", f"{m},0,1", f"TARGET_DES_{m}", -1, "kingdom"))
    elif k % 2 == 0:
        goals.append(("items", f"upgradeWood,0,{min(30, 2 + k // 2)}", "TARGET_DES_upgradeWood", -1, "kingdom"))
    else:
        goals.append(("hireRarity", f"hireRarity,0,{1 + k // 10}", "TARGET_DES_hireRarity", 0, "hire"))
    return goals


def main():
    rows = ["id,type,mission,rewardGold,rewardDiamond,scene,description,dialog_complete"] + FIRST
    goal, k = len(FIRST) + 1, 0
    while goal <= LAST:
        for kind, mission, des, scene, done in stage(k):
            if goal > LAST:
                break
            gold, gems = 2000 + 300 * goal + 20 * goal * goal, 20 + goal // 10
            rows.append(f'{goal},{kind},"{mission}",{gold},{gems},{scene},{des},TARGET_DONE_{done}')
            goal += 1
        k += 1
    with open(OUT, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
