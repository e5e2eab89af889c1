#include "town/quests/CareerQuestPanel.h"

#include "knights/careers/NewClassUnlockPanel.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/rewards/KVRewardReveal.h"

namespace {
void fadeIn(platform::Object& o) {
    o.setActive(true);
    o.transform.localScale = {1, 1};
    UIEffectManager::Instance().showAnimFadeIn(o);
}
} // namespace

void CareerQuestPanel::openPanel(platform::Object& panel) { fadeIn(panel); }

void CareerQuestPanel::OnEnable() {
    if (stage() <= 2) selectIndex = stage();
    Refresh();
}

void CareerQuestPanel::Refresh() {
    for (size_t i = 0; i < tabBtnLockImage.size(); ++i)
        if (auto* lock = tabBtnLockImage[i].get()) lock->setActive(int(i) > stage());
    SelectBtnTapped(selectIndex);
}

void CareerQuestPanel::SelectBtnTapped(int id) {
    if (id > stage()) return rewardgrants::message("finishLastTask");
    for (size_t i = 0; i < tabBtn.size(); ++i)
        if (auto* b = tabBtn[i].get()) b->sprite = int(i) == id ? selectImage : defaultImage;
    for (size_t i = 0; i < tabs.size(); ++i)
        if (auto* t = tabs[i].get()) t->setActive(int(i) == id);
    if (id == 0) RefreshTab1();
    else if (id == 1) RefreshTab2();
    else if (id == 2) RefreshTab3();
}

void CareerQuestPanel::showGifts(int tab) {
    const auto& gifts = tab == 0 ? _tab1GiftNum : tab == 1 ? _tab2GiftNum : _tab3GiftNum;
    for (size_t g = 0; g < 3; ++g)
        if (auto* t = giftTexts[size_t(tab)][g].get()) t->text = "X" + std::to_string(gifts[g]);
}

void CareerQuestPanel::showEnter(bool shown, const char* term) {
    if (auto* b = enterBtn.get()) b->setActive(shown);
    if (auto* t = enterBtnLabel.get(); t && shown) t->text = ZNGameManager::T(term);
}

void CareerQuestPanel::showProgress(int p, float fill) {
    if (auto* t = progressText.get())
        t->text = ZNGameManager::T("PROGRESS") + rewardgrants::fill(":{0}/{1}", {p, kFull});
    if (auto* bar = progressImage.get()) bar->fillAmount = fill;
}

void CareerQuestPanel::payGifts(int stage) {
    const auto& gifts = stage == 0 ? _tab1GiftNum : stage == 1 ? _tab2GiftNum : _tab3GiftNum;
    auto& dm = ZNDataManager::Instance();
    dm.addMaterial(giftMaterial(), gifts[0]);
    dm.ChangeGem(gifts[1]);
    payThirdGift(stage, gifts[2]);
}

void CareerQuestPanel::announceUnlocked(const char* term) {
    YWPopoutController::CreatePopoutAlert(
        "", ZNGameManager::T(term), rewardgrants::kPopoutOrder, true,
        YWPopoutController::PopoutWindowAlertType::ConfrimMessage,
        [self = platform::Ref<CareerQuestPanel>(*this)](YWPopoutController&, auto) {
            auto* quest = self.get();
            if (!quest) return;
            quest->ReturnBtnTapped();
            if (auto* careers = NewClassUnlockPanel::find(quest->engine())) careers->Refresh();
        },
        "");
}

void CareerQuestPanel::CloseBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }

void CareerQuestPanel::ReturnBtnTapped() {
    CloseBtnTapped();
    if (auto* back = hereSelectPanel.get()) fadeIn(*back);
}

void CareerQuestPanel::InfoBtn() {
    if (auto* info = infoPanel.get()) fadeIn(*info);
}

void CareerQuestPanel::CloseInfoPanelBtnTapped() {
    if (auto* info = infoPanel.get()) UIEffectManager::Instance().hideAnimFadeOut(*info);
}
