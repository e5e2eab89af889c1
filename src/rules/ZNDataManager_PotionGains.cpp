// Permanent potions raise one base stat of one knight for good. The gains are kept on
// the knight as big-number texts and join its base stats wherever its stats or fight
// force are computed (the defence gain only in battle). Nothing is recomputed or
// announced here: screens compute what they show when they next show it.
#include "rules/ZNDataManager.h"

namespace {

using Getter = const std::string& (GDEHeroData::*)() const;
using Setter = void (GDEHeroData::*)(const std::string&);

void addGain(const ZNDataManager& dm, int heroHashcode, const Number& val, Getter get, Setter set) {
    const auto hero = dm.GetHeroOwnedByHashcode(heroHashcode);
    if (!hero) return;
    ((*hero).*set)((Number(((*hero).*get)()) + val).ConvertNumberToString());
}

}  // namespace

void ZNDataManager::addHeroPermanentHp(int heroHashcode, const Number& val) {
    addGain(*this, heroHashcode, val, &GDEHeroData::n_hpPotionAdd, &GDEHeroData::set_n_hpPotionAdd);
}

void ZNDataManager::addHeroPermanentStr(int heroHashcode, const Number& val) {
    addGain(*this, heroHashcode, val, &GDEHeroData::n_strPotionAdd, &GDEHeroData::set_n_strPotionAdd);
}

void ZNDataManager::addHeroPermanentDef(int heroHashcode, const Number& val) {
    addGain(*this, heroHashcode, val, &GDEHeroData::n_defPotionAdd, &GDEHeroData::set_n_defPotionAdd);
}

void ZNDataManager::addHeroPermanentMp(int heroHashcode, const Number& val) {
    addGain(*this, heroHashcode, val, &GDEHeroData::n_mpPotionAdd, &GDEHeroData::set_n_mpPotionAdd);
}

void ZNDataManager::addHeroPermanentMgDamage(int heroHashcode, const Number& val) {
    addGain(*this, heroHashcode, val, &GDEHeroData::n_mgDamagePotionAdd, &GDEHeroData::set_n_mgDamagePotionAdd);
}
