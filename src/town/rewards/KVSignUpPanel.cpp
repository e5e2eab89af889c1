/*
 * Runs the daily-rewards panel: it switches tabs, draws the page that is opened, keeps the online
 * clock and routes the shared claim button. Opening goes through initSignUpPanel to
 * btnTappedByIndex, which draws the chosen page from the settings record and then sets the claim
 * button's tint and the badge. A claim on a day tab is handed to the cell marked as today's, while
 * the advert tab only starts an advert and is paid later through the callback registered in Awake.
 * Day checks compare stored day text with the current day, so most state survives in the record
 * and not here.
 */
#include "town/rewards/KVSignUpPanel.h"

#include "battle/adverts/KVAdsController.h"
#include "foundations/DateTime.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/badges/KVRedDots.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/rewards/KVRewardReveal.h"
#include "town/rewards/KVSignUpItem.h"
#include "town/rewards/KVSingleOnline.h"

#include <cmath>

// The hooks live in the engine's state, so callers need an engine at hand, and whoever fills them
// must use the same one.
KVSignUpHooks& KVSignUpHooks::of(platform::Engine& engine) { return engine.state<KVSignUpHooks>(); }

namespace {
// Dereferenced without a test: the data manager must hold its settings before a panel method runs.
GDESettingData& signUpPanelSettings() { return *ZNDataManager::Instance().settingData; }
const platform::Color kGrey = platform::Color::rgba8(128, 128, 128);
} // namespace

void KVSignUpPanel::open(platform::Engine& engine) {
    // buildSignUpPanel leaves the panel inactive, hence the true passed to this search.
    auto* panel = engine.findObjectOfType<KVSignUpPanel>(true);
    if (!panel) return platform::logWarning("sign-in: the town has no sign-in panel");
    panel->gameObject().setActive(true);
    panel->gameObject().transform.localScale = {1, 1};
    UIEffectManager::Instance().showAnimFadeIn(panel->gameObject());
    panel->initSignUpPanel();
}

// The daily advert's gems reach the panel while it lives, once a day.
void KVSignUpPanel::Awake() {
    // The callback holds a Ref and tests it when the advert ends, since the panel may be gone by
    // then.
    platform::Ref<KVSignUpPanel> self(this);
    KVAdsController::Instance().setRewardOwner(
        ZNConstants::AdsRewardType::Gem20, *this,
        [self] {
            if (auto* p = self.get()) p->watchDailyGemAdsSuccess();
        },
        [] { return !advertGemsTakenToday(); });
}

void KVSignUpPanel::Start() { time = 1; }

void KVSignUpPanel::Update() {
    if (time > 0) {
        // Unscaled time keeps the clock running at real speed when game time is slowed or paused.
        time -= engine().time().unscaledDeltaTime();
        return;
    }
    onlineTime += 1;
    refreshOnline();
    time = 1;
}

void KVSignUpPanel::initSignUpPanel() {
    // No tab has index -1, so the early return in btnTappedByIndex can not skip the redraw when
    // the panel was last left on the seven-day tab.
    signType = -1;
    btnTappedByIndex(SevenDay);
}

void KVSignUpPanel::btnTappedByIndex(int index) {
    if (index == signType) return;
    signType = index;
    for (size_t i = 0; i < btnImgs.size(); ++i)
        if (auto* img = btnImgs[i].get(); img && btnSps.size() > 1) img->sprite = btnSps[int(i) == index ? 1 : 0];
    for (size_t i = 0; i < signPanels.size(); ++i)
        if (auto* page = signPanels[i].get()) page->setActive(int(i) == index);
    switch (index) {
    case SevenDay:
    case Daily: drawDays(index); break;
    case Fund:
        KVSignUpHooks::of(engine()).initFondItems(*this);
        if (auto* buy = fondBuyBtn.get()) buy->setActive(signUpPanelSettings().fondPurchaseState() == 0);
        break;
    case Online:
        if (auto* dot = redDotOnline.get()) dot->hideRedDot();
        for (size_t i = 0; i < onlineItems.size(); ++i)
            if (auto* c = onlineItems[i].get()) {
                // The index picks the cell's threshold, so it must be set before initOnlineItem
                // reads it.
                c->onlineIndex = int(i);
                c->initOnlineItem();
            }
        // The count restarts from the record at each opening of this tab; between openings Update
        // adds the seconds.
        onlineTime = float(signUpPanelSettings().onlineTimeToday());
        refreshOnline();
        break;
    default: break;
    }
    refershGetrewardBtn(index);
    KVSignUpHooks::of(engine()).refreshFondPrice(*this);
}

// The day counts are renewed first, so a town left open past midnight draws the new
// day's claim, not yesterday's.
void KVSignUpPanel::drawDays(int index) {
    KVRedDotSignUp::renewDayCounts();
    // Remembered so that getSignUpReward can tell that the day has changed since the cells were
    // drawn.
    drawnDay_ = ZNDataManager::getMyCurrTime().dayText();
    auto& cells = index == SevenDay ? signUp7Items : signUpItems;
    for (size_t i = 0; i < cells.size(); ++i)
        if (auto* c = cells[i].get()) {
            c->dayIndex = int(i);
            index == SevenDay ? c->initSignUp7Item() : c->initSignUpItem();
        }
}

