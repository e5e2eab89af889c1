#pragma once
// The turn engine of the battle scene: the unit lists, the acting unit, the rates of the
// abilities taken in this run, the tamer dungeon's core flag, the turns, the end of a
// level and of a run, and the free coin.
#include "data/AbilityItemData.h"
#include "foundations/Number.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"
#include "platform/engine/transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Object;
}
class ZNActionBarManager;
class ZNActionPanelController;
class ZNBasicSkillController;
class ZNBattleUnit;
class ZNGameController;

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

    // ---- the tamer dungeon's special levels and core enemies -----------------------------
    // [0] the HP levels, [1] the MP levels of this run, drawn when the scene starts.
    std::vector<std::vector<int>> specialEnemyLevelList{{}, {}};
    static const std::vector<int>& coreEnemyIdList();
    static constexpr int kSpecialLevels = 17, kFirstSpecialLevel = 21, kLastSpecialLevel = 99;
    // `count` levels a list; fewer, with a log line, once no level is left with room.
    std::vector<std::vector<int>> CreateTamerSpecialLevelList(int count = kSpecialLevels);
    // True when the list holds a level less than 3 away from lv.
    static bool CompareLevel(int lv, const std::vector<int>& list);
    // Whether the current level is in list `type` (0 HP, 1 MP).
    bool CheckSpecialEnemy(int type) const;
    static bool CheckEnemyCanBeCore(int id);
    // The marked enemies of a wave of five slots (0 for empty): the id that becomes the
    // core (0: none) and the id that becomes the special enemy with its kind.
    struct WaveMarks {
        int core = 0;
        int special = 0;
        ZNConstants::SpecialEnemyType type = ZNConstants::SpecialEnemyType::None;
    };
    WaveMarks pickWaveMarks(const std::vector<int>& ids, int level);
    platform::Vec2 skilCastCenterPos;  // where area effects play

    // ---- turns ---------------------------------------------------------------------------
    platform::Ref<ZNBasicSkillController> currentSkill;
    platform::Ref<ZNBattleUnit> targetUnit;
    std::string targetUnitTag;
    float countDownTime = 0;  // tap debounce, game seconds
    int mask = -1;            // the layers the tap ray may hit
    platform::Ref<ZNActionBarManager> actionBarManager;
    platform::Ref<ZNGameController> gameManager;
    platform::Ref<platform::Object> potionButton, cancelButton, potionPanel, skillDetailPanel;
    platform::Vec2 actionPanelPos{0, 0}, actionPanelHidePos{0, -3000};  // where the acting panel goes

    // ---- potions (the panel and the effects are the potion pane's) -----------------------
    std::string potionTarget = "HERO";
    std::string potionFuncionName;
    Number param1{1}, param2{1};
    platform::Ref<ZNBattleUnit> potionTargetUnit;
    // Runs a potion effect by name for the acting unit; false when the name is not one of
    // the table's. Bound by the potion pane; until then a potion only logs.
    std::function<bool(const std::string& name, ZNBattleUnit* user, ZNBattleUnit* target, Number p1, Number p2)>
        onPotionEffect;
    // Opens the potion panel; bound by the potion pane.
    std::function<void()> onOpenPotionPanel;
    // A message pop-out over the battle; bound by the scene.
    std::function<void(const std::string& text)> onMessage;

    void Awake() override;
    void Start() override;
    void Update() override;

    void BattleInit();
    // The unit on the object or on one of its parents.
    static ZNBattleUnit* unitOf(platform::Object* o);
    static bool autoBattle();  // the settings' auto battle
    void ListUnitActionOrder();
    void swapTwoUnit(size_t i, size_t j);
    void showNextActionUnit();
    void NextActionUnit();
    void chooseAutoBattleTarget();
    void chooseRandomHeroToAttack();
    void HandleAction();
    void hideOptionalTarget();
    void playJumpAnim(platform::Object* obj);
    void potionBtnTapped();
    void showPotionTarget(bool showDieTarget);
    void startUsePotion(const std::string& functionName);
    // One of the sixteen effect names a potion's text may carry.
    static bool isPotionEffect(std::string_view name);

    // ---- level end ------------------------------------------------------------------------
    bool checkBattleSuccess() const { return remainingEnermyUnits.empty(); }
    bool checkGameLose();
    // A won level: the chests of a tenth level, else the ability offer, else the next level.
    void BattleSuccess();
    // A lost level or a finished run: the result layers, once per run.
    void BattleFail();
    void GameSuccess();
    // The records of the won level, then the next level or the end of the run.
    void NextBattle();
    // The whole battle team back from its records against the enemies as they are.
    void reviveAllKnights();

    // ---- the free coin: every 120 s of game time, crossing in 30 s of real time --------
    static constexpr float kFreeCoinEvery = 120, kFreeCoinCrossing = 30;
    static constexpr int kMaxFreeCoins = 5;
    platform::Ref<platform::Object> freeCoin, coinImg, goldTarget;
    void showFreeCoin();
    void showFreeCoinAnim();
    void hideFreeCoin();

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
    void continueRun();
    platform::Sequence IEReviveAllKnights();
    platform::Sequence IEShowFreeCoinAnim();
    platform::Sequence IEStartActionBar(int level);
    platform::Sequence IENextActionUnit();
    // The tapped unit's object on the unit layers, or none.
    platform::Object* tappedObject();
    void handlePotionTap();
    void handleSkillTap();
    void markTargets(std::string_view tag, bool showDieTarget);
    void takeAnyTargetOfSkillSide();
    void logUnbound(const char* hook);
    std::vector<std::string> loggedHooks_;
};
