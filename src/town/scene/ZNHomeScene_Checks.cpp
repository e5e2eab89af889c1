// The one-time checks of the home scene's start (version seats, compensations, the
// daily login), its gift and message pop-outs, and the games-service sign-in.
#include "foundations/Number.h"
#include "foundations/Utility.h"
#include "platform/engine/engine.h"
#include "platform/services/services.h"
#include "platform/ui/selectable.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/scene/ZNHomeHooks.h"
#include "town/scene/ZNHomeScene.h"

#include <array>

using Alert = YWPopoutController::PopoutWindowAlertType;
using Answer = YWPopoutController::PopoutWindowAlertActionType;

namespace {
constexpr int kHomeSceneChecksPopoutOrder = 901;
constexpr int kCompensationOrder = 990;
// Extra gems of the compensation for each claimed fund tier 0 to 10.
constexpr std::array<int, 11> kFundTierGems = {0, 400, 300, 200, 100, 300, 200, 100, 0, 0, 0};

bool isTorven() { return ZNGameManager::Instance().channelType == ZNConstants::ChannelType::TORVEN; }
} // namespace

void ZNHomeScene::checkVersion() {
    auto& settings = *ZNDataManager::Instance().settingData;
    // A game whose start tutorial is not done is left alone, and its version is not stamped
    // either.
    if (settings.tut_start_game() == 0) return;
    // Goes on only for an empty version or the older code. The stamp on the next line is what
    // keeps later starts from setting the seats again.
    if (settings.PlayerVersion() != kOlderVersionCode && !settings.PlayerVersion().empty()) return;
    settings.set_PlayerVersion(std::string(ZNConstants::CURR_VERSION_CODE));
    auto& seats = settings.seatUnlocked;
    if (!seats) seats = std::make_shared<GDEIntList>();
    // Replaces the whole list with six entries of 1, whatever it held before.
    seats->assign(6, 1);
    settings.Set_seatUnlocked();
}

int ZNHomeScene::compensationGems() {
    auto& settings = *ZNDataManager::Instance().settingData;
    int gems = kCompensationGems;
    // Without the fund purchase the amount stays 500. With it, each tier marked 1 adds its share:
    // tiers 0, 1 and 2 claimed give 500 + 0 + 400 + 300 = 1200, and all eleven give 2100. The loop
    // stops at the shorter of the two lists, so a short save list is fine.
    if (settings.fondPurchaseState() && settings.fondGotState)
        for (size_t i = 0; i < kFundTierGems.size() && i < settings.fondGotState->size(); ++i)
            if ((*settings.fondGotState)[i] == 1) gems += kFundTierGems[i];
    return gems;
}

// Shown again at every start until confirmed: only the confirm sets the flag.
void ZNHomeScene::compensationAlert(bool torven) {
    // Set when the alert is queued, not when it opens.
    ZNGameManager::Instance().showPopoutHome = true;
    queueOffer(OfferKind::Offer, torven ? "edition compensation" : "new-version compensation", [torven] {
        openCompensationAlert(torven);
        // The offer ends as soon as the alert is created. The queue holds back the next one by
        // itself, because nothingShowing() is false while an alert is up.
        return platform::Sequence{};
    });
}

void ZNHomeScene::openCompensationAlert(bool torven) {
    // Worked out when the alert opens and captured for the confirm, so the gems paid match the
    // number the player read even if a fund tier is claimed in between.
    const int gems = compensationGems();
    const std::string text =
        Utility::ReplaceAll(ZNGameManager::T("CompensationNewVersion"), "{0}", std::to_string(gems));
    YWPopoutController::CreatePopoutAlert(
        "", text, kCompensationOrder, true, Alert::ConfrimMessage,
        [gems, torven](YWPopoutController&, Answer a) {
            if (a != Answer::OnConfirm) return;
            auto& dm = ZNDataManager::Instance();
            // The flag first: the gem change saves at once, and a game ended before the
            // next save must not pay the compensation again.
            if (torven)
                dm.settingData->set_torvenNewVersion(true);
            else
                dm.settingData->set_allNewVersion(true);
            dm.ChangeGem(gems);
        },
        "con");
}

void ZNHomeScene::checkTorvenVersion() {
    auto& settings = *ZNDataManager::Instance().settingData;
    // Independent of checkAllVersion, with a flag of its own. A TORVEN player with neither flag
    // set gets two alerts, this one first, and each pays in full: without the fund, 500 and 500.
    if (isTorven() && settings.tut_deco() != 0 && !settings.torvenNewVersion()) compensationAlert(true);
}

