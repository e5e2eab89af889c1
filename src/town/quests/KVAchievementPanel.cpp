/*
 * Builds the list of achievement cells from the player's records and routes the reward buttons to
 * the cell being claimed. initAchievePanel rebuilds the cells and ends with sortAchievements,
 * which fixes both the vector and the on-screen order. A claim runs through currentAchieve: the
 * plain button pays it at scale 1, while the advert button fires a hook and the payment comes back
 * later through the callbacks registered in Awake.
 */
#include "town/quests/KVAchievementPanel.h"

#include "battle/adverts/KVAdsController.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/scroll_rect.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNOwnedLists.h"
#include "shell/badges/KVBasicRedDotController.h"
#include "shell/popouts/UIEffectManager.h"
#include "town/quests/KVSingleAchieve.h"

#include <algorithm>

KVAchievementPanel::Hooks& KVAchievementPanel::hooks(platform::Engine& engine) { return engine.state<Hooks>(); }

KVAchievementPanel* KVAchievementPanel::find(platform::Engine& engine) {
    return engine.findObjectOfType<KVAchievementPanel>(true);
}

void KVAchievementPanel::Awake() {
    // The callbacks outlive this call, so they hold a Ref and test it instead of capturing this.
    // The second one reports whether a claim is open, which needs both a live panel and a set
    // currentAchieve.
    platform::Ref<KVAchievementPanel> self(*this);
    KVAdsController::Instance().setRewardOwner(
        ZNConstants::AdsRewardType::AdsAchievement, *this,
        [self] {
            if (auto* p = self.get()) p->adsRewarded();
        },
        [self] { return self && self->currentAchieve; });
}

void KVAchievementPanel::initAchievePanel() {
    auto& e = engine();
    // Old cell objects are destroyed before the list is cleared, since the list is how they are
    // reached. This makes the method repeatable without doubling the cells, and without a parent
    // or makeCell the list stays empty.
    for (auto& c : cells)
        if (auto* cell = c.get()) e.destroy(cell->gameObject());
    cells.clear();
    platform::Object* parent = achieveParent.get();
    if (!parent || !makeCell) return;
    const auto& records = owned::view(ZNDataManager::Instance().playerData->achievements);
    for (const auto& record : records) {
        if (!record) continue;
        KVSingleAchieve& cell = makeCell(*parent, "Achieve" + std::to_string(record->id()));
        cell.gameObject().transform.localPosition = {0, 0};
        cell.gameObject().transform.localScale = {1, 1};
        // The cell's panel, id and received flag are filled in before initAchieve, so that call
        // can already rely on them.
        cell.achievePanel = *this;
        cell.id = record->id();
        cell.isAchieveReceived = record->isRewardReceived();
        cell.initAchieve();
        cells.emplace_back(cell);
    }
    // The height follows the record count: 12 records at 150 each give 1800.
    parent->transform.sizeDelta.y = singlePrefHeight * float(records.size());
    sortAchievements();
}

// One pass over the cells in their current order: a received cell goes last, else a
// finished one goes first; the unfinished keep their order between the two.
void KVAchievementPanel::sortAchievements() {
    // The loop walks a copy because it erases from and inserts into cells. With A finished, B
    // unfinished, C received and D finished, the result is D, A, B, C: each finished cell goes to
    // the very front, so finished ones end up in reverse order.
    const auto order = cells;
    for (const auto& c : order) {
        KVSingleAchieve* cell = c.get();
        if (!cell || !(cell->isAchieveReceived || cell->isAchieveFinished)) continue;
        cells.erase(std::find_if(cells.begin(), cells.end(), [&](const auto& r) { return r.get() == cell; }));
        if (cell->isAchieveReceived)
            cells.push_back(c);
        else
            cells.insert(cells.begin(), c);
    }
    // Sending each cell to the end in turn leaves the siblings in exactly the order of cells.
    for (const auto& c : cells)
        if (auto* cell = c.get()) cell->gameObject().setAsLastSibling();
}

void KVAchievementPanel::resetScollViewPosition() {
    if (auto* s = scrollRect.get()) UIEffectManager::Instance().ScrollToTop(*s);
}

void KVAchievementPanel::closeBtnTapped() {
    if (auto* d = redDotController.get()) d->CheckRedDot();
    UIEffectManager::Instance().hideAnimFadeOut(gameObject());
}

void KVAchievementPanel::RewardPanelCloseBtnTapped() {
    if (auto* r = RewardPanel.get()) r->setActive(false);
}

void KVAchievementPanel::NotUseBtnTapped() {
    if (auto* cell = currentAchieve.get()) cell->GetRewards(1);
    RewardPanelCloseBtnTapped();
}

void KVAchievementPanel::WatchAdsBtnTapped() { hooks(engine()).watchAdsForAchieveRewards(); }

void KVAchievementPanel::adsRewarded() {
    // The claim may have gone by the time the advert ends; then nothing is paid and the reward
    // panel is left as it is.
    auto* cell = currentAchieve.get();
    if (!cell) return;
    cell->GetRewards(kAdsScale);
    RewardPanelCloseBtnTapped();
}
