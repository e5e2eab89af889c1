// The one-time feature tutorials other screens call, the altar steps, and the helpers of
// the stages: what the home screen shows, the version mark, the new-player targets.
#include "shell/tutorial/KVTutsController.h"

#include "foundations/ResourceTable.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "rules/ZNDataManager.h"
#include "shell/tutorial/KVHomeUIController.h"
#include "shell/tutorial/YWPopoutIntro.h"
#include "shell/tutorial/YWTutsManager.h"

// The closure from hideLayer() is handed over as onEnd, so the layer stays up until the list has
// ended. The methods here that call startTut instead begin a highlight sequence at once, with no
// dialogue before it, and ignore its false result when the scene lacks that sequence.
void KVTutsController::showDiaAltar() { showDialog("dialogs_altar", hideLayer()); }
void KVTutsController::showTutShare() { startTut("tut_share"); }
void KVTutsController::showTutField() { showDialog("dialogs_field", hideLayer()); }
void KVTutsController::showTutWake() { showDialog("dialogs_wake", hideLayer()); }
void KVTutsController::showTutSpecialItem() { showDialog("dialogs_special_item", hideLayer()); }
void KVTutsController::showTutSkillTemple() { showDialog("dialogs_skilltemple", hideLayer()); }
void KVTutsController::showTutDimensionBoss() { startTut("tut_dimension_boss"); }
void KVTutsController::showTutSelectChapter() { startTut("tut_selectChapter"); }
void KVTutsController::showDiaRebornFirstTimeEnterCongress() { showDialog("dialogs_rebornEnterCongress", hideLayer()); }
void KVTutsController::showDiaMountain() { showDialog("dialogs_mountain", hideLayer()); }
void KVTutsController::showDiaCircus() { showDialog("dialogs_circus", hideLayer()); }

void KVTutsController::showTutRefine() {
    platform::Ref<KVTutsController> self(this);
    // The story comes first and the highlight follows from its end callback. hideLayer() is not
    // passed here because open() hides the layer by default before it starts the sequence. The
    // callback may run after the controller is gone, so it holds a Ref and tests it rather than
    // using this.
    showDialog("dialogs_refine", [self] {
        if (auto* t = self.get()) t->open("tut_refine");
    });
}

void KVTutsController::showTutPromote() {
    platform::Ref<KVTutsController> self(this);
    showDialog("dialogs_promote", [self] {
        if (auto* t = self.get()) t->open("tut_promote");
    });
}

void KVTutsController::showTutDimensionAltar() {
    platform::Ref<KVTutsController> self(this);
    showDialog("dialogs_dimension_altar", [self] {
        if (auto* t = self.get()) t->open("tut_dimension_altar");
    });
}

// Unlike the tutorials that go through open(), this one hides the layer itself and starts the
// sequence in the same call, with no wait between. The hide closure is copied into the callback
// and runs even when the controller no longer exists; only the sequence depends on the Ref.
void KVTutsController::showDiaHut() {
    platform::Ref<KVTutsController> self(this);
    auto hide = hideLayer();
    showDialog("dialogs_hut", [self, hide] {
        hide();
        if (auto* t = self.get()) t->startTut("tut_house_part3");
    });
}

// ---- altar steps of the decoration stage ---------------------------------------------------

void KVTutsController::showAltarTutPart3() {
    // A nonzero flag means the decoration stage is closed, so a step that calls this afterwards
    // starts nothing.
    if (ZNDataManager::Instance().settingData->tut_deco() != 0) return;
    startTut("tut_altar_part3");
}

