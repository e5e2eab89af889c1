#pragma once
// One fighter of a level, a knight or an enemy. It links its stat controller, its HP,
// MP and gold controllers, its action panel and its figure; holds its turn-counted
// status effects; and offers the stat getters and setters every skill, event and
// ability goes through. For knights several getters add the run-long ability rates of
// the battle manager at every call; the setters write the raw field, so a rate applies
// on top of whatever a skill set.
//
// Every scene part is optional: showing or hiding an absent one does nothing.
#include "foundations/Number.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/ui/color.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Image;
class Text;
}  // namespace platform
class CharacterModelController;
class KVKnightGemController;
class ZNActionPanelController;
class ZNBasicProperty;
class ZNBattleManager;
class ZNEnemyController;
class ZNGoldController;
class ZNHeroController;
class ZNHpController;
class ZNMpController;

class ZNBattleUnit : public platform::Component {
public:
    using ObjectRef = platform::Ref<platform::Object>;
    using TextRef = platform::Ref<platform::Text>;

    // ---- links ------------------------------------------------------------------------
    ZNConstants::CharacterType _battleUnitType = ZNConstants::CharacterType::Hero;  // template
    platform::Ref<ZNActionPanelController> _apController;
    platform::Ref<ZNHeroController> _heroController;
    platform::Ref<ZNEnemyController> _enemyController;
    platform::Ref<ZNHpController> _hpController;
    platform::Ref<ZNMpController> _mpController;
    platform::Ref<ZNGoldController> _goldController;
    platform::Ref<ZNBattleManager> _battleManager;

    // ---- identity and flags -----------------------------------------------------------
    bool isOptionTarget = false;
    bool isBoss = false;
    bool isDead = false;
    bool isFacingRight = true;
    int unitId = 0;
    int unitHashcode = 0;
    int posIndex = 0;
    int battleTimes = 0;
    platform::Ref<ZNBattleUnit> lastBattleUnit;  // nothing writes it
    bool immuneNegtiveEffect = false;
    bool showEnemyBlood = false;
    bool openAllBonus = false;
    bool alwaysGoodEvent = false;
    bool isInvisibleToEnemy = false;

    // ---- scene parts (template) -------------------------------------------------------
    ObjectRef unit_model;
    platform::Ref<CharacterModelController> unit_character_model;
    TextRef actionUnitStatusText;
    ObjectRef unit_shield, unit_bloodShield, unit_sleep, unit_burn, unit_poison, unit_blind, unit_rage, unit_hide,
        unit_addHp, unit_addMp, unit_assassinMake, unit_focusMake, unit_die, unit_taunt, unit_core;
    ObjectRef actionSign, optionSign, EffectPlayPos;
    TextRef nameText;
    std::vector<platform::Color> nameColors;
    ObjectRef shadowImg, statusPanel, lightBg;
    std::vector<ObjectRef> starImgs;
    platform::Ref<KVKnightGemController> knightPromoteNum;
    TextRef physReduceText, magicReduceText, ReduceText;
    ObjectRef physShiled100, physShiled80, physShiled50, magicShiled100, magicShiled80, magicShiled50;
    ObjectRef physIcon, magicIcon, mshieldIcon, skillIcon;

    // ---- status states ----------------------------------------------------------------
    bool TamerDungeon_addHpstate = false;
    int TamerDungeon_addHpstateLastTimes = 0;
    bool TamerDungeon_addMpstate = false;
    int TamerDungeon_addMpstateLastTimes = 0;
    bool TamerDungeon_Corestate = false;
    bool isBloodShieldState = false;  // declared only: the blood shield lives while its counter does
    int BloodShieldStateLastTimes = 0;
    ZNConstants::HealthType _currentHealthState = ZNConstants::HealthType::Normal;
    int healthStateLastTimes = 0;
    ZNConstants::BlindType _currentBlindState = ZNConstants::BlindType::None;
    int blindStateLastTimes = 0;
    ZNConstants::RageType _currentRageState = ZNConstants::RageType::None;
    int rageStateLastTimes = 0;
    ZNConstants::TauntType _currentTauntState = ZNConstants::TauntType::None;
    int tauntStateLastTimes = 0;
    ZNConstants::DefenseType _currentDefenseState = ZNConstants::DefenseType::None;
    int defenseStateLastTimes = 0;
    ZNConstants::SleepType _currentSleepState = ZNConstants::SleepType::None;
    int sleepStateLastTimes = 0;
    ZNConstants::HideType _currentHideState = ZNConstants::HideType::None;
    int hideStateLastTimes = 0;
    ZNConstants::HpAddType _currentHpAddState = ZNConstants::HpAddType::None;
    int hpAddStateLastTimes = 0;
    ZNConstants::MpAddType _currentMpAddState = ZNConstants::MpAddType::None;
    int mpAddStateLastTimes = 0;
    ZNConstants::DodgeType _currentDodgeAddState = ZNConstants::DodgeType::None;
    int dodgeAddStateLastTimes = 0;
    int breakSpeDefStateLastTimes = 0;  // declared only

