#pragma once
// The run-long ability offer between levels of a normal run: three cards drawn from the
// unlocked tiers, one kept; some may be taken doubled for gems or an advert. Under auto
// battle an unanswered offer skips itself on the wall clock. Every way out ends in one
// `hideTowerAbilityLayer`, which starts the next level.
#include "data/AbilityItemData.h"
#include "foundations/Timer.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Image;
class Object;
class Text;
}  // namespace platform
class AbilityData;
class AbilityItem;

class KvTowerAbilityLayer : public platform::Component {
public:
    // How many abilities may be held at once for a kingdom level (0 before the start).
    static int GetAbilityNum(const AbilityData& data, int kingdomLv);
    // Decides after a won level whether an offer opens; true when it did (the game is
    // then paused and the layer opens). False: the caller goes on to the next level.
    static bool CheckShow();

    std::vector<std::shared_ptr<AbilityItemData>> AbilityDatas;  // the copies offered now
    std::vector<platform::Ref<::AbilityItem>> AbilityItem;       // the cards
    platform::Ref<platform::Object> abilityPanel, abilityDoublePanel;
    platform::Ref<platform::Text> HasAbilityLabel, HasAbilities;
    platform::Ref<platform::Text> EffectDescription, DoubleEffectDescription, DoubleGemText;
    platform::Ref<platform::Object> FreeDoubleBtn;
    platform::Ref<platform::Text> FreeDoubleBtnText;
    platform::Ref<platform::Text> GiveUpButtonTextWait, GiveUpButtonTextSkip;
    bool IsLongWait = true;  // the next automatic wait is the long one
    int SelectID = 0;
    std::unique_ptr<::Timer> Timer;  // the count-down of the current offer

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void InitAbilityPanel();
    int GetWaitTime() const;
    std::vector<std::shared_ptr<AbilityItemData>> GetAbilityData();
    void UpdateTime();
    void ClearTimeText();

    void InfoButton();
    void GiveUpAbility();
    void GemDouble();
    void CloseDoublePanel();
    // The doubling panel's advert button: asks for the advert whose reward doubles.
    void AdsDouble();
    // The advert's reward: only while the doubling offer is on screen.
    void adsDoubleRewarded();
    bool doubleOfferShown() const;
    void cardTapped(int id);

    void InitDoublePanel();
    void DoubleAbility();
    void GetAbility();
    void ClosePanel();

    // Seconds the count-down has run: whole seconds of the timer's running time.
    int elapsedSeconds() const;
    bool closed() const { return closed_; }

private:
    platform::Sequence ShowMsg(std::string name);
    void autoSkip();
    AbilityItemData* selected() const;
    static void track(const std::string& label);

    int waitTime_ = 0;
    bool chosen_ = false;  // a card, the give-up or the count-down has decided this offer
    bool closed_ = true;
    bool shortPoolLogged_ = false;
};

// One card of the offer.
class AbilityItem : public platform::Component {
public:
    platform::Ref<KvTowerAbilityLayer> AbilityLayer;
    int Id = 0;
    platform::Ref<platform::Image> Icon, BgLight;
    platform::Ref<platform::Text> Name, Description;

    void SetData(int id, const AbilityItemData& data);
    void GetAbilityButton();
};
