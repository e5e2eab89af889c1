#include "play/support/scripted_player.h"
#include "support/town_offers.h"

#include "battle/turns/ZNBattleManager.h"
#include "battle/units/ZNBattleUnit.h"
#include "battle/scene/ZNGameController.h"
#include "battle/scene/ZNGameUIController.h"
#include "platform/ui/world.h"
#include "foundations/Number.h"
#include "platform/engine/object.h"
#include "platform/engine/wall_clock.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_system.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNOwnedLists.h"
#include "shell/game/ZNGameManager.h"
#include "knights/roster/ZNHeroSelect.h"
#include "knights/roster/ZNHeroesSelect.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/pages/ZNPageController.h"
#include "shell/game/KVAndroidBackController.h"
#include "shell/tutorial/KVTutsController.h"
#include "shell/pages/ZNSingleItem.h"
#include "knights/roster/KVHeroInfo.h"
#include "knights/hire/KVHirePanel.h"
#include "knights/hire/KVSingleHireItem.h"
#include "knights/growth/KVTrainPageController.h"
#include "knights/growth/KVTrainPanel.h"
#include "town/buildings/KVDecorationPanel.h"
#include "town/levels/KVSingleLevelItem.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace {
constexpr int kTeamSeats = 6;
// In the order of ZNConstants::BuildingType.
constexpr const char* kBuildings[] = {"Wall",  "Garden", "CongressHall", "KnightResidence", "KnightRestaurant",
                                      "Altar", "Stable", "UtilityRoom",  "MageHall",        "Theater"};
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

// Drags the list under `view` until the cell's centre lies inside it, as a player scrolls
// to a knight further down; false when it does not come into view.
bool scrollIntoView(PlayWorld& w, const std::string& view, const std::string& cell) {
    auto& ui = platform::UiSystem::of(w.engine());
    for (int drag = 0; drag < 12; ++drag) {
        platform::Object* v = w.shown(view);
        platform::Object* c = w.shown(cell);
        if (!v || !c) return false;
        ui.layout();
        const platform::Rect area = ui.screenRectOf(*v), at = ui.screenRectOf(*c);
        const float margin = std::min(at.height(), area.height() / 4);
        if (at.center().y >= area.yMin + margin && at.center().y <= area.yMax - margin) return true;
        const float reach = area.height() / 2 - margin;
        const float dy = std::clamp(at.center().y - area.center().y, -reach, reach);
        const platform::Vec2 from = area.center();
        ui.events().dragAt(from, {from.x, from.y - dy});
        w.advance(0.5f);
    }
    return false;
}

int knightLevel(int hash) {
    auto h = dm().GetHeroOwnedByHashcode(hash);
    return h ? dm().getLevelByExp(Number(h->n_exp())) : 0;
}

std::string teamForce() {
    Number total(0);
    for (int i = 0; i < kTeamSeats; ++i)
        if (const int hash = dm().GetHeroHashcodeByTeamIndex(i)) total = total + dm().getHeroWithEquipFightForce(hash);
    return total.ToString();
}
} // namespace

ScriptedPlayer::ScriptedPlayer(PlayWorld& world) : w_(world) {
    auto& hooks = KVTutsHooks::of(world.engine());
    hooks.firstRunStages = true;
    hooks.progressStages = true;
}

void ScriptedPlayer::step(float seconds) { w_.advance(seconds); }

void ScriptedPlayer::note(const std::string& line) {
    static const bool trace = std::getenv("VANTORELS_PLAYER_TRACE") != nullptr;
    if (trace) std::fprintf(stderr, "[player] %s\n", line.c_str());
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
    // A lesson that came up over the town is followed first, as a player would; a path
    // that is not there fails at once.
    if (path.rfind("HomeCanvas/", 0) == 0 && lessonUp() && w_.shown(path)) {
        note("a lesson before tapping " + path);
        readDialogues();
    }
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
    readStory();
    note("in the town");
    followLessons();
}

