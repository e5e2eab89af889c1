/*
 * Runs the three stages of the assassin's unlock quest, with AssassinLv as the stage: 0 gathers
 * three materials, 1 needs twelve more, 2 fills a bar with elf stones, and 3 is finished.
 * EnterBtnTapped checks the current stage, pays its gifts and raises the level; UseStoneBtnTapped
 * fills the bar. Each change ends in Refresh, and the RefreshTab methods draw from the saved
 * record rather than from state of their own.
 */
#include "town/quests/ShadowHallPanel.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "town/quests/FightingTavernItem.h"
#include "town/rewards/KVRewardReveal.h"

#include <algorithm>

namespace {
GDEPlayerData& player() { return *ZNDataManager::Instance().playerData; }
ZNDataManager& dm() { return ZNDataManager::Instance(); }
} // namespace

ShadowHallPanel::ShadowHallPanel() {
    _tab1GiftNum = {5, 50, 50000};
    _tab2GiftNum = {5, 50, 50000};
    _tab3GiftNum = {5, 50, 5};
}

void ShadowHallPanel::open(platform::Engine& engine) {
    auto* hall = engine.findObjectOfType<ShadowHallPanel>(true);
    if (!hall) return platform::logWarning("shadow hall: the scene has none");
    openPanel(hall->gameObject());
}

int ShadowHallPanel::ShadowHallLevel() { return player().AssassinLv(); }

void ShadowHallPanel::RefreshTab1() {
    showGifts(0);
    // Completing the stage consumed its materials, so a past stage shows a fixed 40/40 instead of
    // the current stock.
    const bool past = ShadowHallLevel() > 0;
    for (size_t i = 0; i < tab1Items.size() && i < kStage1Materials.size(); ++i)
        if (auto* row = tab1Items[i].get())
            row->InitWidth(past ? kStage1Need : dm().getMaterialNum(kStage1Materials[i]), kStage1Need, "{0}/{1}");
    showEnter(ShadowHallLevel() == 0, "拼合典籍");
}

void ShadowHallPanel::RefreshTab2() {
    showGifts(1);
    const int stage = ShadowHallLevel();
    for (size_t r = 0; r < tab2NeedItemId.size(); ++r) {
        bool short_ = false;
        for (size_t j = 0; j < tab2NeedItemId[r].size(); ++j) {
            const int have = dm().getMaterialNum(tab2NeedItemId[r][j]);
            // One lacking need marks the whole row short: 100, 100, 99 and 100 is not enough.
            short_ = short_ || have < kStage2Need;
            // The labels are bounds-checked apart from the stock, so the row's result doesn't
            // depend on how many labels exist.
            if (r < tab2Needs.size() && j < tab2Needs[r].size())
                if (auto* t = tab2Needs[r][j].get())
                    t->text = rewardgrants::fill("{0}/{1}", {stage >= 2 ? kStage2Need : have, kStage2Need});
        }
        if (r < tab2Finish.size())
            if (auto* done = tab2Finish[r].get()) done->setActive(!(stage == 1 && short_));
    }
    showEnter(stage <= 1, "锻造神器");
}

void ShadowHallPanel::RefreshTab3() {
    showGifts(2);
    const int stage = ShadowHallLevel();
    const int p = stage >= 3 ? kFull : player().Assassin4();
    // The second value is the part still empty: a progress of 65 passes 0.35.
    showProgress(p, 1.0f - float(p) / float(kFull));
    if (auto* done = finishImage.get()) done->setActive(player().Assassin4() >= kFull);
    // The add button goes once the progress is full: a use at 100 would take the
    // stones for nothing.
    if (auto* add = addButton.get()) add->setActive(stage <= 2 && player().Assassin4() < kFull);
    showEnter(stage <= 2, "完成");
}

// The twelve ids are all different, so checking each for 100 is enough for the consumption that
// follows.
bool ShadowHallPanel::tab2Ready() const {
    for (const auto& row : tab2NeedItemId)
        for (int id : row)
            if (dm().getMaterialNum(id) < kStage2Need) return false;
    return true;
}

// `stage` is the stage being paid, counted from 0.
void ShadowHallPanel::payThirdGift(int stage, int amount) {
    if (stage == 0) dm().AddCoin(amount);
    else if (stage == 1) dm().addElfStoneNum(Number(amount));
    else dm().addCrystalNum(Number(amount));
}

void ShadowHallPanel::EnterBtnTapped() {
    auto& p = player();
    // Raising the level makes this test fail for the same tab, which keeps a second tap from
    // paying again.
    if (selectIndex != stage()) return; // only the current stage completes, once
    switch (selectIndex) {
    case 0:
        // All three materials are checked before the first is consumed, so a refusal takes
        // nothing.
        for (int id : kStage1Materials)
            if (dm().getMaterialNum(id) < kStage1Need) return rewardgrants::message("taskNotFinish");
        for (int id : kStage1Materials) dm().consumeMaterial(id, kStage1Need);
        payGifts(0);
        p.set_AssassinLv(p.AssassinLv() + 1);
        // Moves to the next stage's tab before the redraw.
        selectIndex = 1;
        return Refresh();
    case 1:
        if (!tab2Ready()) return rewardgrants::message("taskNotFinish");
        payGifts(1);
        p.set_AssassinLv(p.AssassinLv() + 1);
        for (const auto& row : tab2NeedItemId)
            for (int id : row) dm().consumeMaterial(id, kStage2Need);
        selectIndex = 2;
        return Refresh();
    case 2:
        if (p.Assassin4() < kFull) return rewardgrants::message("taskNotFinish");
        payGifts(2);
        // The selected tab stays at 2 while the level becomes 3, so later taps stop at the first
        // test.
        p.set_AssassinLv(p.AssassinLv() + 1);
        announceUnlocked("finishAssassinTask");
        return Refresh();
    default: return;
    }
}

void ShadowHallPanel::UseStoneBtnTapped() {
    auto& p = player();
    if (p.Assassin4() >= kFull) return; // nothing left to fill: the stones are kept
    if (dm().getElfStoneNum() < Number(kStoneCost)) return rewardgrants::message("ElfStoneNotEnough");
    // Capped at full: 98 becomes 100, not 103. From 0 it takes 20 uses, 100000 elf stones in all.
    p.set_Assassin4(std::min(kFull, p.Assassin4() + kStoneStep));
    dm().subElfStoneNum(Number(kStoneCost));
    Refresh();
}
