/*
 * Runs the medal hire and its daily energy streak. The draw buttons lead through start, which
 * refuses overlapping draws, to the IEDraw coroutine; it waits out the animation, checks the
 * conditions again, takes the price and then grants the knights. A single or free knight goes
 * through the knight card, while ten are built directly and handed to the ten panel. The streak
 * lives in settingData as a count and the day of the last input, and refeshProgress derives the
 * buttons and the bar from those two. The free draw spends a full streak by setting its count back
 * to zero.
 */
#include "knights/hire/KVHireTenDiaKnights.h"

#include "battle/adverts/KVAdsController.h"
#include "foundations/DateTime.h"
#include "foundations/Utility.h"
#include "knights/roster/KVHeroInfo.h"
#include "knights/hire/KVHirePanel.h"
#include "knights/hire/KVHireTenPanel.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNStatComponents.h"
#include "shell/game/HXKingdomGate.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/YWPlayerInfoController.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/YWSoundManager.h"
#include "shell/game/ZNGameManager.h"

namespace {
void message(const std::string& text) { YWPopoutController::CreatePopoutMessage(text, 901); }
std::string T(const char* term) { return ZNGameManager::T(term); }
std::string hireTenDiaKnightsToday() { return ZNDataManager::getMyCurrTime().dayText(); }
std::string yesterday() { return ZNDataManager::getMyCurrTime().addDays(-1).dayText(); }
// A stored day that is still empty is replaced by DateTime::emptyDay, so that the comparisons with
// today and yesterday work on one kind of value.
std::string lastInput() {
    const std::string s = ZNDataManager::Instance().settingData->lastInputTime();
    return s.empty() ? std::string(DateTime::emptyDay) : s;
}
std::string formatted(const std::string& pattern, int value) {
    return Utility::ReplaceAll(pattern, "{0}", std::to_string(value));
}
// Today's energy input is still open: a paid or watched input has somewhere to go.
bool canInputToday() {
    return ZNDataManager::Instance().settingData->allInputTimes() < KVHireTenDiaKnights::kStreakDays &&
           lastInput() != hireTenDiaKnightsToday();
}
}  // namespace

void KVHireTenDiaKnights::Awake() {
    // The reward callback can arrive long after the tap, so it holds a Ref and looks the component
    // up again instead of keeping a bare pointer. canInputToday is handed over as the condition
    // for the reward.
    platform::Ref<KVHireTenDiaKnights> self(this);
    KVAdsController::Instance().setRewardOwner(
        ZNConstants::AdsRewardType::DiaKnights, *this,
        [self] {
            if (auto* p = self.get()) p->inputEnergy();
        },
        canInputToday);
}

void KVHireTenDiaKnights::OnDisable() {
    // A draw cut short by closing takes nothing: the price is taken only at its end.
    drawing_ = false;
    if (auto* anim = getKnightAnim.get()) anim->setActive(false);
}

void KVHireTenDiaKnights::DiaHireBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    if (!HXKingdomGate::check(HXKingdomGate::Feature::MedalHire)) return;
    HXKingdomGate::markSeen(kSeenFlag);
    // The best star decides both access and the upgrades shown below. At 12, a single knight gets
    // 12 - 9 = 3 and a ten's knights get 12 - 7 = 5; at 8, both formulas fall back to their
    // minimum of 1.
    const int m = dm.getCurrOwnHeroMaxStarNum();
    if (m < kNeededStar) return message(T("C7DiaHero1"));
    auto* panel = diaHeroHirePanel.get();
    if (!panel) return;
    panel->setActive(true);
    panel->transform.localScale = {1, 1};
    UIEffectManager::Instance().showAnimFadeIn(*panel);
    refreshMedalNum();
    if (auto* t = hire1Text.get()) t->text = formatted(T("C7Knight5"), singleStarUps(m));
    if (auto* t = hire10Text.get()) t->text = formatted(T("C7Knight5"), tenStarUps(m));
    // Opening also brings the streak up to date, so days missed since the last visit are counted
    // before any input button can be used.
    refeshProgress();
}

void KVHireTenDiaKnights::refreshMedalNum() {
    if (auto* t = medalNumText.get()) t->text = ZNDataManager::Instance().getMedalNum().ToString();
}

