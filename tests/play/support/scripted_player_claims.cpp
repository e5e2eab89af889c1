// The scripted player's town duties beyond the team: rewards that are ready (the
// achievements, the main target, the finished quests of the target list), the congress
// hall's quests, the coin jobs and the mines. Taps only; the panels' components are read to decide what to tap.
#include "play/support/scripted_player.h"

#include "platform/engine/object.h"
#include "platform/ui/event_system.h"
#include "data/GDENpcData.h"
#include "data/GDETargetData.h"
#include "items/KVForgeMaterial.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNOwnedLists.h"
#include "shell/game/HXKingdomGate.h"
#include "town/quests/KVCongressNPC.h"
#include "town/mines/KVDispatchMission.h"
#include "town/quests/KVMainTarget.h"
#include "town/quests/KVSingleAchieve.h"
#include "town/buildings/KVSingleJob.h"
#include "town/quests/KVSingleTarget.h"

#include <algorithm>
#include <string>

namespace {
ZNDataManager& scriptedPlayerClaimsDm() { return ZNDataManager::Instance(); }

constexpr const char* kJobRows = "HomeCanvas/JobsPanel/Jobs/Content/Job";
constexpr const char* kMineRows = "HomeCanvas/DispatchPanel/Mines/Content/";
// A job level is bought while it pays its price back within this many seconds of the
// device clock: sooner than that, its coins grow the team faster than a building would.
constexpr double kJobPaybackSeconds = 1800;
constexpr double kJobQuickPaySeconds = 600;
// The mines make only forge goods, which this player does not forge: a mine takes at
// most this share of the coins left over.
constexpr int kMineShareOfSpare = 20; // one twentieth

// The visible component of type T under `path`, or null.
template <class T> T* shown(PlayWorld& w, const std::string& path) {
    platform::Object* o = w.shown(path);
    return o ? o->getComponent<T>() : nullptr;
}

// Seconds a job's next level needs to earn its price, at the coins a period it adds.
double jobPayback(const KVSingleJob& job) {
    const KVSingleJob::JobSpec& s = KVSingleJob::spec(job.jobsType);
    const double perSecond = double(s.perLevel) / s.period;
    return job.getUpgradePriceByLevel() / perSecond;
}
} // namespace

// Line by line until the dialogue ends or asks its question over it.
void ScriptedPlayer::tapThroughDialogue() {
    for (int i = 0; i < 30 && w_.shows("DialogCanvas/DialogLayer/TapArea") && !alertUp(); ++i) {
        w_.advance(1);
        if (w_.shows("DialogCanvas/DialogLayer/TapArea") && !alertUp()) tap("DialogCanvas/DialogLayer/TapArea");
    }
    w_.advance(0.5f);
}

// Every achievement whose goal is met and whose reward is still waiting, the plain reward
// (never the advert's).
void ScriptedPlayer::claimAchievements() {
    tap("HomeCanvas/TopBar/AchieveButton");
    w_.advance(1);
    const std::string list = "HomeCanvas/AchievementPanel/List/Content/";
    for (int claims = 0; claims < 100; ++claims) {
        KVSingleAchieve* ready = nullptr;
        for (auto* a : w_.engine().findObjectsOfType<KVSingleAchieve>())
            if (a->isAchieveFinished && !a->isAchieveReceived && a->gameObject().activeInHierarchy()) {
                ready = a;
                break;
            }
        if (!ready) break;
        const int id = ready->id;
        tap(list + ready->gameObject().name() + "/ClaimButton");
        w_.advance(0.5f);
        tap("HomeCanvas/AchievementPanel/RewardPanel/NotUseButton");
        w_.advance(0.5f);
        note("achievement " + std::to_string(id) + " claimed");
    }
    closeWithBack("HomeCanvas/AchievementPanel");
}

