/*
 * Drives one quest giver from offer to payment. initNPCState first calls checkNPCState, which
 * loads the quest row and corrects the state from measured progress, then sets the dots and the
 * button. A tap plays a dialogue followed by a confirm popout, and its answer leads to accept or
 * claim. The state is kept both in the data manager under npcId and in the bound record, so
 * changes go through setState. The panel binds npc before it calls initNPCState.
 */
#include "town/quests/KVCongressNPC.h"

#include "foundations/ResourceTable.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/selectable.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNOwnedLists.h"
#include "shell/tutorial/KVHomeUIController.h"
#include "shell/tutorial/YWDialogManager.h"
#include "shell/tutorial/YWDialogsManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/quests/KVCongressPanel.h"

namespace {
using Scope = TargetMission::Scope;
using Alert = YWPopoutController::PopoutWindowAlertType;
using Action = YWPopoutController::PopoutWindowAlertActionType;
constexpr int kCongressNPCOrder = 901;
constexpr int kTamerFromLevel = 501;

std::string congressNPCTerm(std::string_view term) { return ZNGameManager::T(term); }

// A dead reference is ignored, so an NPC without a dot object still works.
void showDot(const platform::Ref<platform::Object>& dot, bool on) {
    auto* o = dot.get();
    if (!o) return;
    // Set off first, so a dot shown again restarts its pulse.
    o->setActive(false);
    o->setActive(on);
}

void hideLayer() {
    if (auto* ui = KVHomeUIController::Instance()) ui->HideDialogLayer();
}
} // namespace

// An NPC with no record reads as Idle, so no quest is offered or measured for it.
KVCongressNPC::NPCState KVCongressNPC::state() const { return npc ? NPCState(npc->state()) : NPCState::Idle; }

void KVCongressNPC::setState(NPCState s) {
    ZNDataManager::Instance().setNpcState(npcId, s);
    if (npc) npc->set_state(int(s));
}

std::string KVCongressNPC::getTagetReqName(int id, const std::string& kind) const {
    return TargetMission::reqName(id, kind, Scope::Congress);
}

void KVCongressNPC::initNPCState() {
    checkNPCState();
    isMissionDone = false;
    const NPCState s = state();
    // States above 3 leave the dots and the button as they were; isMissionDone is already false by
    // then, so a tap can't lead to the completion dialogue.
    if (int(s) > 3) return;
    auto* btn = npcButton.get();
    showDot(redDot, s == NPCState::MissionCanDispatch);
    showDot(greenDot, s == NPCState::MissionDone);
    if (btn) btn->interactable = s == NPCState::MissionCanDispatch || s == NPCState::MissionDone;
    isMissionDone = s == NPCState::MissionDone;
}

// Without a row the texts and rewards of the last loaded quest stay in the fields, so hasRow has
// to be consulted before relying on them.
void KVCongressNPC::checkNPCState() {
    auto& dm = ZNDataManager::Instance();
    const ResourceTable table = dm.ReadFromCSV("target");
    const TableRow* row = npc ? table.findRow("id", std::to_string(npc->targetId())) : nullptr;
    hasRow = row != nullptr;
    if (row) {
        // Gold is multiplied by the coin ratio, gems by a fixed constant: with a ratio of 2, a
        // rewardGold of 500 becomes 1000.
        targetBonusGoldNum = dm.getDoubleCoinRatio() * ZNDataManager::getInteger((*row)["rewardGold"]);
        targetBonusGemNum = ZNDataManager::getInteger((*row)["rewardDiamond"]) * ZNConstants::targetGemRatio;
        targetType = row->getString("type");
        targetMission = row->getString("mission");
        const TargetMission m = mission();
        targetDes = m.describe((*row)["description"], Scope::Congress);
        targetDialog = m.describe((*row)["dialog"], Scope::Congress);
        targetDialogComplete = m.describe((*row)["dialog_complete"], Scope::Congress);
        isMainMission = ZNDataManager::getInteger((*row)["isMainMission"]) == 1;
    } else if (npc && state() != NPCState::Idle) {
        platform::logWarning("congress: NPC ", npcId, " holds quest ", npc->targetId(),
                             ", which has no row in Data/target.csv; never done");
    }
    // The state moves both ways. With 5 required, a dispatched quest at 5 becomes done, and a done
    // quest that drops to 4 returns to dispatched. Idle and merely offered quests are left alone.
    const NPCState s = state();
    if (s != NPCState::MissionDispatched && s != NPCState::MissionDone) return;
    const bool met = hasRow && progress() >= getTagetReqNum();
    if (met)
        setState(NPCState::MissionDone);
    else if (s == NPCState::MissionDone)
        setState(NPCState::MissionDispatched);
}

int KVCongressNPC::progress() const {
    if (!hasRow) return 0;
    // Item quests are counted live, so their progress can fall again. Other types use the counter
    // in the player's target list, found by npcId, and count 0 when there is no entry.
    if (targetType == "items") return mission().liveProgress(Scope::Congress).value_or(0);
    for (const auto& t : owned::view(ZNDataManager::Instance().playerData->targets))
        if (t && t->NPCID() == npcId) return t->targetNum();
    return 0;
}

