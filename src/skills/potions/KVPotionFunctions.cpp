/*
 * Turns a potion's effect text into a name with two numbers, and plays such an effect in battle.
 * parse needs no component: it cuts the text, scales the numbers and checks the name. attach
 * creates the component and hooks run into the turn engine, which then calls in with a name, the
 * units and two numbers. run picks the operation, and that starts its skill through skill(), whose
 * components stay on this object for later potions.
 */
#include "skills/potions/KVPotionFunctions.h"

#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/units/ZNHpController.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "skills/careers/KVAddDef.h"
#include "skills/careers/KVAddHpMp.h"
#include "skills/careers/KVAddStr.h"
#include "skills/careers/KVBlind.h"
#include "skills/careers/KVBoom.h"
#include "skills/careers/KVDamageSelfAndRandomEnemy.h"
#include "skills/careers/KVHeal.h"
#include "skills/careers/KVHpRegen.h"
#include "skills/careers/KVKillSelfPoisonAll.h"
#include "skills/careers/KVMpRegen.h"
#include "skills/careers/KVPoison.h"
#include "skills/careers/KVPoisonAll.h"
#include "skills/careers/KVRevive.h"
#include "skills/careers/KVStorm.h"

#include <algorithm>
#include <vector>

namespace {
constexpr int kUnscaledFirstValue = 9999;

// The pieces are views into s, so the caller's text must outlive them. There is at least one piece
// even for an empty text, which is why parse may read values[0] without a size check.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    size_t from = 0;
    for (size_t at; (at = s.find(sep, from)) != std::string_view::npos; from = at + 1) out.push_back(s.substr(from, at - from));
    out.push_back(s.substr(from));
    return out;
}

bool isWhole(std::string_view v) {
    // all_of is true for an empty range, hence the separate empty check. Signs and decimal points
    // fail as well, so "-5" and "1.5" are refused.
    return !v.empty() && std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// name ":" values: the name and its values, none unless every value is a whole number.
bool readPart(std::string_view part, std::string_view& name, std::vector<std::string_view>& values) {
    const size_t colon = part.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    name = part.substr(0, colon);
    values = split(part.substr(colon + 1), ',');
    // A missing value, as in "revive:" or "poison:5,", arrives as an empty piece and fails here.
    // By then name and values have been overwritten, so they mean nothing after a false result.
    return std::all_of(values.begin(), values.end(), isWhole);
}
}  // namespace

std::optional<KVPotionEffect> KVPotionFunctions::parse(std::string_view special, int mgDmgPerc) {
    const float x = float(mgDmgPerc) / 100.0f + 1.0f;
    const std::vector<std::string_view> parts = split(special, '|');
    KVPotionEffect e;
    std::string_view name;
    std::vector<std::string_view> values;
    if (parts.size() == 2) {
        std::string_view second;
        std::vector<std::string_view> secondValues;
        if (!readPart(parts[0], name, values) || !readPart(parts[1], second, secondValues)) return std::nullopt;
        // Only the first value of each part is kept, and the second part's name is not looked at.
        // With a 50 percent bonus "addHP:100|addMP:40" becomes addHpAndMp with 150 and 60.
        e.name = name == "addHP" ? "addHpAndMp" : std::string(name);
        e.param1 = Number(values[0]) * x;
        e.param2 = Number(secondValues[0]) * x;
    } else if (parts.size() == 1) {
        if (!readPart(parts[0], name, values)) return std::nullopt;
        e.name = std::string(name);
        e.param1 = Number(values[0]);
        if (values.size() == 1) {
            if (name != "addHPPercentage") e.param1 = e.param1 * x;
        } else {
            // These exceptions apply only when a second value follows. With a 50 percent bonus
            // "addStr:20,3" gives 30 and 3, "addDef:20,3" gives 20 and 3, and "addStr:9999,3"
            // keeps 9999. Values after the second are ignored.
            if (e.param1 != Number(kUnscaledFirstValue) && name != "addDef" && name != "blind")
                e.param1 = e.param1 * x;
            e.param2 = Number(values[1]);
        }
    } else {
        return std::nullopt;
    }
    // The check runs on the name after the renaming above, so a combined text is tested as
    // addHpAndMp.
    if (!ZNBattleManager::isPotionEffect(e.name)) return std::nullopt;
    return e;
}

// Each call creates another object and rebinds the hook to it, so one call per battle manager is
// enough.
KVPotionFunctions& KVPotionFunctions::attach(ZNBattleManager& bm) {
    platform::Object& o = bm.gameObject().engine().createObject("PotionFunctions", &bm.gameObject());
    auto& functions = o.addComponent<KVPotionFunctions>();
    platform::Ref<KVPotionFunctions> f(&functions);
    // The lambda keeps a Ref and tests it on each call; when it is empty the engine gets false and
    // nothing runs.
    bm.onPotionEffect = [f](const std::string& name, ZNBattleUnit* user, ZNBattleUnit* target, Number p1, Number p2) {
        return f && f->run(name, user, target, p1, p2);
    };
    return functions;
}

// Operations that name the same S share one component: addHp and hpRegenPercentage both use
// KVHeal, while addMp, addHpAndMp and revive on a living target use KVAddHpMp.
template <class S> S& KVPotionFunctions::skill() {
    if (S* s = gameObject().getComponent<S>()) return *s;
    return gameObject().addComponent<S>();
}