// The main target's reward once its goal is met, then the next goal's, and the finished
// quests of the target list.
void ScriptedPlayer::claimTargets() {
    for (int claims = 0; claims < 10; ++claims) {
        auto* main = KVMainTarget::find(w_.engine());
        if (!main || !main->hasRow || !main->isMissionDone || !w_.shows("HomeCanvas/MainTarget/Bar")) break;
        closeArrivalPanels();  // a goal handed in may raise the castle, whose card covers the bar
        const int id = main->targetId;
        tap("HomeCanvas/MainTarget/Bar");
        w_.advance(1);
        tap("HomeCanvas/MainTargetDetail/StateButton");
        w_.advance(1);
        tapThroughDialogue();
        w_.advance(1); // the bar's refresh measures the next goal
        note("main target " + std::to_string(id) + " handed in");
        if (main->targetId == id) break;
    }
    tap("HomeCanvas/TopBar/TargetButton");
    w_.advance(1);
    for (int claims = 0; claims < 10; ++claims) {
        KVSingleTarget* done = nullptr;
        for (auto* t : w_.engine().findObjectsOfType<KVSingleTarget>())
            if (t->isMissionDone && t->gameObject().activeInHierarchy()) {
                done = t;
                break;
            }
        if (!done) break;
        tap(done->gameObject().path() + "/StateButton");
        w_.advance(0.5f);
        confirmAlerts();
        tapThroughDialogue();
        note("quest handed in");
    }
    closeWithBack("HomeCanvas/TargetPanel");
}

// At the congress hall, each quest giver's finished quest handed in and each offered one
// accepted. In the first dimension the hall waits until the introduction's targets are
// done, as it tells the player.
void ScriptedPlayer::tendCongress() {
    using State = ZNConstants::NPCState;
    if (scriptedPlayerClaimsDm().GetDimension() == 0)
        for (const auto& t : owned::view(scriptedPlayerClaimsDm().playerData->targets))
            if (t && t->NPCID() >= 3) return;
    openLeague();
    if (!w_.shown("HomeCanvas/League/CongressButton")) return closeLeague();
    tap("HomeCanvas/League/CongressButton");
    w_.advance(1);
    for (int i = 0; i < 3 && w_.shown("HomeCanvas/CongressPanel"); ++i) {
        const std::string path = "HomeCanvas/CongressPanel/NPC" + std::to_string(i);
        auto* giver = shown<KVCongressNPC>(w_, path);
        if (!giver || !giver->npc || !giver->hasRow) continue;
        const State state = State(giver->npc->state());
        if (state != State::MissionDone && state != State::MissionCanDispatch) continue;
        const int quest = giver->npc->targetId();
        tap(path);
        w_.advance(0.5f);
        tapThroughDialogue();
        confirmAlerts(); // "accept the quest?" or "hand it in?"
        w_.advance(0.5f);
        note(std::string(state == State::MissionDone ? "congress quest " : "congress quest accepted ") +
             std::to_string(quest) + (state == State::MissionDone ? " handed in" : ""));
    }
    if (w_.shown("HomeCanvas/CongressPanel")) closeWithBack("HomeCanvas/CongressPanel");
    closeLeague();
}

// At the forge, one item of each kind a forge target or the main target waits for, while
// the bag holds the materials and has room: the player forges for its targets only.
void ScriptedPlayer::forgeForTargets() {
    static const std::pair<const char*, const char*> kKinds[] = {
        {"armorAll", "ArmorButton"}, {"handheldAll", "WeaponButton"}, {"stoneAll", "RingButton"},
        {"potionAll", "PotionButton"}};
    std::vector<std::string> kinds; // what the target list and the main target ask for
    for (const auto& t : owned::view(scriptedPlayerClaimsDm().playerData->targets))
        if (t && t->missionType() == "forge") kinds.push_back(t->targetType());
    if (auto* main = KVMainTarget::find(w_.engine()); main && main->hasRow && !main->isMissionDone &&
                                                      main->targetType == "forge")
        kinds.push_back(main->targetMission.substr(0, main->targetMission.find(',')));
    std::vector<std::string> buttons;
    for (const auto& [kind, button] : kKinds)
        if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) buttons.push_back(button);
    if (buttons.empty() || !HXKingdomGate::isOpen(HXKingdomGate::Feature::Forge) ||
        !w_.shown("HomeCanvas/TabBar/ForgeButton"))
        return;
    tap("HomeCanvas/TabBar/ForgeButton");
    w_.advance(1);
    const std::string tab = "HomeCanvas/ForgePanel/ForgeTabPanel/";
    for (const auto& button : buttons) {
        if (!w_.shown(tab + "Kinds/" + button)) break;
        tap(tab + "Kinds/" + button);
        w_.advance(1);
        auto* forge = shown<KVForgeMaterial>(w_, tab + "Materials");
        if (!forge) continue;
        if (forge->checkMaterialEnough(false) && !forge->checkBagUpToMaxNum(false)) {
            tap(tab + "Materials/ForgeOne");
            w_.advance(3); // the hammer, then the result
            confirmAlerts();
            if (w_.shown("HomeCanvas/ForgePanel/Result/OkButton")) {
                tap("HomeCanvas/ForgePanel/Result/OkButton");
                w_.advance(1);
            }
            note(std::string("forged for a target: ") + button);
        }
        if (w_.shown(tab + "Materials/CloseButton")) {
            tap(tab + "Materials/CloseButton");
            w_.advance(1);
        }
    }
    if (w_.shown("HomeCanvas/ForgePanel")) closeWithBack("HomeCanvas/ForgePanel");
}

