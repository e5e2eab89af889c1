/*
 * Runs the daily sale panel: each opening compares the saved day with today, clears the purchase
 * counts if they differ, sets the countdown to midnight and refreshes the rows. Update counts down
 * with game time and calls the same initialisation at zero, so a new day is handled in one place.
 */
#include "shop/offers/KVSalePanel.h"

#include "foundations/DateTime.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/YWPlayerInfoController.h"
#include "shop/offers/KVSingleSale.h"
#include "town/scene/ZNHomeScene.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
GDESettingData& salePanelSettings() { return *ZNDataManager::Instance().settingData; }
}  // namespace

void KVSalePanel::open(platform::Engine& engine) {
    if (auto* panel = engine.findObjectOfType<KVSalePanel>(true)) return panel->saleBtnTapped();
    platform::logWarning("sale: the scene has no sale panel");
}

void KVSalePanel::saleBtnTapped() {
    gameObject().setActive(true);
    gameObject().transform.localScale = {1, 1};
    UIEffectManager::Instance().showAnimFadeIn(gameObject());
    initSalePanel();
}

void KVSalePanel::closeBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }

void KVSalePanel::resetSaleSate() {
    // A fresh list of zeros, one per row, replaces the old one before the setter is called for it.
    salePanelSettings().saleItemsBuyTimes = std::make_shared<std::vector<int>>(KVSingleSale::kRows, 0);
    salePanelSettings().Set_saleItemsBuyTimes();
}

void KVSalePanel::initSalePanel() {
    const DateTime now = ZNDataManager::getMyCurrTime();
    // Any differing day text starts a new sale day. This comes before the rows are set up, so they
    // begin with the cleared counts.
    if (salePanelSettings().lastSaleRefeshTime() != now.dayText()) {
        salePanelSettings().set_lastSaleRefeshTime(now.dayText());
        resetSaleSate();
    }
    const DateTime midnight = now.date().addDays(1);
    // At 23:59:30.5 this gives 29 seconds.
    remainT = std::trunc((midnight - now).totalSeconds());
    if (auto* t = cdTimeText.get()) t->text.clear();
    // The town's top bar is built after the panel; the rows find it at the first opening.
    auto* bar = engine().findObjectOfType<YWPlayerInfoController>();
    for (size_t i = 0; i < saleItems.size(); ++i)
        if (auto* row = saleItems[i].get()) {
            if (!row->playerInfoController) row->playerInfoController = bar;
            // A row's place in saleItems is its sale index, so the order of the list matters.
            row->saleIndex = int(i);
            row->initSale();
        }
}

void KVSalePanel::Update() {
    if (remainT < 0) return;
    remainT -= engine().time().deltaTime();
    if (auto* t = cdTimeText.get()) t->text = ZNHomeScene::countdownText(int(std::max(0.0, std::trunc(remainT))));
    // If game time ran ahead of the clock, the day is still the same: the counts stay and the
    // countdown takes up the seconds that really remain.
    if (remainT <= 0) initSalePanel();
}
