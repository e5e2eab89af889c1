#!/usr/bin/env python3
"""Writes the potion and material tables under assets/Data/.

What the rows hold and why is described in docs/data.md. Run from the repository root:
    scripts/author_potion_material_tables.py            # rewrites both tables
    scripts/author_potion_material_tables.py --terms    # prints their rows of Localization.csv
"""
import csv
import io
import sys
from pathlib import Path

DATA = Path("assets/Data")
TOP_LEVEL = 999999999  # the last drop band never ends: levels run on without bound

# ---- potions ---------------------------------------------------------------------------
# Description terms: (English, Simplified, Traditional); {0} and {1} are the values.
POTION_DES = {
    "addHP": ("Restores {0} HP to a knight.", "为一名骑士恢复{0}点生命。", "為一名騎士恢復{0}點生命。"),
    "addMP": ("Restores {0} MP to a knight.", "为一名骑士恢复{0}点法力。", "為一名騎士恢復{0}點法力。"),
    "addHpAndMp": ("Restores {0} HP and {1} MP to a knight.", "为一名骑士恢复{0}点生命和{1}点法力。",
                   "為一名騎士恢復{0}點生命和{1}點法力。"),
    "revive": ("Brings a fallen knight back with {0} HP and {1} MP.", "复活一名倒下的骑士，恢复{0}点生命和{1}点法力。",
               "復活一名倒下的騎士，恢復{0}點生命和{1}點法力。"),
    "reviveFull": ("Brings a fallen knight back with up to {0} HP and MP.", "复活一名倒下的骑士，恢复至多{0}点生命和法力。",
                   "復活一名倒下的騎士，恢復至多{0}點生命和法力。"),
    "hpRegenPerTurn": ("A knight regains {0} HP at each of its next {1} turns.", "一名骑士在接下来的{1}个回合中每回合恢复{0}点生命。",
                       "一名騎士在接下來的{1}個回合中每回合恢復{0}點生命。"),
    "mpRegenPerTurn": ("A knight regains {0} MP at each of its next {1} turns.", "一名骑士在接下来的{1}个回合中每回合恢复{0}点法力。",
                       "一名騎士在接下來的{1}個回合中每回合恢復{0}點法力。"),
    "addHPPercentage": ("Restores {0}% of a knight's maximum HP.", "为一名骑士恢复{0}%的最大生命。", "為一名騎士恢復{0}%的最大生命。"),
    "poison": ("Poisons an enemy: {0} damage at each of its next {1} turns.", "使一名敌人中毒，在接下来的{1}个回合中每回合受到{0}点伤害。",
               "使一名敵人中毒，在接下來的{1}個回合中每回合受到{0}點傷害。"),
    "damage": ("Deals {0} damage to an enemy.", "对一名敌人造成{0}点伤害。", "對一名敵人造成{0}點傷害。"),
    "damageAll": ("Deals {0} damage to every enemy.", "对所有敌人造成{0}点伤害。", "對所有敵人造成{0}點傷害。"),
    "poisonAll": ("Poisons every enemy: {0} damage at each of their next {1} turns.", "使所有敌人中毒，在接下来的{1}个回合中每回合受到{0}点伤害。",
                  "使所有敵人中毒，在接下來的{1}個回合中每回合受到{0}點傷害。"),
    "addStr": ("Raises a knight's strength by {0} for {1} turns.", "在{1}个回合内使一名骑士的力量提高{0}点。",
               "在{1}個回合內使一名騎士的力量提高{0}點。"),
    "addDef": ("Raises a knight's defence by {0} for {1} turns.", "在{1}个回合内使一名骑士的防御提高{0}点。",
               "在{1}個回合內使一名騎士的防禦提高{0}點。"),
    "blind": ("Blinds an enemy for {1} turns: {0}% of its attacks miss.", "使一名敌人致盲{1}个回合，其{0}%的攻击落空。",
              "使一名敵人致盲{1}個回合，其{0}%的攻擊落空。"),
    "killSelfPoisonAll": ("The drinker falls, and every enemy takes {0} poison damage at each of their next {1} turns.",
                          "饮用者倒下，所有敌人在接下来的{1}个回合中每回合受到{0}点毒素伤害。",
                          "飲用者倒下，所有敵人在接下來的{1}個回合中每回合受到{0}點毒素傷害。"),
    "damageSelf": ("The drinker takes {0} damage and a random enemy takes {1}.", "饮用者受到{0}点伤害，随机一名敌人受到{1}点伤害。",
                   "飲用者受到{0}點傷害，隨機一名敵人受到{1}點傷害。"),
    "addHPPermanent": ("Permanently raises a knight's HP by {0}.", "永久提高一名骑士{0}点生命。", "永久提高一名騎士{0}點生命。"),
    "addSTRPermanent": ("Permanently raises a knight's strength by {0}.", "永久提高一名骑士{0}点力量。", "永久提高一名騎士{0}點力量。"),
    "addMPPermanent": ("Permanently raises a knight's MP by {0}.", "永久提高一名骑士{0}点法力。", "永久提高一名騎士{0}點法力。"),
    "addMgDamagePermanent": ("Permanently raises a knight's magic damage by {0}.", "永久提高一名骑士{0}点魔法伤害。",
                             "永久提高一名騎士{0}點魔法傷害。"),
    "addExp": ("Gives a knight {0} experience.", "为一名骑士增加{0}点经验。", "為一名騎士增加{0}點經驗。"),
}

