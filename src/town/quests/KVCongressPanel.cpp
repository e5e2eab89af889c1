/*
 * Hands out the congress hall's quests and keeps its NPCs in step with the saved records. Opening
 * offers the main quest to NPC 0, then refreshNpcs draws for the idle NPCs if the wait is over,
 * and updateNpcs finally binds each record to its NPC and repaints it. Drawing writes only to the
 * data manager, so updateNpcs has to follow for the change to show. Candidates come from the
 * "target" table, filtered by castle level, passed level and the no-repeat marks.
 */
#include "town/quests/KVCongressPanel.h"

#include "foundations/GameClock.h"
#include "foundations/ResourceTable.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/random.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNOwnedLists.h"
#include "shell/badges/KVBasicRedDotController.h"
#include "shell/tutorial/KVTutsController.h"
#include "shell/popouts/UIEffectManager.h"
#include "town/quests/KVCongressNPC.h"
#include "town/quests/KVTargetPanel.h"
#include "town/scene/TownPanels.h"

#include <algorithm>

namespace {
using NPCState = ZNConstants::NPCState;
// Ids below this belong to the main quests: the draw skips them, and checkMainMission stops
// offering once the progress reaches it.
constexpr int kFirstDrawnId = 12001 + ZNConstants::mainMissionNum;
// Passed levels above the cap count as 500, so a player at 740 still fits a row whose upper limit
// is 500.
constexpr int kPassLevelCap = 500;

std::shared_ptr<GDENpcData> npcRecord(int index) {
    // Indexes start at 0 but record keys at 1: index 0 looks for "NPC1".
    const std::string key = "NPC" + std::to_string(index + 1);
    for (const auto& n : owned::view(ZNDataManager::Instance().playerData->npcs))
        if (n && n->Key() == key) return n;
    return nullptr;
}

int cell(const TableRow& row, const char* column) { return ZNDataManager::getInteger(row[column]); }
} // namespace

KVCongressPanel* KVCongressPanel::find(platform::Engine& engine) {
    return engine.findObjectOfType<KVCongressPanel>(true);
}

void KVCongressPanel::open(platform::Engine& engine) {
    auto* panel = showTownPanel<KVCongressPanel>(engine, "congress panel");
    if (!panel) return;
    panel->initCongressPanel();
    panel->checkFirstTimeReborn();
}

// The main quest is offered on opening, before the draw, so NPC 0 keeps it.
void KVCongressPanel::initCongressPanel() {
    checkMainMission();
    showNPCs();
}

void KVCongressPanel::showNPCs() {
    auto& settings = *ZNDataManager::Instance().settingData;
    // The time is saved even when no NPC was idle, so the wait restarts either way. updateNpcs
    // runs on every call, because progress may have changed without a refresh.
    if (GameClock::secondsSince(settings.missionRefreshTime()) >= ZNConstants::missionRefreshDuration) {
        refreshNpcs();
        settings.set_missionRefreshTime(GameClock::now().momentText());
    }
    updateNpcs();
}

// The button skips the wait and restarts it, but refreshNpcs still replaces no quest that is
// already offered or running.
void KVCongressPanel::refreshBtnTapped() {
    refreshNpcs();
    ZNDataManager::Instance().settingData->set_missionRefreshTime(GameClock::now().momentText());
    updateNpcs();
}

uint32_t KVCongressPanel::refreshSeed(int npcIndex) {
    // At 03-14 09:26:53 the moment is 314092653, so NPC 2 gets 3140926532. The factor 10 leaves
    // the last digit to the index, giving the NPCs different seeds within one second. December
    // values pass 32 bits and wrap, which unsigned arithmetic allows.
    const uint32_t moment = uint32_t(ZNDataManager::getInteger(GameClock::now().monthToSecondText()));
    return uint32_t(npcIndex) + 10u * moment;
}

