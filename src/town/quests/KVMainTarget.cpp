/*
 * Follows the player's single current main goal and shows it in the bar and the detail panel. The
 * timer, a tap on the bar and the state button all go through initMainTarget, which picks the goal
 * id and lets initTarget load the row, measure progress and write the texts. The state button
 * either claims a finished goal or opens the scene tied to an unfinished one. Claiming raises the
 * saved id and reloads with addNewTarget set, which restarts the stored progress record.
 */
#include "town/quests/KVMainTarget.h"

#include "foundations/Number.h"
#include "foundations/ResourceTable.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/time.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/utf8.h"
#include "rules/ZNDataManager.h"
#include "shell/tutorial/KVHomeUIController.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/tutorial/YWDialogManager.h"
#include "shell/tutorial/YWDialogsManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

namespace {
using Scope = TargetMission::Scope;
std::string mainTargetTerm(std::string_view term) { return ZNGameManager::T(term); }
} // namespace

KVMainTarget* KVMainTarget::find(platform::Engine& engine) { return engine.findObjectOfType<KVMainTarget>(true); }

std::string KVMainTarget::barForm(const std::string& text) {
    // Counting and cutting work on code points, so a multi-byte character is never split. If
    // kBarChars were 20, a text of 19 would stay whole and one of 20 would become its first 17
    // characters plus three dots.
    const std::u32string cps = platform::utf8::decode(text);
    if (cps.size() < size_t(kBarChars)) return text;
    return platform::utf8::encode(cps.substr(0, kBarChars - 3)) + "...";
}

void KVMainTarget::Start() {
    refreshTime = kRefreshSeconds;
    initMainTarget(false);
}

// Unscaled: the battle speed has no say in the town's refresh.
void KVMainTarget::Update() {
    refreshTime -= engine().time().unscaledDeltaTime();
    if (refreshTime >= 0) return;
    refreshTime = kRefreshSeconds;
    initMainTarget(false);
}

void KVMainTarget::initMainTarget(bool addNewTarget) {
    auto& dm = ZNDataManager::Instance();
    int id = dm.playerData->mainTargetID();
    // A missing or negative id starts the chain at goal 1 and is saved at once, so other readers
    // of the player data see the same goal.
    if (id <= 0) {
        id = 1;
        dm.playerData->set_mainTargetID(1);
    }
    targetId = id;
    auto* b = bar.get();
    // Past the last goal, or while tut_deco is 0, the bar is hidden and nothing is loaded; the
    // fields keep the values of the last goal shown.
    if (id > MaxTargetNum || dm.settingData->tut_deco() == 0) {
        if (b) b->setActive(false);
        return;
    }
    initTarget(addNewTarget);
    // A goal without a row hides the bar as well.
    if (b) b->setActive(hasRow);
}

