#pragma once
// The turn engine of the battle scene. For now the state that units, skills and the
// run-long ability effects read and write: the unit lists, the acting unit, the rates
// of the abilities taken in this run and the tamer dungeon's core flag. The turns
// themselves come with the action bar.
#include "battle/AbilityItemData.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"
#include "platform/engine/transform.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ZNActionPanelController;
class ZNBattleUnit;

class ZNBattleManager : public platform::Component {
public:
    using UnitList = std::vector<platform::Ref<ZNBattleUnit>>;

    UnitList allUnits;  // the turn rotation: knights and enemies, dead ones included
    UnitList allHeroUnits, allEnermyUnits;
    UnitList remainingHeroUnits, remainingEnermyUnits;  // the living ones

    platform::Ref<ZNBattleUnit> currentActionUnit;
    std::string currentActionUnitTag;  // "HERO" or "ENEMY"
    platform::Ref<ZNActionPanelController> currentActionPanel;
    bool isWaitingPlayerAction = false;
    bool isCurrSKillOnlyUseForself = false;

    // Run-long abilities taken in this run and their values, in percent.
    std::vector<std::shared_ptr<AbilityItemData>> heroAbilities;
    int abilityHPRate = 0;
    int abilityDamageRate = 0;
    int abilityVampireRate = 0;
    int abilityMagicRate = 0;
    int abilityPhysicalRate = 0;
    int abilityCRIRate = 0;
    int abilityCRIDmgRate = 0;
    int abilityDODGERate = 0;
    int abilityGoldRate = 0;
    int abilityAttack = 0;    // unit turns left of the doubled basic attack
    int abilityItemRate = 0;  // damage potions left that deal double damage
    std::shared_ptr<AbilityItemData> abilityAttackData, abilityItemDate;

    bool isCoreExist = false;  // a core enemy lives: the other enemies take no damage
    platform::Vec2 skilCastCenterPos;  // where area effects play

    void Awake() override;

    // ---- what skills call ---------------------------------------------------------------
    static constexpr float WAIT_FOR_NEXT_UNIT_TIME = 0.1f;
    // The end of every action: 0.1 s later the bar moves again, but only while the level
    // is still the one the action began in (a new level restarts the bar itself).
    void startActionBar(int level);
    void ChangeHeromodelToIdle();
    // Marks the selectable units for the acting panel's current skill: its side's
    // living units, fallen knights too when asked.
    void showKnightSkillTarget(bool showDieTarget);
    void showKnightSkillTargetSelf();
    void showSkillDetail(int skillIndex, int mpConsume);
    void hideSkillDetail();
    // The skill camera effect (vignette and shake) of area skills: on, then off.
    void showSkillCameraEffect();
    void hideSkillCameraEffect();

    // Hooks the action bar, the detail panel and the battle controller bind; until then
    // each logs once and does nothing.
    std::function<void()> onActionBarStart;
    std::function<void(int skillIndex, int mpConsume)> onShowSkillDetail;
    std::function<void()> onHideSkillDetail;
    std::function<void(bool on)> onSkillCameraEffect;

private:
    platform::Sequence IEStartActionBar(int level);
    void logUnbound(const char* hook);
    std::vector<std::string> loggedHooks_;
};