# id, level, des key, effect text, target, name (English, Simplified, Traditional).
# Battle potions are 10040 to 10077; rarity follows the level.
BATTLE = [
    (10040, 2, "revive", "revive:400,100", "HERO", ("Phoenix Tear", "凤凰之泪", "鳳凰之淚")),
    (10041, 3, "revive", "revive:2000,500", "HERO", ("Phoenix Feather Draught", "凤羽药剂", "鳳羽藥劑")),
    (10042, 5, "reviveFull", "revive:9999,9999", "HERO", ("Rebirth Elixir", "重生灵药", "重生靈藥")),
    (10043, 1, "addHP", "addHP:150", "HERO", ("Minor Healing Potion", "初级治疗药水", "初級治療藥水")),
    (10044, 2, "addHP", "addHP:600", "HERO", ("Healing Potion", "治疗药水", "治療藥水")),
    (10045, 3, "addHP", "addHP:2500", "HERO", ("Greater Healing Potion", "高级治疗药水", "高級治療藥水")),
    (10046, 4, "addHP", "addHP:10000", "HERO", ("Superior Healing Potion", "特级治疗药水", "特級治療藥水")),
    (10047, 5, "addHP", "addHP:40000", "HERO", ("Supreme Healing Potion", "至尊治疗药水", "至尊治療藥水")),
    (10048, 1, "addMP", "addMP:30", "HERO", ("Minor Mana Potion", "初级法力药水", "初級法力藥水")),
    (10049, 3, "addMP", "addMP:150", "HERO", ("Greater Mana Potion", "高级法力药水", "高級法力藥水")),
    (10050, 5, "addMP", "addMP:800", "HERO", ("Supreme Mana Potion", "至尊法力药水", "至尊法力藥水")),
    (10051, 2, "addHpAndMp", "addHP:400|addMP:60", "HERO", ("Minor Restoration Tonic", "初级恢复药剂", "初級恢復藥劑")),
    (10052, 3, "addHpAndMp", "addHP:1800|addMP:200", "HERO", ("Restoration Tonic", "恢复药剂", "恢復藥劑")),
    (10053, 4, "addHpAndMp", "addHP:8000|addMP:600", "HERO", ("Greater Restoration Tonic", "高级恢复药剂", "高級恢復藥劑")),
    (10054, 2, "hpRegenPerTurn", "hpRegenPerTurn:120,3", "HERO", ("Regeneration Draught", "再生药剂", "再生藥劑")),
    (10055, 4, "hpRegenPerTurn", "hpRegenPerTurn:2000,3", "HERO", ("Greater Regeneration Draught", "高级再生药剂", "高級再生藥劑")),
    (10056, 3, "mpRegenPerTurn", "mpRegenPerTurn:40,3", "HERO", ("Clarity Draught", "清明药剂", "清明藥劑")),
    (10057, 3, "addHPPercentage", "addHPPercentage:30", "HERO", ("Vital Essence", "生命精华", "生命精華")),
    (10058, 5, "addHPPercentage", "addHPPercentage:60", "HERO", ("Greater Vital Essence", "高级生命精华", "高級生命精華")),
    (10059, 1, "poison", "poison:40,3", "ENEMY", ("Weak Poison Vial", "弱效毒药瓶", "弱效毒藥瓶")),
    (10060, 3, "poison", "poison:600,3", "ENEMY", ("Poison Vial", "毒药瓶", "毒藥瓶")),
    (10061, 5, "poison", "poison:8000,3", "ENEMY", ("Deadly Poison Vial", "剧毒药瓶", "劇毒藥瓶")),
    (10062, 1, "damage", "damage:200", "ENEMY", ("Fire Flask", "火焰瓶", "火焰瓶")),
    (10063, 3, "damage", "damage:3000", "ENEMY", ("Blast Flask", "爆裂瓶", "爆裂瓶")),
    (10064, 5, "damage", "damage:40000", "ENEMY", ("Dragonfire Flask", "龙焰瓶", "龍焰瓶")),
    (10065, 2, "damageAll", "damageAll:300", "NONE", ("Storm Bomb", "风暴炸弹", "風暴炸彈")),
    (10066, 4, "damageAll", "damageAll:6000", "NONE", ("Thunder Bomb", "雷霆炸弹", "雷霆炸彈")),
    (10067, 3, "poisonAll", "poisonAll:400,3", "NONE", ("Miasma Jar", "瘴气罐", "瘴氣罐")),
    (10068, 2, "addStr", "addStr:30,3", "HERO", ("Giant's Brew", "巨人酿", "巨人釀")),
    (10069, 3, "addDef", "addDef:30,3", "HERO", ("Stoneskin Tonic", "石肤药剂", "石膚藥劑")),
    (10070, 2, "blind", "blind:30,2", "ENEMY", ("Smoke Powder", "烟雾粉", "煙霧粉")),
    (10071, 4, "blind", "blind:50,3", "ENEMY", ("Blinding Dust", "致盲粉尘", "致盲粉塵")),
    (10072, 4, "killSelfPoisonAll", "killSelfPoisonAll:5000,3", "NONE", ("Martyr's Vial", "殉道者之瓶", "殉道者之瓶")),
    (10073, 3, "damageSelf", "damageSelf:500,3000", "NONE", ("Volatile Flask", "不稳定药瓶", "不穩定藥瓶")),
    (10074, 5, "damageSelf", "damageSelf:5000,40000", "NONE", ("Cataclysm Flask", "灾变药瓶", "災變藥瓶")),
    (10075, 4, "addStr", "addStr:300,3", "HERO", ("Titan's Brew", "泰坦酿", "泰坦釀")),
    (10076, 5, "addDef", "addDef:80,3", "HERO", ("Ironskin Tonic", "铁肤药剂", "鐵膚藥劑")),
    (10077, 5, "addHpAndMp", "addHP:30000|addMP:2000", "HERO", ("Elixir of Restoration", "完全恢复灵药", "完全恢復靈藥")),
]

