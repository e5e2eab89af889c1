#pragma once
// The HP of one battle unit: current and maximum HP, an enemy's magic shield, the bar
// and the floating damage, heal and counter numbers. `getDamaged` is the one way a
// skill, potion or event hurts a unit.
#include "foundations/Number.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"

namespace platform {
class CanvasGroup;
class Text;
}  // namespace platform
class CharacterModel;
class ZNBattleUnit;

class ZNHpController : public platform::Component {
public:
    ZNConstants::CharacterType _charcterType = ZNConstants::CharacterType::Hero;
    platform::Ref<ZNBattleUnit> _battleUnit;
    bool showHpStatus = false;

    // Template parts.
    platform::Ref<platform::CanvasGroup> HpMpStatus;
    platform::Ref<platform::Text> hpText, damageText, extraDamageText, healText;
    platform::Ref<platform::Object> foreImage, foreShieldImage;

    // Skills and ability effects read these directly; the max-HP ability rewrites MaxHp.
    Number CurrentHp, MaxHp, CurrentMShieldHp, MaxMShieldHp;
    float TEXT_FADE_TIME = 0.15f;
    float TEXT_MOVE_TIME = 0.2f;
    float TEXT_MOVE_HEIGHT = 60.0f;
    // Set by an attacking skill before a critical hit; the next damage number uses it.
    bool isCriDmg = false;

    void Start() override;
    void initHpPanel();
    void refreshState();
    void checkIfShowHpStatus();
    void checkHpFull();
    void refreshHpProgressBar();
    void checkShieldFull();

    // The damage taken or absorbed, which skills use for reflection and healing.
    Number getDamaged(Number damage, bool isMgDmg, ZNBattleUnit* performer, bool canReduce);
    // Damage reduction, the weakness bonus and dodge; Zero for a miss.
    Number finalDamage(Number damage, ZNBattleUnit* performer);
    // A hit outside the pipeline: reflected damage, the poison tick. A dead unit takes
    // none, so it cannot die twice.
    void getExtraDamaged(Number damage, bool isCounter);
    void addHp(const Number& val);
    void setHp(const Number& val);
    void recoverHp();

    void showDamageAnimation(const Number& damage);
    void ShowDamageAnimation(const Number& damage);
    void showExtraDamageAnimation(const Number& damage, bool isCounter);
    void ShowExtraDamageAnimation(const Number& damage, bool isCounter);
    void showHealAnimation(const Number& val);
    void ShowHealAnimation(const Number& val);

private:
    bool unitDead() const;
    CharacterModel* figure() const;  // the unit's current figure, if it has one
    void showHpText(const Number& n);
    void die();
    platform::Sequence IERefreshState();
    platform::Sequence IEShowHurtAnim(Number damage);
    platform::Sequence IEShowExtraDamage(Number damage, bool isCounter);
    platform::Sequence IEShowTextAnimation(platform::Ref<platform::Text> text, Number val, bool isCounter,
                                           bool isAddVal);
};
