/*
 * Shows one accepted quest and ends it by paying or abandoning. initTarget reads the quest's row,
 * measures its progress and writes the resulting state both to the cell and to the NPC.
 * TargetStateBtnTapped chooses the action from that state and asks for a confirmation first.
 * Completing pays, frees the NPC, drops the list entry, takes delivered items and has the panel
 * rebuild its cells; abandoning only hides the cell and refreshes the count.
 */
#include "town/quests/KVSingleTarget.h"

#include "foundations/Number.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNOwnedLists.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/quests/KVTargetPanel.h"

namespace {
using Scope = TargetMission::Scope;
using Alert = YWPopoutController::PopoutWindowAlertType;
using Action = YWPopoutController::PopoutWindowAlertActionType;
constexpr int kSingleTargetOrder = 901;
constexpr int kTamerAbove = 500;

std::string singleTargetTerm(std::string_view term) { return ZNGameManager::T(term); }

// The popup keeps a Ref and asks it for the cell again when the answer comes, since the panel may
// have rebuilt its cells meanwhile; with no cell the confirm does nothing. `then` is a plain
// function pointer, so the actions capture nothing and get the cell as their argument.
void confirm(KVSingleTarget& cell, const std::string& message, void (*then)(KVSingleTarget&)) {
    platform::Ref<KVSingleTarget> self(cell);
    YWPopoutController::CreatePopoutAlert("", message, kSingleTargetOrder, true, Alert::ConfrimOrCancel,
                                          [self, then](YWPopoutController&, Action a) {
                                              if (a != Action::OnConfirm) return;
                                              if (auto* c = self.get()) then(*c);
                                          },
                                          "con");
}
} // namespace

std::string KVSingleTarget::getTagetReqName(int reqId, const std::string& kind) const {
    return TargetMission::reqName(reqId, kind, Scope::List);
}

// Expects id and npcId to be set by the panel. The row is read first because the required number
// and the progress are both parsed from targetMission and targetType.
void KVSingleTarget::initTarget() {
    // Cleared before the search, so a cell that finds no row can't keep an earlier done state.
    isMissionDone = false;
    hasRow = false;
    auto& dm = ZNDataManager::Instance();
    const int ratio = dm.getDoubleCoinRatio();
    const ResourceTable table = dm.ReadFromCSV("target");
    for (const TableRow& row : table) {
        if (ZNDataManager::getInteger(row["id"]) != id) continue;
        hasRow = true;
        // The coin ratio is applied here, once; payAndCount pays the stored amount as it is.
        targetBonusGoldNum = ratio * ZNDataManager::getInteger(row["rewardGold"]);
        targetBonusGemNum = ZNDataManager::getInteger(row["rewardDiamond"]) * ZNConstants::targetGemRatio;
        canBeCancel = ZNDataManager::getInteger(row["canBeCancel"]) == 1;
        isMainMission = ZNDataManager::getInteger(row["isMainMission"]) == 1;
        targetName = row.getString("name");
        targetType = row.getString("type");
        targetMission = row.getString("mission");
        targetDialog = row.getString("dialog");
        targetDialogComplete = row.getString("dialog_complete");
        targetDes = mission().describe(row["description"], Scope::List);
        break;
    }
    if (!hasRow) platform::logWarning("target list: quest ", id, " has no row in Data/target.csv; never done");
    targetCurrentNum = currentProgress();
    targetReqNum = getTagetReqNum();
    // Without hasRow a fresh cell with no row would count as done, since 0 of 0 passes the
    // comparison.
    isMissionDone = hasRow && targetCurrentNum >= targetReqNum;

    if (auto* t = desText.get()) t->text = targetDes;
    // The shown count is capped at the goal: 130 owned of 100 reads "100/100", while
    // targetCurrentNum keeps 130.
    if (auto* t = progressText.get())
        t->text = singleTargetTerm("Completeness") + ": " + std::to_string(std::min(targetCurrentNum, targetReqNum)) + "/" +
                  std::to_string(targetReqNum);
    if (auto* t = goldText.get()) t->text = Number(targetBonusGoldNum).ToString();
    if (auto* t = gemText.get()) t->text = std::to_string(targetBonusGemNum);
    targetCurrState = isMissionDone ? NPCState::MissionDone : NPCState::MissionDispatched;
    // The NPC's state follows the quest on each rebuild; complete and abandon set it back to Idle.
    dm.setNpcState(npcId, targetCurrState);
    if (auto* t = stateText.get()) t->text = singleTargetTerm(isMissionDone ? "GotRewards" : "CurrentQuests");
    if (auto* img = targetStateBtnImg.get()) img->sprite = btnBgSps[isMissionDone ? 1 : 0];
    // The guide tag needs all three: the quest can't be abandoned, isn't a main mission, and has
    // an id up to 12000.
    if (auto* g = guideTag.get()) g->setActive(!canBeCancel && !isMainMission && id <= kGuideMaxId);
}

