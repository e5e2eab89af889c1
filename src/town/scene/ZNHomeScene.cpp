// The home scene's start sequence and its per-frame upkeep: the pending gift, the daily
// reset of the advert counters and the two video cool-downs.
#include "town/scene/ZNHomeScene.h"

#include "foundations/NotificationCenter.h"
#include "platform/engine/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/HXKingdomGate.h"
#include "shell/game/KVAndroidBackController.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/YWSoundManager.h"
#include "shell/game/ZNGameManager.h"
#include "town/scene/KVSharePanel.h"
#include "town/scene/ZNHomeHooks.h"

#include <algorithm>

// Runs the home scene from three entry points: Awake binds the listeners, IEStart walks its
// numbered steps once, and Update does the work of each frame. The compensation, sign-in and
// kingdom card windows do not open from the step that wants them. Those steps queue them in
// offers_, and IEOffers opens them one at a time after IEStart has set offersOpen_. The day test
// in dayReached serves both the advert reset here and the login check. Features owned by other
// parts are reached through the ZNHomeHooks held by the engine.
ZNHomeHooks& ZNHomeHooks::of(platform::Engine& engine) { return engine.state<ZNHomeHooks>(); }

void ZNHomeScene::Awake() {
    answer("KnightsNumberChanged", [this](const std::string&) { KnightsNumberChanged(); });
    platform::Ref<ZNHomeScene> self(this);
    // The listener holds a Ref, not a bare pointer, and does nothing once the Ref no longer yields
    // a scene.
    HXKingdomGate::locksChanged(engine()).bind([self] {
        if (auto* home = self.get()) home->refreshAllLockState();
    });
}

platform::Sequence ZNHomeScene::IEStart() {
    auto& dm = ZNDataManager::Instance();
    auto& settings = *dm.settingData;
    auto& gm = ZNGameManager::Instance();
    auto& hooks = ZNHomeHooks::of(engine());
    dm.VersionCheck();                                                        // 1
    if (auto* d = debugConsole.get()) d->setActive(settings.IsDebug());       // 2
    gm.isWQLogin = false;                                                     // 3
    gm.showPopoutHome = false;
    platform::logInfo("home: language ", engine().localization().currentLanguage());
    engine().time().setTimeScale(1);                                          // 4
    refreshKindomName();                                                      // 5
    if (!settings.GPDontLogin()) loginGp();                                   // 6
    // The sign-in answers through a callback, so the id can still be empty here even when a
    // sign-in was just started.
    platform::logInfo("home: games-service player \"", getUserUniqId(), "\""); // 7
    gm.isGaming = false;                                                      // 8 (taps are single-touch)
    hooks.checkWatchVideoBtn(*this);                                          // 9
    hooks.checkWatchVideoCoinBtn(*this);
    // Waits a single frame at most. If the audio manager is still missing after it, the music
    // change is skipped and the start goes on. Update may run during this pause, but queued offers
    // stay shut because offersOpen_ is still false.
    if (!gm.audioManager) co_await platform::nextFrame();                               // 10
    if (auto* sound = gm.audioManager.get()) sound->ChangeMusicTo("musicHomeScene");
    checkGuideActiveSignState();                                              // 11
    refreshHomeInfo();                                                        // 12
    hooks.initRebornInfoPanel(*this);                                         // 13
    NotificationCenter::DefaultCenter().AddObserver(*this, "KnightsNumberChanged"); // 14
    // Drops a gift flagged earlier that Update has not shown yet.
    giftFlag = false;                                                         // 15
    hooks.checkUserSubscribeState(*this);                                     // 16
    // The order from here sets the order of the windows: compensations are queued first, then the
    // sign-in from checkLoginDays, then the kingdom card of step 24.
    checkVersion();                                                           // 17
    checkTorvenVersion();
    checkAllVersion();
    refreshRedDots();                                                         // 18
    checkLoginDays();                                                         // 19
    refreshStorePanel();                                                      // 20
    gm.gameType = ZNConstants::GameType::Normal;                              // 21
    hooks.initChargeGiftState(*this);                                         // 22
    hooks.initManaGiftPanel(*this);
    refreshAllLockState();                                                    // 23
    checkMapMove();
    CheckDebugState();
    if (!dialogManager || !popoutIntro)
        platform::logInfo("home: dialogue box and highlight overlay: not built yet; counted as inactive");
    platform::Ref<ZNHomeScene> self(this);
    if (kingdomDrifted())                                                     // 24
        queueOffer(OfferKind::Offer, "kingdom upgrade", [self] {
            // An empty sequence stands in when the scene is gone, so the offer ends at once.
            return self ? self->IAutoUpgrade() : platform::Sequence{};
        });
    hooks.checkInteAds(*this);
    // Opens the charge gift by itself, from a summed best level of 30. Whatever the steps above
    // queued is still waiting at this point, so a start that queued a sign-in, for example, leaves
    // the gift for a later one.
    auto& player = *dm.playerData;                                            // 25
    // Another offer waiting its turn counts as shown: the gift waits for a quieter visit.
    if (player.SumMaxPassLevel() >= 30 && !settings.ChargeGiftFirstShow() && !settings.ChargeGiftGotState() &&
        nothingShowing() && !offersPending()) {
        // Marked shown only once the offer can really open, so the player still sees it.
        if (hooks.chargeGiftBtnTapped.bound()) settings.set_ChargeGiftFirstShow(true);
        hooks.chargeGiftBtnTapped(*this);
    }
    // Comes last on purpose: set earlier, an offer could open while the steps above are still
    // testing whether the screen is free.
    offersOpen_ = true;
}

