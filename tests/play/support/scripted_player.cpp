#include "play/support/scripted_player.h"

#include "battle/ZNBattleManager.h"
#include "battle/ZNBattleUnit.h"
#include "battle/ZNGameController.h"
#include "platform/ui/world.h"
#include "foundations/Number.h"
#include "platform/engine/object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNOwnedLists.h"
#include "shell/ZNGameManager.h"
#include "town/KVSingleLevelItem.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace {
constexpr int kTeamSeats = 6;
constexpr float kStallSeconds = 600; // ten minutes of game time without a level passed or lost

ZNDataManager& dm() { return ZNDataManager::Instance(); }
ZNGameManager& gm() { return ZNGameManager::Instance(); }

bool layerOpen(const platform::Ref<platform::Object> ZNGameController::*layer) {
    ZNGameController* gc = ZNGameController::Instance();
    return gc && (gc->*layer) && (gc->*layer)->activeSelf();
}

// The names below the deepest object of the path that exists, to show why a tap missed.
std::string treeAround(platform::Engine& engine, const std::string& path) {
    std::string found = path;
    platform::Object* o = nullptr;
    while (!found.empty() && !(o = engine.find(found))) {
        const size_t slash = found.rfind('/');
        found = slash == std::string::npos ? "" : found.substr(0, slash);
    }
    if (!o) return "  (no object of the path exists in the scene)";
    std::string out = "  " + found + (o->activeSelf() ? "" : " (inactive)") + "\n";
    for (const auto& c : o->children()) out += "    " + c->name() + (c->activeSelf() ? "" : " (inactive)") + "\n";
    return out;
}

std::string teamForce() {
    Number total(0);
    for (int i = 0; i < kTeamSeats; ++i)
        if (const int hash = dm().GetHeroHashcodeByTeamIndex(i)) total = total + dm().getHeroWithEquipFightForce(hash);
    return total.ToString();
}
} // namespace

void ScriptedPlayer::step(float seconds) { w_.advance(seconds); }

void ScriptedPlayer::note(const std::string& line) {
    recent_.push_back(line);
    if (recent_.size() > 20) recent_.pop_front();
}

void ScriptedPlayer::stalled(const std::string& why) {
    std::string out = why + " (scene " + w_.activeScene() + ", paused " + std::to_string(gm().isGamePaused) +
                      ", time scale " + std::to_string(w_.engine().time().timeScale());
    if (ZNGameController* gc = ZNGameController::Instance(); gc && gc->battleManager)
        out += ", knights " + std::to_string(gc->battleManager->remainingHeroUnits.size()) + ", enemies " +
               std::to_string(gc->battleManager->remainingEnermyUnits.size());
    out += ")\nthe last log lines:\n";
    for (const auto& l : recent_) out += "  " + l + "\n";
    throw std::runtime_error(out);
}

void ScriptedPlayer::tap(const std::string& path) {
    try {
        w_.tap(path);
    } catch (const platform::UiTestError& e) {
        throw platform::UiTestError(std::string(e.what()) + " in scene '" + w_.activeScene() + "'\n" +
                                    treeAround(w_.engine(), path));
    }
    note("tap " + path);
}

void ScriptedPlayer::firstRun(const std::string& kingdom) {
    w_.fakes().host->setAnswer("checkGoogleSupport", std::vector<platform::HostAnswer>{{"LoginSuccess", ""}});
    w_.load("Logo");
    w_.reach("begin");
    w_.reach("Open", 30);
    w_.advance(1);
    tap("OpenCanvas/SexPanel/ConfirmButton");
    w_.advance(1);
    w_.object("OpenCanvas/NamePanel/NameInput").getComponent<platform::InputField>()->setText(kingdom);
    tap("OpenCanvas/NamePanel/ConfirmButton");
    w_.advance(2);
    tap("OpenCanvas/StartButton");
    w_.advance(1);
    if (w_.shows("PopoutConfirmConLongNewVersion1/AlertWindow/ConfirmButton")) {
        tap("PopoutConfirmConLongNewVersion1/AlertWindow/ConfirmButton");
        w_.advance(1);
        tap("OpenCanvas/StartButton");
    }
    w_.reach("new");
    for (int page = 1; page <= 4; ++page) {
        w_.advance(3);
        tap("NewCanvas/TapArea");
    }
    w_.reach("HomeScene", 20);
    w_.advance(1);
    note("in the town");
}

void ScriptedPlayer::openLevelSelect() {
    tap("HomeCanvas/StartButton");
    w_.advance(0.5f);
}

void ScriptedPlayer::buildTeam() {
    for (int seat = 0; seat < 10 && owned::heroes(*dm().playerData).size() < size_t(kTeamSeats); ++seat) {
        if (!w_.shows("HomeCanvas/HirePanel")) {
            openLevelSelect();
            tap("HomeCanvas/LevelSelect/HireButton");
            w_.advance(1);
        }
        const std::string cell = "HomeCanvas/HirePanel/Seats/Seat" + std::to_string(seat);
        if (!w_.shows(cell)) continue;
        tap(cell);
        w_.advance(0.5f);
        if (!w_.shows("HomeCanvas/HirePanel/EmployerDetailPanel/HireButton")) continue;
        const size_t before = owned::heroes(*dm().playerData).size();
        tap("HomeCanvas/HirePanel/EmployerDetailPanel/HireButton");
        w_.advance(1);
        if (w_.shows("HomeCanvas/HirePanel/EmployerDetailPanel/CloseButton")) {
            tap("HomeCanvas/HirePanel/EmployerDetailPanel/CloseButton"); // too dear for now
            w_.advance(0.5f);
        }
        if (owned::heroes(*dm().playerData).size() == before) continue;
        note("hired; knights " + std::to_string(owned::heroes(*dm().playerData).size()));
    }
    if (w_.shows("HomeCanvas/HirePanel")) {
        tap("HomeCanvas/HirePanel/CloseButton");
        w_.advance(1);
    }
    openLevelSelect();
    tap("HomeCanvas/LevelSelect/Seats");
    w_.advance(0.5f);
    tap("HomeCanvas/HeroSelect/AutoButton");
    w_.advance(0.5f);
    tap("HomeCanvas/HeroSelect/CloseButton");
    w_.advance(0.5f);
    note("seated " + std::to_string(dm().GetHeroInBattleTeamNum()));
}

