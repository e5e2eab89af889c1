#pragma once
// The stat block of a fighter or a worn item, and the knight stat formulas: a knight's
// base values grow with its career, grade (level), star, awakenings and temple, and
// then with the player's bonus percentages. Every factor is single precision and must
// stay so: the results are compared exactly.
#include "foundations/Number.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"

#include <string>

class ZNBasicProperty : public platform::Component {
public:
    using CareerType = ZNConstants::CareerType;

    int LEVEL = 1;  // an item's or enemy's level; a knight's star
    Number HP;
    Number STR;
    int DEF = 0;
    int SPEED = 0;
    int CRI = 0;
    int CRIDmg = 0;
    int DODGE = 0;
    int DmgReduction = 0;
    int DmgReflection = 0;
    Number GoldRate;
    Number MGDamage;
    int MGRate = 0;
    Number MP;
    Number HPRegenPerTurn;
    int ID = 1000;
    std::string Name;
    int upLevelGap = 3;  // grades per step of the grade multiplier

    // Items and enemies: every value as given (`wakeNum` is not used).
    void initData(int level, const Number& hp, const Number& str, int def, int speed, int cri, int criDmg,
                  int dodge, int dmgReduction, int dmgReflection, const Number& goldRate, const Number& mgDamage,
                  int mgRate, const Number& mp, const Number& hpRegenPerTurn, int id, const std::string& name,
                  int wakeNum);
    void initDataEmpty();

    // A knight: `grade` its level, `level` its star, the stats its definition plus its
    // potion gains, `name` the untranslated term. A career outside the table changes
    // no stat.
    void initHeroData(CareerType type, int grade, int level, const Number& hp, const Number& str, int def,
                      int speed, int cri, int criDmg, int dodge, int dmgReduction, int dmgReflection,
                      const Number& goldRate, const Number& mgDamage, int mgRate, const Number& mp,
                      const Number& hpRegenPerTurn, int id, const std::string& name, int wakeNum);
    // The player's bonus percentages on HP, STR, MP and magic damage.
    void addRelicEffect();

    void AddGradeMultiplier(int grade);
    void AddWakeMultiplier(int wakeNum);
    void AddStarNumMultiplier(int starNum);
    void AddSkillTempleMultiplier(CareerType careerType);

    // The career routines: initHeroData without the career. initAssasinData serves
    // assassins and pugilists alike.
    void initSoldierData(int grade, int level, const Number& hp, const Number& str, int def, int speed, int cri,
                         int criDmg, int dodge, int dmgReduction, int dmgReflection, const Number& goldRate,
                         const Number& mgDamage, int mgRate, const Number& mp, const Number& hpRegenPerTurn, int id,
                         const std::string& name, int wakeNum);
    void initMageData(int grade, int level, const Number& hp, const Number& str, int def, int speed, int cri,
                      int criDmg, int dodge, int dmgReduction, int dmgReflection, const Number& goldRate,
                      const Number& mgDamage, int mgRate, const Number& mp, const Number& hpRegenPerTurn, int id,
                      const std::string& name, int wakeNum);
    void initPriestData(int grade, int level, const Number& hp, const Number& str, int def, int speed, int cri,
                        int criDmg, int dodge, int dmgReduction, int dmgReflection, const Number& goldRate,
                        const Number& mgDamage, int mgRate, const Number& mp, const Number& hpRegenPerTurn, int id,
                        const std::string& name, int wakeNum);
    void initArcherData(int grade, int level, const Number& hp, const Number& str, int def, int speed, int cri,
                        int criDmg, int dodge, int dmgReduction, int dmgReflection, const Number& goldRate,
                        const Number& mgDamage, int mgRate, const Number& mp, const Number& hpRegenPerTurn, int id,
                        const std::string& name, int wakeNum);
    void initPaladinData(int grade, int level, const Number& hp, const Number& str, int def, int speed, int cri,
                         int criDmg, int dodge, int dmgReduction, int dmgReflection, const Number& goldRate,
                         const Number& mgDamage, int mgRate, const Number& mp, const Number& hpRegenPerTurn, int id,
                         const std::string& name, int wakeNum);
    void initThiefData(int grade, int level, const Number& hp, const Number& str, int def, int speed, int cri,
                       int criDmg, int dodge, int dmgReduction, int dmgReflection, const Number& goldRate,
                       const Number& mgDamage, int mgRate, const Number& mp, const Number& hpRegenPerTurn, int id,
                       const std::string& name, int wakeNum);
    void initTrampData(int grade, int level, const Number& hp, const Number& str, int def, int speed, int cri,
                       int criDmg, int dodge, int dmgReduction, int dmgReflection, const Number& goldRate,
                       const Number& mgDamage, int mgRate, const Number& mp, const Number& hpRegenPerTurn, int id,
                       const std::string& name, int wakeNum);
    void initElfData(int grade, int level, const Number& hp, const Number& str, int def, int speed, int cri,
                     int criDmg, int dodge, int dmgReduction, int dmgReflection, const Number& goldRate,
                     const Number& mgDamage, int mgRate, const Number& mp, const Number& hpRegenPerTurn, int id,
                     const std::string& name, int wakeNum);
    void initAngelData(int grade, int level, const Number& hp, const Number& str, int def, int speed, int cri,
                       int criDmg, int dodge, int dmgReduction, int dmgReflection, const Number& goldRate,
                       const Number& mgDamage, int mgRate, const Number& mp, const Number& hpRegenPerTurn, int id,
                       const std::string& name, int wakeNum);
    void initAssasinData(int grade, int level, const Number& hp, const Number& str, int def, int speed, int cri,
                         int criDmg, int dodge, int dmgReduction, int dmgReflection, const Number& goldRate,
                         const Number& mgDamage, int mgRate, const Number& mp, const Number& hpRegenPerTurn, int id,
                         const std::string& name, int wakeNum);
    void initDancerData(int grade, int level, const Number& hp, const Number& str, int def, int speed, int cri,
                        int criDmg, int dodge, int dmgReduction, int dmgReflection, const Number& goldRate,
                        const Number& mgDamage, int mgRate, const Number& mp, const Number& hpRegenPerTurn, int id,
                        const std::string& name, int wakeNum);
    void initTamerData(int grade, int level, const Number& hp, const Number& str, int def, int speed, int cri,
                       int criDmg, int dodge, int dmgReduction, int dmgReflection, const Number& goldRate,
                       const Number& mgDamage, int mgRate, const Number& mp, const Number& hpRegenPerTurn, int id,
                       const std::string& name, int wakeNum);

    // R of the knight formulas: to the nearest integer, halves to the even one.
    static int roundHalfEven(float v);

private:
    struct Base;
    // `career` picks the growth factors and the temple.
    void initCareer(CareerType career, const Base& b);
};