void ZNHomeScene::queueOffer(OfferKind kind, std::string name, OfferRun run) {
    // Must be read before the push. A runner is started only when none is alive; otherwise the
    // running IEOffers picks the new entry up in its loop, so two never work the queue together.
    const bool first = offers_.empty() && !offerRunning_;
    offers_.push_back({kind, std::move(name), std::move(run)});
    if (first) startCoroutine(IEOffers());
}

platform::Sequence ZNHomeScene::IEOffers() {
    while (!offers_.empty()) {
        // Tested again for each offer, so a window the player opened meanwhile holds back the next
        // one.
        co_await platform::waitUntil([this] { return offersOpen_ && nothingShowing(); });
        // Offers in the order they came, then the tutorials in theirs.
        auto next = std::find_if(offers_.begin(), offers_.end(), [](const QueuedOffer& o) { return o.kind == OfferKind::Offer; });
        // No offer is left, so the oldest tutorial goes. Queued as tutorial A, offer B, offer C,
        // the order on screen is B, C, A.
        if (next == offers_.end()) next = offers_.begin();
        // Moved out and erased before it runs: its own code may queue more, and a growing vector
        // would invalidate the iterator and the entry.
        QueuedOffer offer = std::move(*next);
        offers_.erase(next);
        platform::logInfo("home: start-up offer \"", offer.name, "\"");
        // Keeps offersPending() true while the entry is out of the queue, and stops queueOffer
        // from starting a second runner.
        offerRunning_ = true;
        if (offer.run) co_await offer.run();
        // A window opened in the last step is on screen from the next frame on.
        co_await platform::nextFrame();
        co_await platform::nextFrame();
        offerRunning_ = false;
    }
}

bool ZNHomeScene::kingdomDrifted() {
    auto& player = *ZNDataManager::Instance().playerData;
    // The kingdom level is expected to stand at a twentieth of the best level. At kingdom level 3,
    // best level 79 gives 79 - 60 = 19 and no drift, while 80 gives 20 and counts. The sum is done
    // in long long so that large levels do not overflow.
    const long long drift = (long long)player.newBestLevel() - 20LL * player.kingdomLv();
    return drift >= 20 || drift <= -20;
}

bool ZNHomeScene::nothingShowing() const {
    auto shown = [](const platform::Ref<platform::Object>& o) { return o && o->activeInHierarchy(); };
    if (shown(dialogManager) || shown(popoutIntro) || KVAndroidBackController::Instance().stackCount() > 0) return false;
    // The alert flag outlives an alert dropped with its scene: an alert counts while one is there.
    return !YWPopoutController::isShowingPopout() ||
           platform::Engine::current().findObjectsOfType<YWPopoutController>().empty();
}