void ScriptedPlayer::enterTown() {
    w_.fakes().host->setAnswer("checkGoogleSupport", std::vector<platform::HostAnswer>{{"LoginSuccess", ""}});
    w_.load("Logo");
    w_.reach("begin");
    w_.reach("Open", 30);
    // The start button ignores taps while the sign-in spinner turns: tap again each second.
    for (int second = 0; second < 20 && w_.activeScene() == "Open"; ++second) {
        w_.advance(1);
        if (w_.activeScene() != "Open") break;
        if (w_.shows("PopoutConfirmConLongNewVersion1/AlertWindow/ConfirmButton"))
            tap("PopoutConfirmConLongNewVersion1/AlertWindow/ConfirmButton");
        else if (w_.shows("OpenCanvas/StartButton") && !w_.shows("PopoutConfirmConLongNewVersion1"))
            tap("OpenCanvas/StartButton");
    }
    for (int frame = 0; frame < 20 * 60 && w_.activeScene() != "HomeScene"; ++frame) {
        if (w_.activeScene() == "new") stalled("a saved game started the first-run story again");
        w_.frames(1);
    }
    if (w_.activeScene() != "HomeScene") stalled("the title did not lead into the town");
    w_.advance(1);
    if (w_.shows("PopoutConfirmCon/AlertWindow/MessageText"))
        note("alert: " + w_.text("PopoutConfirmCon/AlertWindow/MessageText"));
    confirmAlerts(); // what the town has to say on arrival
    note("back in the town");
    followLessons(); // a lesson cut short starts again
}

void ScriptedPlayer::openLevelSelect() {
    // A town message may come up a moment after arriving (the first advert's explanation).
    if (alertUp()) confirmAlerts();
    tap("HomeCanvas/StartButton");
    w_.advance(0.5f);
}

// The hire panel's candidates, strongest first as their frames and levels show them
// (star, then experience); seats already taken are left out.
std::vector<int> ScriptedPlayer::candidatesByStrength() {
    std::vector<KVSingleHireItem*> seats;
    for (auto* c : w_.engine().findObjectsOfType<KVSingleHireItem>())
        if (c->itemId && c->gameObject().activeInHierarchy()) seats.push_back(c);
    std::stable_sort(seats.begin(), seats.end(), [](const KVSingleHireItem* a, const KVSingleHireItem* b) {
        return a->itemLevel != b->itemLevel ? a->itemLevel > b->itemLevel : b->itemExp < a->itemExp;
    });
    std::vector<int> out;
    for (auto* c : seats) out.push_back(c->hireBtnIndex);
    return out;
}

// Hires while the guild has room, the strongest candidate it can pay. A knight beyond the
// open seats waits for the next seat or feeds the seated ones' training: it leaves the
// next seat's price and a quarter of the coins beyond it for the town, unless it costs at
// most a twentieth of what is kept.
Number ScriptedPlayer::spareHireReserve() const {
    const int open = dm().getCurrKnightBattleNum();
    const Number seat = open < kTeamSeats ? KVSingleHeroTeamItem::priceOf(open) : Number(0);
    const Number coins = dm().GetCoin();
    return coins < seat ? seat : seat + (coins - seat) * 0.25f;
}

