#pragma once
// The old god: one item per tier of the run-long abilities; the first three tiers open
// on the first visit, each later one, in order, when its task is met. Only the number
// of unlocked tiers and the first visit are stored.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Button;
class Engine;
class Image;
class Object;
class Text;
} // namespace platform
class KVHomeUIController;
class OldGodItem;

class OldGodPanel : public platform::Component {
  public:
    static constexpr int kFirstTiers = 3;

    platform::Ref<KVHomeUIController> uiController;
    platform::Ref<platform::Text> CurrentLevel, Num;
    std::vector<platform::Ref<OldGodItem>> OldGodItems;
    std::vector<std::string> OldGodItemIcon;
    platform::Ref<platform::Object> InfoPanel, TaskPanel;
    platform::Ref<platform::Image> Icon, IconBg, Progress;
    platform::Ref<platform::Text> ItemName, ItemDescription, ItemNeed;
    platform::Ref<platform::Button> unlockBtn;

    void OnEnable() override;
    void OpenBtn();
    void Refresh();
    void InfoBtn();
    void OpenInfoBtn(int id);
    // (count, goal) of the tier's task; none for a tier without one.
    static std::optional<std::pair<int, int>> GetItemTaskProgress(int id);
    void CloseInfoBtn();
    void CloseBtn();

  private:
    void unlockTapped();
    int shownId_ = -1;
    std::pair<int, int> shownTask_{0, 0};
};