bool KVSignUpPanel::advertGemsTakenToday() {
    auto& s = signUpPanelSettings();
    if (s.lastGetDailyGem5Time().empty()) s.set_lastGetDailyGem5Time(std::string(DateTime::emptyDay));
    const std::string now = ZNDataManager::getMyCurrTime().dayText();
    if (s.lastGetDailyGem5Time() == now) return true;
    // The comparison is on text, so it needs a day format whose text order is also date order.
    // Only a stored value that parses as a day can count as ahead.
    if (DateTime::parseDay(s.lastGetDailyGem5Time()) && s.lastGetDailyGem5Time() > now) {
        platform::logWarning("sign-in: the advert gem day ", s.lastGetDailyGem5Time(), " is ahead of the clock (",
                             now, "); nothing claimable");
        return true;
    }
    return false;
}

void KVSignUpPanel::setGreyed(bool on) {
    greyed_ = on;
    if (auto* g = grayScale.get()) g->color = on ? kGrey : platform::Color::white();
}

void KVSignUpPanel::refershGetrewardBtn(int index) {
    if (index == SevenDay || index == Daily) {
        // The tint follows the first cell marked as today's; with no such cell it stays as it was.
        for (auto& ref : index == SevenDay ? signUp7Items : signUpItems)
            if (auto* c = ref.get(); c && c->isCurrGetRewardDay) {
                setGreyed(c->isRewardReceived);
                break;
            }
    } else if (index == AdvertGems) {
        setGreyed(advertGemsTakenToday());
    }
    checkBadge();
}

void KVSignUpPanel::checkBadge() {
    if (auto* dot = redDotSignUp.get()) dot->CheckRedDot();
    else platform::logWarning("sign-in: no sign-in badge to renew the day counts");
}

void KVSignUpPanel::getSignUpReward() {
    // Returns after the first marked cell, so one tap starts at most one claim.
    auto claimFirstToday = [](auto& cells, void (KVSignUpItem::*claim)()) {
        for (auto& ref : cells)
            if (auto* c = ref.get(); c && c->isCurrGetRewardDay) return (c->*claim)();
    };
    // A panel kept open past midnight claims for the new day.
    if ((signType == SevenDay || signType == Daily) && drawnDay_ != ZNDataManager::getMyCurrTime().dayText())
        drawDays(signType);
    switch (signType) {
    case SevenDay: claimFirstToday(signUp7Items, &KVSignUpItem::getSignUpDays7Reawrd); break;
    case Daily: claimFirstToday(signUpItems, &KVSignUpItem::getReawrd); break;
    case AdvertGems:
        if (advertGemsTakenToday()) {
            rewardgrants::message("DAILY_SIGNUP_DONE");
            return;
        }
        // Nothing is paid here: the gems come from watchDailyGemAdsSuccess once the advert reports
        // success.
        KVAdsController::Instance().watchAdsFor20Gem();
        break;
    default: break;
    }
    refershGetrewardBtn(signType);
}

void KVSignUpPanel::watchDailyGemAdsSuccess() {
    // Paid once a day, however many adverts report success.
    if (advertGemsTakenToday()) return;
    // The day is stored before the gems are given, so a repeated success report finds it taken and
    // stops at the check above.
    signUpPanelSettings().set_lastGetDailyGem5Time(ZNDataManager::getMyCurrTime().dayText());
    getGem(kAdvertGems);
    refershGetrewardBtn(signType);
}

void KVSignUpPanel::getGem(int amount) { rewardgrants::getGem(amount); }

void KVSignUpPanel::closeBtnTapped() {
    UIEffectManager::Instance().hideAnimFadeOut(gameObject());
    checkBadge();
}

void KVSignUpPanel::FondInfoBtnTapped() {
    YWPopoutController::CreatePopoutAlert("", ZNGameManager::T("fondHint"), rewardgrants::kPopoutOrder, true,
                                          YWPopoutController::PopoutWindowAlertType::ConfrimMessage, {}, "");
}

void KVSignUpPanel::buyFondSuccess() {
    signUpPanelSettings().set_fondPurchaseState(1);
    // Forgetting the open tab forces a full redraw of the fund page, which now hides the buy
    // button because the purchase state is no longer 0.
    signType = -1;
    btnTappedByIndex(Fund);
}

void KVSignUpPanel::refreshOnline() {
    // Splits whole seconds into hours, minutes and seconds: 3725 gives 1, 2 and 5, shown as
    // 01:02:05. Below 36000 seconds the hours have one digit and get a leading zero.
    const long s = long(std::floor(onlineTime));
    const long h = s / 3600, m = (s % 3600) / 60, sec = s % 60;
    auto two = [](long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    if (auto* t = todayOnlineText.get())
        t->text = ZNGameManager::T("C7OnlineText") + ":" + (s < 36000 ? "0" : "") + std::to_string(h) + ":" + two(m) +
                  ":" + two(sec);
    // Every online threshold is a multiple of five minutes, so the cells are redrawn only when the
    // clock stands on such a mark. They read the played time from the settings record, not from
    // onlineTime.
    if (s % 300 != 0) return;
    for (auto& ref : onlineItems)
        if (auto* c = ref.get()) c->initOnlineItem();
}