// Runs once at the tap and once when the price is due. A free draw skips the medal check but still
// needs room in the roster. With atCharge set, a shortage gives the message without sending the
// player to the store.
bool KVHireTenDiaKnights::allowed(Draw kind, bool atCharge) {
    auto& dm = ZNDataManager::Instance();
    if (kind != Draw::Free && dm.getMedalNum() < Number(kind == Draw::Ten ? kTenPrice : kOnePrice)) {
        message(T("C7Knight7"));
        // Looked up when first missing and then kept, so later shortages reuse the same
        // controller.
        if (!playerInfoController.get())
            if (auto* bar = engine().findObjectOfType<YWPlayerInfoController>()) playerInfoController = bar;
        if (!atCharge) ZNGameManager::Instance().goToStore(playerInfoController.get(), false, true);
        return false;
    }
    if (!(kind == Draw::Ten ? dm.checkIfCanHireTenKnight() : dm.checkIfCanHireKnight()))
        return message(T("GuildFull")), false;
    // Tested before the price is taken, so a draw that could yield no knight costs neither medals
    // nor the streak.
    if (atCharge && KVHirePanel::drawableCareers(false).empty()) {
        platform::logWarning("medal hire: no career is unlocked; nothing taken");
        return false;
    }
    return true;
}

void KVHireTenDiaKnights::start(Draw kind) {
    if (drawing_ || !allowed(kind, false)) return;
    // Set before the coroutine starts, so a second tap during the wait ends at the check above.
    // IEDraw clears it at its end, and OnDisable clears it when the panel is closed early.
    drawing_ = true;
    startCoroutine(IEDraw(kind));
}

platform::Sequence KVHireTenDiaKnights::IEDraw(Draw kind) {
    if (auto* anim = getKnightAnim.get()) {
        anim->setActive(true);
        anim->transform.localScale = {1, 1};
        UIEffectManager::Instance().showAnimFadeIn(*anim);
    }
    if (auto* sound = YWSoundManager::Instance()) sound->PlayButtonSound(7);
    co_await platform::waitSeconds(KVHirePanel::kDrawSeconds);
    if (auto* anim = getKnightAnim.get()) anim->setActive(false);
    // Medals, room or careers may have changed during the wait. If the check fails now, nothing is
    // charged and control still reaches the line that clears drawing_.
    if (allowed(kind, true)) {
        auto& dm = ZNDataManager::Instance();
        if (kind == Draw::Ten) {
            dm.subMedalNum(kTenPrice);
            refreshMedalNum();
            if (auto* ten = hireTenPanel.get()) {
                ten->gameObject().setActive(true);
                UIEffectManager::Instance().showAnimFadeIn(ten->gameObject());
            }
            if (getTenAllDiaKnight())
                if (auto* ten = hireTenPanel.get()) ten->initTenKnights(hireTenIds);
        } else {
            if (kind == Draw::One) {
                dm.subMedalNum(kOnePrice);
                refreshMedalNum();
            } else {
                // The free draw is paid with the streak, which goes back to zero here; the refresh
                // after the grant then hides the claim button and empties the bar. If the seventh
                // input was made today, the input buttons stay grey until tomorrow.
                dm.settingData->set_allInputTimes(0);
            }
            if (auto* card = rareHeroInfoPanel.get()) {
                card->setActive(true);
                UIEffectManager::Instance().showAnimFadeIn(*card);
            }
            getRandomRareKnight(kind == Draw::Free);
            if (kind == Draw::Free) refeshProgress();
        }
    }
    drawing_ = false;
}

// Draws one five-star knight on the card. With sameStarNum, the free draw's case, the upgrades
// lift it to the owner's best star; otherwise it gets the smaller singleStarUps amount.
bool KVHireTenDiaKnights::getRandomRareKnight(bool sameStarNum) {
    auto* card = rareHeroInfo.get();
    const auto careers = KVHirePanel::drawableCareers(false);
    if (!card || careers.empty()) {
        platform::logWarning("medal hire: no career is unlocked; nothing drawn");
        return false;
    }
    auto& dm = ZNDataManager::Instance();
    const int m = dm.getCurrOwnHeroMaxStarNum();
    const int a = singleStarUps(m);
    const int career = careers[size_t(engine().random().Range(0, int(careers.size())))];
    card->currentSelectHeroId = ZNDataManager::CreateHeroId(career, 5);
    // The experience level is one below five plus the upgrades passed to getDiaKnigts. For a best
    // star of 12, a free knight uses level 11 with 7 upgrades, and a paid one uses level 7 with 3.
    card->currentSelectHeroExp = dm.getMaxExpByLv(sameStarNum ? m - 1 : a + 4);
    card->currentSelectHeroLv = 5;
    card->currentSelectHeroStarUpNum = a;
    card->initHeroInfoPanel(0, "0", "0", "0", "0");
    card->getDiaKnigts(sameStarNum ? m - 5 : a);
    return true;
}