void KVMainTarget::initTarget(bool addNewTarget) {
    auto& dm = ZNDataManager::Instance();
    // A one-time request stored in the player data: it is cleared as it is read, so the progress
    // record restarts once and not on every refresh.
    if (dm.playerData->refreshMainTarget()) {
        dm.playerData->set_refreshMainTarget(false);
        addNewTarget = true;
    }
    // Cleared before the row lookup, so a goal whose row is missing can't be claimed on the
    // strength of the previous one.
    isMissionDone = false;
    const ResourceTable table = dm.ReadFromCSV("mainTarget");
    const int ratio = dm.getDoubleCoinRatio();
    const TableRow* row = table.findRow("id", std::to_string(targetId));
    hasRow = row != nullptr;
    if (!row) {
        // The refresh repeats all the time, so the goal id is remembered to log the warning once
        // per goal instead of on each pass.
        if (warnedMissing_ != targetId)
            platform::logWarning("main target: goal ", targetId, " has no row in Data/mainTarget.csv");
        warnedMissing_ = targetId;
        return;
    }
    targetBonusGoldNum = ratio * ZNDataManager::getInteger((*row)["rewardGold"]);
    targetBonusGemNum = ZNDataManager::getInteger((*row)["rewardDiamond"]);
    targetType = row->getString("type");
    sceneIndex = ZNDataManager::getInteger((*row)["scene"]);
    targetMission = row->getString("mission");
    const TargetMission m = mission();
    if (!m.numeric && warnedBad_ != targetId) {
        platform::logWarning("main target: Data/mainTarget.csv:", row->line(), ": mission \"", targetMission,
                             "\" does not name a number; goal ", targetId, " can not be done");
        warnedBad_ = targetId;
    }
    targetDes = m.describe((*row)["description"], Scope::Main);
    const std::string dialog = row->getString("dialog_complete");
    // A dialogue text of one character or none counts as no dialogue; showDialogComplete applies
    // the same limit.
    targetDialogComplete = platform::utf8::length(dialog) > 1 ? m.describe(dialog, Scope::Main) : std::string();
    auto main = dm.playerData->mainTarget();
    // The restart comes before the counter is read below, so a new goal starts from 0 instead of
    // inheriting the count of the last one.
    if (main && (main->id() == 0 || addNewTarget)) addNewMainTarget(targetId, m.kind, m.id, targetType);
    if (targetType == "items") {
        // Item goals are counted live and can drop again. If the mission gives no live value, the
        // previous count is kept.
        if (auto live = m.liveProgress(Scope::Main)) targetCurrentNum = *live;
    } else {
        targetCurrentNum = main ? main->targetNum() : 0;
    }
    targetReqNum = m.required;
    // A mission that names no number never becomes done, whatever its count is.
    isMissionDone = m.numeric && targetCurrentNum >= targetReqNum;
    showTexts();
}

void KVMainTarget::showTexts() {
    if (auto* t = barText.get()) t->text = barForm(targetDes);
    if (auto* t = titleText.get()) t->text = mainTargetTerm("QuestsTitle") + " " + std::to_string(targetId) + ":" + targetDes;
    // The shown count is capped at the requirement, so 7 of 5 reads 5/5.
    if (auto* t = progressText.get())
        t->text = mainTargetTerm("Completeness") + ": " + std::to_string(std::min(targetCurrentNum, targetReqNum)) + "/" +
                  std::to_string(targetReqNum);
    if (auto* t = coinText.get()) t->text = "X" + Number(targetBonusGoldNum).ToString();
    if (auto* t = gemText.get()) t->text = "X" + std::to_string(targetBonusGemNum);
    if (auto* g = rewardGemPanel.get()) g->setActive(targetBonusGemNum > 0);
    if (auto* t = stateBtnText.get()) t->text = mainTargetTerm(isMissionDone ? "GotRewards" : "NEWTARGET_GO");
    // Both sprite arrays hold the open look at index 0 and the finished look at index 1.
    const size_t look = isMissionDone ? 1 : 0;
    if (auto* img = stateBtnImg.get()) img->sprite = btnBgSps[look];
    if (auto* img = hintImg.get()) img->sprite = hintBgSps[look];
    if (auto* a = doneAnim.get()) a->setActive(isMissionDone);
}

std::string KVMainTarget::getTagetReqName(int id, const std::string& kind) const {
    return TargetMission::reqName(id, kind, Scope::Main);
}

namespace {
// Builds a mission by hand with the bound as its id, so these counts use the same rules as a goal
// read from the table. No live value counts as 0.
int knightsWith(const char* kind, int bound) {
    TargetMission m;
    m.kind = kind;
    m.id = bound;
    return m.liveProgress(Scope::Main).value_or(0);
}
} // namespace

int KVMainTarget::getKnightPowerOverXNum(int power) { return knightsWith("ownKnightPower", power); }
int KVMainTarget::getKnightLevelOverXNum(int level) { return knightsWith("ownKnightLevel", level); }
int KVMainTarget::getKnightStarNumOverXNum(int stars) { return knightsWith("ownKnightStarNum", stars); }

void KVMainTarget::addNewMainTarget(int id, const std::string& kind, int reqId, const std::string& missionType) {
    auto main = ZNDataManager::Instance().playerData->mainTarget();
    // Without a record nothing is stored, and goals that aren't item goals then show a count of 0.
    if (!main) return;
    main->set_id(id);
    main->set_targetNum(0);
    main->set_targetID(reqId);
    main->set_targetType(kind);
    main->set_missionType(missionType);
    main->set_NPCID(0);
}

