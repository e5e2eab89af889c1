/*
 * Runs one ability offer from the decision to open it until the game controller is told to hide
 * the layer. CheckShow pauses the game and opens the layer through BattleHooks; enabling it resets
 * the offer's state, draws the cards and, under auto battle, starts a count-down. A tapped card is
 * granted directly or first passes through the doubling panel. chosen_ admits one decision per
 * offer, while closed_ makes ClosePanel take effect once, since both a button and a delayed
 * message can reach it.
 */
#include "battle/scene/KvTowerAbilityLayer.h"

#include "battle/results/BattleHooks.h"
#include "battle/adverts/KVAdsController.h"
#include "battle/turns/ZNBattleManager.h"
#include "battle/scene/ZNGameController.h"
#include "data/AbilityData.h"
#include "data/AbilityEffectBase.h"
#include "foundations/RandomEx.h"
#include "foundations/Utility.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/services/services.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

#include <chrono>
#include <cctype>

namespace {
using Ads = ZNConstants::AdsRewardType;

AbilityData* data() { return ZNDataManager::Instance().AbilityData.get(); }

void show(const platform::Ref<platform::Object>& o, bool on) {
    if (o) o->setActive(on);
}
void show(const platform::Ref<platform::Text>& t, bool on) {
    if (t) t->gameObject().setActive(on);
}
}  // namespace

int KvTowerAbilityLayer::GetAbilityNum(const AbilityData& data, int kingdomLv) { return data.GetAbilityNum(kingdomLv); }

bool KvTowerAbilityLayer::CheckShow() {
    ZNDataManager& dm = ZNDataManager::Instance();
    ZNGameManager& gm = ZNGameManager::Instance();
    ZNGameController* gc = ZNGameController::Instance();
    const AbilityData* data = dm.AbilityData.get();
    if (!data || !gc || !gc->battleManager) return false;
    const int level = gm.currentLevel;
    const size_t held = gc->battleManager->heroAbilities.size();
    // A negative allowance counts as zero, which any number of held abilities already meets, so no
    // offer opens.
    if (dm.playerData->oldGodUnlock() == 0 || held >= size_t(std::max(0, GetAbilityNum(*data, dm.playerData->kingdomLv()))) ||
        gm.gameType != ZNConstants::GameType::Normal)
        return false;
    // Counts within the current hundred: with an interval of 20, level 140 gives 40 and passes,
    // level 150 gives 50 and fails, and level 200 gives 0 and passes. Testing for zero first
    // avoids a division by zero.
    if (data->IntervalLevel <= 0 || (level % 100) % data->IntervalLevel != 0) return false;
    // IsFirstOldGod turns true once the first offer has been shown, so that first offer skips the
    // draw when Odds is 100. Otherwise a drawn 1 refuses the offer.
    if ((dm.playerData->IsFirstOldGod() || data->Odds != 100) && RandomEx::GetRandomValueFormList({0, 1}, "oldGod") == 1)
        return false;
    // Level 250 needs a dimension of at least 2. With unlocked chapter 0, levels from 500 upwards
    // get no offer.
    if (dm.GetDimension() < level / 100 || int64_t(level) >= int64_t(dm.getUnlockedChapter()) * 500 + 500)
        return false;
    BattleHooks& hooks = BattleHooks::current();
    // Tested before the pause, because with no layer to open nothing here would lead on to the
    // next level.
    if (!hooks.openAbilityLayer.bound()) {
        platform::logInfo("ability offer at level ", level, ": the scene has no ability layer; no offer");
        return false;
    }
    gm.isGamePaused = true;
    hooks.openAbilityLayer();
    return true;
}

void KvTowerAbilityLayer::Awake() {
    IsLongWait = true;
    platform::Ref<KvTowerAbilityLayer> ref(this);
    // The advert controller keeps these callbacks, so they hold a Ref and test it instead of
    // relying on this layer still existing. The second one reports whether the reward can still be
    // used.
    KVAdsController::Instance().setRewardOwner(
        Ads::DoubleAbility, *this,
        [ref] {
            if (ref) ref->adsDoubleRewarded();
        },
        [ref] { return ref && ref->doubleOfferShown(); });
}

void KvTowerAbilityLayer::OnDestroy() {
    if (Timer) Timer->Dispose();
}

