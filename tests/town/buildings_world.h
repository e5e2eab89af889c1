/*
 * Enters the town at a chosen kingdom level and gives the tests short ways to open its panels and
 * read what they show. The constructor does the entering and lets early messages leave; a test
 * then changes the player's data, opens a panel, and checks its component, the texts under its
 * path or the messages. All of it works on the one world inherited from TownWorld, so clock, coins
 * and open panels carry over between calls in a test.
 */
#pragma once
// The town entered with the building, mines and exchange panels at hand: the panels
// by component, their elements by path, and the messages they left with their sorting
// orders.
#include "foundations/Utility.h"
#include "platform/ui/graphic.h"
#include "shell/game/ZNGameManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "town/buildings/KVDecorationPanel.h"
#include "town/mines/KVDispatchExchange.h"
#include "town/mines/KVDispatchMission.h"
#include "town/mines/KVDispatchPanel.h"
#include "town_world.h"

#include <string>
#include <utility>
#include <vector>

struct BuildingsWorld : TownWorld {
    static constexpr const char* kDeco = "HomeCanvas/DecorationPanel/";
    static constexpr const char* kMines = "HomeCanvas/DispatchPanel/";
    static constexpr const char* kExchange = "HomeCanvas/ExchangePanel/";
    using Message = std::pair<std::string, int>; // text, sorting order

    // Kingdom level as shown (stored + 1).
    explicit BuildingsWorld(int kingdomLevel = 1) {
        player().set_kingdomLv(kingdomLevel - 1);
        // Keeps the best level at 20 for each stored level, so the kingdom card has nothing to
        // correct: level 5 is stored as 4 with best 80. Both are set before enter(), which starts
        // that check.
        player().set_newBestLevel(20 * (kingdomLevel - 1));
        enter();
        settle();
    }
    platform::Engine& engine() { return world.engine(); }
    // The pointer is not checked here or in the next two, so they may be called only while the
    // town with its panels is loaded.
    KVDecorationPanel& deco() { return *engine().findObjectOfType<KVDecorationPanel>(true); }
    KVDispatchPanel& mines() { return *engine().findObjectOfType<KVDispatchPanel>(true); }
    KVDispatchExchange& exchange() { return *engine().findObjectOfType<KVDispatchExchange>(true); }
    // Any type other than wood or stone gives the copper mine.
    KVDispatchMission& mine(ZNConstants::MineType t) {
        auto& m = mines();
        return *(t == ZNConstants::MineType::WoodMine    ? m.woodMission
                 : t == ZNConstants::MineType::StoneMine ? m.stoneMission
                                                         : m.copperMission)
                    .get();
    }
    GDEDecorationData& buildings() { return *player().decorations(); }
    GDEDispatchData& dispatch() { return *player().dispatch(); }
    void setCoins(int n) { dm().SetCoin(Number(n)); }

    void openDeco() {
        KVDecorationPanel::open(engine());
        world.advance(0.5f);
    }
    void openMines() {
        KVDispatchPanel::open(engine());
        world.advance(0.5f);
    }
    std::string deco(const std::string& path) { return world.text(std::string(kDeco) + path); }
    // The part is looked up below the building's own entry in the panel's scrolled list.
    std::string row(const char* building, const char* part) {
        return deco(std::string("Buildings/Content/") + building + "/" + part);
    }
    // A path that is not found counts as not shown, and so does an active object under an inactive
    // parent.
    bool shown(const std::string& path) {
        auto* o = engine().find(path);
        return o && o->activeInHierarchy();
    }

    std::vector<Message> messages() {
        std::vector<Message> out;
        // A pop-out without a root canvas is listed with order -1.
        for (auto* p : engine().findObjectsOfType<YWPopoutController>())
            out.emplace_back(p->message(), p->rootCanvas ? p->rootCanvas->sortingOrder : -1);
        return out;
    }
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (auto& m : messages()) out.push_back(m.first);
        return out;
    }
    // Lets the messages leave, so the next check reads only new ones.
    void settle() { world.advance(5); }
    void clockAt(int y, int mo, int d, int h, int mi, int s) {
        engine().testClock()->setLocal({y, mo, d, h, mi, s});
    }
};

inline std::string T(const std::string& term) { return ZNGameManager::T(term); }
// Fills each "{0}" of the translated term with the number.
inline std::string T(const std::string& term, int arg) {
    return Utility::ReplaceAll(ZNGameManager::T(term), "{0}", std::to_string(arg));
}