std::vector<TableRow> KVCongressPanel::getTargetsData() {
    auto& dm = ZNDataManager::Instance();
    const ResourceTable table = dm.ReadFromCSV("target");
    const int castle = dm.getMainCastleLevel();
    const int pass = std::min(dm.GetMaxPassLevel(), kPassLevelCap);
    std::vector<TableRow> out;
    for (const TableRow& row : table) {
        if (cell(row, "id") < kFirstDrawnId) continue;
        // Both ends of the castle and level ranges are included.
        if (castle < cell(row, "castleLevelMin") || castle > cell(row, "castleLevelMax")) continue;
        if (pass < cell(row, "requireMinCondition") || pass > cell(row, "requireMaxCondition")) continue;
        // A row with repeatAppear 0 drops out once its own setting is non-zero; for id 12040 the
        // key is "noRepeatMissionShowed12040".
        if (cell(row, "repeatAppear") == 0 &&
            engine().settings().getInt("noRepeatMissionShowed" + std::to_string(cell(row, "id"))) != 0)
            continue;
        out.push_back(row);
    }
    if (!out.empty()) return out;
    // The fallback needs a row at position 17, so a table of 17 rows or fewer gives an empty list.
    // With 40 rows it picks one from positions 17 to 39, without applying the filters above.
    if (table.size() <= size_t(kFallbackFrom)) {
        platform::logWarning("congress: Data/target.csv has ", table.size(), " rows and none fits castle level ",
                             castle, " and level ", pass, "; no quest to give");
        return out;
    }
    auto& random = engine().random();
    out.push_back(table[size_t(random.Range(kFallbackFrom, int(table.size())))]);
    return out;
}

void KVCongressPanel::refreshNpcs() {
    auto& dm = ZNDataManager::Instance();
    // The candidates are gathered once and a pick isn't removed, so two NPCs can receive the same
    // quest.
    const std::vector<TableRow> candidates = getTargetsData();
    auto& random = engine().random();
    for (int i = 0; i < NPC_INUSE_COUNT; ++i) {
        // NPCs with an offered, running or done quest are passed over, which also protects the
        // main quest just given to NPC 0.
        if (dm.getNpcState(i) != NPCState::Idle) continue;
        if (candidates.empty()) {
            platform::logInfo("congress: NPC ", i, " stays idle: no quest to give");
            continue;
        }
        // Seeding right before the draw ties the pick to the second and the NPC, whatever the
        // generator was used for earlier.
        random.InitState(refreshSeed(i));
        const TableRow& pick = candidates[size_t(random.Range(0, int(candidates.size())))];
        dm.setNpcState(i, NPCState::MissionCanDispatch);
        dm.setNpcTargetId(i, cell(pick, "id"));
    }
}

void KVCongressPanel::updateNpcs() {
    auto& dm = ZNDataManager::Instance();
    const ResourceTable table = dm.ReadFromCSV("target");
    for (int i = 0; i < NPC_INUSE_COUNT; ++i) {
        auto record = npcRecord(i);
        if (record && NPCState(record->state()) == NPCState::MissionDispatched) {
            const TableRow* row = table.findRow("id", std::to_string(record->targetId()));
            if (row && (*row)["type"] == "items") {
                const TargetMission m = TargetMission::parse((*row)["mission"]);
                // With 5 required and 3 owned the record stays dispatched; at 5 it turns done.
                // Item missions that deliver nothing count 0 here and are measured by the NPC
                // itself in initNPCState.
                const int owned = m.deliversItems() ? m.liveProgress(TargetMission::Scope::Congress).value_or(0) : 0;
                record->set_state(int(owned >= m.required ? NPCState::MissionDone : NPCState::MissionDispatched));
            }
        }
        if (auto* npc = congressNPCs[size_t(i)].get()) {
            // The record is bound before initNPCState, which reads its state and quest id. A null
            // record is passed on too and reads as Idle.
            npc->npc = record;
            npc->initNPCState();
        }
    }
}

void KVCongressPanel::checkMainMission() {
    auto& dm = ZNDataManager::Instance();
    // mainMissionProgress holds the quest id itself, not a count, so it can be used directly as
    // NPC 0's target. NPC 0 must be idle and the dimension 0, otherwise the offer waits for
    // another opening.
    const int next = dm.settingData->mainMissionProgress();
    if (dm.GetDimension() != 0 || next >= kFirstDrawnId || dm.getNpcState(0) != NPCState::Idle) return;
    dm.setNpcState(0, NPCState::MissionCanDispatch);
    dm.setNpcTargetId(0, next);
}

void KVCongressPanel::checkFirstTimeReborn() {
    auto& settings = *ZNDataManager::Instance().settingData;
    if (ZNDataManager::Instance().GetDimension() != 1 || settings.tut_reborn_enter_congress()) return;
    // The flag is set before the dialogue starts, so opening the panel again can't start it a
    // second time.
    settings.set_tut_reborn_enter_congress(true);
    showDia();
}

void KVCongressPanel::showDia() {
    if (auto* tuts = KVTutsController::Instance()) tuts->showDiaRebornFirstTimeEnterCongress();
}

void KVCongressPanel::targetBtnTapped() { KVTargetPanel::open(engine()); }

void KVCongressPanel::closeBtnTapped() {
    UIEffectManager::Instance().hideAnimFadeOut(gameObject());
    if (auto* d = targetRedDot.get()) d->CheckRedDot();
}
