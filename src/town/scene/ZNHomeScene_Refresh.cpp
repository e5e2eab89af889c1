// The home scene's refresh operations: the banner, the level progress, the castle and
// knight counts, the lock icons, the badges, the guide marker, the map arrows.
#include "foundations/Utility.h"
#include "platform/engine/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/KVAndroidBackController.h"
#include "shell/badges/KVBasicRedDotController.h"
#include "shell/game/ZNGameManager.h"
#include "town/scene/KVSingleLock.h"
#include "town/scene/ZNHomeScene.h"

#include <algorithm>
#include <cmath>

// Redraws the level bar, the castle level, the knight count and the locks. The kingdom's name, the
// badges and the arrows have refreshes of their own and stay as they were after this call.
void ZNHomeScene::refreshHomeInfo() {
    refreshLevelProgressBar();
    refreshMainCastle();
    KnightsNumberChanged();
    refreshAllLockState();
}

// The stored kingdom level counts from 0 and the shown one from 1, so a stored 2 reads "LV.3".
// Without the name text nothing here is drawn, the portrait included; the other widgets may each
// be missing on their own.
void ZNHomeScene::refreshKindomName() {
    platform::Text* name = kingdomNameText.get();
    if (!name) return;
    auto& player = *ZNDataManager::Instance().playerData;
    const int L = player.kingdomLv() + 1;
    name->text = player.kingdomName();
    if (kingdomLvText) kingdomLvText->text = "LV." + std::to_string(L);
    if (kingdomTitleText) kingdomTitleText->text = getKindomTitleByLv(L, false);
    // A kingdom level takes 20 best levels. With kingdomLv 2 and a best level of 47 the bar stands
    // at (47 - 40) / 20 = 0.35; at 65 the 25 is cut to 20, which gives exactly 1.
    const float progress =
        float(std::min<long long>(20, (long long)player.newBestLevel() - 20LL * player.kingdomLv())) / 20.0f;
    if (kingdomProgress) kingdomProgress->transform.localScale.x = progress;
    if (kingdomExpText) {
        const long long toward = std::clamp<long long>((long long)player.newBestLevel() - 20LL * player.kingdomLv(), 0, 20);
        kingdomExpText->text = Utility::ReplaceAll(
            Utility::ReplaceAll(ZNGameManager::T("Town_Exp"), "{0}", std::to_string(toward)), "{1}", "20");
    }
    // The cut at 20 makes a full bar exactly 1, so this comparison needs no tolerance.
    if (upgradeAnim) upgradeAnim->setActive(progress >= 1);
    if (portraitImg) portraitImg->sprite = portraitSps[player.sex() == 1 ? 0 : 1];
}

// The share of the current group of 500 levels that is passed, counting only levels the dimension
// allows. Dimension 7 allows 800 levels; in chapter 1, which starts at 500, the group is 300 long,
// so a maxPass of 650 gives 150 / 300 = 0.5.
float ZNHomeScene::levelProgress(int maxPass, int dimension, int unlockedChapter) {
    const long long cap = 100LL * dimension + 100;
    const long long start = 500LL * unlockedChapter;
    const long long done = std::max(0LL, std::min<long long>(maxPass, cap) - start);
    const long long size = std::min(start + 500, cap) - start;
    // A group the dimension does not reach yet has no size: nothing of it is done.
    if (size <= 0) return 0;
    // The clamp matters when passes run beyond the group: dimension 9, chapter 0 and maxPass 700
    // give 700 / 500, which is held at 1.
    return std::clamp(float(double(done) / double(size)), 0.0f, 1.0f);
}

void ZNHomeScene::refreshLevelProgressBar() {
    auto& dm = ZNDataManager::Instance();
    const float r = levelProgress(dm.GetMaxPassLevel(), dm.playerData->dimension(), dm.playerData->unlockedChapter());
    // Rounded down, so 99.9 percent still reads 99% and 100% appears only with a full bar.
    if (levelProgressText)
        levelProgressText->text = ZNGameManager::T("PROGRESS") + " " + std::to_string(int(std::floor(100 * r))) + "%";
    if (levelProgressBar) levelProgressBar->transform.localScale.x = r;
}

void ZNHomeScene::refreshMainCastle() {
    if (mainCastleText)
        mainCastleText->text = ZNGameManager::T("Guild") + ":" + ZNGameManager::T("LV.") +
                               std::to_string(ZNDataManager::Instance().getMainCastleLevel());
}

// Owned and allowed knights go into the sentence as one piece, such as "3/10", because the
// translated text has a single {0} for both.
void ZNHomeScene::KnightsNumberChanged() {
    if (!knightsNumText) return;
    auto& dm = ZNDataManager::Instance();
    const std::string count =
        std::to_string(dm.GetHeroOwned()->size()) + "/" + std::to_string(dm.getMaxKnightHireNum());
    knightsNumText->text = Utility::ReplaceAll(ZNGameManager::T("A_HireKnights"), "{0}", count);
}

// A lock's index is its place in the list, and empty slots still use up a number. It is set before
// initLock so that the lock already has its place when it starts.
void ZNHomeScene::refreshAllLockState() {
    for (size_t i = 0; i < locks.size(); ++i)
        if (KVSingleLock* lock = locks[i].get()) {
            lock->index = int(i);
            lock->initLock();
        }
}

