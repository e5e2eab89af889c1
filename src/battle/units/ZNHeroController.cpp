/*
 * Computes a knight's fighting stats in the inherited block by assignment, then addition, then
 * scaling. The hero copy overwrites the old totals, so with a hero set a repeated call does not
 * count the pieces twice. The percentages come last and therefore also raise what the pieces gave.
 */
#include "battle/units/ZNHeroController.h"

#include "rules/ZNDataManager.h"

// LEVEL, ID and Name are left out, so a worn piece cannot change them.
void ZNHeroController::addComponentStats(const ZNBasicProperty& p) {
    HP = HP + p.HP;
    STR = STR + p.STR;
    DEF += p.DEF;
    SPEED += p.SPEED;
    CRI += p.CRI;
    CRIDmg += p.CRIDmg;
    DODGE += p.DODGE;
    DmgReduction += p.DmgReduction;
    DmgReflection += p.DmgReflection;
    GoldRate = GoldRate + p.GoldRate;
    MGDamage = MGDamage + p.MGDamage;
    MGRate += p.MGRate;
    MP = MP + p.MP;
    HPRegenPerTurn = HPRegenPerTurn + p.HPRegenPerTurn;
}

void ZNHeroController::InitHeroBasicProperties() {
    if (const ZNHero* h = _hero.get()) {
        LEVEL = h->LEVEL;
        HP = h->HP;
        STR = h->STR;
        DEF = h->DEF;
        SPEED = h->SPEED;
        CRI = h->CRI;
        CRIDmg = h->CRIDmg;
        DODGE = h->DODGE;
        DmgReduction = h->DmgReduction;
        DmgReflection = h->DmgReflection;
        GoldRate = h->GoldRate;
        MGDamage = h->MGDamage;
        MGRate = h->MGRate;
        MP = h->MP;
        HPRegenPerTurn = h->HPRegenPerTurn;
        ID = h->ID;
        Name = h->Name;
    }
    // An empty slot gives a null entry, which the loop skips.
    const ZNBasicProperty* pieces[] = {_armor.get(), _slaveHand.get(), _masterHand.get(), _stone1.get(),
                                       canEquipTwoStones ? _stone2.get() : nullptr, _relic.get()};
    for (const ZNBasicProperty* p : pieces)
        if (p) addComponentStats(*p);

    ZNDataManager& dm = ZNDataManager::Instance();
    // With 100 HP from the hero, 20 from armor and 10 percent, HP becomes 120 * 1.1 = 132.
    HP = HP * (1.0f + float(dm.getHpPerc()) / 100.0f);
    STR = STR * (1.0f + float(dm.getStrPerc()) / 100.0f);
    MP = MP * (1.0f + float(dm.getMpPerc()) / 100.0f);
    MGDamage = MGDamage * (1.0f + float(dm.getMgDmgPerc()) / 100.0f);
}