// Runs at each opening of the layer, so nothing from the previous offer may remain: the old timer
// is disposed and replaced before InitAbilityPanel uses it.
void KvTowerAbilityLayer::OnEnable() {
    SelectID = 0;
    chosen_ = false;
    closed_ = false;
    if (HasAbilities) HasAbilities->text.clear();
    if (Timer) Timer->Dispose();
    Timer = std::make_unique<::Timer>();
    InitAbilityPanel();
}

// The leading colons pick the class; a plain Timer would name the member of this layer.
void KvTowerAbilityLayer::Update() { ::Timer::Update(); }

void KvTowerAbilityLayer::InitAbilityPanel() {
    ZNDataManager& dm = ZNDataManager::Instance();
    ZNGameController* gc = ZNGameController::Instance();
    ZNBattleManager* bm = gc ? gc->battleManager.get() : nullptr;
    show(abilityDoublePanel, false);
    const int limit = data() ? data()->GetAbilityNum(dm.playerData->kingdomLv()) : 0;
    const size_t held = bm ? bm->heroAbilities.size() : 0;
    if (HasAbilityLabel)
        HasAbilityLabel->text = Utility::ReplaceAll(ZNGameManager::T("CurrentDivinePower"), "{0}",
                                                    std::to_string(held) + "/" + std::to_string(limit));
    if (HasAbilities && bm)
        for (auto& a : bm->heroAbilities) HasAbilities->text += a->IconChar;

    AbilityDatas = GetAbilityData();
    if (AbilityDatas.size() < AbilityItem.size() && !shortPoolLogged_) {
        shortPoolLogged_ = true;
        platform::logWarning("ability offer: only ", AbilityDatas.size(), " abilities to offer; the other cards stay hidden");
    }
    // Cards beyond the number of drawn abilities are hidden, and a filled card gets its index as
    // Id, which cardTapped later uses to look up AbilityDatas.
    for (size_t i = 0; i < AbilityItem.size(); ++i) {
        if (!AbilityItem[i]) continue;
        const bool filled = i < AbilityDatas.size();
        AbilityItem[i]->gameObject().setActive(filled);
        if (filled) AbilityItem[i]->SetData(int(i), *AbilityDatas[i]);
    }

    Timer->Start();
    // Both texts are fetched anew for each offer, which brings back the "{0}" that the previous
    // count-down had replaced with a number.
    if (GiveUpButtonTextWait) GiveUpButtonTextWait->text = ZNGameManager::T("wait_sec");
    if (GiveUpButtonTextSkip) GiveUpButtonTextSkip->text = ZNGameManager::T("skip_sec");
    if (ZNBattleManager::autoBattle()) {
        waitTime_ = GetWaitTime();
        if (GiveUpButtonTextWait)
            GiveUpButtonTextWait->text = Utility::ReplaceAll(GiveUpButtonTextWait->text, "{0}", std::to_string(waitTime_));
        // One timer callback refreshes the number each second, and a separate one ends the offer
        // after the whole wait.
        Timer->Every(std::chrono::seconds(1), [this] { UpdateTime(); });
        Timer->After(std::chrono::seconds(waitTime_), [this] { autoSkip(); });
        show(GiveUpButtonTextWait, true);
        show(GiveUpButtonTextSkip, false);
    } else {
        show(GiveUpButtonTextWait, false);
        show(GiveUpButtonTextSkip, true);
    }
    show(abilityPanel, true);
    // Comes after the count-down is set up, because InfoButton stops the timer. The very first
    // offer therefore waits for the player even under auto battle.
    if (!dm.playerData->IsFirstOldGod()) {
        InfoButton();
        dm.playerData->set_IsFirstOldGod(true);
    }
}

// An offer that ran out switches later ones to WaitTime; an ability taken under auto battle
// switches back to LongWaitTime. Giving up leaves the choice as it was.
int KvTowerAbilityLayer::GetWaitTime() const {
    const AbilityData* d = data();
    if (!d) return 0;
    return IsLongWait ? d->LongWaitTime : d->WaitTime;
}

std::vector<std::shared_ptr<AbilityItemData>> KvTowerAbilityLayer::GetAbilityData() {
    AbilityData* d = data();
    if (!d) return {};
    return d->GetAbilityData(3, ZNDataManager::Instance().playerData->oldGodUnlock());
}

