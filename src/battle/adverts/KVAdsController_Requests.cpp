// The request steps (advert, ticket or gems) and the per-frame delivery of the reward.
#include "battle/adverts/KVAdsController.h"

#include "foundations/DateTime.h"
#include "platform/engine/log.h"
#include "platform/services/services.h"
#include "rules/ZNDataManager.h"
#include "shell/game/EventTrackHelper.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

namespace {
using Channel = ZNConstants::ChannelType;
using Ads = ZNConstants::AdsRewardType;
using Ev = EventTrackHelper::EventType;
using Alert = YWPopoutController::PopoutWindowAlertType;
using Action = YWPopoutController::PopoutWindowAlertActionType;
// One value for the alerts opened in this file, so the ticket, gem and reward windows carry the
// same order.
constexpr int kOrder = 901;

std::string T(std::string_view term) { return ZNGameManager::T(term); }
bool torven() { return ZNGameManager::Instance().channelType == Channel::TORVEN; }
void alert(const char* term) {
    YWPopoutController::CreatePopoutAlert("", T(term), kOrder, true, Alert::ConfrimMessage, {}, "con");
}
// Types without a grant of their own: canDeliver refuses them, so no ticket or gems are taken for
// them, and grant returns false.
bool grantsNothing(Ads t) {
    return t == Ads::Gem100 || t == Ads::Gem500 || t == Ads::Gem1000 || t == Ads::Gem20Store || t == Ads::None;
}
// Rewards this controller grants itself; their screens (if any) are only told afterwards.
bool selfGranted(Ads t) {
    // Has to agree with grant: a type named here passes canDeliver without an owner, so grant must
    // then succeed without one. COIN500 on ADSONLY is left to its screen in both places.
    if (t == Ads::COIN500) return ZNGameManager::Instance().channelType != Channel::ADSONLY;
    return t == Ads::Gem5 || t == Ads::CoinGem10 || t == Ads::Gem10 || t == Ads::FreeCoin;
}
// adsNotReady keeps these away from the gem offer. Otherwise Gem10 could cost 10 gems and pay 10
// back.
bool isGemReward(Ads t) { return t == Ads::Gem5 || t == Ads::Gem10 || t == Ads::Gem20 || t == Ads::Gem20Store; }
}  // namespace

// The order matters: canTake is asked last, so the check of an owner that has gone is not called.
// An owner registered without a tracked life counts as alive until it is replaced or cleared.
bool KVAdsController::ownerAlive(AdsRewardType t) const {
    auto it = owners_.find(t);
    if (it == owners_.end() || !it->second.reward) return false;
    if (it->second.tracksLife && !it->second.life) return false;
    return !it->second.canTake || it->second.canTake();
}

bool KVAdsController::canDeliver(AdsRewardType t) const {
    if (grantsNothing(t)) return false;
    return selfGranted(t) || ownerAlive(t);
}

// Under the TORVEN channel this is false whatever the service or the debug switch says, so
// checkAdsAvailable goes to the ticket and gem offers there.
bool KVAdsController::isRewardAdsReady() const {
    if (torven()) return false;
#if VANTORELS_DEV_TOOLS
    if (ZNGameManager::Instance().DEBUG_SKIP_ADS_AND_PAY) return true;
#endif
    return engine().services().adverts->ready(platform::AdKind::Rewarded);
}

// Works on the member `type`, which must be set before the call. When it returns false,
// adsNotReady has already opened a window. The show call here leaves outstanding_ alone, so it
// claims no reward.
bool KVAdsController::checkAdsAvailable() {
    ZNGameManager::Instance().type = type;
    const bool ready = isRewardAdsReady();
    platform::logInfo("adverts: ", EventTrackHelper::adsTypeName(type), ready ? " ready" : " not ready");
    if (ready) return true;
    adsNotReady();
    // The service answers with a show failure, which is only logged.
    engine().services().adverts->show(platform::AdKind::Rewarded, platform::kRewardedPlacement);
    return false;
}

// The answer comes later, when the controller may be gone or `type` may belong to another request.
// The callback therefore checks the reference and puts the saved type back before paying. With
// playOnCancel, cancelling means watching the advert; without it, cancelling does nothing.
void KVAdsController::ticketAlert(bool playOnCancel) {
    platform::Ref<KVAdsController> self(this);
    const AdsRewardType t = type;
    const std::string tickets = std::to_string(ZNDataManager::Instance().getAdsTicketsNum());
    YWPopoutController::PurchasePopoutAds1(
        "", tickets, kOrder, true, Alert::ConfrimOrCancel,
        [self, t, playOnCancel](YWPopoutController&, Action a) {
            auto* ads = self.get();
            if (!ads) return;
            ads->type = t;
            if (a == Action::OnConfirm) {
                EventTrackHelper::trackAdsEvent(ads->engine(), t, Ev::complete);
                ads->getRewardByTicket();
            } else if (a == Action::OnCancel && playOnCancel) {
                EventTrackHelper::trackAdsEvent(ads->engine(), t, Ev::success);
                EventTrackHelper::adsSuccess(ads->engine(), t);
                ads->showAds(t);
            }
        },
        "con");
}

