/*
 * Fills the knight card for the hero given by currentSelectHeroId and the experience and star
 * fields beside it, which have to be set first. initHeroInfoPanel has setHero load the base values
 * plus potion gains into the ZNHero component, price them and apply relics. It then writes the
 * texts and pictures, copies the hero's stats into the card's own fields, and takes the fight
 * power from that copy.
 */
#include "knights/roster/KVHeroInfo.h"

#include "battle/figures/CharacterModelController.h"
#include "battle/effects/YWEffectManager.h"
#include "battle/turns/ZNSkillRegistry.h"
#include "platform/engine/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNStatComponents.h"
#include "shell/badges/KVKnightGemController.h"
#include "shell/badges/KVKnightStar.h"

#include <algorithm>
#include <array>

namespace {
using Career = ZNConstants::CareerType;

// A surcharge on the gold price by star; one star, and values outside 2 to 5, add nothing.
int starSupplement(int star) {
    switch (star) {
    case 2: return 10000;
    case 3: return 40000;
    case 4: return 100000;
    case 5: return 1000000;
    default: return 0;
    }
}

void setText(const platform::Ref<platform::Text>& t, const std::string& s) {
    if (auto* p = t.get()) p->text = s;
}
}  // namespace

KVHeroInfo::Hooks& KVHeroInfo::hooks(platform::Engine& engine) { return engine.state<Hooks>(); }

void KVHeroInfo::Awake() {
    if (auto* h = gameObject().getComponentInChildren<ZNHero>(true)) hero_ = h;
}

ZNHero* KVHeroInfo::hero() const { return hero_.get(); }

int KVHeroInfo::careerIndexOf(int heroId) {
    int c = ZNDataManager::getHeroCareerById(heroId);
    // Values from 23 up are folded back onto lower career numbers: 23 to 27 lose 14, 28 and above
    // lose 17, so 23 gives 9 and 28 gives 11. Lower values pass unchanged.
    if (c >= 23) c -= c >= 28 ? 17 : 14;
    return c;
}

Number KVHeroInfo::getBuyPriceGold(const Number& hp, const Number& mp, const Number& str, const Number& mgDamage,
                                   int goldRate, int level, int starNum) {
    Number price;
    // Up to level 5 the stats do not count: level 5 with three stars costs 100 + 40000.
    if (level <= 5) {
        price = Number(20 * level);
    } else {
        const Number sum = hp + mp * 1.5f + str * 2.5f + mgDamage;
        // At level 10 with hp 100, mp 20, str 10, mgDamage 0 and goldRate 2, the sum is 100 + 30 +
        // 25 = 155, so the price is 310 + 500 = 810 before the star supplement. From level 25 the
        // factor per level is 100.
        price = sum * float(goldRate) + Number(level * (level >= 25 ? 100 : 50));
    }
    return price + Number(starSupplement(starNum));
}

std::vector<std::string> KVHeroInfo::skillsOf(int career, int starNum) {
    return ZNSkillRegistry::careerSkills(career, starNum);
}

// Counts from 0, with stars and star-ups together held at 6: 4 + 1 gives 4, 5 + 3 gives 5. A sum
// of 0 gives -1, which initHeroInfoPanel filters out.
int KVHeroInfo::frameIndex(int star, int starUps) { return std::min(star + starUps, 6) - 1; }

int KVHeroInfo::levelFromExp() const { return ZNDataManager::Instance().getLevelByExp(currentSelectHeroExp); }

void KVHeroInfo::setHero(int career, int wakeNum, const std::string& hpAdd, const std::string& mpAdd,
                         const std::string& strAdd, const std::string& mgAdd) {
    auto& dm = ZNDataManager::Instance();
    ZNHero& h = *hero_;
    const auto def = dm.GetHeroDataByID(currentSelectHeroId, 0);
    const Number hp = def.hp + Number(hpAdd);
    const Number str = def.str + Number(strAdd);
    const Number mg = def.mgDamage + Number(mgAdd);
    const Number mp = def.mp + Number(mpAdd);
    const int level = levelFromExp();
    h.initHeroData(Career(career), level, def.starNum, hp, str, def.def, def.speed, def.cri, def.criDmg, def.dodge,
                   def.dmgReduction, def.dmgReflection, def.goldRate, mg, def.mgRate, mp, def.hpRegenPerTurn,
                   currentSelectHeroId, def.name, wakeNum);
    // Priced after the potion gains and before addRelicEffect, so potions can raise the price but
    // relics do not.
    buyprice_gold = getBuyPriceGold(h.HP, h.MP, h.STR, h.MGDamage, h.GoldRate.ConvertNumberToInt(), level,
                                    def.starNum);
    h.addRelicEffect();
    skills = skillsOf(career, def.starNum);
}