// The coins the jobs hold, collected; then job levels bought with what `reserve` leaves,
// the quickest to pay back first, while one pays back soon enough.
void ScriptedPlayer::tendJobs(const Number& reserve) {
    if (!HXKingdomGate::isOpen(HXKingdomGate::Feature::Jobs)) return;
    tap("HomeCanvas/TabBar/DispatchButton");
    w_.advance(1);
    if (!w_.shows("HomeCanvas/JobsPanel")) return;
    for (int i = 1; i <= KVSingleJob::kJobs; ++i) {
        auto* job = shown<KVSingleJob>(w_, kJobRows + std::to_string(i));
        if (!job || job->jobUnlockLv == 0 || !(Number(0) < job->goldCurrNum)) continue;
        tap(kJobRows + std::to_string(i) + "/CollectButton");
        w_.advance(0.5f);
    }
    for (int bought = 0; bought < 200; ++bought) {
        KVSingleJob* best = nullptr;
        int bestRow = 0;
        for (int i = 1; i <= KVSingleJob::kJobs; ++i) {
            auto* job = shown<KVSingleJob>(w_, kJobRows + std::to_string(i));
            if (!job || job->jobUnlockLv >= job->maxLevel || jobPayback(*job) > kJobPaybackSeconds) continue;
            // A quick payer is bought even from the seat's savings: it refills them soon.
            const Number keep = jobPayback(*job) <= kJobQuickPaySeconds ? Number(0) : reserve;
            if (scriptedPlayerClaimsDm().GetCoin() < keep + Number(job->getUpgradePriceByLevel())) continue;
            if (!best || jobPayback(*job) < jobPayback(*best)) best = job, bestRow = i;
        }
        if (!best) break;
        const int before = best->jobUnlockLv;
        tap(kJobRows + std::to_string(bestRow) + "/UpgradeButton");
        w_.frames(2);
        if (best->jobUnlockLv == before) break; // refused: nothing more to buy here
    }
    note("jobs tended, coins " + scriptedPlayerClaimsDm().GetCoin().ToString());
    closeWithBack("HomeCanvas/JobsPanel");
}

// Opening the mines panel adds what they made while it was closed; a mine is unlocked or
// raised only with a small share of the coins beyond `reserve`.
void ScriptedPlayer::tendMines(const Number& reserve) {
    if (!w_.shows("HomeCanvas/Map/Content/Ground/MineBuilding")) return;
    // The last lesson leaves the town view scrolled away from the mines: they wait for
    // the next visit, when the view is back.
    try {
        tap("HomeCanvas/Map/Content/Ground/MineBuilding");
    } catch (const platform::UiTestError& e) {
        note(std::string("mines not reached: ") + e.what());
        return;
    }
    w_.advance(1);
    if (!w_.shows("HomeCanvas/DispatchPanel")) return;
    confirmAlerts(); // the first visit's guide
    for (const char* name : {"WoodMine", "StoneMine", "CopperMine"}) {
        const std::string row = std::string(kMineRows) + name;
        auto* mine = shown<KVDispatchMission>(w_, row);
        if (!mine) continue;
        const bool locked = mine->currentLevel == 0;
        if (locked && scriptedPlayerClaimsDm().GetMaxPassLevel() < mine->unlockedLevel) continue;
        if (!locked && mine->currentLevel >= mine->maxLevel) continue;
        const Number price(locked ? mine->unlockPrice : mine->upgradePrice);
        if (scriptedPlayerClaimsDm().GetCoin() < reserve || scriptedPlayerClaimsDm().GetCoin() - reserve < price * float(kMineShareOfSpare)) continue;
        // The main target's bar lies over the top of the list once it shows: a button under
        // it is left for a later visit.
        try {
            tap(row + (locked ? "/Locked/UnlockButton" : "/Unlocked/UpgradeButton"));
        } catch (const platform::UiTestError& e) {
            note(std::string(name) + " not reached: " + e.what());
            continue;
        }
        w_.advance(0.5f);
        note(std::string(name) + " at level " + std::to_string(mine->currentLevel));
    }
    closeWithBack("HomeCanvas/DispatchPanel");
}
