// Fight force ranks knights: cards, the roster, the automatic line-up and the knights a
// rebirth keeps. It is computed afresh at every call, never read back from the record,
// so a potion, a level or a worn item shows at once.
#include "rules/ZNDataManager.h"

#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "rules/ZNBasicProperty.h"
#include "rules/ZNExchangeSort.h"
#include "rules/ZNOwnedLists.h"

namespace {

// Larger forces are still returned, but the counter is an int and stops here.
constexpr int kFightForceReportLimit = 1000000000;

// A table value raised by its bonus percentage: value x (bonus + 100) / 100.
Number raised(std::string_view cell, int bonus) { return Number(cell) * float(bonus + 100) / 100.0f; }

std::shared_ptr<GDEHeroData> atPower(ZNDataManager& dm, int order) {
    const auto ranked = dm.GetHeroOwnedByFightForce();
    if (order < 1 || size_t(order) > ranked.size()) return nullptr;
    return ranked[size_t(order) - 1];
}

}  // namespace

Number ZNDataManager::getKnightPower(const Number& HP, const Number& STR, const Number& MGDamage, const Number& MP,
                                     int Lv) {
    return (HP + STR * 2.0f + MGDamage / 2.0f + MP) / 10.0f * float(Lv);
}

Number ZNDataManager::getHeroWithEquipFightForce(int heroHashcode) {
    if (!_hero) _hero = &gameObject().addComponent<ZNBasicProperty>();
    const auto knight = GetHeroOwnedByHashcode(heroHashcode);
    if (!knight) {
        platform::logWarning("fight force: no knight has the hash code ", heroHashcode, "; counted as 0");
        return Number::Zero;
    }
    const int id = knight->id();
    const auto career = CareerType(normalizeCareerCode(getHeroCareerById(id)));
    const HXHeroData d = GetHeroDataByID(id, knight->starNumUpgradeTimes());
    const int level = getLevelByExp(Number(knight->n_exp()));

    // The defence gain does not count here.
    ZNBasicProperty& h = *_hero;
    h.initHeroData(career, level, d.starNum, d.hp + Number(knight->n_hpPotionAdd()),
                   d.str + Number(knight->n_strPotionAdd()), d.def, d.speed, d.cri, d.criDmg, d.dodge, d.dmgReduction,
                   d.dmgReflection, d.goldRate, d.mgDamage + Number(knight->n_mgDamagePotionAdd()), d.mgRate,
                   d.mp + Number(knight->n_mpPotionAdd()), d.hpRegenPerTurn, d.heroid, d.name, knight->wakeNum());
    h.addRelicEffect();

    // Only the tables' base values count: not the item's level, up-level or stored force.
    const int hpBonus = getHpPerc(), strBonus = getStrPerc(), mpBonus = getMpPerc(), mgBonus = getMgDmgPerc();
    Number itemHp, itemStr, itemMp, itemMg;
    const std::pair<const std::shared_ptr<GDEEquipmentData>*, std::string_view> worn[] = {
        {&knight->equipedArmor(), "armor"},      {&knight->equipedMasterHand(), "handheld"},
        {&knight->equipedSlaveHand(), "handheld"}, {&knight->equipedStone1(), "stone"},
        {&knight->equipedStone2(), "stone"},
    };
    for (const auto& [slot, table] : worn) {
        if (!*slot || (*slot)->equipId() == 0) continue;
        const std::string itemId = std::to_string((*slot)->equipId());
        for (const auto& row : ReadFromCSV(table)) {
            if (row["id"] != itemId) continue;  // every matching row counts
            itemHp = itemHp + raised(row["hp"], hpBonus);
            itemStr = itemStr + raised(row["str"], strBonus);
            itemMp = itemMp + raised(row["mp"], mpBonus);
            itemMg = itemMg + raised(row["mgDamage"], mgBonus);
        }
    }

    const Number force = getKnightPower(h.HP, h.STR, h.MGDamage, h.MP, level) +
                         (itemHp + itemStr * 2.0f + itemMg / 2.0f + itemMp) / 10.0f;
    if (force <= kFightForceReportLimit) addAchievementDataByType("ownKnightFightForce", force.ConvertNumberToInt());
    return force;
}

Number ZNDataManager::getFightForceByHashcode(int hashCode) { return getHeroWithEquipFightForce(hashCode); }

Number ZNDataManager::GetHeroTeamFightForce() {
    Number sum;
    if (const auto& team = playerData->heroesTeam)
        for (int hash : *team)
            if (hash != 0) sum = sum + getHeroWithEquipFightForce(hash);
    return sum;
}

std::vector<std::shared_ptr<GDEHeroData>> ZNDataManager::GetHeroOwnedByFightForce() {
    std::vector<std::shared_ptr<GDEHeroData>> ranked;
    std::vector<Number> forces;
    for (const auto& h : owned::heroes(*playerData)) {
        if (!h) continue;
        ranked.push_back(h);
        forces.push_back(getHeroWithEquipFightForce(h->hashCode()));
    }
    exchangeSortDescending(ranked, forces);
    return ranked;
}

int ZNDataManager::getHeroOwnedByPower(int order) {
    const auto h = atPower(*this, order);
    return h ? h->id() : 0;
}

int ZNDataManager::getHeroStarNumUpgradeTimesByPower(int order) {
    const auto h = atPower(*this, order);
    return h ? h->starNumUpgradeTimes() : 0;
}

std::string ZNDataManager::getHeroPotionAddStrByPower(int order) {
    const auto h = atPower(*this, order);
    if (!h) return "0|0|0|0|0";
    // Through Number, so a gain a record never held reads "0" rather than nothing.
    std::string text;
    for (const std::string* gain : {&h->n_hpPotionAdd(), &h->n_strPotionAdd(), &h->n_defPotionAdd(),
                                    &h->n_mpPotionAdd(), &h->n_mgDamagePotionAdd()}) {
        if (!text.empty()) text += '|';
        text += Number(*gain).ConvertNumberToString();
    }
    return text;
}
