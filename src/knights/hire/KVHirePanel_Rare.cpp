// The rare hire box: the daily coin hire, the advert hire, the gem hire and the
// five-star hire. A draw blocks the box from its tap to its grant, and funds and room
// are checked again when the price is taken, so a second tap can neither pay twice
// nor overfill the roster.
#include "battle/adverts/KVAdsController.h"
#include "foundations/DateTime.h"
#include "knights/roster/KVHeroInfo.h"
#include "knights/hire/KVHirePanel.h"
#include "platform/engine/log.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/YWPlayerInfoController.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/YWSoundManager.h"
#include "shell/game/ZNGameManager.h"

#include <utility>

namespace {
const platform::Color kGrey = platform::Color::rgba8(128, 128, 128);

void hirePanelRareMessage(const char* term) { YWPopoutController::CreatePopoutMessage(ZNGameManager::T(term), 901); }
// The day is compared as text with the saved mark, so the daily hire opens again as soon as the
// two texts differ.
std::string today() { return ZNDataManager::getMyCurrTime().dayText(); }

}  // namespace

void KVHirePanel::showRareKnightHirePanel() {
    if (auto* box = getKnightPanel.get()) {
        box->setActive(true);
        UIEffectManager::Instance().showAnimFadeIn(*box);
    }
    // The saved day may have passed since the box was last open, so the daily button and the
    // career list are worked out anew at each opening.
    refreshDailyHireBtn();
}

void KVHirePanel::closeRareKnightHirePanel() {
    if (auto* box = getKnightPanel.get()) UIEffectManager::Instance().hideAnimFadeOut(*box);
}

void KVHirePanel::refreshDailyHireBtn() {
    // Grey is only a look: the button still takes taps, and rareHireAllowed is what turns a second
    // daily hire away.
    dailyHireGreyed = ZNDataManager::Instance().settingData->knightDailyRefreshTime() == today();
    if (auto* g = grayScale.get()) g->color = dailyHireGreyed ? kGrey : platform::Color::white();
    if (auto* t = dailyHirePrice.get())
        // The price shown is the price taken (HirePrices), whatever it is set to.
        t->text = dailyHireGreyed ? "<color=#C9C9C9>\xe2\x91\xa0 " + std::to_string(HirePrices::dailyCoins) + "</color>"
                                  : "<color=#FFFFFF>\xe2\x91\xa0</color> " + std::to_string(HirePrices::dailyCoins);
    if (auto* t = availableKnightText.get()) t->text = availableCareersText();
}

// Knows three colour names. Any other name returns an empty string, so the text itself is dropped
// and not just its colour.
std::string KVHirePanel::getTextColor(const std::string& text, const std::string& color) {
    if (color == "blue") return "<color=#3485FFFF>" + text + "</color>";
    if (color == "red") return "<color=#FF0000FF>" + text + "</color>";
    if (color == "green") return "<color=#68C26CFF>" + text + "</color>";
    return "";
}

// Lists the unlocked careers as rich text, with the first eight broken into lines of three names
// and the later four appended without breaks of their own.
std::string KVHirePanel::availableCareersText() {
    auto& dm = ZNDataManager::Instance();
    const auto& p = *dm.playerData;
    const std::pair<bool, const char*> firstEight[] = {
        {dm.getUnlockedSoldierLv() != 0, "Soldier"}, {dm.getUnlockedMageLv() != 0, "Mage"},
        {dm.getUnlockedPriestLv() != 0, "Priest"},   {dm.getUnlockedArcherLv() != 0, "Archer"},
        {dm.getUnlockedPaladinLv() != 0, "Paladin"}, {dm.getUnlockedThiefLv() != 0, "Theft"},
        {dm.getUnlockedTrampLv() != 0, "Vagrant"},   {dm.getUnlockedElfLv() != 0, "Elf"}};
    std::string s = ZNGameManager::T("CareerAvailable") + "\n";
    int count = 0, nextBreak = 3;
    for (int i = 0; i < 8; ++i) {
        if (firstEight[i].first) {
            s += getTextColor(ZNGameManager::T(firstEight[i].second), "blue") + " ";
            ++count;
        }
        // Breaks follow the names written, not the loop index. With all eight unlocked they fall
        // after the third and sixth names; with only five unlocked there is one, after the third.
        // Raising nextBreak at once keeps a locked career that follows from adding a second break.
        if (i >= 2 && count == nextBreak) {
            s += "\n";
            nextBreak += 3;
        }
    }
    const std::pair<bool, const char*> later[] = {{dm.getUnlockedAngelLv() != 0, "Angel"},
                                                  {p.AssassinLv() != 0, "Assassin"},
                                                  {p.DancerLv() != 0, "Dancer"},
                                                  {p.TamerLv() != 0, "Tamer"}};
    for (const auto& [on, term] : later)
        if (on) s += getTextColor(ZNGameManager::T(term), "blue") + " ";
    return s + "\n" + ZNGameManager::T("rareHireHint");
}