// `type` must be set before ticketAlert, which copies it. With a ticket in hand the success events
// wait for the player's choice; with none they are sent here, just before the advert.
void KVAdsController::showRewardAds(AdsRewardType t) {
    EventTrackHelper::adsClick(engine(), t);
    EventTrackHelper::trackAdsEvent(engine(), t, Ev::click);
    type = t;
    ZNGameManager::Instance().type = t;
    if (ZNDataManager::Instance().getAdsTicketsNum() > 0) return ticketAlert(true);
    EventTrackHelper::trackAdsEvent(engine(), t, Ev::success);
    EventTrackHelper::adsSuccess(engine(), t);
    showAds(t);
}

void KVAdsController::showAds(AdsRewardType t) {
    if (busy()) return;
#if VANTORELS_DEV_TOOLS
    if (ZNGameManager::Instance().DEBUG_SKIP_ADS_AND_PAY) return raise(t, Payment::Advert);
#endif
    // Set before show, so that a reward event arriving during the call already finds the advert
    // and its type. A refused show takes the mark back, otherwise busy() would block later
    // requests.
    outstanding_ = true;
    outstandingType_ = t;
    if (!engine().services().adverts->show(platform::AdKind::Rewarded, platform::kRewardedPlacement))
        outstanding_ = false;
}

// Picks the offer by what the player has: with a ticket, the ticket window; without one, a plain
// alert for gem rewards and a ticket-or-gems window for the rest.
void KVAdsController::adsNotReady() {
    EventTrackHelper::adsClick(engine(), type);
    EventTrackHelper::trackAdsEvent(engine(), type, Ev::click);
    if (ZNDataManager::Instance().getAdsTicketsNum() > 0) return ticketAlert(false);
    if (isGemReward(type)) {
        EventTrackHelper::adsFail(engine(), type);
        EventTrackHelper::trackAdsEvent(engine(), type, Ev::fail);
        return alert("ADS_NOT_READY");
    }
    platform::Ref<KVAdsController> self(this);
    const AdsRewardType t = type;
    YWPopoutController::PurchasePopoutAds2(
        "", std::to_string(ZNDataManager::Instance().getAdsTicketsNum()), kOrder, true, Alert::ConfrimOrCancel,
        [self, t](YWPopoutController&, Action a) {
            auto* ads = self.get();
            if (!ads) return;
            ads->type = t;
            if (a == Action::OnConfirm) {
                EventTrackHelper::trackAdsEvent(ads->engine(), t, Ev::complete);
                // The ticket count is read again there, so confirming with 0 tickets ends in the
                // "not enough" alert, while a ticket gained since the window opened is spent.
                ads->getRewardByTicket();
            } else if (a == Action::OnConfirm2) {
                ads->getRewardByGem();
            }
        },
        "con");
}

void KVAdsController::getRewardByTicket() {
    auto& dm = ZNDataManager::Instance();
    if (dm.getAdsTicketsNum() <= 0) return alert(torven() ? "TicketNotEnough_2" : "TicketNotEnough");
    // Both checks come before the payment. With 3 tickets and two confirmations in one frame, the
    // first leaves 2 and raises the flag; the second stops at busy() and costs nothing.
    if (busy() || !canDeliver(type)) return;
    dm.changeAdsTicketsNum(-1);
    raise(type, Payment::Ticket);
}

void KVAdsController::getRewardByGem() {
    auto& dm = ZNDataManager::Instance();
    // Exactly 10 gems are enough; 9 bring the alert and leave the balance as it is.
    if (dm.playerData->gem() < kGemSubstitute) return alert("DiamondNotEnough");
    if (busy() || !canDeliver(type)) return;
    dm.ChangeGem(-kGemSubstitute);
    raise(type, Payment::Gems);
}

void KVAdsController::watchAdsFailed() { alert("WatchAdsFailed"); }

bool KVAdsController::playRewardedAds(AdsRewardType t) {
    auto& adverts = *engine().services().adverts;
    if (busy()) return false;
    if (!adverts.ready(platform::AdKind::Rewarded)) {
        platform::logInfo("adverts: no rewarded advert ready yet");
        // Asks for an advert now so that a later call may find one ready. `type` has not been
        // touched yet, so a call that fails here keeps the current selection.
        adverts.load(platform::AdKind::Rewarded);
        return false;
    }
    type = t;
    ZNGameManager::Instance().type = t;
    outstanding_ = true;
    outstandingType_ = t;
    if (!adverts.show(platform::AdKind::Rewarded, platform::kRewardedPlacement)) {
        outstanding_ = false;
        return false;
    }
    return true;
}