    // ---- motion timings ---------------------------------------------------------------
    float moveDistance = 0.5f;
    float moveTime = 0.2f;
    float bulletTime = 0.2f;
    float bulletOffsetX = 0.2f;
    float bulletOffsetY = 0.3f;
    float GOLD_ANIM_TIME = 1.0f;
    float DAMAGE_ANIM_TIME = 0.7f;

    // ---- skills and the values states restore -----------------------------------------
    std::vector<std::string> skills;
    std::vector<ZNConstants::PassiveSkill> PassiveSkills;
    int originalDEF = 0, originalDodge = 0, originalDmgRef = 0;
    Number originalSTR, originalMgDamage, originalHpRegen;
    Number poisonDamagePerTurn;
    int blindDegree = 0;
    platform::Vec2 modelOriginLocalPos;

    // ---- enemy resistances ------------------------------------------------------------
    int physReduce = 0, magicReduce = 0;
    bool hasMagicShield = false;
    int resistCount = 0;

    void Awake() override;

    // ---- knight set-up ----------------------------------------------------------------
    void initHeroController(int heroHashcode);
    void initHero(int heroHashcode);
    void initArmor(int heroHashcode);
    void initMasterHand(int heroHashcode);
    void initSlaveHand(int heroHashcode);
    void initStone(int heroHashcode, bool isSecondStone);
    void addSkillByCareerType(ZNConstants::CareerType careerType, int level);
    void showName();
    void hideName();
    void showKnightStars();
    // The entry of `nameColors` for a star count: min(6, stars) − 1, the first below one star.
    static int nameColorIndex(int level);

    // ---- enemy set-up -----------------------------------------------------------------
    // An enemy of a wave by its "enemy" row, scaled to the level played, facing left.
    void initEnemyController(int heroId);
    void initEnemy(int heroId);
    // The panel of an enemy: a boss template's default action first, then the rest.
    void initEnemyPanel(ZNActionPanelController& ap, int heroId);
    static Number getHpMultiplier(int demiension);
    static Number getStrMultiplier(int demiension);

    // ---- stats ------------------------------------------------------------------------
    int getUnitID() const;
    std::string getUnitName() const;
    // The name as the player reads it: an enemy's name is a term of the texts, a knight's
    // is the player's own.
    std::string shownName() const;
    int getUnitLEVEL() const;
    Number getUnitHP() const;
    Number getUnitMP() const;
    Number getUnitSTR() const;
    Number getUnitMGDamage() const;
    int getUnitMGRate() const;
    int getUnitDEF() const;
    int getUnitSpeed() const;
    int getUnitCRI() const;
    int getUnitCRIDmg() const;
    int getUnitDODGE() const;
    int getUnitDmgReduction() const;
    int getUnitDmgReflection() const;
    Number getUnitGoldRate() const;
    Number getUnitHPRegenPerTurn() const;
    Number getUnitMPRegenPerTurn() const;
    bool getUnitIsFacingRight() const { return isFacingRight; }
    Number getPoisonDamage() const { return poisonDamagePerTurn; }

    void setUnitSTR(const Number& str);
    void setUnitMGDamage(const Number& mgDamage);
    void setUnitHpRegen(const Number& hpRegen);
    void setUnitDEF(int def);
    void setUnitDmgReflection(int dmgRef);
    void setUnitMpRegen(const Number& mpRegen);
    void setPoisonDamage(const Number& dmg) { poisonDamagePerTurn = dmg; }