void ScriptedPlayer::startFurthestLevel() {
    if (!w_.shows("HomeCanvas/LevelSelect/List")) openLevelSelect();
    int best = -1, bestLevel = 0;
    for (int i = 0; i < 10; ++i) {
        platform::Object* o = w_.engine().find("HomeCanvas/LevelSelect/List/Content/Level" + std::to_string(i));
        auto* item = o ? o->getComponent<KVSingleLevelItem>() : nullptr;
        if (item && !item->isLevelLocked && item->startLv > bestLevel) best = i, bestLevel = item->startLv;
    }
    if (best < 0) stalled("no open block in the level select");
    tap("HomeCanvas/LevelSelect/List/Content/Level" + std::to_string(best));
    note("start level " + std::to_string(bestLevel));
    w_.reach("GameScene", 20);
}

void ScriptedPlayer::autoAtFastestSpeed() {
    w_.advance(0.5f);
    auto& s = *dm().settingData;
    // Up while each tap raises the speed; a tap that would not is an offer (an advert,
    // a purchase), which this player never takes.
    while (s.battleSpeed() < 2 && s.isSpeed3ModeEnabled()) {
        const int before = s.battleSpeed();
        tap("GameCanvas/BattleButtons/SpeedBtn");
        w_.frames(1);
        if (s.battleSpeed() <= before) break;
    }
    // Auto battle opens at a level; before that the player taps the enemy.
    const bool autoOpen = dm().GetNewBestLevel() >= ZNConstants::AutoBattleUnLockLv || dm().GetDimension() > 0;
    if (autoOpen && !s.isAutoBattle()) tap("GameCanvas/BattleButtons/AutoBtn");
    w_.frames(1);
    note(std::string("auto ") + (s.isAutoBattle() ? "on" : "off") + ", speed " + std::to_string(s.battleSpeed()));
}

void ScriptedPlayer::tapEnemyIfAsked() {
    ZNGameController* gc = ZNGameController::Instance();
    if (dm().settingData->isAutoBattle() || !gc || !gc->battleManager) return;
    ZNBattleManager& bm = *gc->battleManager;
    if (!bm.isWaitingPlayerAction || bm.remainingEnermyUnits.empty()) return;
    platform::Engine& e = w_.engine();
    platform::ui::queueTap(e, platform::worldToScreen(e, platform::worldPositionOf(bm.remainingEnermyUnits.front()->gameObject())));
}

void ScriptedPlayer::record(int level, bool won) {
    Level l{level, won, w_.engine().time().timeExact(), dm().GetCoin().ToString(), dm().GetGem(), teamForce()};
    levels_.push_back(l);
    char line[200];
    std::snprintf(line, sizeof line, "%d,%s,%.1f,%s,%d,%s", l.level, won ? "won" : "lost", l.gameSeconds,
                  l.coins.c_str(), l.gems, l.fightForce.c_str());
    note(line);
}

void ScriptedPlayer::playRun() {
    startFurthestLevel();
    autoAtFastestSpeed();
    int level = gm().currentLevel;
    double lastProgress = w_.engine().time().timeExact();
    for (;;) {
        tapEnemyIfAsked();
        w_.advance(0.1f);
        if (gm().currentLevel != level) {
            record(level, true);
            level = gm().currentLevel;
            lastProgress = w_.engine().time().timeExact();
        }
        if (layerOpen(&ZNGameController::gameReviveLayer)) {
            w_.advance(0.5f);
            tap("GameCanvas/GameReviveLayer/RevivePanel/CloseBtn");
        }
        if (layerOpen(&ZNGameController::gameFailLayer)) {
            record(level, false);
            w_.advance(1);
            tap("GameCanvas/GameFailLayer/ResultPanel/HomeBtn");
            w_.reach("HomeScene", 20);
            w_.advance(1);
            return;
        }
        if (w_.engine().time().timeExact() - lastProgress > kStallSeconds)
            stalled("no level passed or lost for ten minutes of game time at level " + std::to_string(level));
    }
}

void ScriptedPlayer::playUntil(int level, int maxRuns) {
    for (int run = 0; run < maxRuns && dm().GetMaxPassLevel() <= level; ++run) {
        if (dm().GetHeroInBattleTeamNum() < kTeamSeats) buildTeam();
        playRun();
    }
}

std::string ScriptedPlayer::logCsv() const {
    std::ostringstream out;
    out << "level,result,game_seconds,coins,gems,fight_force\n";
    for (const auto& l : levels_)
        out << l.level << ',' << (l.won ? "won" : "lost") << ',' << l.gameSeconds << ',' << l.coins << ',' << l.gems
            << ',' << l.fightForce << '\n';
    return out.str();
}
