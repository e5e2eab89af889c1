/*
 * Draws one online-time cell and handles the tap on its button. The panel sets onlineIndex and
 * calls initOnlineItem, which combines the cell's threshold with the played time and the taken
 * mark from the settings record. A tap runs the same drawing first and goes on only if the fresh
 * result allows it.
 */
#include "town/rewards/KVSingleOnline.h"

#include "platform/engine/log.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "town/rewards/KVRewardReveal.h"
#include "town/rewards/ClaimButtonLook.h"

namespace {
GDESettingData& singleOnlineSettings() { return *ZNDataManager::Instance().settingData; }
// A missing list or an index outside it reads as 0, not taken.
int singleOnlineGotState(int index) {
    const auto& list = singleOnlineSettings().onlineGotState;
    return list && size_t(index) < list->size() ? int((*list)[size_t(index)]) : 0;
}
} // namespace

void KVSingleOnline::initOnlineItem() {
    if (auto* c = contentImg.get(); c && !contentSprites.empty()) c->sprite = contentSprites[0];
    type = ZNConstants::SignUpType::Gem;
    if (onlineIndex < 0 || onlineIndex >= 7) return platform::logWarning("online cell ", onlineIndex, " has no threshold");
    reqNum = kThresholds[onlineIndex].minutes;
    rewardGemNum = kThresholds[onlineIndex].gems;
    if (auto* t = gemText.get()) t->text = "X" + std::to_string(rewardGemNum);
    if (auto* t = titleText.get()) t->text = rewardgrants::fill(ZNGameManager::T("C7OnlineText2"), {reqNum});
    const int got = singleOnlineGotState(onlineIndex);
    // The record counts seconds and the table minutes: cell 3 asks for 30 minutes, so it opens at
    // 1800 seconds and not at 1799.
    isRewardCanGet = singleOnlineSettings().onlineTimeToday() >= reqNum * 60 && got == 0;
    // The last argument tells a taken reward from one not yet reached, as isRewardCanGet is false
    // for both.
    showClaimLook(rewardBtn, btnImg, btnBgSps, getText, isRewardCanGet, got == 1);
}

void KVSingleOnline::getRewardBtnTapped() {
    // The button is disabled while the reward can not be taken; the check here keeps a
    // stale cell from paying a threshold twice.
    initOnlineItem();
    if (!isRewardCanGet) return;
    if (type == ZNConstants::SignUpType::Gold) getCoin(rewardGemNum);
    else getGem(rewardGemNum);
    auto& s = singleOnlineSettings();
    if (s.onlineGotState && size_t(onlineIndex) < s.onlineGotState->size()) {
        (*s.onlineGotState)[size_t(onlineIndex)] = 1;
        s.Set_onlineGotState();
    }
    initOnlineItem();
}

void KVSingleOnline::getCoin(int amount) { rewardgrants::getCoin(amount); }
void KVSingleOnline::getGem(int amount) { rewardgrants::getGem(amount); }
