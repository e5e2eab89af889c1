#pragma once
// One accepted quest of the target list: its text, progress and reward; the state button
// takes the reward of a finished quest or abandons one that may be abandoned.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "town/quests/TargetMission.h"

#include <array>
#include <string>

namespace platform {
class Image;
class Object;
class Text;
} // namespace platform
class KVTargetPanel;

class KVSingleTarget : public platform::Component {
  public:
    static constexpr int kGuideMaxId = 12000;
    using NPCState = ZNConstants::NPCState;

    int id = 0, npcId = 0, targetId = 0;
    int targetCurrentNum = 0, targetReqNum = 0;
    int targetBonusGoldNum = 0, targetBonusGemNum = 0;
    NPCState targetCurrState = NPCState::MissionDispatched;
    bool canBeCancel = false, isMainMission = false, isMissionDone = false;
    // False when the quest's row is missing from "target": such a quest is never done.
    bool hasRow = false;
    std::string targetName, targetType, targetMission, targetDes, targetDialog, targetDialogComplete;
    platform::Ref<KVTargetPanel> targetPanel;
    platform::Ref<platform::Object> guideTag;
    platform::Ref<platform::Image> targetStateBtnImg;
    std::array<std::string, 2> btnBgSps;
    platform::Ref<platform::Text> desText, progressText, goldText, gemText, stateText;

    void initTarget();
    int getTagetReqId() const { return mission().id; }
    int getTagetReqNum() const { return mission().required; }
    std::string getTagetReqName(int reqId, const std::string& kind) const;
    void checkIfConsumeItem() const;
    void TargetStateBtnTapped();
#if VANTORELS_DEV_TOOLS
    void DEBUG_FinishTargetBtnTapped();
#endif

  private:
    TargetMission mission() const { return TargetMission::parse(targetMission); }
    int currentProgress() const;
    void complete();
    void abandon();
    void payAndCount();
};