// The cast drops fractions, so 2.9 s counts as 2.
int KvTowerAbilityLayer::elapsedSeconds() const {
    return Timer ? int(std::chrono::duration_cast<std::chrono::seconds>(Timer->Time()).count()) : 0;
}

void KvTowerAbilityLayer::UpdateTime() {
    if (!GiveUpButtonTextWait) return;
    // Whole seconds: a wait of a minute or more counts down past 60 too.
    const int left = std::max(0, waitTime_ - elapsedSeconds());
    const std::string& shown = GiveUpButtonTextWait->text;
    std::string text;
    // Rewrites each run of digits in the text on screen, since the placeholder is gone after the
    // first replacement. With 7 seconds left, "10s" becomes "7s". The unsigned char cast is needed
    // because isdigit is undefined for negative values, which bytes of non-English text can be.
    for (size_t i = 0; i < shown.size();) {
        if (!std::isdigit(static_cast<unsigned char>(shown[i]))) {
            text += shown[i++];
            continue;
        }
        text += std::to_string(left);
        while (i < shown.size() && std::isdigit(static_cast<unsigned char>(shown[i]))) ++i;
    }
    GiveUpButtonTextWait->text = text;
}

void KvTowerAbilityLayer::ClearTimeText() {
    show(GiveUpButtonTextWait, false);
    show(GiveUpButtonTextSkip, true);
}

// Clearing IsLongWait here shortens the wait of the next offer if it also goes unanswered.
void KvTowerAbilityLayer::autoSkip() {
    if (chosen_) return;
    chosen_ = true;
    IsLongWait = false;
    track("autoSkip");
    ClosePanel();
}

// Reading the help ends the count-down for this offer; closing the popout does not resume it.
void KvTowerAbilityLayer::InfoButton() {
    ClearTimeText();
    if (Timer) Timer->Stop();
    const AbilityData* d = data();
    std::string text = ZNGameManager::T("divinePowerInfo");
    text = Utility::ReplaceAll(text, "{0}", std::to_string(d ? d->StartLevel : 0));
    text = Utility::ReplaceAll(text, "{1}", std::to_string(d ? d->IntervalLevel : 0));
    YWPopoutController::CreatePopoutAlert("", text, 901, true, YWPopoutController::AlertType::ConfrimMessage, {}, "");
}

void KvTowerAbilityLayer::cardTapped(int id) {
    if (chosen_ || id < 0 || size_t(id) >= AbilityDatas.size()) return;
    SelectID = id;
    const AbilityData* d = data();
    // The roll is made only for a card that can be doubled. A DoubleOdds of 30 succeeds on rolls 0
    // to 29. Both branches set chosen_ at once, so a second tap is refused.
    if (AbilityDatas[size_t(id)]->CanDouble && d && engine().random().Range(0, 100) < d->DoubleOdds) InitDoublePanel();
    else GetAbility();
}

AbilityItemData* KvTowerAbilityLayer::selected() const {
    // A negative SelectID becomes a huge size_t and fails the same test, so the result is null
    // instead of a bad access.
    return size_t(SelectID) < AbilityDatas.size() ? AbilityDatas[size_t(SelectID)].get() : nullptr;
}

// Nothing is granted yet, but chosen_ already blocks giving up and the time-out. From here the
// ability arrives through doubling or through CloseDoublePanel.
void KvTowerAbilityLayer::InitDoublePanel() {
    chosen_ = true;
    show(abilityPanel, false);
    if (Timer) Timer->Stop();
    const AbilityData* d = data();
    const int used = ZNDataManager::Instance().settingData->DoubleAbilityTimes();
    const bool free = d && used < d->FreeDouble;
    show(FreeDoubleBtn, free);
    if (free && FreeDoubleBtnText)
        FreeDoubleBtnText->text = Utility::ReplaceAll(ZNGameManager::T("DOUBLE"), "{0}",
                                                      std::to_string(used) + "/" + std::to_string(d->FreeDouble));
    if (AbilityItemData* a = selected()) {
        if (EffectDescription) EffectDescription->text = a->GetShortDescription(false);
        if (DoubleEffectDescription) DoubleEffectDescription->text = a->GetShortDescription(true);
    }
    if (DoubleGemText) DoubleGemText->text = std::to_string(d ? d->DoubleGem : 0);
    show(abilityDoublePanel, true);
}

