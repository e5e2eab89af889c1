/*
 * Fills the level list for one chapter and handles the buttons around it. initLevelSelect picks
 * the opening chapter from the player's data, hands it to the chooser and calls
 * initLevelSelectByIndex, which writes the texts and the ten items. A tap on another chapter goes
 * straight to that second step and then scrolls after a short delay. currentIndex ties the two
 * together: the scroll coroutine reads it to know which chapter is shown.
 */
#include "town/levels/ZNLevelSelect.h"

#include "foundations/Utility.h"
#include "knights/hire/KVHirePanel.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/services/services.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"
#include "town/levels/KVChapterSelect.h"
#include "town/levels/KVRidePanel.h"
#include "town/levels/KVSingleInfiniteChapter.h"
#include "town/levels/KVSingleLevelItem.h"
#include "town/scene/ZNHomeHooks.h"
#include "town/scene/ZNHomeScene.h"

#include <algorithm>

// The hooks live in the engine's state, so the code that binds them and the code that calls them
// meet in one object per engine.
ZNLevelSelectHooks& ZNLevelSelectHooks::of(platform::Engine& engine) { return engine.state<ZNLevelSelectHooks>(); }

// Whichever is lower wins: a maximum of 250 with nothing unlocked gives min(2, 4) = 2, while 730
// gives min(7, 4) = 4, the last chapter of the first great chapter. A maximum of exactly 100
// already gives chapter 1.
int ZNLevelSelect::openingChapter(int maxPass, int unlockedChapter) {
    return std::min(maxPass / 100, 5 * unlockedChapter + 4);
}

// 37 gives 31 and 10 gives 11; anything below 10, negatives included, gives 1.
int ZNLevelSelect::getLevel(int lv) { return lv / 10 <= 0 ? 1 : lv / 10 * 10 + 1; }

std::string ZNLevelSelect::getChapterNameByIndex(int k) { return KVSingleInfiniteChapter::getChapterNameByIndex(k); }

// A ride moves the maximum passed level: the list and the progress follow it.
void ZNLevelSelect::Awake() {
    // The handler holds a Ref and not a bare pointer, because the hook can fire after this
    // component has gone.
    platform::Ref<ZNLevelSelect> self(*this);
    KVRidePanelHooks::of(engine()).levelSelectChanged.bind([self] {
        if (auto* s = self.get()) {
            s->initLevelSelect();
            s->refreshProgress();
        }
    });
}

void ZNLevelSelect::initLevelSelect() {
    auto& dm = ZNDataManager::Instance();
    const int p = dm.GetMaxPassLevel(), d = dm.GetDimension(), u = dm.playerData->unlockedChapter();
    const int c = openingChapter(p, u);
    if (auto* chooser = chapterSelect.get()) chooser->currChapterIndex = c;
    initLevelSelectByIndex(c);
    ZNLevelSelectHooks::of(engine()).HeroPanelInit(*this);
    if (auto* b = rideBtn.get()) b->setActive(u > 0);
    if (auto* h = hintTrans.get()) h->setActive(u > 0);
    auto& settings = *dm.settingData;
    auto& tuts = settings.newTuts;
    // Entry 11 marks this tutorial as seen. It is set and stored before the tutorial opens, so it
    // is shown once; a list shorter than twelve entries skips it.
    if (d > 0 && tuts && tuts->size() > 11 && !(*tuts)[11]) {
        (*tuts)[11] = true;
        settings.Set_newTuts();
        ZNLevelSelectHooks::of(engine()).showTutSelectChapter();
    }
}

