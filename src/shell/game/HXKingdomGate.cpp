/*
 * Decides whether a town feature is open by comparing the player's kingdom level with a fixed
 * level per feature, and tells the player when it is not. It also records which locks have been
 * seen and announces each change through a hook kept in the engine's state.
 */
#include "shell/game/HXKingdomGate.h"

#include "platform/engine/engine.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

namespace {
// HXHook needs a name to be constructed; this wrapper supplies it, so the state can be created
// without arguments.
struct LockHook {
    HXHook<> hook{"town locks"};
};
} // namespace

// The stored level is one lower than the level used here: 0 means level 1. Player data must be
// loaded first.
int HXKingdomGate::kingdomLevel() { return ZNDataManager::Instance().playerData->kingdomLv() + 1; }

int HXKingdomGate::requiredLevel(Feature feature) {
    switch (feature) {
    case Feature::Jobs:
    case Feature::Forge:
    case Feature::ForgeShortcut: return 2;
    case Feature::Field: return 3;
    case Feature::Hut: return 4;
    case Feature::Awakening:
    case Feature::NewCareers: return 5;
    case Feature::Replacement: return 7;
    case Feature::EquipUpgrade: return 8;
    case Feature::Mountain: return 9;
    case Feature::RidesAndTools: return 12;
    case Feature::SkillTemple: return 17;
    case Feature::Promotion:
    case Feature::MedalHire: return 22;
    case Feature::DancerAndTamer: return 26;
    case Feature::DimensionAltar: return 32;
    case Feature::Circus: return 102;
    case Feature::City:
    case Feature::Neighbour:
    case Feature::ClosedPlace: return kNever;
    }
    return kNever;
}

// A refusal also opens a message, so this suits a tap on the feature rather than a silent query.
bool HXKingdomGate::check(Feature feature) {
    const int need = requiredLevel(feature);
    const int lv = kingdomLevel();
    if (lv >= need) return true;
    // Hut at level 2 names level 4. A feature without a level names kHighestGate until the player
    // reaches it, then the "open soon" message takes over.
    if (need != kNever || lv < kHighestGate)
        ZNGameManager::Instance().createUnlockPopMsg(need == kNever ? kHighestGate : need);
    else
        YWPopoutController::CreatePopoutMessage(ZNGameManager::T("MSG_WILL_OPEN_SOON"), 901);
    return false;
}

void HXKingdomGate::markSeen(int lockIndex) {
    auto& settings = *ZNDataManager::Instance().settingData;
    auto& flags = settings.newFlagState;
    // Only a flag still at 0 goes on, so repeated calls for one lock do not announce it again.
    if (!flags || lockIndex < 0 || size_t(lockIndex) >= flags->size() || (*flags)[lockIndex] != 0) return;
    (*flags)[lockIndex] = 1;
    settings.Set_newFlagState();
    // Called last, so whatever is bound already finds the new flag.
    locksChanged(platform::Engine::current())();
}

HXHook<>& HXKingdomGate::locksChanged(platform::Engine& engine) { return engine.state<LockHook>().hook; }
