#pragma once
// One quest giver of the congress hall, bound to its NPC record: it prepares the quest's
// texts and reward from the "target" table, follows its progress, and runs the accept
// and claim dialogues.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "town/quests/TargetMission.h"

#include <memory>
#include <string>

namespace platform {
class Button;
class Object;
} // namespace platform
class GDENpcData;
class KVCongressPanel;

class KVCongressNPC : public platform::Component {
  public:
    using NPCState = ZNConstants::NPCState;

    int npcId = 0;
    std::shared_ptr<GDENpcData> npc;
    bool isMissionDone = false, isMainMission = false;
    // False while the NPC's quest has no row in "target": such a quest is never done.
    bool hasRow = false;
    int targetBonusGoldNum = 0, targetBonusGemNum = 0;
    std::string targetType, targetMission, targetDes, targetDialog, targetDialogComplete;
    platform::Ref<platform::Object> redDot, greenDot;
    platform::Ref<platform::Button> npcButton;
    platform::Ref<KVCongressPanel> congressPanel;

    void initNPCState();
    void checkNPCState();
    void npcBtnTapped();
    void showDialog();
    void showDialogComplete();
    void addTarget();
    void checkIfConsumeItem() const;
    int getTagetReqId() const { return mission().id; }
    int getTagetReqNum() const { return mission().required; }
    std::string getTagetReqName(int id, const std::string& kind) const;

  private:
    TargetMission mission() const { return TargetMission::parse(targetMission); }
    NPCState state() const;
    void setState(NPCState s);
    int progress() const;
    void playDialog(const std::string& text, const std::string& name, std::function<void()> then);
    void accept();
    void claim();
};