// Called at the tap and again after the animation, when `atCharge` is true. A refusal tells the
// player why, and when coins or gems are short it also leads to the purchase screen. Funds are
// checked before room, so a player lacking both hears about the funds.
bool KVHirePanel::rareHireAllowed(RareHire kind, bool atCharge) {
    auto& dm = ZNDataManager::Instance();
    auto& gm = ZNGameManager::Instance();
    switch (kind) {
    case RareHire::Daily:
        // The date is only tested at the tap. By the time of the charge startRareHire has already
        // saved today's date, so testing it again would refuse every daily hire.
        if (!atCharge && dm.settingData->knightDailyRefreshTime() == today()) return hirePanelRareMessage("DAILY_HIRE_DONE"), false;
        if (dm.GetCoin() < HirePrices::dailyCoins) {
            hirePanelRareMessage("CoinsNotEnough");
            if (auto* bar = playerInfoController.get()) bar->inPurchaseStoreBtnTapped(false, false);
            return false;
        }
        break;
    case RareHire::Gems:
    case RareHire::Star5:
    case RareHire::Ten:
    case RareHire::TenAll:
        if (dm.GetGem() < gemPrice(kind)) {
            hirePanelRareMessage("DiamondNotEnough");
            gm.goToStore(playerInfoController.get(), true, false);
            return false;
        }
        break;
    case RareHire::Advert: break;
    }
    const bool ten = kind == RareHire::Ten || kind == RareHire::TenAll;
    // Ten-knight hires need room for the whole batch, so they use a separate check from single
    // hires.
    if (!(ten ? dm.checkIfCanHireTenKnight() : dm.checkIfCanHireKnight())) return hirePanelRareMessage("GuildFull"), false;
    // Checked before anything is taken, because a draw without careers yields no knight and the
    // price would be lost.
    if (atCharge && drawableCareers(true).empty()) {
        platform::logWarning("rare hire: no career is unlocked; nothing taken");
        return false;
    }
    return true;
}

void KVHirePanel::startRareHire(RareHire kind) {
    if (rareDrawing_) return;
    // An advert hire skips the check at the tap since it has no price; its room and careers are
    // still checked at the charge.
    if (kind != RareHire::Advert && !rareHireAllowed(kind, false)) return;
    rareDrawing_ = true;
    auto& settings = *ZNDataManager::Instance().settingData;
    // The old date must be read before it is overwritten. undoDailyMark writes it back if the draw
    // is refused or cut short.
    std::string dailyBefore = settings.knightDailyRefreshTime();
    if (kind == RareHire::Daily) {
        settings.set_knightDailyRefreshTime(today());
        refreshDailyHireBtn();
    }
    // The kind and the old date are stored before the coroutine starts, so that OnDisable can undo
    // the mark at any moment of the draw.
    rareKind_ = kind;
    rareDailyBefore_ = dailyBefore;
    startCoroutine(IERareHire(kind));
}

// Plays the animation, waits, checks again, takes the price and then grants. Nothing is paid
// before the wait ends, so a draw that stops during the wait has only the daily mark to restore.
platform::Sequence KVHirePanel::IERareHire(RareHire kind) {
    if (auto* anim = getKnightAnim.get()) {
        anim->setActive(true);
        anim->transform.localScale = {1, 1};
        UIEffectManager::Instance().showAnimFadeIn(*anim);
    }
    if (auto* sound = YWSoundManager::Instance()) sound->PlayButtonSound(7);
    co_await platform::waitSeconds(kDrawSeconds);
    if (auto* anim = getKnightAnim.get()) anim->setActive(false);
    // Coins, gems or room may have changed during the wait, so the answer given at the tap no
    // longer counts.
    if (rareHireAllowed(kind, true)) {
        chargeRareHire(kind);
        if (kind == RareHire::Ten || kind == RareHire::TenAll) {
            openHireTenPanel();
            if (kind == RareHire::Ten ? getTenRandomRareKnight() : getTenAllstar5Knight()) showHireTen();
        } else {
            if (auto* card = rareHeroInfoPanel.get()) {
                card->setActive(true);
                UIEffectManager::Instance().showAnimFadeIn(*card);
            }
            // Gem hires draw with rarity 4 and five-star hires with 5; daily and advert hires both
            // fall through to 3.
            const int rarity = kind == RareHire::Gems ? 4 : kind == RareHire::Star5 ? 5 : 3;
            if (getRandomRareKnight(rarity)) rareHeroInfo->getRareKnigts();
        }
    } else {
        undoDailyMark();
    }
    // This must be cleared before a waiting advert hire is started below, or startRareHire would
    // return at once and that hire, already counted down, would be lost.
    rareDrawing_ = false;
    refreshDailyHireBtn();
    // Each finished draw starts one waiting hire at most. With two waiting, the first starts here
    // and the second when that one ends.
    if (pendingAdsHires_ > 0) {
        --pendingAdsHires_;
        startRareHire(RareHire::Advert);
    }
}