# The permanent gains, 10078 to 10089: four stats, each small, medium and large (the
# summon pack draws them 5 : 3 : 1 in that order).
SIZES = [(2, 3, ("Lesser ", "初级", "初級")), (4, 4, ("", "", "")), (5, 5, ("Greater ", "高级", "高級"))]
PERMANENT = [
    ("addHPPermanent", (20, 60, 200), ("Vitality Potion", "体魄药剂", "體魄藥劑")),
    ("addSTRPermanent", (5, 15, 50), ("Might Potion", "力量药剂", "力量藥劑")),
    ("addMPPermanent", (10, 30, 100), ("Wisdom Potion", "智慧药剂", "智慧藥劑")),
    ("addMgDamagePermanent", (8, 25, 80), ("Arcana Potion", "奥术药剂", "奧術藥劑")),
]
EXPERIENCE = [  # 10090 to 10092
    (1, 2, 500, ("Minor Experience Potion", "初级经验药水", "初級經驗藥水")),
    (3, 3, 5000, ("Experience Potion", "经验药水", "經驗藥水")),
    (4, 4, 30000, ("Greater Experience Potion", "高级经验药水", "高級經驗藥水")),
]

POTION_COLUMNS = ["id", "image", "rarity", "level", "des", "special", "target", "canUseInGame", "buyPrice-gold"]


