#pragma once
// The kingdom-level gates of the town's features, in one place every feature calls:
// below its level a feature shows the unlock message and does nothing else. The shown
// kingdom level is the stored one plus one. Also the "seen" marks of the town's lock
// icons, which features set when they first open.
#include "shell/game/HXHook.h"

#include <climits>

namespace platform {
class Engine;
}

class HXKingdomGate {
  public:
    enum class Feature {
        Jobs,
        Forge,
        ForgeShortcut, // the bag's and the equipment picker's way to the forge
        Field,
        Hut,
        Awakening,
        NewCareers,
        Replacement,
        EquipUpgrade,
        Mountain,
        RidesAndTools,
        SkillTemple,
        Promotion,
        MedalHire,
        DancerAndTamer,
        DimensionAltar,
        Circus,
        City, // city, neighbour and the field's closed places never open
        Neighbour,
        ClosedPlace,
    };
    static constexpr int kNever = INT_MAX;
    // Past the last level a feature can need: the places that never open say so.
    static constexpr int kHighestGate = 102;

    // L, the level the player sees.
    static int kingdomLevel();
    static int requiredLevel(Feature feature);
    // Tests only.
    static bool isOpen(Feature feature) { return kingdomLevel() >= requiredLevel(feature); }
    // The gate: true when open; else the unlock message and false.
    static bool check(Feature feature);

    // Marks a lock icon's feature as opened (once), then tells the town to redraw its locks.
    static void markSeen(int lockIndex);
    // Bound by the town while it is open.
    static HXHook<>& locksChanged(platform::Engine& engine);
};
