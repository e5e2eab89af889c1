/*
 * Keeps the list of knights to be consumed and draws it into a row of slots, for both the training
 * and the promotion tab. The hashcode list is the source, and slot i shows entry i, so a change to
 * the list must be followed by initKnightItems. Experience totals are summed from the slots rather
 * than from the list, which makes that redraw matter for the numbers too. Starting over through
 * ItemsInit drops the whole selection.
 */
#include "knights/growth/KVTrainPageController.h"

#include "data/GDEHeroData.h"
#include "knights/growth/KVGrowthKnight.h"
#include "knights/growth/KVPromote.h"
#include "knights/growth/KVSingleTrainItem.h"
#include "knights/growth/KVTrainPanel.h"
#include "knights/roster/ZNHeroesSelect.h"
#include "platform/engine/object.h"
#include "platform/ui/scroll_rect.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"

#include <algorithm>

namespace {
// A hashcode that is not listed is ignored, so a tap on an empty slot, whose hashcode is 0,
// removes nothing.
void removeFirst(std::vector<int>& list, int hash) {
    if (auto it = std::find(list.begin(), list.end(), hash); it != list.end()) list.erase(it);
}
}  // namespace

void KVTrainPageController::ItemsInit() {
    itemsCount = 0;
    knightHashcodeArr.clear();
    if (auto* scroll = scrollRect.get()) {
        if (auto* content = scroll->content.get())
            content->transform.sizeDelta.y = float(2 * singleKnightHeight);
        UIEffectManager::Instance().ScrollToTopNoDelay(*scroll);
    }
    // Brings back slots that PromoteItemsInit hid for a knight of a higher star.
    for (auto& slot : items)
        if (auto* s = slot.get()) s->gameObject().setActive(true);
    initKnightItems();
}

void KVTrainPageController::PromoteItemsInit(int currStarNum) {
    // The full reset comes first, so the selection is lost and hiding starts from a row with its
    // slots all shown. Stars 11 to 15 then lose the last slot, and 16 upwards the last two.
    ItemsInit();
    const size_t n = items.size();
    if (currStarNum >= 11 && n >= 1)
        if (auto* s = items[n - 1].get()) s->gameObject().setActive(false);
    if (currStarNum >= 16 && n >= 2)
        if (auto* s = items[n - 2].get()) s->gameObject().setActive(false);
}

void KVTrainPageController::initKnightItems() {
    for (size_t i = 0; i < items.size() && i < size_t(kMaxListed); ++i) {
        auto* slot = items[i].get();
        if (!slot) continue;
        if (i < knightHashcodeArr.size()) {
            slot->gameObject().setActive(true);
            slot->InitKnight(knightHashcodeArr[i]);
        } else {
            // The active state is left alone here, so a slot hidden for promotion stays hidden
            // when it is redrawn empty.
            slot->initEmpty();
        }
    }
}

// Counts the slots in the array, hidden ones included, up to kMaxListed; with no slots at all it
// allows kMaxListed. The limit for a promotion is therefore set by KVPromote::addKnightToTrain.
size_t KVTrainPageController::visibleSlots() const {
    return std::min(items.empty() ? size_t(kMaxListed) : items.size(), size_t(kMaxListed));
}

// Returns false and changes nothing when the list is full or already holds the knight. The tab's
// totals are not refreshed here, so the caller has to do that.
bool KVTrainPageController::addTrainKnight(int heroHashcode) {
    if (knightHashcodeArr.size() >= visibleSlots()) return false;
    if (std::find(knightHashcodeArr.begin(), knightHashcodeArr.end(), heroHashcode) != knightHashcodeArr.end())
        return false;
    knightHashcodeArr.push_back(heroHashcode);
    ++itemsCount;
    initKnightItems();
    return true;
}

void KVTrainPageController::removeTrainKnight(int heroHashcode) {
    removeFirst(knightHashcodeArr, heroHashcode);
    // Later knights move up one slot. The redraw comes before the refresh so that a total taken
    // from the slots matches the shortened list.
    initKnightItems();
    if (auto* p = trainPanel.get()) p->refreshTrainNumAndExp();
}

