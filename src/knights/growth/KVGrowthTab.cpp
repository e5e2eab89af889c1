/*
 * Holds the choose, change and show-result cycle that the concrete growth tabs complete with
 * chooseKnightToTrain and fillResult. The busy flag and the tap-blocking object are switched
 * together in setBlocked.
 */
#include "knights/growth/KVGrowthTab.h"

#include "knights/growth/KVGrowthKnight.h"
#include "knights/growth/KVPromoteResult.h"
#include "knights/roster/KnightPanelShow.h"
#include "knights/roster/ZNHeroesSelect.h"
#include "platform/engine/object.h"

void KVGrowthTab::setBlocked(bool on) {
    busy_ = on;
    if (auto* b = blockImg.get()) b->setActive(on);
}

void KVGrowthTab::clearChoice() {
    setBlocked(false);
    traiKnightHashcode = 0;
    if (auto* v = view.get()) v->showEmpty();
    if (auto* p = knightStarUpPanel.get()) p->setActive(false);
}

bool KVGrowthTab::pickKnight(ZNConstants::KnightSelectType purpose) {
    auto* picker = ZNHeroesSelect::find(engine());
    if (!picker) return false;
    picker->openFor(purpose);
    picker->heroesInit();
    return true;
}

// Only lifts the block at the end, about 5.3 seconds in (1.5 + 0.3 + 3.5); it has to be set by
// whoever starts the sequence.
platform::Sequence KVGrowthTab::IEShowResult() {
    if (auto* anim = awakeAnim.get()) {
        anim->transform.localScale = {1, 1};
        showKnightPanel(*anim);
    }
    co_await platform::waitSeconds(1.5f);
    if (auto* anim = awakeAnim.get()) anim->setActive(false);
    co_await platform::waitSeconds(0.3f);
    if (auto* result = promoteResult.get()) {
        showKnightPanel(result->gameObject());
        fillResult(*result);
    }
    co_await platform::waitSeconds(3.5f);
    setBlocked(false);
    chooseKnightToTrain(traiKnightHashcode);
}
