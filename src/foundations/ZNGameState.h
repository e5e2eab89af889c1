#pragma once
// What the game's lower layers read of the running game: the term lookup, the edition
// and the state of the current run. One per engine, made on first use; ZNGameManager
// owns the same values under the same names and forwards to these.
#include "foundations/ZNConstants.h"

#include <string>
#include <string_view>

namespace platform {
class Engine;
}

class ZNGameState {
  public:
    // The running engine's state; the edition comes from the engine's options (an
    // unknown name is logged and runs as GP).
    static ZNGameState& current();

    // The term's text in the current language, or the term itself when the table has
    // no non-empty translation for it. Reads "Localization" on first use.
    static std::string T(std::string_view term);
    // Points the engine's own term lookup at the same table.
    static void installTerms(platform::Engine& engine);

    // An edition name as given on the command line ("GP", "TORVEN", ...), any case.
    static bool parseChannelType(std::string_view name, ZNConstants::ChannelType& out);

    ZNConstants::ChannelType channelType = ZNConstants::ChannelType::GP;
    ZNConstants::GameType gameType = ZNConstants::GameType::Normal;
    ZNConstants::MineType currentMineType = ZNConstants::MineType::WoodMine;
    float goldRate = 1.0f;
    bool DEBUG_KEEP_SIX_KNIGHT = false;

  private:
    bool editionRead_ = false;
};
