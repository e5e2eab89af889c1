#!/usr/bin/env python3
"""Writes assets/Data/AbilityData.json: the numbers of the ability offer and the
abilities in fourteen tiers. See docs/data.md ("AbilityData") for the curve."""
import json
import pathlib

# kind: (glyph, doublable, base value, step per tier, weight, names, descriptions, short texts)
KINDS = {
    "PhysicalEffect": ("⚔", True, 10, 2, 100,
        ("Might of the Blade", "刃之力", "刃之力"),
        ("Knights' strength +{0}% for the rest of the run.", "本次征程中骑士力量+{0}%。", "本次征程中騎士力量+{0}%。"),
        ("Strength +{0}%", "力量+{0}%", "力量+{0}%")),
    "MagicEffect": ("✦", True, 10, 2, 100,
        ("Arcane Flow", "奥术之流", "奧術之流"),
        ("Knights' magic damage +{0}% for the rest of the run.", "本次征程中骑士魔法伤害+{0}%。", "本次征程中騎士魔法傷害+{0}%。"),
        ("Magic damage +{0}%", "魔法伤害+{0}%", "魔法傷害+{0}%")),
    "DamageEffect": ("✸", True, 6, 1, 90,
        ("Wrath of Heaven", "天怒", "天怒"),
        ("Knights' strength and magic damage +{0}% for the rest of the run.", "本次征程中骑士力量与魔法伤害+{0}%。", "本次征程中騎士力量與魔法傷害+{0}%。"),
        ("Strength and magic +{0}%", "力量与魔法+{0}%", "力量與魔法+{0}%")),
    "CRIEffect": ("◎", True, 20, 4, 90,
        ("Keen Eye", "锐眼", "銳眼"),
        ("Knights' critical chance rises by {0}% of its own value.", "骑士暴击率提高自身的{0}%。", "騎士暴擊率提高自身的{0}%。"),
        ("Critical chance +{0}%", "暴击率+{0}%", "暴擊率+{0}%")),
    "CRIDmgEffect": ("✖", True, 15, 3, 90,
        ("Deep Wounds", "重创", "重創"),
        ("Knights' critical damage +{0} points.", "骑士暴击伤害+{0}点。", "騎士暴擊傷害+{0}點。"),
        ("Critical damage +{0}", "暴击伤害+{0}", "暴擊傷害+{0}")),
    "DodgeEffect": ("≋", True, 20, 4, 90,
        ("Wind Step", "风行", "風行"),
        ("Knights' dodge chance rises by {0}% of its own value.", "骑士闪避率提高自身的{0}%。", "騎士閃避率提高自身的{0}%。"),
        ("Dodge +{0}%", "闪避+{0}%", "閃避+{0}%")),
    "CoinGetEffect": ("◉", True, 20, 5, 100,
        ("Golden Touch", "点金", "點金"),
        ("Gold from defeated enemies +{0}%.", "击败敌人获得的金币+{0}%。", "擊敗敵人獲得的金幣+{0}%。"),
        ("Gold +{0}%", "金币+{0}%", "金幣+{0}%")),
    "VampireEffect": ("♦", True, 5, 1, 80,
        ("Blood Pact", "血契", "血契"),
        ("Knights heal {0}% of the damage they deal to enemies.", "骑士对敌人造成伤害的{0}%转化为生命。", "騎士對敵人造成傷害的{0}%轉化為生命。"),
        ("Life steal {0}%", "吸血{0}%", "吸血{0}%")),
    "AddMaxHPEffect": ("✚", True, 10, 2, 100,
        ("Iron Body", "铁躯", "鐵軀"),
        ("Knights' maximum HP +{0}% for the rest of the run.", "本次征程中骑士生命上限+{0}%。", "本次征程中騎士生命上限+{0}%。"),
        ("Maximum HP +{0}%", "生命上限+{0}%", "生命上限+{0}%")),
    "AddHPEffect": ("♥", True, 30, 4, 100,
        ("Spring of Life", "生命之泉", "生命之泉"),
        ("Every living knight heals {0}% of its maximum HP at once.", "所有存活骑士立即恢复{0}%生命上限的生命。", "所有存活騎士立即恢復{0}%生命上限的生命。"),
        ("Heal {0}%", "治疗{0}%", "治療{0}%")),
    "AttackRateEffect": ("⚡", False, 10, 2, 70,
        ("Twin Strikes", "双重打击", "雙重打擊"),
        ("Basic attacks deal double damage for the next {0} turns.", "接下来{0}个回合普通攻击造成双倍伤害。", "接下來{0}個回合普通攻擊造成雙倍傷害。"),
        ("Double basic attacks: {0} turns", "双倍普攻：{0}回合", "雙倍普攻：{0}回合")),
    "ItemRateEffect": ("⚗", False, 2, 1, 70,
        ("Alchemist's Flask", "炼金药瓶", "煉金藥瓶"),
        ("The next {0} damage potions deal double damage.", "接下来{0}瓶伤害药水造成双倍伤害。", "接下來{0}瓶傷害藥水造成雙倍傷害。"),
        ("Double potion damage: {0}", "双倍药水伤害：{0}", "雙倍藥水傷害：{0}")),
    "GemGetEffect": ("◆", False, 5, 1, 40,
        ("Gift of Gems", "宝石馈赠", "寶石饋贈"),
        ("Receive {0} gems at once.", "立即获得{0}宝石。", "立即獲得{0}寶石。"),
        ("{0} gems", "{0}宝石", "{0}寶石")),
    "ReviveEffect": ("☀", False, 0, 0, 30,
        ("Rebirth", "重生", "重生"),
        ("Every fallen knight returns with full HP and MP.", "所有倒下的骑士以满生命与满法力复活。", "所有倒下的騎士以滿生命與滿法力復活。"),
        ("Revive the fallen", "复活倒下的骑士", "復活倒下的騎士")),
}

