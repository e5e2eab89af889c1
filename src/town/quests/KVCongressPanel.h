#pragma once
// The congress hall: three quest givers, each given a random quest from "target" when
// idle and the last refresh is at least 30 seconds old. The draw re-seeds the shared
// generator from the second and the NPC number, so two refreshes within one second give
// the same quests.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <array>
#include <vector>

namespace platform {
class Engine;
}
class KVBasicRedDotController;
class KVCongressNPC;
class KVTargetPanel;
class TableRow;

class KVCongressPanel : public platform::Component {
  public:
    static constexpr int NPC_INUSE_COUNT = 3;
    // Rows before this position are the guide and main quests: the fallback skips them.
    static constexpr int kFallbackFrom = 17;

    std::array<platform::Ref<KVCongressNPC>, NPC_INUSE_COUNT> congressNPCs;
    platform::Ref<KVTargetPanel> targetPanel;
    platform::Ref<KVBasicRedDotController> congressRedDot, targetRedDot;

    static KVCongressPanel* find(platform::Engine& engine);
    // Opens the panel with the standard fade-in and refreshes it: the hub's button.
    static void open(platform::Engine& engine);

    void initCongressPanel();
    void showNPCs();
    void refreshBtnTapped();
    void refreshNpcs();
    // The quests an idle NPC may be given now; empty when the table holds none (logged).
    std::vector<TableRow> getTargetsData();
    void updateNpcs();
    void checkMainMission();
    void checkFirstTimeReborn();
    void showDia();
    void targetBtnTapped();
    void closeBtnTapped();
    // i + 10 × "MMddHHmmss" of now, wrapping in 32 bits.
    static uint32_t refreshSeed(int npcIndex);
};