def potion_price(level, factor=1):
    return [300, 900, 2700, 8100, 24000][level - 1] * factor


def potion_rows():
    rows, names = [], []

    def add(pid, level, rarity, des, special, target, usable, price, name):
        rows.append({"id": pid, "image": f"potion{pid}", "rarity": rarity, "level": level, "des": f"POTION_DES_{des}",
                     "special": special, "target": target, "canUseInGame": 1 if usable else 0, "buyPrice-gold": price})
        names.append((f"POTION_NAME_{pid}", *name))

    for pid, level, des, special, target, name in BATTLE:
        add(pid, level, level, des, special, target, True, potion_price(level), name)
    pid = 10078
    for effect, values, noun in PERMANENT:
        for (level, rarity, prefix), value in zip(SIZES, values):
            name = (prefix[0] + noun[0], prefix[1] + noun[1], prefix[2] + noun[2])
            add(pid, level, rarity, effect, f"{effect}:{value}", "HERO", False, potion_price(level, 5), name)
            pid += 1
    for level, rarity, value, name in EXPERIENCE:
        add(pid, level, rarity, "addExp", f"addExp:{value}", "HERO", False, potion_price(level, 5), name)
        pid += 1
    assert pid == 10093 and len(rows) == len({r["id"] for r in rows})
    return rows, names


# ---- materials -------------------------------------------------------------------------
MATERIAL_COLUMNS = ["id", "name", "rarity", "level", "minLV", "maxLV", "weight", "buyPrice-gold", "materialType",
                    "exchangeType", "exchangeNum"]

# Forge materials in ten tiers of four, one per family; tiers 1 to 5 are 10001 to 10020,
# tiers 6 to 10 are 10048 to 10067 (family f, grade g: 10048 + 5 f + g - 1).
LOW_FAMILIES = [
    [("Copper Ore", "铜矿石", "銅礦石"), ("Tin Ore", "锡矿石", "錫礦石"), ("Iron Ore", "铁矿石", "鐵礦石"),
     ("Silver Ore", "银矿石", "銀礦石"), ("Gold Ore", "金矿石", "金礦石")],
    [("Rabbit Hide", "兔皮", "兔皮"), ("Wolf Pelt", "狼皮", "狼皮"), ("Bear Hide", "熊皮", "熊皮"),
     ("Wyvern Scale", "飞龙鳞片", "飛龍鱗片"), ("Drake Scale", "巨龙鳞片", "巨龍鱗片")],
    [("Mossleaf", "苔叶", "苔葉"), ("Sunpetal", "阳光花瓣", "陽光花瓣"), ("Moonbloom", "月光花", "月光花"),
     ("Frostroot", "霜根", "霜根"), ("Emberlily", "烬百合", "燼百合")],
    [("Quartz Shard", "石英碎片", "石英碎片"), ("Amber", "琥珀", "琥珀"), ("Jade", "翡翠", "翡翠"),
     ("Sapphire", "蓝宝石", "藍寶石"), ("Ruby", "红宝石", "紅寶石")],
]
HIGH_FAMILIES = [
    [("Steel Ingot", "钢锭", "鋼錠"), ("Mithril Ingot", "秘银锭", "秘銀錠"), ("Adamant Ingot", "精金锭", "精金錠"),
     ("Orichalcum Ingot", "山铜锭", "山銅錠"), ("Starsteel Ingot", "星钢锭", "星鋼錠")],
    [("Hawk Feather", "鹰羽", "鷹羽"), ("Griffin Feather", "狮鹫羽毛", "獅鷲羽毛"), ("Roc Feather", "大鹏羽毛", "大鵬羽毛"),
     ("Phoenix Plume", "凤凰翎", "鳳凰翎"), ("Thunderbird Plume", "雷鸟翎", "雷鳥翎")],
    [("Spirit Dust", "灵尘", "靈塵"), ("Soul Dust", "魂尘", "魂塵"), ("Aether Dust", "以太尘", "以太塵"),
     ("Void Dust", "虚空尘", "虛空塵"), ("Star Dust", "星尘", "星塵")],
    [("Troll Fang", "巨魔獠牙", "巨魔獠牙"), ("Giant Bone", "巨人骨", "巨人骨"), ("Wyrm Fang", "古龙獠牙", "古龍獠牙"),
     ("Dragon Bone", "龙骨", "龍骨"), ("Elder Dragon Horn", "远古龙角", "遠古龍角")],
]
FAMILY_WEIGHTS = [40, 30, 20, 10]  # listed weight / 10 times among a level's drops
# The exchange's tab word of each family: ores and ingots, hides and plumes, herbs and
# dusts, gems and bones.
FAMILY_KINDS = ["steel", "magicFragment", "wood", "stone"]


