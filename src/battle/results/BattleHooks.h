#pragma once
// The places where later parts of the game plug into the end of a run. Each lives as
// long as its engine; until bound, a call logs one line and the run goes on as if the
// part said "nothing to do".
#include "shell/game/HXHook.h"

#include <functional>
#include <string>

namespace platform {
class Engine;
}

struct BattleHooks {
    // The games service of a won chapter level: its achievement and the leaderboard.
    HXHook<int> submitAchievement{"games service: achievement"};
    HXHook<int> reportScore{"games service: leaderboard score"};
    // The rate prompt after a result panel.
    HXHook<> checkIfShowRate{"rate prompt"};
    // True while the rate prompt waits for an answer; unbound it never waits.
    std::function<bool()> checkRateState;
    // Enters a side mode again by its tag ("HUT", "MOUNTAIN"), as its entry panel does.
    HXHook<const std::string&> enterHouseGame{"side-mode replay"};
    // Opens the ability layer with a fresh offer. Unbound, the check makes no offer.
    HXHook<> openAbilityLayer{"ability layer"};

    static BattleHooks& of(platform::Engine& engine);
    static BattleHooks& current();
    bool rateStatePending() const { return checkRateState && checkRateState(); }
};