void KVMainTarget::checkIfConsumeItem() const {
    // Relies on the mission text still being that of the goal being claimed, so it has to run
    // before the next goal is loaded.
    if (targetType == "items" && mission().deliversItems()) mission().consumeItems();
}

void KVMainTarget::mainTargetBtnTapped() {
    if (auto* panel = targetDetailPanel.get()) {
        panel->transform.localScale = {1, 1};
        UIEffectManager::Instance().showAnimFadeIn(*panel);
    }
    // Refreshes after opening, so the panel doesn't show figures left from the last timer pass.
    initMainTarget(false);
}

void KVMainTarget::mainTargetCloseBtnTapped() {
    if (auto* panel = targetDetailPanel.get()) UIEffectManager::Instance().hideAnimFadeOut(*panel);
}

void KVMainTarget::TargetStateBtnTapped() {
    // Measured again now: the half-second refresh may be older than a sale of the items.
    const bool shownDone = isMissionDone;
    initMainTarget(false);
    if (isMissionDone) return claim();
    // The button showed a finished goal, but the new measurement falls short. The player gets a
    // message and stays here, as the tap was meant as a claim and not as a wish to travel.
    if (shownDone) {
        YWPopoutController::CreatePopoutMessage(mainTargetTerm("taskNotFinish"), 901);
        return;
    }
    // A scene opens only if the goal has a row, its index lies within the array and that entry
    // holds a function. Otherwise the tap just closes the detail panel.
    const bool opens = hasRow && sceneIndex >= 0 && sceneIndex < int(scenes.size()) && scenes[size_t(sceneIndex)];
    mainTargetCloseBtnTapped();
    if (opens) scenes[size_t(sceneIndex)]();
}

// Does no check of its own: TargetStateBtnTapped measures right before calling it. Items are taken
// and the dialogue is started before initMainTarget(true), which overwrites the mission and
// dialogue fields with the next goal's. Finishing goal 7 saves 8 and resets the record for it.
void KVMainTarget::claim() {
    auto& dm = ZNDataManager::Instance();
    dm.AddCoin(targetBonusGoldNum);
    dm.ChangeGem(targetBonusGemNum);
    checkIfConsumeItem();
    dm.playerData->set_mainTargetID(targetId + 1);
    mainTargetCloseBtnTapped();
    showDialogComplete();
    initMainTarget(true);
}

void KVMainTarget::showDialogComplete() {
    if (platform::utf8::length(targetDialogComplete) <= 1) return;
    YWDialogManager* box = YWDialogManager::of(engine());
    // The box is looked up before the layer is shown, because the layer is hidden again only by
    // the box's closing callback.
    if (!box) return;
    if (auto* ui = KVHomeUIController::Instance()) ui->ShowDialogLayer();
    box->ShowDialogs(YWDialogsManager::createADialog(targetDialogComplete, true), "dialogs_complete", {}, {},
                     [](YWDialogManager&) {
                         if (auto* ui = KVHomeUIController::Instance()) ui->HideDialogLayer();
                     });
}

#if VANTORELS_DEV_TOOLS
// Pays and moves on without checking progress, and unlike claim it takes no items.
void KVMainTarget::DEBUG_FinishTargetBtnTapped() {
    auto& dm = ZNDataManager::Instance();
    dm.AddCoin(targetBonusGoldNum);
    dm.ChangeGem(targetBonusGemNum);
    dm.playerData->set_mainTargetID(targetId + 1);
    showDialogComplete();
    initMainTarget(true);
    mainTargetCloseBtnTapped();
}

void KVMainTarget::DEBUG_GotoXTarget() {
    auto* input = debugInput.get();
    if (!input) return;
    // The typed id is saved as it is and initMainTarget sorts out the limits: 0 or less becomes 1,
    // and an id above MaxTargetNum hides the bar.
    ZNDataManager::Instance().playerData->set_mainTargetID(ZNDataManager::getInteger(input->text()));
    initMainTarget(true);
    mainTargetCloseBtnTapped();
}
#endif