void KvTowerAbilityLayer::GemDouble() {
    const AbilityData* d = data();
    ZNDataManager& dm = ZNDataManager::Instance();
    // An ability already doubled is turned away before any gems are taken, so a repeated tap does
    // not pay twice.
    if (!d || !selected() || selected()->IsDouble) return;
    // Too few gems leave the panel open, so the player can still choose another way out.
    if (dm.GetGem() < d->DoubleGem) {
        YWPopoutController::CreatePopoutMessage(ZNGameManager::T("DiamondNotEnough"), 901);
        return;
    }
    dm.ChangeGem(-d->DoubleGem);
    DoubleAbility();
    CloseDoublePanel();
}

void KvTowerAbilityLayer::AdsDouble() { KVAdsController::Instance().watchAdsForDoubleAbility(); }

bool KvTowerAbilityLayer::doubleOfferShown() const {
    return !closed_ && gameObject().activeInHierarchy() && abilityDoublePanel && abilityDoublePanel->activeSelf();
}

void KvTowerAbilityLayer::adsDoubleRewarded() {
    // An advert can finish after the panel has gone; its reward is then dropped and the used count
    // stays unchanged.
    if (!doubleOfferShown()) return;
    if (!selected() || selected()->IsDouble) return;
    auto& settings = *ZNDataManager::Instance().settingData;
    settings.set_DoubleAbilityTimes(settings.DoubleAbilityTimes() + 1);
    DoubleAbility();
}

void KvTowerAbilityLayer::CloseDoublePanel() {
    // Declining the doubling still grants the plain ability. A doubled one was granted by
    // DoubleAbility before, so it must not be added again.
    if (AbilityItemData* a = selected(); a && !a->IsDouble) GetAbility();
    show(abilityDoublePanel, false);
    ClosePanel();
}

// Sets IsDouble before GetAbility adds the entry to heroAbilities and applies its effect.
void KvTowerAbilityLayer::DoubleAbility() {
    if (AbilityItemData* a = selected()) a->IsDouble = true;
    GetAbility();
}

void KvTowerAbilityLayer::GetAbility() {
    chosen_ = true;
    if (Timer) Timer->Stop();
    ZNGameController* gc = ZNGameController::Instance();
    ZNBattleManager* bm = gc ? gc->battleManager.get() : nullptr;
    if (size_t(SelectID) >= AbilityDatas.size() || !bm) return;
    // Despite its name this is a second pointer to the offered entry, so a change to IsDouble
    // shows in both lists.
    std::shared_ptr<AbilityItemData> copy = AbilityDatas[size_t(SelectID)];
    if (ZNBattleManager::autoBattle()) IsLongWait = true;
    bm->heroAbilities.push_back(copy);
    if (copy->Effect) copy->Effect->GetEffect();
    track(copy->AnalyticsId);
    startCoroutine(ShowMsg(copy->GetName()));
}

void KvTowerAbilityLayer::GiveUpAbility() {
    if (chosen_) return;
    chosen_ = true;
    track("skip");
    ClosePanel();
}

// The name is taken by value because the coroutine resumes after the caller's temporary string is
// gone. The wait keeps the layer up for 0.3 s behind the message.
platform::Sequence KvTowerAbilityLayer::ShowMsg(std::string name) {
    YWPopoutController::CreatePopoutMessage(name, 901);
    co_await platform::waitSeconds(0.3f);
    ClosePanel();
}

void KvTowerAbilityLayer::ClosePanel() {
    if (closed_) return;
    closed_ = true;  // a ShowMsg still waiting finds the offer closed; the fade-out ends it
    if (Timer) Timer->Dispose();
    if (ZNGameController* gc = ZNGameController::Instance()) gc->hideTowerAbilityLayer();
}

void KvTowerAbilityLayer::track(const std::string& label) {
    if (auto& analytics = platform::Engine::current().services().analytics) analytics->event("randomBuff", label);
}

void AbilityItem::SetData(int id, const AbilityItemData& data) {
    Id = id;
    if (Icon) Icon->sprite = data.Icon;
    if (Name) Name->text = data.GetName();
    if (Description) Description->text = data.GetDescription();
    if (BgLight) BgLight->color = data.LightColor();
}

void AbilityItem::GetAbilityButton() {
    if (AbilityLayer) AbilityLayer->cardTapped(Id);
}
