/*
 * Applies the player's choice of chapter and builds the flat chapter list. A tap on a cell writes
 * currChapterIndex on the chooser, then asks the level list to redraw from it and slides the
 * chooser away. initChapter makes its cells from the dimension at the time of the call.
 */
#include "town/levels/KVChapterSelect.h"

#include "foundations/ZNConstants.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "town/levels/ScrollRectToggleManage.h"
#include "town/levels/ZNLevelSelect.h"

#include <algorithm>

// Dimension d gives d + 1 chapters, so 4 gives 5, unless chapterMaxNum or kMaxChapterCells is
// lower. A negative d counts as 0, and the sum is made in long long so the largest int does not
// overflow.
int KVChapterSelect::chapterCellCount(int d) {
    const long long wanted = std::min<long long>(ZNConstants::chapterMaxNum, (long long)std::max(d, 0) + 1);
    return int(std::min<long long>(wanted, kMaxChapterCells));
}

void KVChapterSelect::initInfiniteChapter() {
    if (auto* carousel = scrollRectToggleManage.get())
        carousel->initChapter(ZNDataManager::Instance().playerData->unlockedChapter());
}

void KVChapterSelect::refreshLevels() {
    if (auto* list = levelSelect.get()) list->levelBtnTapped(currChapterIndex);
}

void KVChapterSelect::closeBtnTapped() { UIEffectManager::Instance().hideAnimToTop(gameObject()); }

void KVChapterSelect::resetScollViewPosition() {
    if (auto* view = scrollRect.get()) UIEffectManager::Instance().ScrollToTop(*view);
}

void KVChapterSelect::initChapter() {
    platform::Object* parent = chapterParent.get();
    if (!parent || !makeCell) return;
    for (auto& cell : parent->children()) engine().destroy(*cell);
    const int d = ZNDataManager::Instance().GetDimension();
    const int count = chapterCellCount(d);
    if (count < d + 1)
        platform::logInfo("chapter list: ", d + 1, " chapters; only the first ", count, " are listed");
    for (int i = 0; i < count; ++i) {
        platform::Object& o = makeCell(*parent);
        auto* cell = o.getComponent<KVSingleChapter>();
        if (!cell) continue;
        // The index has to be set before initSingleChapterItem, which builds the label from it.
        cell->chapterIndex = i;
        cell->chapterSelect = *this;
        cell->initSingleChapterItem();
    }
    parent->transform.sizeDelta.y = float(count) * float(singlePrefHeight) / 2 + 350;
}

void KVSingleChapter::initSingleChapterItem() {
    // Chapter 2 reads 201-300F; 100LL keeps the product from overflowing int.
    if (chapterText)
        chapterText->text = std::to_string(100LL * chapterIndex + 1) + "-" + std::to_string(100LL * chapterIndex + 100) + "F";
}

void KVSingleChapter::chapterBtnTapped() {
    if (!chapterSelect)
        if (auto* found = gameObject().getComponentInParent<KVChapterSelect>()) chapterSelect = *found;
    KVChapterSelect* c = chapterSelect.get();
    if (!c) return;
    // Stored before refreshLevels, which passes this index to the level list.
    c->currChapterIndex = chapterIndex;
    c->refreshLevels();
    c->closeBtnTapped();
}