def exchange_cost(t):
    # (resource, cost at x1): tiers 1-4 pay wood, 5-7 stone, 8-10 copper; within a
    # resource the cost grows with the cube of the step, as the mines' prices do.
    if t <= 4:
        return 0, 10 * t ** 3
    if t <= 7:
        return 1, 50 * (t - 4) ** 3
    return 2, 500 * (t - 7) ** 3


def tier_band(t):
    # Each tier drops over 300 levels; neighbours overlap by 100 and tier 10 never ends.
    lo = 1 if t == 1 else 100 * (t - 1) - 49
    hi = TOP_LEVEL if t == 10 else 100 * t + 50
    return lo, hi


def forge_material_ids():
    out = []  # (id, tier, family)
    for t in range(1, 6):
        for f in range(4):
            out.append((10001 + 4 * (t - 1) + f, t, f))
    for f in range(4):
        for g in range(1, 6):
            out.append((10048 + 5 * f + g - 1, 5 + g, f))
    return out


ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI"]
STAR_BADGES = [  # 10021 to 10024: the badge of star s is 10020 + s
    ((1, 50), ("Bronze Star Badge", "铜星徽章", "銅星徽章")),
    ((51, 120), ("Silver Star Badge", "银星徽章", "銀星徽章")),
    ((121, 200), ("Gold Star Badge", "金星徽章", "金星徽章")),
    ((201, 300), ("Platinum Star Badge", "白金星徽章", "白金星徽章")),
]
# Awakening stones 10025 + k, each the badge of one boss level (they follow the star
# badges in the table, so on that level they win).
STONE_LEVELS = [20, 50, 70, 100, 130, 150, 180, 200, 230, 250, 300]
SUMMON_STONES = [
    (10068, ("Brave Keith", "勇者凯斯", "勇者凱斯")), (10069, ("Vampire Tagore", "吸血鬼泰格尔", "吸血鬼泰格爾")),
    (10070, ("Knight Guru", "圣骑士格鲁", "聖騎士格魯")), (10071, ("Aya the Ranger", "射手艾亚", "射手艾亞")),
    (10072, ("Mage Beca", "法师贝卡", "法師貝卡")), (10074, ("Fighter Nairo", "格斗家涅罗", "格鬥家涅羅")),
    (10079, ("Assassin Baisan", "刺客拜桑", "刺客拜桑")), (10104, ("Dancer Katerina", "舞者卡特琳娜", "舞者卡特琳娜")),
    (10105, ("Tamer Anchin", "驯兽师安琴", "馴獸師安琴")),
]
# id, (minLV, maxLV), rarity, name: quest items of the later careers.
QUEST_ITEMS = [
    (10075, (0, 0), 2, ("Fighter's Hand Wrap", "拳手缠带", "拳手纏帶")),
    (10076, (0, 0), 2, ("Sparring Pad", "陪练护垫", "陪練護墊")),
    (10077, (0, 0), 3, ("Champion's Belt Shard", "冠军腰带碎片", "冠軍腰帶碎片")),
    (10078, (0, 0), 4, ("Fist Master's Seal", "拳宗印记", "拳宗印記")),
    (10080, (40, 100), 2, ("Shadow Cloth", "暗影布", "暗影布")),
    (10081, (100, 300), 3, ("Silent Blade Fragment", "无声刃片", "無聲刃片")),
    (10082, (300, 500), 4, ("Night Mask", "夜之面具", "夜之面具")),
    (10099, (0, 0), 2, ("Sturdy Timber", "坚固木料", "堅固木料")),
    (10100, (0, 0), 2, ("Quarry Stone", "采石", "採石")),
    (10101, (0, 0), 3, ("Iron Bar", "铁条", "鐵條")),
    (10102, (0, 0), 4, ("Tent Canvas", "帐篷帆布", "帳篷帆布")),
    (10103, (0, 0), 5, ("Beast Bell", "驯兽铃", "馴獸鈴")),
]
DRESS_GRADES = [("Silver", "银", "銀", 3), ("Gold", "金", "金", 4), ("Diamond", "钻石", "鑽石", 5)]
DRESS_PARTS = [("Silk", "丝绸", "絲綢"), ("Button", "纽扣", "鈕扣"), ("Thread", "丝线", "絲線"), ("Needle", "针", "針")]


