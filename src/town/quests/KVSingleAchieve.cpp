/*
 * Fills one achievement cell from its "achievement" row and the player's lifetime counter, then
 * pays its reward. initAchieve stores the goal, the reward amounts and the finished flag that the
 * tap and the payment read, so it has to run after id and isAchieveReceived are set. A tap hands
 * the cell to the panel as currentAchieve and opens the reward panel; GetRewards pays, sets the
 * received mark and runs initAchieve again.
 */
#include "town/quests/KVSingleAchieve.h"

#include "foundations/Number.h"
#include "foundations/Utility.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/quests/KVAchievementPanel.h"

namespace {
std::string singleAchieveTerm(std::string_view term) { return ZNGameManager::T(term); }
void show(const platform::Ref<platform::Object>& o, bool on) {
    if (auto* p = o.get()) p->setActive(on);
}
} // namespace

int KVSingleAchieve::getAchieveCurrNum(const std::string& type) {
    return ZNDataManager::Instance().getAchievementDataByType(type);
}

void KVSingleAchieve::initAchieve() {
    show(redDotAchieve, false);
    auto& dm = ZNDataManager::Instance();
    // The coin ratio multiplies the gold only; gems have their own constant factor.
    const int ratio = dm.getDoubleCoinRatio();
    const ResourceTable table = dm.ReadFromCSV("achievement");
    for (const TableRow& row : table) {
        if (ZNDataManager::getInteger(row["id"]) != id) continue;
        if (auto* t = titleText.get()) t->text = singleAchieveTerm("ACHI_NAME_" + std::to_string(id));
        if (auto* t = desText.get()) t->text = Utility::ReplaceAll(singleAchieveTerm(row["des"]), "{0}", row["achieveNum"]);
        achieveType = row.getString("achieveType");
        achieveReqNum = ZNDataManager::getInteger(row["achieveNum"]);
        achieveBonusGoldNum = ratio * ZNDataManager::getInteger(row["rewardGold"]);
        achieveBonusGemNum = ZNDataManager::getInteger(row["rewardDiamond"]) * ZNConstants::achieveGemRatio;
        achieveCurrNum = getAchieveCurrNum(achieveType);
        break;
    }
    // A counter of 30 against a goal of 50 shows "30/50" on a half-transparent, disabled button;
    // at 50 the progress text empties and the button wakes.
    const bool reached = achieveCurrNum >= achieveReqNum;
    if (auto* t = progressText.get())
        t->text = reached ? std::string()
                          : singleAchieveTerm("Completeness") + ": " + std::to_string(achieveCurrNum) + "/" + std::to_string(achieveReqNum);
    if (auto* t = goldText.get()) t->text = Number(achieveBonusGoldNum).ToString();
    if (auto* t = gemText.get()) t->text = std::to_string(achieveBonusGemNum);
    auto* btn = achieveReceiveBtn.get();
    auto* group = achieveReceiveGroup.get();
    // A received cell returns early with the finished flag off, so achieveBtnTapped refuses it,
    // and the red dot stays hidden from the top of the method.
    if (isAchieveReceived) {
        if (btn) btn->gameObject().setActive(false);
        show(receivedImg, true);
        show(notFinishText, false);
        isAchieveFinished = false;
        return;
    }
    if (btn) btn->gameObject().setActive(true);
    if (btn) btn->interactable = reached;
    if (group) group->alpha = reached ? 1.0f : 0.5f;
    isAchieveFinished = reached;
    if (auto* t = stateText.get()) t->text = reached ? singleAchieveTerm("GotRewards") : std::string();
    show(notFinishText, !reached);
    show(receivedImg, false);
    show(redDotAchieve, reached);
}

void KVSingleAchieve::achieveBtnTapped() {
    auto* panel = achievePanel.get();
    if (!panel || !isAchieveFinished || isAchieveReceived) return;
    panel->currentAchieve = *this;
    if (auto* t = panel->coinText.get()) t->text = Number(achieveBonusGoldNum).ToString();
    if (auto* t = panel->gemText.get()) t->text = Number(achieveBonusGemNum).ToString();
    if (auto* reward = panel->RewardPanel.get()) reward->setActive(true);
}

void KVSingleAchieve::GetRewards(int scale) {
    // Paid once: a second claim (the advert's reward arriving late, a double tap) finds
    // the mark already set.
    if (isAchieveReceived) return;
    auto& dm = ZNDataManager::Instance();
    // The stored gold already holds the coin ratio, so scale comes on top: 200 stored gold at
    // scale 2 pays 400.
    const int coins = scale * achieveBonusGoldNum;
    const int gems = scale * achieveBonusGemNum;
    dm.AddCoin(coins);
    dm.ChangeGem(gems);
    isAchieveReceived = true;
    YWPopoutController::CreatePopoutMessage(singleAchieveTerm("YouGetRewards") + " x" + std::to_string(coins) + " " + singleAchieveTerm("Coins") +
                                                ", x" + std::to_string(gems) + " " + singleAchieveTerm("Diamonds"),
                                            901);
    dm.setAchievementReceived(id);
    // Must come after the mark is set, because initAchieve picks the received look from
    // isAchieveReceived.
    initAchieve();
    show(redDotAchieve, false);
}