// Makes no check of its own, so it may only follow a successful rareHireAllowed with `atCharge`
// set. Gem prices are passed as negative changes, while coins go through a subtraction.
void KVHirePanel::chargeRareHire(RareHire kind) {
    auto& dm = ZNDataManager::Instance();
    switch (kind) {
    case RareHire::Daily: dm.SubCoin(HirePrices::dailyCoins); break;
    case RareHire::Gems:
    case RareHire::Star5:
    case RareHire::Ten:
    case RareHire::TenAll: dm.ChangeGem(-gemPrice(kind)); break;
    case RareHire::Advert: break;
    }
}

// Other kinds never touch the date, so for them this does nothing.
void KVHirePanel::undoDailyMark() {
    if (rareKind_ == RareHire::Daily)
        ZNDataManager::Instance().settingData->set_knightDailyRefreshTime(rareDailyBefore_);
}

void KVHirePanel::OnDisable() {
    // A draw cut short by closing takes nothing, so the day's hire stays available.
    if (!rareDrawing_) return;
    undoDailyMark();
    rareDrawing_ = false;
    if (auto* anim = getKnightAnim.get()) anim->setActive(false);
}

void KVHirePanel::getRare3StarKnightBtnTapped() { startRareHire(RareHire::Daily); }
void KVHirePanel::getRare345StarKnightBtnTapped() { startRareHire(RareHire::Gems); }
void KVHirePanel::getRare5StarKnightBtnTapped() { startRareHire(RareHire::Star5); }
void KVHirePanel::getTenRare5StarKnightBtnTapped() { startRareHire(RareHire::Ten); }
void KVHirePanel::getTenAllRare5StarKnightBtnTapped() { startRareHire(RareHire::TenAll); }
void KVHirePanel::adsHireBtnTapped() { KVAdsController::Instance().watchAdsForHire(); }

// The watch is counted and its time saved before the hire starts, so the limit and the cooldown
// apply even if the hire has to wait or is refused.
void KVHirePanel::AdsRare3StarKnight() {
    auto& p = *ZNDataManager::Instance().playerData;
    p.set_adsHireTimes(p.adsHireTimes() + 1);
    p.set_adsHireCDTime(ZNDataManager::getMyCurrTime().momentText());
    RefreshAdsState();
    // The advert was watched: its hire waits for a draw already running.
    if (rareDrawing_ || !isActiveAndEnabled()) ++pendingAdsHires_;
    else startRareHire(RareHire::Advert);
}

// Leaves the advert button in one of three states: grey without a countdown at the limit, grey
// with one during the cooldown, and white otherwise. remainTAdsHire holds the seconds left only in
// the second state and is -1 in the others.
void KVHirePanel::RefreshAdsState() {
    auto& p = *ZNDataManager::Instance().playerData;
    auto showCoolDown = [this](bool greyed, bool countDown) {
        adsHireGreyed = greyed;
        if (auto* g = adsHireGrayScale.get()) g->color = greyed ? kGrey : platform::Color::white();
        if (auto* c = adsHireCdTime.get()) c->setActive(countDown);
    };
    if (p.adsHireTimes() >= KVAdsController::kMaxAdsHireTimes) {
        showCoolDown(true, false);
        remainTAdsHire = -1;
        return;
    }
    // An empty saved time is replaced before the cooldown is worked out, so the calculation starts
    // from a filled-in moment.
    if (p.adsHireCDTime().empty()) p.set_adsHireCDTime(std::string(DateTime::emptyMoment));
    const int left = KVAdsController::adsHireCoolDownLeft();
    showCoolDown(left > 0, left > 0);
    remainTAdsHire = left > 0 ? float(left) : -1;
    if (auto* t = adsHireCdTimeText.get(); t && left > 0) t->text = clockText(remainTAdsHire);
}