# The first five tiers bring every kind in; the later ones bring stronger forms.
TIERS = [
    ["PhysicalEffect", "MagicEffect", "AddHPEffect"],
    ["CRIEffect", "DodgeEffect", "CoinGetEffect"],
    ["DamageEffect", "AddMaxHPEffect", "GemGetEffect"],
    ["CRIDmgEffect", "VampireEffect", "AttackRateEffect"],
    ["ItemRateEffect", "ReviveEffect", "PhysicalEffect"],
    ["MagicEffect", "AddHPEffect", "CoinGetEffect"],
    ["CRIEffect", "DodgeEffect", "AddMaxHPEffect"],
    ["DamageEffect", "VampireEffect", "GemGetEffect"],
    ["CRIDmgEffect", "AttackRateEffect", "PhysicalEffect"],
    ["MagicEffect", "ItemRateEffect", "AddMaxHPEffect"],
    ["CRIEffect", "CoinGetEffect", "AddHPEffect"],
    ["DamageEffect", "DodgeEffect", "VampireEffect"],
    ["CRIDmgEffect", "GemGetEffect", "ReviveEffect"],
    ["DamageEffect", "AddMaxHPEffect", "AttackRateEffect"],
]
LANGS = ("English", "Chinese (Simplified)", "Chinese (Traditional)")


def entry(kind, tier):
    glyph, doublable, base, step, weight, names, descs, shorts = KINDS[kind]
    value = base + step * tier
    return {
        "Icon": "Sprites/AbilityIcon/" + kind,
        "Weight": max(10, weight - 4 * tier),
        "IconChar": glyph,
        "CanDouble": doublable,
        "AnalyticsId": f"{kind}_{tier}",
        "Name": dict(zip(LANGS, names)),
        "Description": dict(zip(LANGS, descs)),
        "ShortDescription": dict(zip(LANGS, shorts)),
        "Effect": {"Kind": kind, "EffectValues": [] if kind == "ReviveEffect" else [value]},
    }


def main():
    asset = {
        "DoubleOdds": 30, "Odds": 100, "IntervalLevel": 10, "MaxAbilityNum": 6, "StartLevel": 3,
        "WaitTime": 5, "LongWaitTime": 15, "DoubleGem": 50, "FreeDouble": 3,
        "abilityItems": [[entry(kind, t) for kind in tier] for t, tier in enumerate(TIERS)],
    }
    out = pathlib.Path(__file__).resolve().parent.parent / "assets/Data/AbilityData.json"
    out.write_text(json.dumps(asset, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