def material_rows():
    rows, names = [], []

    def add(mid, name, rarity, level, band, weight, price, kind, exchange=(-1, 0)):
        rows.append({"id": mid, "name": f"MATERIAL_NAME_{mid}", "rarity": rarity, "level": level, "minLV": band[0],
                     "maxLV": band[1], "weight": weight, "buyPrice-gold": price, "materialType": kind,
                     "exchangeType": exchange[0], "exchangeNum": exchange[1]})
        names.append((f"MATERIAL_NAME_{mid}", *name))

    for mid, t, f in forge_material_ids():
        name = (LOW_FAMILIES if t <= 5 else HIGH_FAMILIES)[f][(t - 1) % 5]
        add(mid, name, (t + 1) // 2, t, tier_band(t), FAMILY_WEIGHTS[f], 20 * 2 ** (t - 1), FAMILY_KINDS[f],
            exchange_cost(t))
    for s, (band, name) in enumerate(STAR_BADGES, start=1):
        add(10020 + s, name, s, s, band, 0, 500 * 2 ** (s - 1), "badge")
    for k, level in enumerate(STONE_LEVELS):
        name = (f"Awakening Stone {ROMAN[k]}", f"觉醒石 {ROMAN[k]}", f"覺醒石 {ROMAN[k]}")
        add(10025 + k, name, min(5, 1 + k // 2), k + 1, (level, level), 0, 1000 * (k + 1), "wakeStone")
    add(10073, ("Awakening Badge", "觉醒徽章", "覺醒徽章"), 5, 1, (301, TOP_LEVEL), 0, 2000, "wakeBadge")
    for mid, knight in SUMMON_STONES:
        name = (f"Summoning Stone: {knight[0]}", f"{knight[1]}召唤石", f"{knight[2]}召喚石")
        add(mid, name, 5, 1, (0, 0), 0, 0, "summon")
    for mid, band, rarity, name in QUEST_ITEMS:
        add(mid, name, rarity, 1, band, 0, 0, "quest")
    for p, part in enumerate(DRESS_PARTS):
        for g, grade in enumerate(DRESS_GRADES):
            name = (f"{grade[0]} {part[0]}", grade[1] + part[1], grade[2] + part[2])
            add(10083 + 3 * p + g, name, grade[3], 1, (0, 0), 0, 0, "quest")
    for g, grade in enumerate(DRESS_GRADES):
        add(10095 + g, (f"{grade[0]} Dress", grade[1] + "礼服", grade[2] + "禮服"), grade[3], 1, (0, 0), 0, 0, "dress")
    rows.sort(key=lambda r: r["id"])
    names.sort()
    assert len(rows) == len({r["id"] for r in rows})
    return rows, names


def write_csv(path, columns, rows):
    out = io.StringIO()
    w = csv.DictWriter(out, fieldnames=columns, lineterminator="\n")
    w.writeheader()
    w.writerows(rows)
    path.write_text(out.getvalue(), encoding="utf-8")


def terms():
    out = io.StringIO()
    w = csv.writer(out, lineterminator="\n")
    for key, texts in POTION_DES.items():
        w.writerow([f"POTION_DES_{key}", *texts])
    for rows in (potion_rows()[1], material_rows()[1]):
        w.writerows(rows)
    return out.getvalue()


def main():
    if "--terms" in sys.argv:
        sys.stdout.write(terms())
        return
    write_csv(DATA / "potion.csv", POTION_COLUMNS, potion_rows()[0])
    write_csv(DATA / "material.csv", MATERIAL_COLUMNS, material_rows()[0])


if __name__ == "__main__":
    main()