// Pays for the star-up lesson according to the first owned knight, then leads on to the second
// altar sequence. At level 1 it adds 20 of material 10021, at level 2 it adds 80 of 10022, and the
// badge hook gets the same level. At another level nothing is granted, yet the flag and the
// sequence still follow.
void KVTutsController::sendPlayerAltarMaterial() {
    auto& dm = ZNDataManager::Instance();
    const auto& owned = dm.GetHeroOwned();
    // Three cases are ruled out before front() is read: no list, an empty list, and a null first
    // entry.
    if (owned && !owned->empty() && owned->front()) {
        // The amounts are the badges the star-up tab asks for at star one and two.
        const int lv = owned->front()->lv();
        if (lv == 1) {
            dm.addMaterial(10021, 20);
            KVTutsHooks::of(engine()).setupStarUpBadge(1);
        } else if (lv == 2) {
            dm.addMaterial(10022, 80);
            KVTutsHooks::of(engine()).setupStarUpBadge(2);
        }
    } else {
        platform::logWarning("tutorial: no knight owned; the altar grants nothing");
    }
    // Reached on every path, also when nothing was granted, so the lesson does not stop for want
    // of a knight. The flag is set before the half-second wait of IEAltarPart2, not after it.
    dm.settingData->set_tut_altar(1);
    startCoroutine(IEAltarPart2());
}

platform::Sequence KVTutsController::IEAltarPart2() {
    co_await platform::waitSeconds(0.5f);
    startTut("tut_altar_part2");
}

platform::Sequence KVTutsController::IEShowTutAltarPart1() {
    moveContent(scrollRectHome.get(), 400, 350, 0.5f);
    // The same half second as the scroll above, so the highlight starts once the content has
    // arrived. Change both together, or the hole may open over a place that is still moving.
    co_await platform::waitSeconds(0.5f);
    startTut("tut_altar_part1");
}

// Points the level step of the start sequence at a real button, since the level entries come from
// a hook at run time. It changes the stored sequence and, if that sequence is on screen, the
// running one too.
void KVTutsController::findLevel1Btn() {
    auto& hooks = KVTutsHooks::of(engine());
    // An unbound hook counts as an empty list, which ends in the warning below.
    const std::vector<platform::Object*> entries = hooks.levelEntries ? hooks.levelEntries()
                                                                      : std::vector<platform::Object*>{};
    YWTutsManager* tuts = tutsManager.get();
    YWTutManager* seq = tuts && tuts->has("tut_start_game") ? &tuts->get("tut_start_game") : nullptr;
    // Both constants are zero-based indexes: 9 needs at least ten entries and 2 needs at least
    // three steps. With nine entries, 9 <= 9 holds and the step keeps its authored target.
    if (entries.size() <= size_t(kLevelButtonEntry) || !seq || seq->events.size() <= size_t(kLevelButtonStep)) {
        platform::logWarning("tutorial: ", entries.size(), " level entries and ", seq ? seq->events.size() : 0,
                             " steps of the start sequence; its level step stays as authored");
        return;
    }
    platform::Object* entry = entries[size_t(kLevelButtonEntry)];
    // The entry's button: the entry itself where it is one, else its first child.
    platform::Object* button = entry;
    if (!entry->getComponent<platform::Button>() && !entry->children().empty()) button = entry->children().front().get();
    seq->events[size_t(kLevelButtonStep)].positionTransform = *button;
    // The overlay works from its own list of steps, so a sequence already playing needs the new
    // target there as well.
    if (YWPopoutIntro* overlay = popoutIntro.get(); overlay && overlay->isPlaying(*seq))
        overlay->currentEvents[size_t(kLevelButtonStep)].positionTransform = *button;
}

// ---- helpers --------------------------------------------------------------------------------

void KVTutsController::refreshTransformsShowState(bool stateHire, bool stateDeco, bool stateTarget, bool showAll) {
    auto show = [](std::vector<platform::Ref<platform::Object>>& list, bool on) {
        for (auto& o : list)
            if (auto* p = o.get()) p->setActive(on);
    };
    auto dim = [this](float alpha) {
        for (auto& g : leagueHideCg)
            if (auto* p = g.get()) p->alpha = alpha;
    };
    // This list goes first, so an object that is also in a stage's list ends up shown when showAll
    // is false and that stage's flag is true.
    show(transformsHideAll, showAll);
    if (stateHire) show(transformsHideHire, true);
    if (stateDeco) {
        show(transformsHideDeco, true);
        dim(0.3f);
    }
    // Handled after the decoration state, so when both flags are true the league groups end at
    // full alpha, not at 0.3.
    if (stateTarget) {
        show(transformsHideTarget, true);
        dim(1);
    }
}

