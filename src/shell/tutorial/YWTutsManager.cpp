/*
 * Turns the rows of the sequence table into highlight steps grouped by sequence name, and keeps
 * the operations that those steps call. Steps hold operation names wrapped in closures, and a name
 * is looked up only when its step fires, so owners may register operations after load. The manager
 * is reached through an engine singleton slot, filled in Awake and emptied in OnDestroy.
 */
#include "shell/tutorial/YWTutsManager.h"

#include "foundations/ResourceTable.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"

const std::vector<std::string>& YWTutsManager::sequenceNames() {
    static const std::vector<std::string> names = {
        "tut_hire_part1", "tut_hire_part2",  "tut_hire_part3",  "tut_start_game",     "tut_deco_part1",
        "tut_deco_part2", "tut_target",      "tut_forge",       "tut_jobs",           "tut_reborn",
        "tut_relic_store", "tut_cross_tip",  "tut_house_part1", "tut_house_part2",    "tut_house_part3",
        "tut_altar_part1", "tut_altar_part2", "tut_altar_part3", "tut_train_part1",   "tut_train_part2",
        "tut_train_part3", "tut_share",      "tut_refine",      "tut_promote",        "tut_dimension_altar",
        "tut_dimension_boss", "tut_selectChapter"};
    return names;
}

YWTutsManager* YWTutsManager::Instance() {
    // Null without a current engine, and once OnDestroy has emptied the slot.
    platform::Engine* e = platform::Engine::currentOrNull();
    return e ? static_cast<YWTutsManager*>(e->singleton(platform::typeSlot<YWTutsManager>())) : nullptr;
}

void YWTutsManager::Awake() { engine().setSingleton(platform::typeSlot<YWTutsManager>(), this); }

void YWTutsManager::OnDestroy() {
    // Clears the slot only while it still holds this manager; if another one has taken it since,
    // that one stays reachable.
    if (Instance() == this) engine().setSingleton(platform::typeSlot<YWTutsManager>(), nullptr);
}

std::function<void()> YWTutsManager::operation(std::string name) {
    // An empty cell gives an empty function, so the step has no callback at all instead of logging
    // an unknown operation.
    if (name.empty()) return {};
    platform::Ref<YWTutsManager> self(*this);
    return [self, name] {
        if (auto* m = self.get()) m->runOperation(name);
    };
}

// Rows are appended, so their order in the table is the step order, and loading the same table
// twice would double each sequence. Canvas paths are resolved here, so those objects must already
// exist.
void YWTutsManager::load(const ResourceTable& table) {
    for (const TableRow& row : table) {
        YWPopoutIntro::YWPopoutIntroSingleIntroEvent step;
        step.positionPath = row.getString("target");
        step.script = row.getString("hint");
        step.hasContinueButton = row.getInteger("continue") != 0;
        step.waitingTimeAdd = row.getFloat("wait");
        step.invokeMaskedObjectEvent = row.getInteger("press") != 0;
        step.isPositionTransformInOtherCanvas = row.getInteger("otherCanvas") != 0;
        const std::string canvas = row.getString("canvas");
        if (!canvas.empty()) {
            platform::Object* found = engine().find(canvas);
            auto* group = found ? found->getComponent<platform::CanvasGroup>() : nullptr;
            if (group)
                step.showingCanvas = *group;
            else
                platform::logWarning("highlight: Data/tuts.csv:", row.line(), ": no canvas group at \"", canvas,
                                     "\"; the step fades nothing in");
        }
        step.onWillShow = operation(row.getString("willShow"));
        step.onTouchedTarget = operation(row.getString("touched"));
        // The first row of a sequence creates its entry; rows of different sequences may be mixed
        // without harm.
        tuts_[row.getString("sequence")].events.push_back(std::move(step));
    }
}

YWTutManager& YWTutsManager::get(std::string_view name) {
    auto it = tuts_.find(name);
    if (it != tuts_.end()) return it->second;
    platform::logWarning("highlight: no sequence \"", name, "\" in this scene");
    // Callers get a mutable reference to this shared fallback, so steps one of them added are
    // dropped before it is handed out again.
    none_.events.clear();
    return none_;
}

void YWTutsManager::registerOperation(std::string name, std::function<void()> op) {
    // A second registration under the same name replaces the first.
    operations_[std::move(name)] = std::move(op);
}

void YWTutsManager::runOperation(const std::string& name) {
    auto it = operations_.find(name);
    // A name registered with an empty function counts as unknown, since calling it would throw.
    if (it == operations_.end() || !it->second) {
        platform::logWarning("highlight: unknown operation \"", name, "\"; skipped");
        return;
    }
    it->second();
}