void ScriptedPlayer::hire() {
    auto owned = [] { return int(owned::heroes(*dm().playerData).size()); };
    const std::string panel = "HomeCanvas/HirePanel/";
    bool redrawn = false;
    // The tavern's free redraw, once it is offered.
    const auto redraw = [&] {
        if (!w_.shows(panel + "FreeRefreshButton")) return false;
        tap(panel + "FreeRefreshButton");
        w_.advance(1.5f);
        redrawn = true;
        return true;
    };
    for (int attempt = 0; attempt < 7 && dm().checkIfCanHireKnight(); ++attempt) {
        if (!w_.shows("HomeCanvas/HirePanel")) {
            openLevelSelect();
            tap("HomeCanvas/LevelSelect/HireButton");
            w_.advance(1);
        }
        const int open = dm().getCurrKnightBattleNum();
        const Number keep = owned() > open ? spareHireReserve() : Number(0);
        bool hired = false;
        std::vector<int> candidates = candidatesByStrength();
        if (candidates.empty() && redraw()) candidates = candidatesByStrength(); // every seat taken
        for (const int seat : candidates) {
            tap(panel + "Seats/Seat" + std::to_string(seat));
            w_.advance(0.5f);
            if (!w_.shows(panel + "EmployerDetailPanel/HireButton")) continue;
            auto* hp = w_.engine().findObjectOfType<KVHirePanel>(true);
            auto* card = hp ? hp->heroInfo.get() : nullptr;
            const bool small = card && card->buyprice_gold * 20.0f <= keep && card->buyprice_gold <= dm().GetCoin();
            if (card && (dm().GetCoin() >= card->buyprice_gold + keep || small)) {
                const int before = owned();
                tap(panel + "EmployerDetailPanel/HireButton");
                w_.advance(1);
                hired = owned() > before;
                if (hired) {
                    hires_ += owned() - before;
                    note("hired (price " + card->buyprice_gold.ToString() + "); knights " + std::to_string(owned()));
                }
            } else if (card) {
                note("not hired (price " + card->buyprice_gold.ToString() + ", kept " + keep.ToString() + ")");
            }
            if (w_.shows(panel + "EmployerDetailPanel/CloseButton")) {
                tap(panel + "EmployerDetailPanel/CloseButton"); // hired, or too dear for now
                w_.advance(0.5f);
            }
            if (hired) break;
        }
        // Nobody left at a price the coins reach: the free redraw rather than waiting on
        // the dearest candidate visit after visit.
        if (!hired && !redrawn && !candidates.empty() && redraw()) {
            note("redrawn: no candidate within reach");
            continue;
        }
        if (!hired) break;
    }
    if (w_.shows("HomeCanvas/HirePanel")) {
        tap("HomeCanvas/HirePanel/CloseButton");
        w_.advance(1);
    }
}

void ScriptedPlayer::seatTeam() {
    openLevelSelect();
    tap("HomeCanvas/LevelSelect/Seats");
    w_.advance(0.5f);
    // Seats open in order, each dearer than the last; an owned knight is worth a seat.
    for (int seat = dm().getCurrKnightBattleNum(); seat < kTeamSeats; ++seat) {
        if (owned::heroes(*dm().playerData).size() <= size_t(dm().getCurrKnightBattleNum())) break;
        if (dm().GetCoin() < KVSingleHeroTeamItem::priceOf(seat)) break;
        tap("HomeCanvas/HeroSelect/Seats/Seat" + std::to_string(seat) + "/UnlockButton");
        w_.advance(0.5f);
        note("seat " + std::to_string(seat) + " opened");
    }
    tap("HomeCanvas/HeroSelect/AutoButton");
    w_.advance(0.5f);
    tap("HomeCanvas/HeroSelect/CloseButton");
    w_.advance(0.5f);
    if (w_.shows("HomeCanvas/LevelSelect")) {
        tap("HomeCanvas/LevelSelect/CloseButton");
        w_.advance(0.5f);
    }
    note("seated " + std::to_string(dm().GetHeroInBattleTeamNum()));
}

void ScriptedPlayer::equipTeam() {
    openLeague();
    tap("HomeCanvas/League/KnightButton");
    w_.advance(1);
    // The roster's cells, row by row; each knight takes the strongest of the bag.
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col) {
            const std::string cell = "HomeCanvas/KnightManagePanel/Grid/Content/Row" + std::to_string(row) + "/Cell" +
                                     std::to_string(col);
            if (!w_.shows(cell)) continue;
            scrollIntoView(w_, "HomeCanvas/KnightManagePanel/Grid", cell);
            tap(cell);
            w_.advance(1);
            if (!w_.shows("HomeCanvas/HeroDetail")) continue;
            if (w_.shows("HomeCanvas/HeroDetail/AutoEquipButton")) {
                tap("HomeCanvas/HeroDetail/AutoEquipButton");
                w_.advance(0.5f);
            }
            tap("HomeCanvas/HeroDetail/CloseButton");
            w_.advance(0.5f);
        }
    closeWithBack("HomeCanvas/KnightManagePanel");
    closeLeague();
}

void ScriptedPlayer::upgradeTown(const Number& reserve) {
    openLeague();
    tap("HomeCanvas/League/UpgradeButton");
    w_.advance(1);
    // Round after round over the buildings while a tap still buys something; the castle
    // grows with them.
    // A building is bought only with the coins beyond `reserve`, read off its price label,
    // or when it costs at most a twentieth of `reserve`: small steps of the castle (and of
    // the guild's room) barely delay the seat being saved for.
    auto* panel = w_.engine().findObjectOfType<KVDecorationPanel>(true);
    for (int round = 0; round < 40; ++round) {
        const Number before = dm().GetCoin();
        for (size_t i = 0; i < std::size(kBuildings); ++i) {
            const std::string button =
                std::string("HomeCanvas/DecorationPanel/Buildings/Content/") + kBuildings[i] + "/UpgradeButton";
            if (!w_.shows(button)) continue;
            const Number price = panel ? Number(panel->upgradePrice(ZNConstants::BuildingType(i))) : Number(0);
            if (dm().GetCoin() < reserve + price && !(price * 20.0f <= reserve && price <= dm().GetCoin())) continue;
            tap(button);
            w_.frames(2);
        }
        if (!(dm().GetCoin() < before)) break;
    }
    w_.advance(1);
    note("castle " + std::to_string(dm().getMainCastleLevel()) + ", coins " + dm().GetCoin().ToString());
    closeWithBack("HomeCanvas/DecorationPanel");
    closeLeague();
}

// The knight picker's cell of a knight, tapped; false when the picker does not offer it.
bool ScriptedPlayer::pickKnight(int hash) {
    w_.advance(0.5f);
    auto* picker = w_.engine().findObjectOfType<ZNHeroesSelect>(true);
    auto* page = picker ? picker->pageController.get() : nullptr;
    for (size_t i = 0; page && i < page->items.size(); ++i) {
        auto* cell = page->items[i].get();
        if (!cell || cell->itemHashcode != hash || !cell->gameObject().activeInHierarchy()) continue;
        const std::string path =
            "HomeCanvas/HeroesSelect/Grid/Content/Row" + std::to_string(i / 3) + "/Cell" + std::to_string(i);
        scrollIntoView(w_, "HomeCanvas/HeroesSelect/Grid", path);
        tap(path);
        w_.advance(0.5f);
        return true;
    }
    if (w_.shows("HomeCanvas/HeroesSelect")) closeWithBack("HomeCanvas/HeroesSelect");
    return false;
}

bool ScriptedPlayer::alertUp() {
    for (auto* p : w_.engine().findObjectsOfType<YWPopoutController>())
        if (p->gameObject().activeInHierarchy()) return true;
    return false;
}

void ScriptedPlayer::confirmAlerts() {
    std::vector<std::string> paths;
    for (auto* p : w_.engine().findObjectsOfType<YWPopoutController>())
        for (auto* b : {p->confirmButton.get(), p->okayButton.get()})
            if (b && b->gameObject().activeInHierarchy()) paths.push_back(b->gameObject().path());
    for (auto& path : paths) tap(path);
    w_.advance(1);
}

// Knights beyond the seated team are fed to the weakest seated knight.
void ScriptedPlayer::train() {
    if (owned::heroes(*dm().playerData).size() <= size_t(dm().GetHeroInBattleTeamNum())) return;
    int weakest = 0, weakestLv = 1 << 30;
    for (int i = 0; i < kTeamSeats; ++i)
        if (const int hash = dm().GetHeroHashcodeByTeamIndex(i))
            if (const int lv = knightLevel(hash); lv < weakestLv) weakest = hash, weakestLv = lv;
    if (!weakest) return;
    openLeague();
    tap("HomeCanvas/League/TrainButton");
    w_.advance(1);
    const std::string tab = "HomeCanvas/KnightsUpPanel/TrainTab/";
    tap(tab + "ChooseButton");
    if (pickKnight(weakest)) {
        // The one-star knights first; with none idle, those of up to three stars: a
        // knight beyond the open seats is weaker than the seated ones either way.
        tap(tab + "AutoFill1Button");
        w_.advance(0.5f);
        auto* trainPanel = w_.engine().findObjectOfType<KVTrainPanel>(true);
        auto* listed = trainPanel ? trainPanel->pageController.get() : nullptr;
        if (listed && listed->getAllTraiNum() == 0) {
            tap(tab + "AutoFill3Button");
            w_.advance(0.5f);
        }
        const int before = knightLevel(weakest);
        tap(tab + "StartButton");
        w_.advance(12);
        confirmAlerts();
        note("trained to level " + std::to_string(knightLevel(weakest)) + " from " +
             std::to_string(before));
    }
    closeWithBack("HomeCanvas/KnightsUpPanel");
    closeLeague();
}

void ScriptedPlayer::openLeague() {
    if (w_.shows("HomeCanvas/League")) return;
    tap("HomeCanvas/TabBar/LeagueButton");
    w_.advance(1);
}

void ScriptedPlayer::closeLeague() {
    if (!w_.shows("HomeCanvas/League")) return;
    tap("HomeCanvas/League/CloseButton");
    w_.advance(1);
}

// The back key, as a player whose close button sits under the top bar would use it.
// The last lesson leaves the back key off until the next change of scene: then the
// panel's own close button.
void ScriptedPlayer::closeWithBack(const std::string& panel) {
    for (int i = 0; i < 3 && w_.shows(panel); ++i) {
        if (!KVAndroidBackController::Instance().enableBackBtn && w_.shown(panel + "/CloseButton")) {
            tap(panel + "/CloseButton");
            w_.advance(1.2f);
            continue;
        }
        w_.pressBack();
        w_.advance(1.2f);
        note("back; scene " + w_.activeScene() + (w_.shows(panel) ? ", still open" : ", closed"));
    }
    if (w_.shows(panel)) stalled("the back key does not close " + panel);
}

// The device clock follows the stepped real time, as it would for a player: the hire
// seats' redraw and the other timers of the town run on it.
void ScriptedPlayer::syncWallClock() {
    platform::TestWallClock* clock = w_.engine().testClock();
    const double now = w_.engine().time().unscaledTimeExact();
    if (clock && now > clockSynced_) clock->advance(std::chrono::milliseconds(int64_t((now - clockSynced_) * 1000)));
    clockSynced_ = now;
}

// The pictures of the story, tap by tap, into the town.
void ScriptedPlayer::readStory() {
    for (int page = 1; page <= 4; ++page) {
        w_.advance(3);
        tap("NewCanvas/TapArea");
    }
    w_.reach("HomeScene", 20);
    w_.advance(1);
}

void ScriptedPlayer::closeArrivalPanels() {
    closeFirstChargeGift(w_);
    // The castle's new level is announced with the share card on arrival.
    if (w_.shows("HomeCanvas/SharePanel/UpgradePanel/CloseButton")) {
        tap("HomeCanvas/SharePanel/UpgradePanel/CloseButton");
        w_.advance(0.5f);
    }
    if (w_.shows("HomeCanvas/SharePanel/CloseButton")) {
        tap("HomeCanvas/SharePanel/CloseButton");
        w_.advance(1);
    }
}

void ScriptedPlayer::townTurn() {
    syncWallClock();
    followLessons();
    rebirthIfOpen();
    closeArrivalPanels();
    // A short team comes first: knights and seats, then their growth, and the buildings
    // only with what the next seat leaves over.
    claimAchievements();
    forgeForTargets();
    claimTargets();
    tendCongress();
    hire();
    seatTeam();
    train();
    equipTeam();
    tendJobs(teamReserve());
    tendMines(teamReserve());
    upgradeTown(teamReserve());
}

