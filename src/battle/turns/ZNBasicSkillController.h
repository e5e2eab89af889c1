#pragma once
// The base of every battle action: the basic attack, the career and boss skills and the
// effects potions start. A skill sits on its button under the acting unit's action panel;
// the turn engine starts it, it plays its timed sequence, and it ends the performer's
// turn through one of the two end sequences, which restart the action bar.
//
// Fields marked "template" come with the skill's row of the skill templates table; the
// code never writes them after the button is made.
#include "foundations/Number.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

#include <string>

namespace platform {
class Button;
class Image;
class Object;
} // namespace platform
class ZNActionPanelController;
class ZNBattleManager;
class ZNBattleUnit;
class ZNHeroController;

class ZNBasicSkillController : public platform::Component {
  public:
    bool isActived = false;
    // Set by every start; cleared only when the next level begins.
    bool isUsed = false;
    bool isPassive = false;           // template
    bool useOnceTimePerFight = false; // template
    platform::Ref<platform::Button> _btn;
    int ConsumeMpPerTime = 0;  // template; a knight's is computed at start-up
    int ConsumeMpPerLevel = 0; // template
    platform::Ref<ZNHeroController> _heroController;
    platform::Ref<ZNActionPanelController> _apController;
    std::string TargetTag; // template: "HERO" or "ENEMY"
    bool isProcessing = false;
    float moveTowardAndBackTime = 0.2f;
    float castLastTime = 0.5f;
    float effectLastTime = 1.0f; // template
    float skillLastTime = 0.4f;
    float bulletLastTime = 0.4f;
    float endWaitTime = 0.1f;
    float shortEndWaitTime = 0.0f;
    float hitTime = 0.2f;
    int currentActionLevel = 0;
    platform::Ref<ZNBattleUnit> _autoBattleTarget;
    int skillIndex = 0;                     // template; 99 for the basic attack
    platform::Ref<platform::Object> bullet; // template
    bool isCausedCriDmg = false;
    bool isSkillOnlyUseForSelf = false; // template
    bool isRareKnight = false;

    // The basic attack's number; every other skill's is career × 3 + slot.
    static constexpr int kBasicAttackIndex = 99;
    static constexpr int kDuelIndex = 19;

    void Start() override;

    // The five operations every skill may override, in this order.
    virtual void StartPassiveSkill() {}
    virtual void StartSkill(ZNBattleUnit* performer, ZNBattleUnit* target);
    virtual void EndSkill();
    virtual bool isSkillAvailable() const;
    virtual bool isSkillMeetConditionToAutoRelease() { return true; }

    void initIcon(bool replace);
    void refreshBtnState();
    void BtnTapped();
    void DeactiveBtn() { isActived = false; }
    void setUnused() { isUsed = false; }

    platform::Sequence IEWaitForEnd(platform::Ref<ZNBattleUnit> performer);
    platform::Sequence IEWaitForShortEnd(platform::Ref<ZNBattleUnit> performer);

    // True when a uniform float drawn from [0, 1] is below prob.
    bool ifMeetProbability(float prob) const;

    // The turn engine this skill answers to: its panel's, its unit's, else the nearest above.
    ZNBattleManager* battleManager() const;
    ZNBattleUnit* actingUnit() const;

  protected:
    // The derived start's steps 1 to 3: the base start, then refuse while busy, then
    // mark busy and used. False: the skill was already running, nothing may happen.
    bool beginStart(ZNBattleUnit* performer, ZNBattleUnit* target);
    void startWaitForEnd(ZNBattleUnit* performer);
    void startWaitForShortEnd(ZNBattleUnit* performer);
    // Plays an animation on the unit's current figure; nothing without one.
    static void playAnim(ZNBattleUnit* unit, std::string_view name, bool loop);

  private:
    platform::Image* image() const;
};
