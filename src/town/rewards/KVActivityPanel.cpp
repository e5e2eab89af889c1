/*
 * Button handlers open and close the hub and its pass-level page, and send the information buttons
 * to pop-outs. Opening the rewards page numbers and fills the milestone cells, then scales the
 * progress segments from the player's best level. The cells keep their own claim state, so the hub
 * only triggers their refresh.
 */
#include "town/rewards/KVActivityPanel.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "shell/badges/KVBasicRedDotController.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "rules/ZNDataManager.h"
#include "town/rewards/KVPassLvItem.h"

namespace {
// The object is active and at full scale before the fade starts, whatever state it was left in.
void activityPanelFadeIn(const platform::Ref<platform::Object>& ref) {
    if (auto* o = ref.get()) {
        o->setActive(true);
        o->transform.localScale = {1, 1};
        UIEffectManager::Instance().showAnimFadeIn(*o);
    }
}
void fadeOut(const platform::Ref<platform::Object>& ref) {
    if (auto* o = ref.get()) UIEffectManager::Instance().hideAnimFadeOut(*o);
}
void announce(const char* name) {
    YWPopoutController::CreateAnnoucePopout(name, "", "", 901, true,
                                            YWPopoutController::PopoutWindowAlertType::ConfrimOrCancel, {}, "con");
}
} // namespace

KVActivityPanel* KVActivityPanel::find(platform::Engine& engine) { return engine.findObjectOfType<KVActivityPanel>(true); }

float KVActivityPanel::segmentScale(int i, int best) {
    const int t = kThresholds[size_t(i)];
    if (best > t) return 1;
    if (i == 0) return float(best) / float(t);
    const int prev = kThresholds[size_t(i - 1)];
    // Without this the fraction would turn negative for segments not yet begun.
    if (best < prev) return 0;
    return float(best - prev) / float(t - prev);
}

void KVActivityPanel::ActivityBtnTapped() {
    activityPanelFadeIn(activityPanel);
    if (auto* s = scrollRect.get()) ZNGameManager::Instance().resetScollViewPosition(*s);
}

void KVActivityPanel::closeActivityBtnTapped() { fadeOut(activityPanel); }
void KVActivityPanel::VersionContentBtnTapped() { ZNGameManager::Instance().popVersionContent(); }
void KVActivityPanel::WechatBtnTapped() { announce("PopoutConfirmConLong4"); }
void KVActivityPanel::QuillfenWechatBtnTapped() { announce("PopoutConfirmConLong6"); }
void KVActivityPanel::QuickGuideBtnTapped() { announce("PopoutConfirmConLong5"); }

void KVActivityPanel::passLvRewardBtnTapped() {
    activityPanelFadeIn(passLvRewardPanel);
    initPassLvReward();
}

void KVActivityPanel::initPassLvReward() {
    for (size_t i = 0; i < passLvItems.size(); ++i)
        if (auto* cell = passLvItems[i].get()) {
            // Must be set before the cell is filled, since the cell looks up its milestone by it.
            cell->lvIndex = int(i);
            cell->initPassLvRewardItem();
        }
    refreshProgressBar();
}

void KVActivityPanel::closePassLvRewardBtnTapped() {
    fadeOut(passLvRewardPanel);
    if (auto* dot = redDot.get()) dot->CheckRedDot();
}

void KVActivityPanel::refreshProgressBar() {
    const int best = ZNDataManager::Instance().playerData->newBestLevel();
    for (size_t i = 0; i < progressItems.size() && i < kThresholds.size(); ++i)
        if (auto* seg = progressItems[i].get()) seg->transform.localScale = {segmentScale(int(i), best), 1};
}