// An "items" quest is measured from what the player has now, so its progress can fall again; a
// kind that can't be measured live counts as 0. Other types read the counter saved with the quest,
// found by npcId, and the first entry of that NPC decides.
int KVSingleTarget::currentProgress() const {
    const TargetMission m = mission();
    if (targetType == "items") return m.liveProgress(Scope::List).value_or(0);
    for (const auto& t : owned::view(ZNDataManager::Instance().playerData->targets))
        if (t && t->NPCID() == npcId) return t->targetNum();
    return 0;
}

// Quests of other types never take anything, even if their mission names a material.
void KVSingleTarget::checkIfConsumeItem() const {
    if (targetType == "items" && mission().deliversItems()) mission().consumeItems();
}

// Done is tested first, so a finished quest that could be abandoned is paid instead of dropped. An
// unfinished one that can't be abandoned only gets a message.
void KVSingleTarget::TargetStateBtnTapped() {
    if (targetCurrState == NPCState::MissionDone)
        return confirm(*this, singleTargetTerm("CompleteQuest") + targetDes, [](KVSingleTarget& c) { c.complete(); });
    if (canBeCancel) return confirm(*this, singleTargetTerm("AbandonQuest") + targetDes, [](KVSingleTarget& c) { c.abandon(); });
    YWPopoutController::CreatePopoutMessage(singleTargetTerm("QUEST_CANNOT_CANCEL"), kSingleTargetOrder);
}

// Adds the stored amounts and nothing more; the completed-quest counters are raised by the
// callers.
void KVSingleTarget::payAndCount() {
    auto& dm = ZNDataManager::Instance();
    dm.AddCoin(targetBonusGoldNum);
    dm.ChangeGem(targetBonusGemNum);
}

// The done state is from the last rebuild; items may have been sold since. Checked
// again here, so the reward is never paid for items already gone.
void KVSingleTarget::complete() {
    auto& dm = ZNDataManager::Instance();
    // hasRow is tested here too, because a missing row gives 0 against 0, which the number check
    // alone would let through.
    if (!hasRow || currentProgress() < getTagetReqNum()) {
        YWPopoutController::CreatePopoutMessage(singleTargetTerm("taskNotFinish"), kSingleTargetOrder);
        // The rebuild brings the button and text back in line with the progress just measured.
        if (auto* panel = targetPanel.get()) panel->initTargetPanel();
        return;
    }
    payAndCount();
    dm.setNpcState(npcId, NPCState::Idle);
    dm.removeTargetFromTargetList(npcId);
    dm.addTargetCoucilTargetCompleteNum();
    gameObject().setActive(false);
    // Works after the list entry is gone because the mission text is kept in the cell itself.
    checkIfConsumeItem();
    dm.addAchievementDataByType("finishTarget", 1);
    // Copied before the panel rebuild, which destroys this cell's object; after it only locals are
    // used.
    const bool main = isMainMission;
    if (auto* panel = targetPanel.get()) panel->initTargetPanel();
    if (!main) {
        // Side quests feed the tamer quest, but only past level 500 and while TamerUnlock is at
        // most 1.
        if (dm.GetMaxPassLevel() > kTamerAbove && dm.playerData->TamerUnlock() <= 1) dm.AddTamerQuestProgress(1, 1);
    } else if (dm.checkIfPlayerFinishGuideTarget()) {
        // A main mission moves the main progress on by one only once the guide targets are
        // finished.
        dm.settingData->set_mainMissionProgress(dm.settingData->mainMissionProgress() + 1);
    }
}

// Pays and takes nothing. There is no rebuild: the hidden cell stays in the panel's list until the
// next initTargetPanel destroys it.
void KVSingleTarget::abandon() {
    auto& dm = ZNDataManager::Instance();
    dm.setNpcState(npcId, NPCState::Idle);
    dm.removeTargetFromTargetList(npcId);
    gameObject().setActive(false);
    if (auto* panel = targetPanel.get()) panel->refreshTargetNum();
}

#if VANTORELS_DEV_TOOLS
// Skips the progress check and leaves the items with the player; the reward and the
// completed-quest counters are the same as in complete.
void KVSingleTarget::DEBUG_FinishTargetBtnTapped() {
    confirm(*this, singleTargetTerm("CompleteQuest") + targetDes, [](KVSingleTarget& c) {
        auto& dm = ZNDataManager::Instance();
        c.payAndCount();
        dm.addTargetCoucilTargetCompleteNum();
        c.gameObject().setActive(false);
        dm.addAchievementDataByType("finishTarget", 1);
        if (auto* panel = c.targetPanel.get()) panel->initTargetPanel();
        if (c.isMainMission) dm.settingData->set_mainMissionProgress(dm.settingData->mainMissionProgress() + 1);
        dm.removeTargetFromTargetList(c.npcId);
        dm.setNpcState(c.npcId, NPCState::Idle);
    });
}
#endif