platform::Sequence ZNHomeScene::IAutoUpgrade() {
    // The queue has already found the screen free, but something may open during this second, so
    // the loop after it checks again every 0.1 seconds before the card fades in.
    co_await platform::waitSeconds(1.0f);
    while (!nothingShowing()) co_await platform::waitSeconds(0.1f);
    if (KVSharePanel* card = sharePanel.get()) {
        UIEffectManager::Instance().showAnimFadeIn(card->gameObject());
        card->upgradeKindomLvBtnTapped();
    }
}

void ZNHomeScene::Update() {
    if (giftFlag) {
        // Cleared before the window opens, so one flag gives one window and not one per frame.
        giftFlag = false;
        popGiftWindow(rewardCoin, rewardGem, rewardContent);
    }
    // Runs before the countdowns, so a cool-down set by its button checks is counted from this
    // same frame.
    dailyReset();
    countDown(remainT, videoGemBtn.get(), videoGemImg.get(), videoGemCountDown.get(), false);
    countDown(remainTCoin, videoCoinBtn.get(), videoCoinImg.get(), videoCoinCountDown.get(), true);
}

// Only a day later than the stored one counts: a clock set back and forward again must
// not count a second login nor reset the counters twice.
bool ZNHomeScene::dayReached(const std::string& stored, const char* what) {
    // Days are compared as text, which relies on dayText sorting in date order. With the 6th
    // stored and the clock on the 5th the answer is no, and it stays no until the 7th. A stored
    // day that cannot be parsed counts as reached.
    const std::string today = ZNDataManager::getMyCurrTime().dayText();
    if (!DateTime::parseDay(stored) || today > stored) return true;
    if (today < stored && !warnedAhead_) {
        // One flag serves both callers, so a scene logs this warning once even if the login day
        // and the advert day are both ahead.
        warnedAhead_ = true;
        platform::logWarning("home: the stored ", what, " day ", stored, " is ahead of the clock (", today,
                             "); left alone");
    }
    return false;
}

void ZNHomeScene::dailyReset() {
    auto& player = *ZNDataManager::Instance().playerData;
    if (player.daliyTime().empty()) player.set_daliyTime(std::string(DateTime::emptyDay));
    if (!dayReached(player.daliyTime(), "advert reset")) return;
    // Stored before the rest, so the next frame finds the day already handled and returns early.
    player.set_daliyTime(ZNDataManager::getMyCurrTime().dayText());
    player.set_watchVideoFor5ConicLimit(0);
    player.set_watchVideoFor5GemLimit(0);
    player.set_adsHeroSummonTimes(0);
    player.set_adsHireTimes(0);
    auto& hooks = ZNHomeHooks::of(engine());
    // The buttons were last set from the old counters, so both checks run again on the zeroed
    // ones.
    hooks.checkWatchVideoBtn(*this);
    hooks.checkWatchVideoCoinBtn(*this);
}

void ZNHomeScene::countDown(float& remain, platform::Button* btn, platform::Image* img, platform::Text* text,
                            bool coin) {
    // Zero or less means idle. The ready branch at the end therefore runs once, on the frame that
    // crosses zero: 0.01 left minus a 0.016 frame goes negative, enables the button, and the next
    // frame stops here.
    if (remain <= 0) return;
    remain -= engine().time().deltaTime();
    if (coin && videoCoinRewardText)
        videoCoinRewardText->text = ZNDataManager::Instance().DynamicCoin(5).ToString();  // beside its coin picture
    if (remain > 0) {
        // The cast drops the fraction, so the last second reads 00:00:00 while the button is still
        // cooling.
        if (text) text->text = countdownText(int(remain));
        return;
    }
    if (btn) btn->interactable = true;
    const bool torven = ZNGameManager::Instance().channelType == ZNConstants::ChannelType::TORVEN;
    if (img) img->sprite = videoBtnSps[torven ? 2 : 0];
    if (text) text->text.clear();
}

std::string ZNHomeScene::countdownText(int seconds) {
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    // 3725 seconds gives 3725 / 3600 = 1, then 125 / 60 = 2, then 5, so 01:02:05. Hours are not
    // wrapped at 24 and may grow past two digits.
    return two(seconds / 3600) + ":" + two(seconds % 3600 / 60) + ":" + two(seconds % 60);
}
