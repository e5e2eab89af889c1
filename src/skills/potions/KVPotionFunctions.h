#pragma once
// The effects of battle potions. Each operation takes the skill component that plays the
// effect from this object, adding it the first time, and starts it through its potion
// entry: no mana, the potion's values, the user's turn ending with the skill's end.
// The object sits under the turn engine, so the skills find it above them.
#include "foundations/Number.h"
#include "platform/engine/component.h"

#include <optional>
#include <string>
#include <string_view>

class ZNBattleManager;
class ZNBattleUnit;

// A potion's effect text read: the operation's name and its two values, scaled.
struct KVPotionEffect {
    std::string name;
    Number param1, param2;
};

class KVPotionFunctions : public platform::Component {
  public:
    // Reads an effect text: name ":" value, name ":" value "," value, or two such parts
    // joined by "|". Values grow by mgDmgPerc percent, except the one value of
    // "addHPPercentage", the first of "addDef" and "blind", a first value of exactly 9999
    // and every second value of one part. None for any other shape or an unknown name.
    static std::optional<KVPotionEffect> parse(std::string_view special, int mgDmgPerc);

    // Puts the effects' object under the turn engine and binds its potion-effect hook.
    static KVPotionFunctions& attach(ZNBattleManager& bm);

    // Runs the effect by name; false when the name is none of the sixteen.
    bool run(const std::string& name, ZNBattleUnit* user, ZNBattleUnit* target, const Number& p1,
             const Number& p2);

    void addHp(ZNBattleUnit* user, ZNBattleUnit* target, const Number& p1);
    void addMp(ZNBattleUnit* user, ZNBattleUnit* target, const Number& p1);
    void hpRegenPerTurn(ZNBattleUnit* user, ZNBattleUnit* target, const Number& p1, const Number& p2);
    void mpRegenPerTurn(ZNBattleUnit* user, ZNBattleUnit* target, const Number& p1, const Number& p2);
    void addHpAndMp(ZNBattleUnit* user, ZNBattleUnit* target, const Number& p1, const Number& p2);
    void revive(ZNBattleUnit* user, ZNBattleUnit* target, const Number& p1, const Number& p2);
    void poison(ZNBattleUnit* user, ZNBattleUnit* target, const Number& p1, const Number& p2);
    void damage(ZNBattleUnit* user, ZNBattleUnit* target, const Number& p1);
    void damageAll(ZNBattleUnit* user, const Number& p1);
    void poisonAll(ZNBattleUnit* user, const Number& p1, const Number& p2);
    void addStr(ZNBattleUnit* user, ZNBattleUnit* target, const Number& p1, const Number& p2);
    void addDef(ZNBattleUnit* user, ZNBattleUnit* target, const Number& p1, const Number& p2);
    void blind(ZNBattleUnit* user, ZNBattleUnit* target, const Number& p1, const Number& p2);
    void killSelfPoisonAll(ZNBattleUnit* user, const Number& p1, const Number& p2);
    void DamageSelfAndRandomEnemy(ZNBattleUnit* user, const Number& p1, const Number& p2);
    void hpRegenPercentage(ZNBattleUnit* user, ZNBattleUnit* target, const Number& p1);

  private:
    template <class S> S& skill();
};