bool KVHireTenDiaKnights::getTenAllDiaKnight() {
    const auto careers = KVHirePanel::drawableCareers(false);
    if (careers.empty()) {
        platform::logWarning("medal ten-hire: no career is unlocked; nothing drawn");
        return false;
    }
    auto& dm = ZNDataManager::Instance();
    auto& random = engine().random();
    ZNBasicProperty* block = nullptr;
    if (auto* ten = hireTenPanel.get()) block = ten->statBlock.get();
    if (!block) block = &engine().createObject("MedalHireStats").addComponent<ZNHero>();
    // Read once before the loop, so all ten knights get the same upgrades and none of them raises
    // the bonus of those after it.
    const int a = tenStarUps(dm.getCurrOwnHeroMaxStarNum());
    hireTenIds.clear();
    for (int i = 0; i < 10; ++i) {
        KVHireTenPanel::NewKnight k;
        k.career = careers[size_t(random.Range(0, int(careers.size())))];
        k.id = ZNDataManager::CreateHeroId(k.career, 5);
        const int base = dm.GetHeroDataByID(k.id, 0).starNum;
        // The experience stays one level below the stat level. With 5 upgrades and a base of 5,
        // the block is computed at level 10 and the experience is the maximum of level 9.
        k.exp = dm.getMaxExpByLv(a + base - 1);
        k.grade = 5;
        k.level = a + base;
        k.star = 5;
        k.starUps = a;
        k.countRarity = true;
        hireTenIds.push_back(KVHireTenPanel::createKnight(*block, k));
    }
    return true;
}

void KVHireTenDiaKnights::getRareKnightBtnTapped() { start(Draw::One); }
void KVHireTenDiaKnights::getTenKnightBtnTapped() { start(Draw::Ten); }
void KVHireTenDiaKnights::getFreeKnightBtnTapped() {
    // The claim button is visible only at a full streak, but the count is checked again here
    // because the draw itself asks for no price.
    if (ZNDataManager::Instance().settingData->allInputTimes() < kStreakDays) return;
    start(Draw::Free);
}

void KVHireTenDiaKnights::inputBtnTapped() { inputEnergy(); }

void KVHireTenDiaKnights::inputAdsBtnTapped() {
    // Asked before the advert starts, so nobody watches one on a day when its reward would be
    // refused.
    if (!canInputToday()) return;
    KVAdsController::Instance().watchAdsForDiaKnights();
}

bool KVHireTenDiaKnights::inputEnergy() {
    auto& s = *ZNDataManager::Instance().settingData;
    // The advert's reward arrives here too, so the buttons' state is no guard on its own.
    if (s.allInputTimes() >= kStreakDays || lastInput() == hireTenDiaKnightsToday()) {
        refeshProgress();
        return false;
    }
    s.set_allInputTimes(s.allInputTimes() + 1);
    message(T("C7Knight6"));
    // Count and day must both be stored before the refresh. On the first input after a gap,
    // refeshProgress would still see the old day, take the streak as broken and set the new count
    // of 1 back to 0.
    s.set_lastInputTime(hireTenDiaKnightsToday());
    refeshProgress();
    return true;
}

// Not a pure display update: it may also write the stored count, and the widgets are set from the
// value after that.
void KVHireTenDiaKnights::refeshProgress() {
    auto& s = *ZNDataManager::Instance().settingData;
    const std::string last = lastInput();
    const bool inputToday = last == hireTenDiaKnightsToday();
    // A streak survives only if its last input was today or yesterday: a count of 4 last fed two
    // days ago drops to 0. A full count of 7 is exempt, so an unclaimed knight waits however long
    // the player stays away.
    if (s.allInputTimes() <= kStreakDays - 1 && !inputToday && last != yesterday()) s.set_allInputTimes(0);
    const int n = s.allInputTimes();
    if (auto* b = getRewardBtn.get()) b->setActive(n == kStreakDays);
    const bool grey = n == kStreakDays || inputToday;
    const platform::Color look = grey ? platform::Color::rgba8(128, 128, 128) : platform::Color::white();
    if (auto* g = grayScale1.get()) g->color = look;
    if (auto* g = grayScale2.get()) g->color = look;
    const bool canInput = n != kStreakDays && !inputToday;
    if (auto* b = inputEnergyBtn1.get()) b->interactable = canInput;
    if (auto* b = inputEnergyBtn2.get()) b->interactable = canInput;
    if (auto* t = progressText.get()) t->text = std::to_string(n) + "/7";
    // Both sides are cast because integer division would leave the bar empty for every count below
    // seven.
    if (auto* img = progressImage.get()) img->gameObject().transform.localScale.x = float(n) / float(kStreakDays);
}

void KVHireTenDiaKnights::closeBtnTapped() {
    // The card keeps the upgrade count of the last draw, so it is cleared on closing and does not
    // carry over to the card's next use.
    if (auto* card = rareHeroInfo.get()) card->currentSelectHeroStarUpNum = 0;
    if (auto* panel = diaHeroHirePanel.get()) UIEffectManager::Instance().hideAnimFadeOut(*panel);
}

void KVHireTenDiaKnights::infoBtnTapped() {
    YWPopoutController::CreatePopoutAlert("", T("InfoDiaHireHint"), 901, true,
                                          YWPopoutController::PopoutWindowAlertType::ConfrimMessage, nullptr, "");
}