    void setOptionSignState();
    void refreshIcons();
    bool isHero() const { return _battleUnitType == ZNConstants::CharacterType::Hero; }
    // The gold an enemy's death pays: its gold rate times the run's rate, the player's
    // gold bonus and the double-coin ratio. Nothing for a knight or in the tamer dungeon.
    Number getKillGold() const;

    // ---- motion during a skill -----------------------------------------------------------
    // Fade out, reappear beside the target on this unit's side, fade in: moveTime in all.
    void playMoveTowardAnimation(platform::Vec2 targetPos);
    void playMoveBackAnimation();
    // Flies the projectile from start to target in 2 × bulletTime, turned toward it.
    void playBulletCastAnimation(platform::Object& bulletObject, platform::Vec2 startPos, platform::Vec2 targetPos);
    static float getRotationBetweenAAndB(platform::Vec2 a, platform::Vec2 b);

    // ---- death and revival --------------------------------------------------------------
    // The death sequence: leaves the remaining lists at once; then the fall, an enemy's
    // gold and drops, its counts, and the level's end or the team's loss.
    void playDieAnimation();
    void showDead();
    // Brings a fallen knight back with the HP and MP given (Zero adds none).
    void revive(const Number& hpRecoverVal, const Number& mpRecoverVal);
    void showStatusAndShadow();
    void hideStatusAndShadow();

    // ---- status effects ---------------------------------------------------------------
    void showSleepState();
    void showUnhealthState();
    void showShield();
    void showBreakDefenceState();
    void showBlindState();
    void showRageState();
    void showHpAddState();
    void showMpAddState();
    void showHideState();
    void showDodgeState();
    void showTauntState();
    void ShowBloodShield();
    void showBloodShieldState();
    void ShowAddHeroHpState();
    void ShowAddHeroMpState();
    void ShowCoreState();

    void hideSleepState();
    void hideUnhealthState();
    void hideShield();
    void hideBlindState();
    void hideRageState();
    void hideHpAddState();
    void hideMpAddState();
    void hideHideState();
    void hideTauntState();
    void hideBloodShield();
    void hideBloodShieldState();
    void HideDodgeState();
    void hideAddHeroHpState();
    void hideAddHeroMpState();
    void hideCoreState();
    void hideDead();

    void checkStates();
    void checkSleepState();
    void checkHealthState();
    void checkDefenseState();
    void checkBlindState();
    void checkRageState();
    void checkTauntState();
    void checkHpAddState();
    void checkHideState();
    void checkMpAddState();
    void checkbBloodShieldState();
    void checkDodgeState();
    void checkAddHeroHpState();
    void checkAddHeroMpState();
    void checkHpRegenStates();
    void checkMpRegenStates();
    void PurifyStates();
    void hideAllState();

    // ---- resistance displays ----------------------------------------------------------
    void showPhysReduceAnim(bool hasShield);
    void showMagicReduceAnim();
    void showResistMsg();

    // The glyphs of the status line.
    static constexpr std::string_view kSleepGlyph = "④", kPoisonGlyph = "⑤", kShieldGlyph = "③",
                                      kBreakDefenceGlyph = "Ⓓ", kBlindGlyph = "ぁ", kRageGlyph = "⑥",
                                      kHpAddGlyph = "⑧", kHideGlyph = "⑦", kMpAddGlyph = "⑨",
                                      kBloodShieldGlyph = "⑪", kDodgeGlyph = "Ⓔ", kAddHpEnemyGlyph = "Ⓑ",
                                      kAddMpEnemyGlyph = "Ⓐ", kCoreGlyph = "Ⓒ";

private:
    const ZNBasicProperty* stats() const;
    ZNBasicProperty* stats();
    // The ability rate of the battle manager, 0 for an enemy or without a manager.
    int heroRate(int ZNBattleManager::*rate) const;
    void appendGlyph(std::string_view glyph);
    void removeGlyph(std::string_view glyph);
    static void setShown(const ObjectRef& part, bool shown);
    void setSleepText(const std::string& text);
    void showCharacterModel(int heroHashcode, int careerCode);
    platform::Sequence IEShowReduceTextAnimation(std::string textContent, bool isPhysReduce);
    platform::Sequence IEDie();
    platform::Sequence IEMoveToward(platform::Vec2 targetPos);
    platform::Sequence IEMoveBack();
    platform::Sequence IEBulletCast(platform::Ref<platform::Object> bulletObject, platform::Vec2 startPos,
                                    platform::Vec2 targetPos);
};
