/*
 * Decides when the castle town shows an interstitial and how its two video buttons look. Hooks
 * bound on the engine find or add the component on the home scene's object and call it; button
 * taps go straight to the adverts controller, and the reward owners set in Awake have the button
 * states worked out again. Both buttons share one routine driven by the day's count and a stored
 * moment. The interstitial's schedule sets a battle count kept in the game manager against a
 * failure count kept here, so a failed attempt does not use up its place.
 */
#include "shop/adverts/KVHomeAdverts.h"

#include "battle/adverts/KVAdsController.h"
#include "foundations/DateTime.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/services/services.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/EventTrackHelper.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/scene/ZNHomeHooks.h"
#include "town/scene/ZNHomeScene.h"

#include <algorithm>

namespace {
using Channel = ZNConstants::ChannelType;
using Ads = ZNConstants::AdsRewardType;
using Ev = EventTrackHelper::EventType;
constexpr int kTicketsForNoAds = 50;
// Checks of a run (counted from 0, fewer failures) that show an interstitial.
constexpr int kShownAt[] = {0, 3, 6, 9, 14};

bool is(Channel c) { return ZNGameManager::Instance().channelType == c; }

// The three widgets may be null and are then skipped; remain is written without a check and must
// point to a real field.
struct VideoButton {
    platform::Button* btn;
    platform::Image* img;
    platform::Text* countDown;
    float* remain;
};

// The shared steps of both buttons: used up for the day, cooling, or ready.
void showVideoState(ZNHomeScene& home, VideoButton b, int countedToday, int dailyLimit, std::string stored,
                    void (GDESettingData::*store)(const std::string&), int gpCoolDown) {
    // Sprite 0 is the ready face, 1 the unavailable one for both a spent day and a cool-down, and
    // 2 the ready face of TORVEN. Each change of face also clears the old countdown text.
    auto face = [&](int i, bool on) {
        if (b.btn) b.btn->interactable = on;
        if (b.img) b.img->sprite = home.videoBtnSps[size_t(i)];
        if (b.countDown) b.countDown->text.clear();
    };
    // The daily limit is tested first, so a used-up button shows no cool-down; -1 in remain marks
    // that nothing is being counted.
    if (countedToday >= dailyLimit) {
        face(1, false);
        *b.remain = -1;
        return;
    }
    face(0, true);
    // An empty setting is filled with the empty moment, and this call goes on with that same text.
    if (stored.empty()) {
        stored = std::string(DateTime::emptyMoment);
        (ZNDataManager::Instance().settingData.get()->*store)(stored);
    }
    const auto last = DateTime::parseMoment(stored);
    // A moment that cannot be read counts as very long ago, so bad data makes the button ready and
    // does not lock it.
    const double passed = last ? (ZNDataManager::getMyCurrTime() - *last).totalSeconds() : 1e12;
    // Only GP waits between videos; elsewhere the cool-down is 0. On GP, 100 seconds into the gem
    // button's 240 leave 140 in remain and the unavailable face.
    const int coolDown = is(Channel::GP) ? gpCoolDown : 0;
    if (passed >= coolDown) {
        face(is(Channel::TORVEN) ? 2 : 0, true);
        *b.remain = -1;
        return;
    }
    *b.remain = float(coolDown - passed);
    face(1, false);
}
}  // namespace

KVHomeAdverts& KVHomeAdverts::of(ZNHomeScene& home) {
    if (auto* a = home.gameObject().getComponent<KVHomeAdverts>()) return *a;
    return home.gameObject().addComponent<KVHomeAdverts>();
}

void KVHomeAdverts::Awake() {
    platform::Ref<KVHomeAdverts> self(this);
    auto& ads = KVAdsController::Instance();
    // The callbacks check the Ref again, since a reward may arrive after the town, and this
    // component with it, is gone.
    ads.setRewardOwner(Ads::Gem5, *this, [self] {
        if (auto* a = self.get()) a->checkWatchVideoBtn();
    });
    ads.setRewardOwner(Ads::CoinGem10, *this, [self] {
        if (auto* a = self.get()) a->checkWatchVideoCoinBtn();
    });
}

void KVHomeAdverts::bindHomeHooks(platform::Engine& engine) {
    auto& hooks = ZNHomeHooks::of(engine);
    hooks.checkWatchVideoBtn.bind([](ZNHomeScene& home) { of(home).checkWatchVideoBtn(); });
    hooks.checkWatchVideoCoinBtn.bind([](ZNHomeScene& home) { of(home).checkWatchVideoCoinBtn(); });
    hooks.watchVideoBtnTapped.bind([](ZNHomeScene&) { KVAdsController::Instance().watchAdsFor5Gem(); });
    hooks.watchVideoCoinBtnTapped.bind([](ZNHomeScene&) { KVAdsController::Instance().watchAdsForConinGem10(); });
    hooks.checkInteAds.bind([](ZNHomeScene& home) { of(home).checkInteAds(); });
}

