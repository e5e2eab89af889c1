#pragma once
// The entry panel of a side mode (hut, mountain or circus), told apart by its tag: what
// the mode asks for, what it can drop, and how many of the day's entries are left. An
// entry is counted when the run starts, whatever its outcome.
#include "foundations/Number.h"
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>
#include <vector>

namespace platform {
class Text;
}
class GDESettingData;
class KVSingleDrop;
class KVTutsController;

class KVHousePanel : public platform::Component {
  public:
    // What tells the modes apart; the counters, stamps and flags are settings fields.
    struct Mode {
        const char* tag;
        ZNConstants::GameType gameType;
        int reqValue;
        int (GDESettingData::*enterTime)() const;
        void (GDESettingData::*setEnterTime)(int);
        const std::string& (GDESettingData::*stamp)() const;
        void (GDESettingData::*setStamp)(const std::string&);
        int (GDESettingData::*introFlag)() const;
        void (GDESettingData::*setIntroFlag)(int);
        void (KVTutsController::*dialogue)();
    };
    static const Mode* modeOf(const std::string& tag);
    static constexpr int kPotionRoomNeeded = 10;

    std::string HOUSETAG;
    int enterSumTime = 3;
    Number reqPower, currPower;
    platform::Ref<platform::Text> reqPowerText, currPowerText, enterTimeText;
    std::vector<int> dropsId;
    std::vector<platform::Ref<KVSingleDrop>> drops;
    platform::Ref<KVTutsController> tutsController;

    void initHouse();
    void initEnterCondition();
    void initDrops();
    void initChallengeTimes();
    void checkLastRefreshTime();
    void checkDia();
    Number GetHeroTeamPower();
    void enterBtnTapped();
    void enterGame() { startRun(HOUSETAG); }
    // Starts a run of the tagged mode from wherever the player is (the town's entry
    // panel, or the battle's replay): the checks, the entry counted, "GameScene" loaded.
    static void startRun(const std::string& tag);
    void closeBtnTapped();
    bool canCircusEnter() { return false; }
    // Today's entries of the panel's mode.
    int enteredToday() const;

  private:
    const Mode* mode() const;
};