void ZNHomeScene::refreshRedDots() {
    // The dots are checked first because the novice button below reads the result its own dot has
    // just worked out.
    for (auto& dot : redDots)
        if (dot) dot->CheckRedDot();
    if (!noviceBtn) return;
    KVBasicRedDotController* novice = redDots.size() > kNoviceBadgeIndex ? redDots[kNoviceBadgeIndex].get() : nullptr;
    // The button needs a dot that is lit and whose parents are active too; a short list or an
    // empty slot hides it.
    noviceBtn->setActive(novice && novice->isShowRedDot && novice->gameObject().activeInHierarchy());
}

void ZNHomeScene::checkGuideActiveSignState() {
    if (guideMarker) guideMarker->setActive(!ZNDataManager::Instance().checkIfPlayerFinishGuideTarget());
}

// Once the tip flag is set both arrows go off, and refreshHintArrows then returns early, so it
// does not turn them on again. Before that this leaves the arrows alone.
void ZNHomeScene::checkMapMove() {
    if (!ZNDataManager::Instance().playerData->mapMoveTip()) return;
    if (leftArrow) leftArrow->setActive(false);
    if (rightArrow) rightArrow->setActive(false);
}

void ZNHomeScene::refreshHintArrows() {
    if (ZNDataManager::Instance().playerData->mapMoveTip() || !scrollRectHome) return;
    // 0 is the left end and 1 the right. Within a hundredth of an end counts as being there: at
    // 0.005 the left arrow is hidden and the right one shown.
    const float x = scrollRectHome->horizontalNormalizedPosition();
    if (leftArrow) leftArrow->setActive(x > 0.01f);
    if (rightArrow) rightArrow->setActive(x < 0.99f);
}

void ZNHomeScene::CheckDebugState() {
    const bool debug = ZNDataManager::Instance().settingData->IsDebug();
    for (auto& o : debugObjects)
        if (o) o->setActive(debug);
}

// The game manager and the back controller are shared objects, so they are given this scene's
// panels here. The exiting flag is cleared with them, so an earlier exit does not carry over.
void ZNHomeScene::refreshStorePanel() {
    auto& gm = ZNGameManager::Instance();
    gm.inPurchaseStorePanelIOS = inPurchaseStorePanelIOS;
    gm.inPurchaseStorePanelGP = inPurchaseStorePanelGP;
    gm.inPurchaseStorePanelOfficial = inPurchaseStorePanelOfficial;
    gm.inPurchaseStorePanelAdsOnly = inPurchaseStorePanelAdsOnly;
    gm.settingPanelTorven = settingPanelTorven;
    auto& back = KVAndroidBackController::Instance();
    back.loadingPanel = loadingPanel;
    back.isExiting = false;
}

void ZNHomeScene::scrollMapTo(const std::string& place, float seconds) {
    platform::ScrollRect* view = scrollRectHome.get();
    platform::Object* content = view ? view->content.get() : nullptr;
    platform::Object* ground = content ? content->find("Ground") : nullptr;
    platform::Object* target = ground ? ground->find(place) : nullptr;
    if (!target) return;
    const float width = ground->transform.sizeDelta.x;
    const float window = view->gameObject().transform.sizeDelta.x;
    // A map no wider than the window cannot scroll, and leaving here keeps the divisions by width
    // - window away from zero.
    if (width <= window) return;
    // As little as brings the whole place in, with a margin: what was in view stays if it can.
    constexpr float kMargin = 20;
    // The place's x is counted from the ground's middle; half the width turns it into a distance
    // from the left edge. With width 2000, window 800, a place at 300 of size 160 and the map at
    // 0: x is 1300, half is 100, left becomes 600 and the target is 600 / 1200 = 0.5.
    const float x = target->transform.anchoredPosition.x + width / 2;
    const float half = target->transform.sizeDelta.x / 2 + kMargin;
    const float shown = view->horizontalNormalizedPosition() * (width - window);
    float left = shown;
    if (x + half > left + window) left = x + half - window;
    // Tested last, so a place wider than the window is lined up by its left edge.
    if (x - half < left) left = x - half;
    const float to = std::clamp(left / (width - window), 0.0f, 1.0f);
    if (std::abs(to - view->horizontalNormalizedPosition()) < 1e-4f) return;
    // The jump has to be made here: with zero seconds the loop in IEScrollMap would not run once
    // and the map would stay put.
    if (seconds <= 0) {
        view->setHorizontalNormalizedPosition(to);
        return;
    }
    startCoroutine(IEScrollMap(view->horizontalNormalizedPosition(), to, seconds));
}

// Fast at first, then slowing: k * (2 - k) has covered 0.75 of the way at half time. k is capped
// at 1, so a long last frame still ends exactly on the target.
platform::Sequence ZNHomeScene::IEScrollMap(float from, float to, float seconds) {
    for (float t = 0; t < seconds;) {
        co_await platform::nextFrame();
        t += engine().time().deltaTime();
        const float k = std::min(1.0f, t / seconds);
        // Fetched again after each wait, since the view may have gone between two frames.
        if (platform::ScrollRect* view = scrollRectHome.get())
            view->setHorizontalNormalizedPosition(from + (to - from) * k * (2 - k));
    }
}