void ZNLevelSelect::initLevelSelectByIndex(int c) {
    auto& dm = ZNDataManager::Instance();
    currentIndex = c;
    if (auto* list = content.get()) list->setActive(false);
    if (hintText) hintText->text.clear();
    // Chapter 2 reads 201-300F; the long long factor keeps the product from overflowing an int.
    if (currChapterText)
        currChapterText->text = std::to_string(100LL * c + 1) + "-" + std::to_string(100LL * c + 100) + "F";
    if (chapterTitleText)
        chapterTitleText->text = Utility::ReplaceAll(ZNGameManager::T("NewChapterNum"), "{0}", std::to_string(c / 5 + 1));
    // The list was hidden above and stays so on this path, and the items, levelNum and
    // currentMaxLv keep their earlier values.
    if (dm.GetDimension() < c) {
        if (hintText) hintText->text = Utility::ReplaceAll(ZNGameManager::T("RebornHintText"), "{0}", std::to_string(c));
        return;
    }
    if (auto* list = content.get()) list->setActive(true);
    const int p = dm.GetMaxPassLevel();
    currentMaxLv = p;
    for (int i = 0; i < kItems && size_t(i) < levelItems.size(); ++i) {
        KVSingleLevelItem* item = levelItems[size_t(i)].get();
        if (!item) continue;
        // Items run from the top down, so the first gets the highest block: in chapter 2, i = 0
        // starts at 291 and i = 9 at 201.
        item->startLv = 100 * c + 10 * (9 - i) + 1;
        levelNum[size_t(i)] = item->startLv;
        item->isLevelLocked = p < item->startLv;
        item->initSingleLevelItem();
    }
    // The height only grows: ten items of the default 150 plus 5 need 1550, and a taller list
    // stays as it is.
    if (auto* list = content.get())
        list->transform.sizeDelta.y = std::max(list->transform.sizeDelta.y, (itemHeight + 5) * kItems);
}

void ZNLevelSelect::levelBtnTapped(int c) {
    // A tap on the chapter already shown leaves the list and its scroll position alone.
    if (c == currentIndex) return;
    initLevelSelectByIndex(c);
    resetScollViewPosition(0.01f);
}

void ZNLevelSelect::resetScollViewPosition(float time) { startCoroutine(IEResetScollViewPosition(time)); }

platform::Sequence ZNLevelSelect::IEResetScollViewPosition(float time) {
    co_await platform::waitSeconds(time);
    const int p = ZNDataManager::Instance().GetMaxPassLevel();
    // currentIndex is read after the wait, so a chapter change made meanwhile is respected. With
    // chapter 2 and a maximum of 250 the value is 50 / 100 = 0.5; a maximum outside 201 to 300
    // leaves it at 1, the top.
    const long long first = 100LL * currentIndex;
    float value = 1;
    if (first + 1 <= p && p <= first + 100) value = std::clamp(float(p - first) / 100.0f, 0.0f, 1.0f);
    // The bar is set without its change callback, and the view gets the same value directly below.
    if (auto* bar = scrollbar.get()) bar->setValueWithoutNotify(value);
    if (auto* view = listView.get()) {
        view->stopMovement();
        view->setVerticalNormalizedPosition(value);
    }
}

void ZNLevelSelect::refreshProgress() {
    if (auto* home = homeScene.get()) home->refreshLevelProgressBar();
}

void ZNLevelSelect::chapterSelectBtnTapped() {
    KVChapterSelect* chooser = chapterSelect.get();
    if (!chooser) return;
    UIEffectManager::Instance().showAnimFromTop(chooser->gameObject());
    chooser->initInfiniteChapter();
}

void ZNLevelSelect::rideBtnTapped() {
    if (auto* rides = ridePanel.get()) rides->rideBtnTapped();
}

void ZNLevelSelect::HireBtnTapped() {
    engine().services().analytics->event("ClickEvent", "Hire");
    // A scene without the hire panel is only logged; the level select closes either way.
    if (!KVHirePanel::open(engine())) platform::logInfo("level select: no hire panel in this scene");
    closeBtnTapped();
}

void ZNLevelSelect::KnightBtnTapped() {
    engine().services().analytics->event("ClickEvent", "Train");
    ZNHomeHooks::of(engine()).knightImprovePanel(1);
    closeBtnTapped();
}

void ZNLevelSelect::closeBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }
