/*
 * Runs a task of three stages whose state is the player's AssassinLv: 0, 1 or 2 is the stage under
 * way, and 3 or more means all are finished. Becoming active selects the tab of that stage, and
 * Refresh redraws the locks and the selected tab. EnterBtnTapped checks the stage's needs, pays
 * its gifts, raises the level by one and refreshes. Earlier stages can still be viewed; they are
 * drawn as complete from the level, since their materials have been spent.
 */
#include "town/ShadowHallPanel.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/UIEffectManager.h"
#include "shell/YWPopoutController.h"
#include "shell/ZNGameManager.h"
#include "town/FightingTavernItem.h"
#include "town/KVRewardReveal.h"

#include <algorithm>

namespace {
GDEPlayerData& player() { return *ZNDataManager::Instance().playerData; }
ZNDataManager& dm() { return ZNDataManager::Instance(); }
void fadeIn(platform::Object& o) {
    o.setActive(true);
    o.transform.localScale = {1, 1};
    UIEffectManager::Instance().showAnimFadeIn(o);
}
} // namespace

void ShadowHallPanel::open(platform::Engine& engine) {
    auto* hall = engine.findObjectOfType<ShadowHallPanel>(true);
    if (!hall) return platform::logWarning("shadow hall: the scene has none");
    // No refresh is called here: making the panel active brings OnEnable, which picks the tab and
    // redraws.
    fadeIn(hall->gameObject());
}

int ShadowHallPanel::ShadowHallLevel() { return player().AssassinLv(); }

void ShadowHallPanel::OnEnable() {
    // At level 3 or more no tab has that index, so the last selection is kept.
    if (ShadowHallLevel() <= 2) selectIndex = ShadowHallLevel();
    Refresh();
}

void ShadowHallPanel::Refresh() {
    // A tab is locked while its index is above the level: at level 1 only the third tab keeps its
    // lock.
    for (size_t i = 0; i < tabBtnLockImage.size(); ++i)
        if (auto* lock = tabBtnLockImage[i].get()) lock->setActive(int(i) > ShadowHallLevel());
    SelectBtnTapped(selectIndex);
}

// Shows a tab without changing selectIndex, so EnterBtnTapped goes on acting on the stage under
// way. An earlier tab hides the enter button, which keeps the two from disagreeing. A locked tab
// gives a message and leaves the view as it was.
void ShadowHallPanel::SelectBtnTapped(int id) {
    if (id > ShadowHallLevel()) return rewardgrants::message("finishLastTask");
    for (size_t i = 0; i < tabBtn.size(); ++i)
        if (auto* b = tabBtn[i].get()) b->sprite = int(i) == id ? selectImage : defaultImage;
    for (size_t i = 0; i < tabs.size(); ++i)
        if (auto* t = tabs[i].get()) t->setActive(int(i) == id);
    if (id == 0) RefreshTab1();
    else if (id == 1) RefreshTab2();
    else if (id == 2) RefreshTab3();
}

void ShadowHallPanel::showGifts(int tab) {
    const auto& gifts = tab == 0 ? _tab1GiftNum : tab == 1 ? _tab2GiftNum : _tab3GiftNum;
    for (size_t g = 0; g < 3; ++g)
        if (auto* t = giftTexts[size_t(tab)][g].get()) t->text = "X" + std::to_string(gifts[g]);
}

void ShadowHallPanel::showEnter(bool shown, const char* term) {
    if (auto* b = enterBtn.get()) b->setActive(shown);
    if (auto* t = enterBtnLabel.get(); t && shown) t->text = ZNGameManager::T(term);
}

void ShadowHallPanel::RefreshTab1() {
    showGifts(0);
    // Finishing the first stage consumes its materials, so from level 1 on the rows show the full
    // need rather than what is left in stock.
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
        // Starts afresh for each row, so one short item withholds only its own row's mark.
        bool short_ = false;
        for (size_t j = 0; j < tab2NeedItemId[r].size(); ++j) {
            const int have = dm().getMaterialNum(tab2NeedItemId[r][j]);
            short_ = short_ || have < kStage2Need;
            if (r < tab2Needs.size() && j < tab2Needs[r].size())
                if (auto* t = tab2Needs[r][j].get())
                    t->text = rewardgrants::fill("{0}/{1}", {stage >= 2 ? kStage2Need : have, kStage2Need});
        }
        // The mark is hidden only at stage 1 with an item short. From stage 2 on the items are
        // spent, and the mark stays although the stock may be low.
        if (r < tab2Finish.size())
            if (auto* done = tab2Finish[r].get()) done->setActive(!(stage == 1 && short_));
    }
    showEnter(stage <= 1, "锻造神器");
}

void ShadowHallPanel::RefreshTab3() {
    showGifts(2);
    const int stage = ShadowHallLevel();
    // A finished third stage reads as full whatever the stored progress is.
    const int p = stage >= 3 ? kFull : player().Assassin4();
    if (auto* t = progressText.get())
        t->text = ZNGameManager::T("PROGRESS") + rewardgrants::fill(":{0}/{1}", {p, kFull});
    if (auto* bar = progressImage.get()) bar->fillAmount = 1.0f - float(p) / float(kFull);
    if (auto* done = finishImage.get()) done->setActive(player().Assassin4() >= kFull);
    // The add button goes once the progress is full: a use at 100 would take the
    // stones for nothing.
    if (auto* add = addButton.get()) add->setActive(stage <= 2 && player().Assassin4() < kFull);
    showEnter(stage <= 2, "完成");
}

bool ShadowHallPanel::tab2Ready() const {
    for (const auto& row : tab2NeedItemId)
        for (int id : row)
            if (dm().getMaterialNum(id) < kStage2Need) return false;
    return true;
}

// The first two gifts are the same kind at every stage, a material and gems; the third is coins,
// elf stones or crystals. The order matches the icons and giftTexts.
void ShadowHallPanel::payGifts(int stage) {
    const auto& gifts = stage == 0 ? _tab1GiftNum : stage == 1 ? _tab2GiftNum : _tab3GiftNum;
    dm().addMaterial(kGiftMaterial, gifts[0]);
    dm().ChangeGem(gifts[1]);
    if (stage == 0) dm().AddCoin(gifts[2]);
    else if (stage == 1) dm().addElfStoneNum(Number(gifts[2]));
    else dm().addCrystalNum(Number(gifts[2]));
}

void ShadowHallPanel::EnterBtnTapped() {
    auto& p = player();
    switch (selectIndex) {
    case 0:
        // Every material is checked before the first is consumed, so a shortage in the last one
        // costs the player nothing.
        for (int id : kStage1Materials)
            if (dm().getMaterialNum(id) < kStage1Need) return rewardgrants::message("taskNotFinish");
        for (int id : kStage1Materials) dm().consumeMaterial(id, kStage1Need);
        payGifts(0);
        p.set_AssassinLv(p.AssassinLv() + 1);
        // Set after the level is raised and before Refresh: Refresh opens the tab at selectIndex,
        // and SelectBtnTapped would refuse it at the old level.
        selectIndex = 1;
        return Refresh();
    case 1:
        if (!tab2Ready()) return rewardgrants::message("taskNotFinish");
        payGifts(1);
        p.set_AssassinLv(p.AssassinLv() + 1);
        // tab2Ready has already checked all the rows, so they can be consumed here without another
        // test.
        for (const auto& row : tab2NeedItemId)
            for (int id : row) dm().consumeMaterial(id, kStage2Need);
        selectIndex = 2;
        return Refresh();
    case 2:
        if (p.Assassin4() < kFull) return rewardgrants::message("taskNotFinish");
        payGifts(2);
        p.set_AssassinLv(p.AssassinLv() + 1);
        // The alert can outlast the hall, so its callback goes through a reference. Confirming
        // closes the hall and brings back the panel it was opened from, if one is set.
        YWPopoutController::CreatePopoutAlert(
            "", ZNGameManager::T("finishAssassinTask"), rewardgrants::kPopoutOrder, true,
            YWPopoutController::PopoutWindowAlertType::ConfrimMessage,
            [self = platform::Ref<ShadowHallPanel>(*this)](YWPopoutController&, auto) {
                if (auto* hall = self.get()) hall->ReturnBtnTapped();
            },
            "");
        // Runs at once, without waiting for the alert. The level is now past 2, so the enter
        // button goes and the stage is not offered for payment again.
        return Refresh();
    default: return;
    }
}

void ShadowHallPanel::UseStoneBtnTapped() {
    auto& p = player();
    if (p.Assassin4() >= kFull) return; // nothing left to fill: the stones are kept
    if (dm().getElfStoneNum() < Number(kStoneCost)) return rewardgrants::message("ElfStoneNotEnough");
    // The last step is cut off at kFull, so progress never passes it here, while the cost stays
    // the same. The balance was checked above, before either value changes.
    p.set_Assassin4(std::min(kFull, p.Assassin4() + kStoneStep));
    dm().subElfStoneNum(Number(kStoneCost));
    Refresh();
}

void ShadowHallPanel::CloseBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }

void ShadowHallPanel::ReturnBtnTapped() {
    // Closes the hall first; with hereSelectPanel unset, that is all that happens.
    CloseBtnTapped();
    // The later careers' panel refreshes itself when it opens again.
    if (auto* back = hereSelectPanel.get()) fadeIn(*back);
}

void ShadowHallPanel::InfoBtn() {
    if (auto* info = infoPanel.get()) fadeIn(*info);
}

void ShadowHallPanel::CloseInfoPanelBtnTapped() {
    if (auto* info = infoPanel.get()) UIEffectManager::Instance().hideAnimFadeOut(*info);
}
