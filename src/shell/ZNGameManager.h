#pragma once
// The process-wide game manager: translations (`T`), the edition flags and the state
// that one panel or mode leaves for another. Nothing of it is saved; it lives for one
// run. First form: the fields the lower subsystems read and write.
#include "foundations/DateTime.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/singleton.h"

#include <string>
#include <string_view>

class ZNGameManager : public platform::Singleton<ZNGameManager> {
public:
    // The term's text in the current language, or the term itself when the table has
    // no non-empty translation for it. Reads "Localization" on first use.
    static std::string T(std::string_view term);
    static std::string GetTranslation(std::string_view term) { return T(term); }
    static std::string T2(std::string_view term) { return T(term); }

    // An edition name as given on the command line ("GP", "TORVEN", ...), any case.
    static bool parseChannelType(std::string_view name, ZNConstants::ChannelType& out);

    // Edition and mode flags.
    ZNConstants::ChannelType channelType = ZNConstants::ChannelType::GP;
    bool isTapTapVersion = false;
    bool DEBUG_SHOW_INVITE = true;
    bool DEBUG_KEEP_SIX_KNIGHT = false;

    // Run state of a level.
    ZNConstants::GameType gameType = ZNConstants::GameType::Normal;
    float goldRate = 1.0f;

    // Cross-panel state.
    ZNConstants::MineType currentMineType = ZNConstants::MineType::WoodMine;

    // Publisher-account state of the TORVEN edition.
    bool isWQLogin = false;
    std::string lastWQLoginAccount;
    bool isUploadingWQData = false;

    // The device's local time when the manager was first shown.
    DateTime deviceStartTime;

protected:
    void SingletonAwake() override;
    void Start() override;
};