void KVHomeAdverts::checkInteAds() {
    auto& dm = ZNDataManager::Instance();
    auto& settings = *dm.settingData;
    auto& gm = ZNGameManager::Instance();
    if (dm.GetSubscibeState() || !settings.tut_deco()) return;
    dm.changeAdsTicketsNum(0);  // holding 50 tickets once turns interstitials off for good
    // showInterstitialAds clears isShowInteAds when it shows an advert, so later checks end here
    // until the flag is set again.
    if (settings.SkipAllAds() || dm.getAdsTicketsNum() >= kTicketsForNoAds || !gm.isShowInteAds ||
        is(Channel::TAPTAP))
        return;
    if (gm.DEBUG_HIDE_ADS || settings.FirstTimeShowAdsExplain()) return showInterstitialAds();
    // Set before the alert opens, so the explanation appears once even if the player does not
    // confirm it. Without a confirm this check shows no advert and leaves battleTimes as it was;
    // the next one goes straight to the schedule.
    settings.set_FirstTimeShowAdsExplain(1);
    if (is(Channel::TORVEN)) return;
    platform::Ref<KVHomeAdverts> self(this);
    using Action = YWPopoutController::PopoutWindowAlertActionType;
    YWPopoutController::CreateFirstAdsExplainPopoutAlert(
        "", ZNGameManager::T("ADS_EXPLAIN"), 901, true, YWPopoutController::PopoutWindowAlertType::ConfrimMessage,
        [self](YWPopoutController&, Action a) {
            if (auto* h = self.get(); h && a == Action::OnConfirm) h->startCoroutine(h->IEShowInterAdsWithDelay());
        },
        "Windows/PopoutConfirmAdsExplain");
}

platform::Sequence KVHomeAdverts::IEShowInterAdsWithDelay() {
    co_await platform::waitSeconds(1.0f);
    showInterstitialAds();
}

void KVHomeAdverts::showInterstitialAds() {
    auto& gm = ZNGameManager::Instance();
    if (is(Channel::TORVEN) || gm.DEBUG_HIDE_ADS) return;
    // battleTimes grows at each check that gets here and adsFail at each failure, so a failed
    // attempt repeats its position. Position 0 tries an advert; if that fails, the next check is 1
    // - 1 = 0 and tries again, while after a success it is 1 and nothing shows until 3. Beyond 14
    // no position matches. The floor of 0 covers a battleTimes smaller than adsFail.
    const int position = std::max(gm.battleTimes - adsFail, 0);
    ++gm.battleTimes;
    if (std::find(std::begin(kShownAt), std::end(kShownAt), position) == std::end(kShownAt)) return;
    auto& e = engine();
    EventTrackHelper::intlall(e, "adsClick");
    EventTrackHelper::trackRichEvent("intlall" + EventTrackHelper::eventTypeName(Ev::click));
    gm.type = Ads::Gem1000;  // a late rewarded-advert event now grants nothing
    auto& adverts = *e.services().adverts;
    if (adverts.ready(platform::AdKind::Interstitial)) {
        // Cleared only on this branch; after a failure the flag stays set, and the next check may
        // try again.
        gm.isShowInteAds = false;
        adverts.show(platform::AdKind::Interstitial, platform::kInterstitialPlacement);
        EventTrackHelper::intlall(e, "adsSuccess");
        EventTrackHelper::trackRichEvent("intlall" + EventTrackHelper::eventTypeName(Ev::success));
    } else {
        ++adsFail;
        EventTrackHelper::intlall(e, "adsFail");
        adverts.show(platform::AdKind::Interstitial, platform::kInterstitialPlacement);  // its failure is logged
        EventTrackHelper::trackRichEvent("intlall" + EventTrackHelper::eventTypeName(Ev::fail));
    }
    // Requested after either outcome, so that an advert can be ready by the next scheduled
    // position.
    adverts.load(platform::AdKind::Interstitial);
}

void KVHomeAdverts::checkWatchVideoBtn() {
    auto* home = gameObject().getComponent<ZNHomeScene>();
    if (!home) return;
    auto& dm = ZNDataManager::Instance();
    // The day's count comes from playerData and the moment from settingData. The setter passed
    // along must belong to the same field as the moment, or an empty one would be filled in the
    // wrong place.
    showVideoState(*home, {home->videoGemBtn.get(), home->videoGemImg.get(), home->videoGemCountDown.get(), &home->remainT},
                   dm.playerData->watchVideoFor5GemLimit(), KVAdsController::kMaxGemVideos,
                   dm.settingData->watchVideoFor5Gem(), &GDESettingData::set_watchVideoFor5Gem, kGemVideoCoolDown);
}

void KVHomeAdverts::checkWatchVideoCoinBtn() {
    auto* home = gameObject().getComponent<ZNHomeScene>();
    if (!home) return;
    auto& dm = ZNDataManager::Instance();
    const int counted = dm.playerData->watchVideoFor5ConicLimit();
    showVideoState(*home,
                   {home->videoCoinBtn.get(), home->videoCoinImg.get(), home->videoCoinCountDown.get(), &home->remainTCoin},
                   counted, KVAdsController::kMaxCoinVideos, dm.settingData->watchVideoForConinGem10(),
                   &GDESettingData::set_watchVideoForConinGem10, kCoinVideoCoolDown);
    // The amount is refreshed only below the daily limit; after that the text keeps its last
    // value.
    if (auto* t = home->videoCoinRewardText.get(); t && counted < KVAdsController::kMaxCoinVideos)
        t->text = dm.DynamicCoin(5).ToString();  // beside its coin picture
}
