/*
 * Fills one great-chapter card and handles taps on its five buttons. initChapter works out a state
 * per button and keeps the open or closed result in enbleFlags, which chapterSelectBtnTapped reads
 * later, so a card has to be filled before its buttons accept a choice. An accepted tap stores the
 * overall chapter number on the shared chooser, redraws the level list and closes the chooser.
 */
#include "town/levels/KVSingleInfiniteChapter.h"

#include "foundations/Utility.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/levels/KVChapterSelect.h"
#include "town/levels/ZNLevelSelect.h"

#include <algorithm>

namespace {
std::string format(const std::string& term, const std::string& a, const std::string& b = {}) {
    return Utility::ReplaceAll(Utility::ReplaceAll(ZNGameManager::T(term), "{0}", a), "{1}", b);
}
} // namespace

KVSingleInfiniteChapter::ButtonState KVSingleInfiniteChapter::buttonState(int k, int i, int p, int d, int u) {
    // With d = 7 and u = 1, card 1 opens buttons 0 to 2 (chapters 5 to 7) and closes 3 and 4; card
    // 2 is closed whole.
    if (k > u || 5 * k + i > d) return ButtonState::Closed;
    const int cur = ZNLevelSelect::openingChapter(p, u);
    return (i == cur % 5 && k == u) ? ButtonState::Current : ButtonState::Open;
}

// Titles repeat every seven: k = 7 to 34 take C7Sub1 to C7Sub4 in front, and from 35 on C7Sub5 is
// filled with a number that starts at 2, as 35 / 7 - 3.
std::string KVSingleInfiniteChapter::getChapterNameByIndex(int k) {
    const std::string name = ZNGameManager::T("NewChapterTitle" + std::to_string(k % 7 + 1));
    if (k <= 6) return name;
    if (k < 35) return ZNGameManager::T("C7Sub" + std::to_string(k / 7)) + " " + name;
    return format("C7Sub5", std::to_string(k / 7 - 3)) + " " + name;
}

KVChapterSelect* KVSingleInfiniteChapter::chooser() {
    if (!chapterSelect)
        if (auto* found = gameObject().getComponentInParent<KVChapterSelect>()) chapterSelect = *found;
    return chapterSelect.get();
}

void KVSingleInfiniteChapter::initChapter(int k) {
    chapterIndex = k;
    auto& dm = ZNDataManager::Instance();
    const int p = dm.GetMaxPassLevel(), d = dm.GetDimension(), u = dm.playerData->unlockedChapter();
    if (title) title->text = format("NewChapterNum", std::to_string(k + 1));
    if (subtitle) subtitle->text = getChapterNameByIndex(k);
    if (des) des->text = ZNGameManager::T("NewChapterContent" + std::to_string(k % 7 + 1));
    if (storyBg && !storySps.empty()) storyBg->sprite = storySps[size_t(k) % storySps.size()];
    for (int i = 0; i < kButtons; ++i) {
        const ButtonState state = buttonState(k, i, p, d, u);
        enbleFlags[size_t(i)] = state != ButtonState::Closed;
        if (auto* bg = btnImgs[size_t(i)].get())
            bg->sprite = btnBgSps[state == ButtonState::Closed ? 1 : state == ButtonState::Current ? 2 : 0];
        if (auto* num = numImgs[size_t(i)].get())
            num->sprite = state == ButtonState::Closed ? numGraySps[size_t(i)] : numSps[size_t(i)];
    }
    const KVChapterSelect* c = chooser();
    const int chosen = c ? c->currChapterIndex : 0;
    if (auto* marker = selectedAnim.get()) {
        // Chapter 7 puts the marker on card 1 over button 2; cards for other great chapters hide
        // it.
        marker->setActive(k == chosen / 5);
        if (auto* btn = btnImgs[size_t(chosen % 5)].get())
            marker->transform.anchoredPosition = btn->gameObject().transform.anchoredPosition;
    }
}

void KVSingleInfiniteChapter::chapterSelectBtnTapped(int i) {
    if (i < 0 || i >= kButtons) return;
    if (!enbleFlags[size_t(i)]) {
        // The hint's numbers depend on the card: button 3 passes 3 on card 0, but 2 and 13 on card
        // 2.
        const std::string msg = chapterIndex == 0
                                    ? format("NewChapterHint1", std::to_string(i))
                                    : format("NewChapterHint2", std::to_string(chapterIndex),
                                             std::to_string(5 * chapterIndex + i));
        YWPopoutController::CreatePopoutMessage(msg, 901);
        return;
    }
    KVChapterSelect* c = chooser();
    if (!c) return;
    c->currChapterIndex = 5 * chapterIndex + i;
    c->refreshLevels();
    c->closeBtnTapped();
}
