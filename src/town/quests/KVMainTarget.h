#pragma once
// The town's main target: one chain of numbered goals (rows of "mainTarget") shown on a
// small bar and refreshed twice a second in unscaled time. The detail panel's state
// button pays a finished goal and starts the next, or opens the panel where an
// unfinished goal is worked on.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "town/quests/TargetMission.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class Engine;
class Image;
class InputField;
class Object;
class Text;
} // namespace platform

class KVMainTarget : public platform::Component {
  public:
    static constexpr float kRefreshSeconds = 0.5f;
    static constexpr int kBarChars = 20;

    int targetId = 0, targetCurrentNum = 0, targetReqNum = 0;
    int targetBonusGoldNum = 0, targetBonusGemNum = 0;
    int MaxTargetNum = 395;
    bool isMissionDone = false;
    // False while the goal has no row: the bar is hidden.
    bool hasRow = false;
    std::string targetType, targetMission, targetDes, targetDialogComplete;
    int sceneIndex = -1;
    float refreshTime = kRefreshSeconds;
    // The working panels by scene index: hire, growth, level select, forge, buildings,
    // target list. An opener left empty is a panel not in the game yet.
    std::vector<std::function<void()>> scenes;

    platform::Ref<platform::Object> bar, targetDetailPanel, rewardGemPanel, doneAnim;
    platform::Ref<platform::Text> barText, titleText, progressText, coinText, gemText, stateBtnText;
    platform::Ref<platform::Image> stateBtnImg, hintImg;
    std::array<std::string, 2> btnBgSps, hintBgSps;
    platform::Ref<platform::InputField> debugInput;

    static KVMainTarget* find(platform::Engine& engine);

    void Start() override;
    void Update() override;
    void initMainTarget(bool addNewTarget);
    void initTarget(bool addNewTarget);
    int getTagetReqId() const { return mission().id; }
    int getTagetReqNum() const { return mission().required; }
    std::string getTagetReqName(int id, const std::string& kind) const;
    static int getKnightPowerOverXNum(int power);
    static int getKnightLevelOverXNum(int level);
    static int getKnightStarNumOverXNum(int stars);
    void addNewMainTarget(int id, const std::string& kind, int reqId, const std::string& missionType);
    void checkIfConsumeItem() const;
    void mainTargetBtnTapped();
    void mainTargetCloseBtnTapped();
    void TargetStateBtnTapped();
    void showDialogComplete();
#if VANTORELS_DEV_TOOLS
    void DEBUG_FinishTargetBtnTapped();
    void DEBUG_GotoXTarget();
#endif

    // The bar's form of a goal text: 20 characters or more become the first 17 and "...".
    static std::string barForm(const std::string& text);

  private:
    TargetMission mission() const { return TargetMission::parse(targetMission); }
    void showTexts();
    void claim();
    // The goals whose missing or bad row was logged, so the log says each once.
    int warnedMissing_ = 0, warnedBad_ = 0;
};
