#pragma once
// The level select: the chosen chapter's ten blocks of ten levels, the highest on top,
// open up to the maximum passed level; a chapter beyond the dimension shows the rebirth
// hint instead. It also holds the battle-team seats and the ways to the chapter chooser,
// hiring, training and rides.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"
#include "shell/game/HXHook.h"

#include <array>
#include <string>
#include <vector>

namespace platform {
class Engine;
class Object;
class ScrollRect;
class Slider;
class Text;
} // namespace platform
class KVBasicRedDotController;
class KVChapterSelect;
class KVRidePanel;
class KVSingleLevelItem;
class ZNHomeScene;
class ZNLevelSelect;

// Where the level select reaches screens built elsewhere; bound by their owners.
struct ZNLevelSelectHooks {
    // The battle-team seats fill themselves from the team (the seats' HeroPanelInit).
    HXHook<ZNLevelSelect&> HeroPanelInit{"level select seats"};
    HXHook<> showTutSelectChapter{"chapter tutorial"};
    static ZNLevelSelectHooks& of(platform::Engine& engine);
};

class ZNLevelSelect : public platform::Component {
  public:
    static constexpr int kItems = 10;

    int currentIndex = 0;
    int currentMaxLv = 0;
    std::array<int, kItems> levelNum{};
    std::vector<platform::Ref<KVSingleLevelItem>> levelItems; // top first
    platform::Ref<platform::Object> content;
    platform::Ref<platform::ScrollRect> listView;
    platform::Ref<platform::Slider> scrollbar; // 1 at the top of the list
    float itemHeight = 150;
    platform::Ref<platform::Text> hintText, currChapterText, chapterTitleText;
    platform::Ref<KVChapterSelect> chapterSelect;
    platform::Ref<platform::Object> heroSelect;
    platform::Ref<platform::Object> rideBtn, hintTrans;
    platform::Ref<KVRidePanel> ridePanel;
    platform::Ref<KVBasicRedDotController> reddotController;
    platform::Ref<platform::Object> HirePanel, knightPanel;
    platform::Ref<ZNHomeScene> homeScene;

    // The chapter the level select opens on: the maximum passed level's, within the
    // great chapters unlocked.
    static int openingChapter(int maxPass, int unlockedChapter);
    // The first level of the ten-level block holding lv + 1.
    static int getLevel(int lv);
    static std::string getChapterNameByIndex(int k);

    void Awake() override;
    void initLevelSelect();
    void initLevelSelectByIndex(int c);
    void levelBtnTapped(int c);
    void resetScollViewPosition(float time);
    void refreshProgress();
    void chapterSelectBtnTapped();
    void rideBtnTapped();
    void HireBtnTapped();
    void KnightBtnTapped();
    void closeBtnTapped();

  private:
    platform::Sequence IEResetScollViewPosition(float time);
};