void ZNHomeScene::checkAllVersion() {
    auto& settings = *ZNDataManager::Instance().settingData;
    if (settings.tut_deco() != 0 && !settings.allNewVersion()) compensationAlert(false);
}

void ZNHomeScene::checkLoginDays() {
    auto& dm = ZNDataManager::Instance();
    auto& settings = *dm.settingData;
    // False for the rest of a day already stored, so the login achievement grows by one a day at
    // most, however often the scene starts.
    if (!dayReached(settings.lastLoginTime(), "login")) return;
    settings.set_lastLoginTime(ZNDataManager::getMyCurrTime().dayText());
    dm.addAchievementDataByType("login", 1);
    // The login is already stored and counted by now. The panel is therefore offered only on the
    // first start of a day; if these conditions fail then, it does not open by itself until
    // another day.
    if (settings.tut_deco() != 1 || settings.SignUpDone() != 0) return;
    auto& gm = ZNGameManager::Instance();
    gm.showPopoutHome = true;
    if (gm.isHideToApple) return;
    platform::Ref<ZNHomeScene> self(this);
    queueOffer(OfferKind::Offer, "sign-in", [self] {
        // The offer may run long after it was queued, so the scene is looked up again through the
        // Ref.
        if (auto* home = self.get()) ZNHomeHooks::of(home->engine()).signUpBtnTappped(*home);
        return platform::Sequence{};
    });
}

int ZNHomeScene::getOfflineSeconds() const { return ZNDataManager::Instance().getOfflineSeconds(); }

void ZNHomeScene::popOutMsg(const std::string& msg) {
    YWPopoutController::CreatePopoutAlert("", msg, kHomeSceneChecksPopoutOrder, true, Alert::ConfrimMessage, {}, "");
}

void ZNHomeScene::popGiftWindow(const std::string& coin, const std::string& gem, const std::string& content) {
    // The two rewards are marked with circled digits: coin "500" and gem "20" give the rewards
    // text followed by ①500 ②20.
    const std::string text = ZNGameManager::T("YouGetRewards") + " \u2460" + coin + " \u2461" + gem;
    YWPopoutController::CreatePopoutAlert(
        content, text, kHomeSceneChecksPopoutOrder, true, Alert::ConfrimMessage,
        [coin, gem](YWPopoutController&, Answer a) {
            if (a != Answer::OnConfirm) return;
            auto& dm = ZNDataManager::Instance();
            // Both rewards arrive as text and are turned into numbers only here, on the confirm;
            // any other answer pays nothing.
            dm.AddCoin(Number(coin));
            dm.ChangeGem(ZNDataManager::getInteger(gem));
        },
        "");
}

void ZNHomeScene::loginGp() {
    auto& gm = ZNGameManager::Instance();
    if (gm.isFirstTimeEnterGame) return;
    // True means that a sign-in was already tried, so returning to the home scene does not ask
    // again. It is set before the service is looked for, so a missing service also uses up the
    // try.
    gm.isFirstTimeEnterGame = true;
    auto& games = engine().services().games;
    if (!games) {
        platform::logInfo("home: no games service");
        return;
    }
    // HandleAction is static and the callback captures nothing, so a late answer does not need
    // this scene.
    games->signIn([](bool ok) { HandleAction(ok); });
}

// A failed sign-in is not shown to the player; later starts just stop trying.
void ZNHomeScene::HandleAction(bool success) {
    if (success) {
        platform::logInfo("home: games-service sign-in succeeded");
        return;
    }
    platform::logInfo("home: games-service sign-in failed; not tried again");
    // The answer can come at any time, so the data manager is used only if it exists. IEStart
    // reads this setting and skips loginGp from then on.
    if (auto* dm = ZNDataManager::InstanceIfExists()) dm->settingData->set_GPDontLogin(true);
}

std::string ZNHomeScene::getUserUniqId() {
    auto& games = engine().services().games;
    // Empty while signed out, even if an id was cached before.
    if (!games || !games->signedIn()) return {};
    // Asked from the service once, then kept for as long as this scene object lives.
    if (UserUniqId.empty()) UserUniqId = games->userId();
    return UserUniqId;
}