void KVAdsController::rewarded() {
    // The next advert is requested even when this event turns out to be ignored below.
    engine().services().adverts->load(platform::AdKind::Rewarded);
    // Only a rewarded advert we are showing rewards, and only once.
    if (!outstanding_) {
        platform::logInfo("adverts: a reward came with no advert of ours showing; ignored");
        return;
    }
    // Cleared before raising, so a second event for the same advert fails the check above. The
    // type comes from outstandingType_, because `type` may have changed while the advert was
    // showing.
    outstanding_ = false;
    raise(outstandingType_, Payment::Advert);
}

// The flag goes last: once Update sees it set, the type and payment written before it are visible
// too.
void KVAdsController::raise(AdsRewardType t, Payment paid) {
    deliverType_ = t;
    paid_ = paid;
    isRewardShouldGiven.store(true);
}

void KVAdsController::Update() {
    // Reads and clears the flag in one step, before delivery. A reward handler may thus start a
    // new request, and a flag raised during delivery stays for the next frame.
    if (!isRewardShouldGiven.exchange(false)) return;
    deliver(deliverType_, paid_);
}

void KVAdsController::deliver(AdsRewardType t, Payment paid) {
    EventTrackHelper::adsComplete(engine(), t);
    auto& dm = ZNDataManager::Instance();
    // The owner may have gone between payment and this frame. The payment kind decides what goes
    // back: 1 ticket, 10 gems, or nothing for a watched advert.
    if (!grant(t)) {
        platform::logInfo("adverts: no screen takes the reward ", int(t));
        if (paid == Payment::Ticket) dm.changeAdsTicketsNum(1);
        if (paid == Payment::Gems) dm.ChangeGem(kGemSubstitute);
    }
    dm.settingData->set_WatchAdsSuccessNum(dm.settingData->WatchAdsSuccessNum() + 1);
}

bool KVAdsController::notifyOwner(AdsRewardType t) {
    if (!ownerAlive(t)) return false;
    // ownerAlive has found the entry, so the index operator does not insert an empty one here.
    owners_[t].reward();
    return true;
}

// True means the reward counts as handed out; false makes deliver return the payment. Types
// granted here therefore ignore the result of notifyOwner, or a missing screen would bring both
// the reward and a refund.
bool KVAdsController::grant(AdsRewardType t) {
    auto& dm = ZNDataManager::Instance();
    auto& gm = ZNGameManager::Instance();
    const std::string now = ZNDataManager::getMyCurrTime().momentText();
    switch (t) {
    case Ads::COIN500:
        if (gm.channelType == Channel::ADSONLY) return notifyOwner(t);
        getCoin(Number(500));
        return true;
    case Ads::Gem5:
        getGem(10);
        dm.settingData->set_watchVideoFor5Gem(now);
        notifyOwner(t);
        return true;
    case Ads::CoinGem10:
        // Stored before the owner is told, so a handler that reads the time gets the new one.
        dm.settingData->set_watchVideoForConinGem10(now);
        notifyOwner(t);
        getCoin(dm.DynamicCoin(5));
        return true;
    case Ads::Gem10:
        if (gm.channelType == Channel::ADSONLY) {
            auto& sums = dm.settingData->AndroidAdsSum;
            const size_t i = size_t(gm.watchAdsType);
            // A missing list or an index past its end skips the count; a list of 3 accepts 0 to 2.
            // The result is still true, so nothing is refunded.
            if (sums && i < sums->size()) {
                ++(*sums)[i];
                dm.settingData->Set_AndroidAdsSum();
            }
            notifyOwner(t);
            return true;
        }
        notifyOwner(t);
        getGem(10);
        return true;
    case Ads::FreeCoin:
        // Five percent of the dynamic amount: 2000 gives 100.
        getCoin(dm.DynamicCoin() / 100.0f * 5.0f);
        gm.isGamePaused = false;
        return true;
    default:
        if (grantsNothing(t)) return false;
        return notifyOwner(t);
    }
}

// The coins are added at once, not when the window is confirmed; confirming only lifts the game's
// pause.
void KVAdsController::getCoin(const Number& amount) {
    YWPopoutController::CreateCoinRewardsPopoutAlert(
        T("YouGetRewards"), "<color=#FFFFFF>①</color>" + amount.ToString(), kOrder, true, Alert::ConfrimMessage,
        [](YWPopoutController&, Action) { ZNGameManager::Instance().isGamePaused = false; },
        "Windows/PopoutCoinRewardConfirmCon");
    ZNDataManager::Instance().AddCoin(amount);
}

// Credits at once as getCoin does, but its window has no callback and leaves the pause state
// alone.
void KVAdsController::getGem(int count) {
    YWPopoutController::CreateGemRewardsPopoutAlert(T("YouGetRewards"), "<color=#FFFFFF>②</color>" + std::to_string(count),
                                                    kOrder, true, Alert::ConfrimMessage, {},
                                                    "Windows/PopoutGemRewardConfirmCon");
    ZNDataManager::Instance().ChangeGem(count);
}