void KVHeroInfo::initHeroInfoPanel(int wakeNum, const std::string& n_hpPotionAdd, const std::string& n_mpPotionAdd,
                                   const std::string& n_strPotionAdd, const std::string& n_mgDamagePotionAdd) {
    // The card may be filled before it woke, so the component is looked up here, and added when
    // none is found.
    if (!hero_) Awake();
    if (!hero_) hero_ = gameObject().addComponent<ZNHero>();
    skills.clear();
    const int career = careerIndexOf(currentSelectHeroId);
    setHero(career, wakeNum, n_hpPotionAdd, n_mpPotionAdd, n_strPotionAdd, n_mgDamagePotionAdd);
    if (auto* model = heroHeadImage.get())
        model->initCharacterModelById(currentSelectHeroId, ZNConstants::CharacterAnimType(career), 0.8f, true);
    const int level = levelFromExp();
    showTexts(level);
    // Stars and promotion gems get the uncapped sum, while frameIndex caps its own at 6.
    const int shownStar = currentSelectHeroLv + currentSelectHeroStarUpNum;
    auto& effects = YWEffectManager::Instance();
    const int frame = frameIndex(currentSelectHeroLv, currentSelectHeroStarUpNum);
    if (auto* f = frameImg.get(); f && frame >= 0 && size_t(frame) < effects.rarityBigFrameSps.size())
        f->sprite = effects.rarityBigFrameSps[size_t(frame)];
    if (auto* s = knightStars.get()) s->initStarByStarNum(shownStar);
    if (auto* g = knightPromoteNum.get()) g->initDiaNum(shownStar);
    buyprice_gem = 0;
    setText(goldText, buyprice_gold.ToString());
    setText(gemText, std::to_string(buyprice_gem));
    setText(heroCareerText, ZNDataManager::getCareerStr(career));
    if (auto* icon = heroCareerIconImg.get()) {
        if (career >= 0 && size_t(career) < effects.careerIconSps.size())
            icon->sprite = effects.careerIconSps[size_t(career)];
        ZNDataManager::addRareKnightTag(*icon, currentSelectHeroId, 1);
    }
    ZNHero& h = *hero_;
    // Copies the hero's values into the card's own fields. GetEquipDes and powerOfCopy below read
    // those fields, so the copy has to come before both.
    initData(h.LEVEL, h.HP, h.STR, h.DEF, h.SPEED, h.CRI, h.CRIDmg, h.DODGE, h.DmgReduction, h.DmgReflection,
             h.GoldRate, h.MGDamage, h.MGRate, h.MP, h.HPRegenPerTurn, h.ID, h.Name, 0);
    setText(heroStatus, ZNDataManager::GetEquipDes(CRI, CRIDmg, DODGE, DmgReduction, DmgReflection, MGRate,
                                                    HPRegenPerTurn));
    fightForceVal = powerOfCopy();
    setText(fightForce, fightForceVal.ToString());
    hooks(engine()).initSkillPanel(skills, h, currentSelectHeroId);
}

void KVHeroInfo::showTexts(int level) {
    ZNHero& h = *hero_;
    setText(heroHp, h.HP.ToString());
    setText(heroAtk, h.STR.ToString());
    setText(heroMp, h.MP.ToString());
    setText(heroMgDamage, h.MGDamage.ToString());
    if (auto* row = mgDamageTrans.get()) row->setActive(true);
    setText(heroName, h.Name);
    setText(heroLevel, "LV." + std::to_string(level));
}

Number KVHeroInfo::powerOfCopy() const {
    return ZNDataManager::getKnightPower(HP, STR, MGDamage, MP, levelFromExp());
}

void KVHeroInfo::closeBtnTapped() { gameObject().setActive(false); }
