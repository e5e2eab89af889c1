#pragma once
// One side quest of the tamer quest's second step: points fed by the town, up to 50.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

class KVTamerQuest : public platform::Component {
public:
    static constexpr int kGoal = 50;
    platform::Ref<platform::Image> progressImg;
    platform::Ref<platform::Text> titleText, infoText;
    int questIndex = 0;

    int Progress() const;
    void QuestInit(int index);
    bool GetQuestState() const { return Progress() >= kGoal; }
};