// While seats are closed, the next one's price is saved before any building is bought:
// there is a knight waiting for it, or the guild has room to hire one. A full guild with
// every knight seated grows only through the castle, so nothing is kept back then.
Number ScriptedPlayer::teamReserve() const {
    const int open = dm().getCurrKnightBattleNum();
    if (open >= kTeamSeats) return Number(0);
    const int owned = int(owned::heroes(*dm().playerData).size());
    if (owned <= open && !dm().checkIfCanHireKnight()) return Number(0);
    return KVSingleHeroTeamItem::priceOf(open);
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
    // Up while a tap raises the speed for free: every step when the fast mode is bought;
    // once the speeds open (or while a boost lasts), the second speed, and the third only
    // while a boost lasts. Any other tap is an offer (an advert, a purchase), which this
    // player never takes: it would also pause the level and switch auto battle off.
    const auto tapRaisesFree = [&] {
        const int speed = s.battleSpeed();
        if (speed >= 2) return false;
        if (s.isSpeed3ModeEnabled()) return true;
        const bool boosted = dm().playerData->speedBattleTime() > 0;
        if (ZNGameUIController::speedsUnlocked()) return speed == 0 || boosted;
        return boosted && speed == 0;
    };
    while (tapRaisesFree()) {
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

// The very first result of a save explains itself in an alert over the panel.
void ScriptedPlayer::dismissFirstResultAlert() {
    if (!w_.shown("PopoutConfirmFail")) return;
    note("the first result's alert");
    tap("PopoutConfirmFail/AlertWindow/OkayButton");
    w_.advance(0.5f);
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
    Level l{level, won, w_.engine().time().unscaledTimeExact(), dm().GetCoin().ToString(), dm().GetGem(), teamForce()};
    levels_.push_back(l);
    char line[200];
    std::snprintf(line, sizeof line, "%d,%s,%.1f,%s,%d,%s", l.level, won ? "won" : "lost", l.gameSeconds,
                  l.coins.c_str(), l.gems, l.fightForce.c_str());
    note(line);
}

void ScriptedPlayer::playRun() {
    startFurthestLevel();
    playStartedRun();
}

void ScriptedPlayer::playStartedRun() {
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
        // Every tenth level offers three chests; without auto battle nobody opens one for
        // the player.
        if (layerOpen(&ZNGameController::gameBonusLayer) && !dm().settingData->isAutoBattle() &&
            w_.shows("GameCanvas/GameBonusLayer/BonusPanel/Bonus1")) {
            w_.advance(0.5f);
            if (layerOpen(&ZNGameController::gameBonusLayer)) tap("GameCanvas/GameBonusLayer/BonusPanel/Bonus1");
        }
        // After a level ending in 5 two doors wait; auto battle opens one by itself.
        if (layerOpen(&ZNGameController::gameEventLayer) && !dm().settingData->isAutoBattle() &&
            w_.shows("GameCanvas/GameEventLayer/EventPanel/EventSelectPanel/LeftDoor")) {
            w_.advance(0.5f);
            if (layerOpen(&ZNGameController::gameEventLayer)) tap("GameCanvas/GameEventLayer/EventPanel/EventSelectPanel/LeftDoor");
        }
        if (layerOpen(&ZNGameController::gameReviveLayer)) {
            w_.advance(0.5f);
            tap("GameCanvas/GameReviveLayer/RevivePanel/CloseBtn");
        }
        // A chapter's last level won ends the run with the success panel.
        if (layerOpen(&ZNGameController::gameSuccessLayer)) {
            const int won = dm().GetMaxPassLevel() - 1; // the chapter's last level
            if (levels_.empty() || levels_.back().level != won) record(won, true);
            w_.advance(1);
            dismissFirstResultAlert();
            tap("GameCanvas/GameSuccessLayer/ResultPanel/HomeBtn");
            w_.reach("HomeScene", 20);
            w_.advance(1);
            return;
        }
        if (layerOpen(&ZNGameController::gameFailLayer)) {
            record(level, false);
            w_.advance(1);
            dismissFirstResultAlert();
            tap("GameCanvas/GameFailLayer/ResultPanel/HomeBtn");
            w_.reach("HomeScene", 20);
            w_.advance(1);
            return;
        }
        if (w_.engine().time().timeExact() - lastProgress > kStallSeconds)
            stalled("no level passed or lost for ten minutes of game time at level " + std::to_string(level));
    }
}

void ScriptedPlayer::playUntil(int level, int maxRuns, size_t maxLevels) {
    for (int run = 0; run < maxRuns && dm().GetMaxPassLevel() <= level && levels_.size() < maxLevels; ++run) {
        townTurn();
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
