#pragma once
// The town entered with its goals at hand: jobs, congress, target list, main target and
// achievements, by component and by path, on the test wall clock.
#include "buildings_world.h"
#include "foundations/GameClock.h"
#include "rules/ZNOwnedLists.h"
#include "town/quests/KVAchievementPanel.h"
#include "town/quests/KVCongressNPC.h"
#include "town/quests/KVCongressPanel.h"
#include "town/buildings/KVJobsPanel.h"
#include "town/quests/KVMainTarget.h"
#include "town/quests/KVSingleAchieve.h"
#include "town/buildings/KVSingleJob.h"
#include "town/quests/KVTargetPanel.h"
#include "shell/tutorial/YWDialogManager.h"

#include <chrono>

struct GoalsWorld : BuildingsWorld {
    static constexpr const char* kJobs = "HomeCanvas/JobsPanel/Jobs/Content/";
    static constexpr const char* kCongress = "HomeCanvas/CongressPanel/";
    static constexpr const char* kTargets = "HomeCanvas/TargetPanel/";
    static constexpr const char* kAchievements = "HomeCanvas/AchievementPanel/";

    explicit GoalsWorld(int kingdomLevel = 3) : BuildingsWorld(kingdomLevel) {}

    KVJobsPanel& jobsPanel() { return *KVJobsPanel::find(engine()); }
    KVSingleJob& job(int type) { return *jobsPanel().jobs[size_t(type)].get(); }
    KVCongressPanel& congress() { return *KVCongressPanel::find(engine()); }
    KVCongressNPC& npc(int i) { return *congress().congressNPCs[size_t(i)].get(); }
    KVTargetPanel& targets() { return *KVTargetPanel::find(engine()); }
    KVMainTarget& mainTarget() { return *KVMainTarget::find(engine()); }
    KVAchievementPanel& achievements() { return *KVAchievementPanel::find(engine()); }

    GDEJobsData& jobRecord(int type) {
        const std::string key = "Jobs" + std::to_string(type + 1);
        for (auto& j : owned::view(player().jobs))
            if (j->Key() == key) return *j;
        throw std::runtime_error("no record " + key);
    }
    GDENpcData& npcRecord(int i) {
        const std::string key = "NPC" + std::to_string(i + 1);
        for (auto& n : owned::view(player().npcs))
            if (n->Key() == key) return *n;
        throw std::runtime_error("no record " + key);
    }
    // The test wall clock moved on by whole seconds.
    void later(int seconds) { engine().testClock()->advance(std::chrono::seconds(seconds)); }
    std::string now() { return GameClock::now().momentText(); }
    void setPassLevel(int lv) {
        player().set_maxPassLevel(lv);
        player().set_newBestLevel(lv);
    }
    // The double-coin offer running from now.
    void doubleCoin() {
        settings().set_doubleCoinState(1);
        settings().set_doubleCoinStartTime(now());
    }
    // Plays the running dialogue to its end, as a player tapping through it.
    void endDialogue() {
        YWDialogManager* box = YWDialogManager::of(engine());
        for (int i = 0; box && i < 20 && box->currentTextIndex < int(box->_dialogs.size()); ++i) {
            world.advance(1);
            box->DialogButtoTapped();
        }
        world.advance(1);
    }
    // Answers the confirm-or-cancel alert that is up.
    void answer(bool yes) {
        world.tap(std::string("PopoutConfirmCon/AlertWindow/") + (yes ? "ConfirmButton" : "CancelButton"));
        world.advance(1);
    }
    // The castle standing at `level` (1 to 30), through its experience.
    void castleAt(int level) {
        if (level <= 1) return buildings().set_MainCastleExp(0);
        const ResourceTable table = dm().ReadFromCSV("decoration");
        buildings().set_MainCastleExp(table.findRow("castleLv", std::to_string(level - 1))->getInteger("allExp"));
    }
    // Puts a table of our own in place of the shipped one, for rows the data lacks.
    void table(const char* name, int field, std::string text) {
        dm().dataListResult(field) = ResourceTable::fromText(std::move(text), std::string("Data/") + name + ".csv");
    }
    void clearTargets() {
        owned::make(player().targets).clear();
        player().Set_targets();
    }
};