// True means only that the name matched, since the operations return nothing. The damageAll,
// poisonAll, killSelfPoisonAll and damageSelf branches drop the target.
bool KVPotionFunctions::run(const std::string& name, ZNBattleUnit* user, ZNBattleUnit* target, const Number& p1,
                            const Number& p2) {
    if (name == "addHP") addHp(user, target, p1);
    else if (name == "addMP") addMp(user, target, p1);
    else if (name == "hpRegenPerTurn") hpRegenPerTurn(user, target, p1, p2);
    else if (name == "mpRegenPerTurn") mpRegenPerTurn(user, target, p1, p2);
    else if (name == "addHpAndMp") addHpAndMp(user, target, p1, p2);
    else if (name == "revive") revive(user, target, p1, p2);
    else if (name == "poison") poison(user, target, p1, p2);
    else if (name == "damage") damage(user, target, p1);
    else if (name == "damageAll") damageAll(user, p1);
    else if (name == "poisonAll") poisonAll(user, p1, p2);
    else if (name == "addStr") addStr(user, target, p1, p2);
    else if (name == "addDef") addDef(user, target, p1, p2);
    else if (name == "blind") blind(user, target, p1, p2);
    else if (name == "killSelfPoisonAll") killSelfPoisonAll(user, p1, p2);
    else if (name == "damageSelf") DamageSelfAndRandomEnemy(user, p1, p2);
    else if (name == "addHPPercentage") hpRegenPercentage(user, target, p1);
    else return false;
    return true;
}

void KVPotionFunctions::addHp(ZNBattleUnit* user, ZNBattleUnit* target, const Number& p1) {
    skill<KVHeal>().PotionStartSkill(user, target, p1);
}
void KVPotionFunctions::addMp(ZNBattleUnit* user, ZNBattleUnit* target, const Number& p1) {
    skill<KVAddHpMp>().PotionStartSkill(user, target, Number::Zero, p1);
}
void KVPotionFunctions::hpRegenPerTurn(ZNBattleUnit* user, ZNBattleUnit* target, const Number& p1, const Number& p2) {
    skill<KVHpRegen>().PotionStartSkill(user, target, p1, p2.ConvertNumberToInt());
}
void KVPotionFunctions::mpRegenPerTurn(ZNBattleUnit* user, ZNBattleUnit* target, const Number& p1, const Number& p2) {
    skill<KVMpRegen>().PotionStartSkill(user, target, p1.ConvertNumberToInt(), p2.ConvertNumberToInt());
}
void KVPotionFunctions::addHpAndMp(ZNBattleUnit* user, ZNBattleUnit* target, const Number& p1, const Number& p2) {
    skill<KVAddHpMp>().PotionStartSkill(user, target, p1, p2);
}
void KVPotionFunctions::revive(ZNBattleUnit* user, ZNBattleUnit* target, const Number& p1, const Number& p2) {
    // A target that is still alive gets the two values as HP and MP instead. A null target goes on
    // to KVRevive.
    if (target && !target->isDead) {
        addHpAndMp(user, target, p1, p2);
        return;
    }
    skill<KVRevive>().PotionStartSkill(user, target, p1, p2);
}
void KVPotionFunctions::poison(ZNBattleUnit* user, ZNBattleUnit* target, const Number& p1, const Number& p2) {
    skill<KVPoison>().PotionStartSkill(user, target, Number(1), p1, p2.ConvertNumberToInt());
}
void KVPotionFunctions::damage(ZNBattleUnit* user, ZNBattleUnit* target, const Number& p1) {
    skill<KVBoom>().PotionStartSkill(user, target, p1);
}
void KVPotionFunctions::damageAll(ZNBattleUnit* user, const Number& p1) {
    skill<KVStorm>().PotionStartSkill(user, nullptr, p1);
}
void KVPotionFunctions::poisonAll(ZNBattleUnit* user, const Number& p1, const Number& p2) {
    skill<KVPoisonAll>().PotionStartSkill(user, p1, p2.ConvertNumberToInt());
}
void KVPotionFunctions::addStr(ZNBattleUnit* user, ZNBattleUnit* target, const Number& p1, const Number& p2) {
    skill<KVAddStr>().PotionStartSkill(user, target, p1, p2.ConvertNumberToInt());
}
// The raise is added to the DEF the target has at the moment of use.
void KVPotionFunctions::addDef(ZNBattleUnit* user, ZNBattleUnit* target, const Number& p1, const Number& p2) {
    // KVAddDef is handed the resulting total, not the raise: 40 DEF and a value of 15 give 55.
    // Without a target the base is 0.
    const int now = target ? target->getUnitDEF() : 0;
    skill<KVAddDef>().PotionStartSkill(user, target, now + p1.ConvertNumberToInt(), p2.ConvertNumberToInt());
}
void KVPotionFunctions::blind(ZNBattleUnit* user, ZNBattleUnit* target, const Number& p1, const Number& p2) {
    skill<KVBlind>().PotionStartSkill(user, target, p1.ConvertNumberToInt(), p2.ConvertNumberToInt());
}
void KVPotionFunctions::killSelfPoisonAll(ZNBattleUnit* user, const Number& p1, const Number& p2) {
    skill<KVKillSelfPoisonAll>().PotionStartSkill(user, p1, p2.ConvertNumberToInt());
}
void KVPotionFunctions::DamageSelfAndRandomEnemy(ZNBattleUnit* user, const Number& p1, const Number& p2) {
    skill<KVDamageSelfAndRandomEnemy>().PotionStartSkill(user, p1, p2);
}
void KVPotionFunctions::hpRegenPercentage(ZNBattleUnit* user, ZNBattleUnit* target, const Number& p1) {
    // The amount comes from the target's own max HP, so no heal starts without a target or its HP
    // controller. With 2000 max HP and a value of 30 it is 2000 * 30 * 0.01 = 600.
    if (!target || !target->_hpController) return;
    skill<KVHeal>().PotionStartSkill(user, target, target->_hpController->MaxHp * float(p1.ConvertNumberToInt()) * 0.01f);
}