// Compares nothing: each call writes the current version code and raises both new-version flags.
void KVTutsController::checkVersion() {
    auto& s = *ZNDataManager::Instance().settingData;
    s.set_PlayerVersion(std::string(ZNConstants::CURR_VERSION_CODE));
    s.set_torvenNewVersion(true);
    s.set_allNewVersion(true);
}

void KVTutsController::addNewPlayerTagets() {
    KVTutsHooks::of(engine()).initMainTarget();
    // Each row is an npc and its target: npc 3 gets 11001, and so on up to npc 7 with 11005.
    for (const auto& [npc, target] : kNewPlayerTargets) addTarget(npc, target);
}

bool KVTutsController::missionOf(const TableRow& row, std::string& type, int& object) {
    const std::string mission = row.getString("mission");
    const size_t comma = mission.find(',');
    if (comma == std::string::npos) {
        platform::logWarning("tutorial: Data/target.csv:", row.line(), ": mission \"", mission,
                             "\" has no object after its type; no target");
        return false;
    }
    // A second comma ends the object, and what follows is ignored. For "kill,12,3" the commas are
    // at 4 and 7, so type is "kill" and the object is the two characters "12". Without a second
    // comma the object runs to the end of the text.
    const size_t next = mission.find(',', comma + 1);
    type = mission.substr(0, comma);
    object = ZNDataManager::getInteger(
        std::string_view(mission).substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1));
    return true;
}

// Adds at most one target, from the first row whose id matches. The search ends there even if the
// row's mission is rejected, and an id that is not in the table adds nothing.
void KVTutsController::addTarget(int npcId, int targetId) {
    auto& dm = ZNDataManager::Instance();
    const ResourceTable table = dm.ReadFromCSV("target");
    for (const TableRow& row : table) {
        if (ZNDataManager::getInteger(row["id"]) != targetId) continue;
        std::string type;
        int object = 0;
        // Two different types are passed: the local one is cut from the mission text, the other is
        // the row's own "type" column.
        if (missionOf(row, type, object)) dm.addToTargetList(targetId, type, object, row.getString("type"), npcId);
        return;
    }
}

// Every stage operation a step of a sequence may call, by its own name.
void KVTutsController::registerOperations(YWTutsManager& manager) {
    platform::Ref<KVTutsController> self(this);
    auto add = [&](const char* name, void (KVTutsController::*op)()) {
        manager.registerOperation(name, [self, op] {
            if (auto* t = self.get()) (t->*op)();
        });
    };
    add("showDiaHirePart2", &KVTutsController::showDiaHirePart2);
    add("showDiaHirePart3", &KVTutsController::showDiaHirePart3);
    add("showDiaStartGame", &KVTutsController::showDiaStartGame);
    add("showDiaDecoPart2", &KVTutsController::showDiaDecoPart2);
    add("showDiaDecoPart3", &KVTutsController::showDiaDecoPart3);
    add("showDiaTrain1", &KVTutsController::showDiaTrain1);
    add("showDiaTrain2", &KVTutsController::showDiaTrain2);
    add("showDiaTrain3", &KVTutsController::showDiaTrain3);
    add("showDiaTarget", &KVTutsController::showDiaTarget);
    add("showTutHousePart2", &KVTutsController::showTutHousePart2);
    add("showTutHousePart3", &KVTutsController::showTutHousePart3);
    add("hutTutEnd", &KVTutsController::hutTutEnd);
    add("showDiaRebornPart2", &KVTutsController::showDiaRebornPart2);
    add("showAltarTutPart3", &KVTutsController::showAltarTutPart3);
    add("sendPlayerAltarMaterial", &KVTutsController::sendPlayerAltarMaterial);
    add("findLevel1Btn", &KVTutsController::findLevel1Btn);
    // Registered by hand because it returns a Sequence, which does not fit the void member pointer
    // that add takes, and it has to be run through startCoroutine.
    manager.registerOperation("IEShowTutAltarPart1", [self] {
        if (auto* t = self.get()) t->startCoroutine(t->IEShowTutAltarPart1());
    });
}