void KVCongressNPC::npcBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    // In dimension 0 a single target held under an NPC id of 3 or more blocks this NPC's dialogue
    // and shows a message instead.
    if (dm.GetDimension() == 0)
        for (const auto& t : owned::view(dm.playerData->targets))
            if (t && t->NPCID() >= 3) {
                YWPopoutController::CreatePopoutMessage(congressNPCTerm("FINISH_INTRO_TARGET_FIRST"), kCongressNPCOrder);
                return;
            }
    if (isMissionDone)
        showDialogComplete();
    else
        showDialog();
}

void KVCongressNPC::playDialog(const std::string& text, const std::string& name, std::function<void()> then) {
    if (auto* ui = KVHomeUIController::Instance()) ui->ShowDialogLayer();
    YWDialogManager* box = YWDialogManager::of(engine());
    // Without a dialogue box the follow-up runs at once, so the quest can still be accepted or
    // claimed. Otherwise it waits until the dialogue reports back.
    if (!box) {
        then();
        return;
    }
    box->ShowDialogs(YWDialogsManager::createADialog(text, false), name, {}, {},
                     [then = std::move(then)](YWDialogManager&) { then(); });
}

void KVCongressNPC::showDialog() {
    // Dialogue and popout answer later, when this NPC may be gone, so each step holds a Ref and
    // checks it again.
    platform::Ref<KVCongressNPC> self(*this);
    playDialog(targetDialog, "dialogs", [self] {
        auto* npc = self.get();
        if (!npc) return;
        YWPopoutController::CreatePopoutAlert("", congressNPCTerm("AcceptQuest") + npc->targetDes + "?", kCongressNPCOrder, true,
                                              Alert::ConfrimOrCancel,
                                              [self](YWPopoutController&, Action a) {
                                                  // The dialogue layer is hidden on either answer,
                                                  // since it was shown before the dialogue; only a
                                                  // confirm goes on to accept.
                                                  hideLayer();
                                                  if (auto* n = self.get(); n && a == Action::OnConfirm) n->accept();
                                              },
                                              "con");
    });
}

// The state is set first because the closing initNPCState measures only dispatched or done quests.
// An item quest needing 5 with 7 already in stock therefore turns done straight away.
void KVCongressNPC::accept() {
    setState(NPCState::MissionDispatched);
    addTarget();
    initNPCState();
}

void KVCongressNPC::showDialogComplete() {
    platform::Ref<KVCongressNPC> self(*this);
    playDialog(targetDialogComplete, "dialogs_complete", [self] {
        auto* npc = self.get();
        if (!npc) return;
        // The amounts follow their markers, gems first: 20 gems and 1000 gold end the text with
        // ":②20①1000".
        const std::string text = congressNPCTerm("CompleteQuest") + npc->targetDes + "?" + congressNPCTerm("GotRewards") + ":②" +
                                 std::to_string(npc->targetBonusGemNum) + "①" +
                                 std::to_string(npc->targetBonusGoldNum);
        YWPopoutController::CreatePopoutAlert("", text, kCongressNPCOrder, true, Alert::ConfrimOrCancel,
                                              [self](YWPopoutController&, Action a) {
                                                  // Cancel just hides the layer; the quest stays done
                                                  // and can be claimed with a later tap.
                                                  if (a != Action::OnConfirm) return hideLayer();
                                                  if (auto* n = self.get()) n->claim();
                                              },
                                              "con");
    });
}

// The done state shown may be old: the items could have been sold meanwhile. The
// progress is measured again, and nothing is paid or taken when it falls short.
void KVCongressNPC::claim() {
    auto& dm = ZNDataManager::Instance();
    checkNPCState();
    if (state() != NPCState::MissionDone) {
        hideLayer();
        YWPopoutController::CreatePopoutMessage(congressNPCTerm("taskNotFinish"), kCongressNPCOrder);
        initNPCState();
        return;
    }
    dm.AddCoin(targetBonusGoldNum);
    dm.ChangeGem(targetBonusGemNum);
    // Idle makes this NPC eligible for the next draw, and the target entry is removed so its old
    // counter can't be read for a later quest.
    setState(NPCState::Idle);
    dm.removeTargetFromTargetList(npcId);
    dm.addTargetCoucilTargetCompleteNum();
    hideLayer();
    dm.addAchievementDataByType("finishTarget", 1);
    // Works from the mission text that checkNPCState loaded above, so it doesn't need the target
    // entry just removed. It must run before the panel update below, which reloads these fields.
    checkIfConsumeItem();
    if (!isMainMission) {
        // Side quests add tamer progress once the passed level reaches 501 and while TamerUnlock
        // is at most 1. A main quest instead moves mainMissionProgress on by one, which is the id
        // the panel offers to NPC 0 next.
        if (dm.GetMaxPassLevel() >= kTamerFromLevel && dm.playerData->TamerUnlock() <= 1)
            dm.AddTamerQuestProgress(1, 1);
    } else {
        dm.settingData->set_mainMissionProgress(dm.settingData->mainMissionProgress() + 1);
    }
    // Updating the panel redraws the NPCs but draws no quest, so this one stays idle until a
    // refresh.
    if (auto* panel = congressPanel.get()) panel->updateNpcs();
}

void KVCongressNPC::addTarget() {
    if (!npc) return;
    const TargetMission m = mission();
    ZNDataManager::Instance().addToTargetList(npc->targetId(), m.kind, m.id, targetType, npcId);
}

void KVCongressNPC::checkIfConsumeItem() const {
    // An item quest may only ask that things be owned; stock is taken just for missions that
    // deliver items.
    if (targetType == "items" && mission().deliversItems()) mission().consumeItems();
}