void KVTrainPageController::removePromoteKnight(int heroHashcode) {
    removeFirst(knightHashcodeArr, heroHashcode);
    initKnightItems();
    if (auto* p = promotePanel.get()) p->refreshTrainNumAndExp();
}

void KVTrainPageController::addTrainKnightBtnTapped() {
    auto* panel = trainPanel.get();
    if (!panel || panel->traiKnightHashcode == 0) return growth::message("SelectTrainKnight");
    auto* picker = ZNHeroesSelect::find(engine());
    if (!picker) return;
    picker->openFor(ZNHeroesSelect::Purpose::TrainConsume);
    // The picker receives the address of the list itself, so this controller must stay alive for
    // as long as the picker uses it.
    picker->trainKnightsInit(&knightHashcodeArr, panel->traiKnightHashcode);
}

void KVTrainPageController::addPromoteBtnTapped() {
    auto* panel = promotePanel.get();
    if (!panel || panel->traiKnightHashcode == 0) return growth::message("C7Knight2");
    auto* picker = ZNHeroesSelect::find(engine());
    if (!picker) return;
    picker->openFor(ZNHeroesSelect::Purpose::PromoteConsume);
    // The star is passed along because a promotion accepts only knights of the same star as the
    // one being promoted.
    picker->promoteKnightsInit(knightHashcodeArr, panel->traiKnightHashcode, panel->trainKnightStarNum);
}

// State 1 is what counts as being in battle. One such knight is enough, and hashcodes that are no
// longer owned are skipped.
bool KVTrainPageController::checkConsumedKnightsInBattle() const {
    auto& dm = ZNDataManager::Instance();
    return std::any_of(knightHashcodeArr.begin(), knightHashcodeArr.end(), [&](int h) {
        auto hero = dm.GetHeroOwnedByHashcode(h);
        return hero && hero->state() == 1;
    });
}

void KVTrainPageController::consumeAllKnights() {
    // Works on a copy, so the list is already empty while the knights are being removed and
    // nothing can read hashcodes that are on their way out.
    const std::vector<int> listed = knightHashcodeArr;
    knightHashcodeArr.clear();
    growth::fireAll(listed);
    initKnightItems();
    // Only the training panel is refreshed; KVPromote::promote carries on with its own result
    // after this call.
    if (auto* p = trainPanel.get()) p->refreshTrainNumAndExp();
}

Number KVTrainPageController::getAllTraiExp() const {
    Number total;
    // Bounded by both sizes: slots past the end of the list do not count, nor do listed knights
    // without a slot.
    for (size_t i = 0; i < knightHashcodeArr.size() && i < items.size(); ++i)
        if (auto* s = items[i].get()) total = total + s->itemTrainExp;
    return total;
}

void KVTrainPageController::addLowRarity(int limit) {
    auto* panel = trainPanel.get();
    if (!panel || panel->traiKnightHashcode == 0) return growth::message("SelectTrainKnight");
    const auto idle = ZNDataManager::Instance().GetLevelHeroOwnedIdle(limit);
    int added = 0;
    // With no idle knight found, the selection made so far is kept; otherwise it is replaced, not
    // extended.
    if (!idle.empty()) {
        knightHashcodeArr.clear();
        for (const auto& hero : idle) {
            if (knightHashcodeArr.size() >= visibleSlots()) break;
            // The knight being trained may itself be idle and must not be consumed for its own
            // training. If it is the only one found, the list ends up empty and the message below
            // appears.
            if (hero->hashCode() == panel->traiKnightHashcode) continue;
            knightHashcodeArr.push_back(hero->hashCode());
            ++added;
        }
    }
    initKnightItems();
    panel->refreshTrainNumAndExp();
    if (added == 0) growth::message(limit == 1 ? "NoRank1Knights" : "NoRank3Knights");
}
