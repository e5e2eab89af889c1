#pragma once
// The target list: one cell per accepted quest, congress and guide quests alike, in the
// order of the player's list.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Engine;
class Object;
class ScrollRect;
class Text;
} // namespace platform
class KVBasicRedDotController;
class KVCongressPanel;
class KVSingleTarget;
class ZNHomeScene;

class KVTargetPanel : public platform::Component {
  public:
    // The header is fixed text, shown untranslated in every language.
    static constexpr const char* kHeader = "正在执行任务数量:";

    platform::Ref<platform::Text> targetNumText, emptyHintText;
    // Makes one cell under the list; cells are named "Target<position>".
    std::function<KVSingleTarget&(platform::Object& parent, const std::string& name)> makeCell;
    platform::Ref<platform::Object> targetParent;
    platform::Ref<KVCongressPanel> congressPanel;
    platform::Ref<ZNHomeScene> homeScene;
    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Ref<KVBasicRedDotController> redDotController;
    std::vector<platform::Ref<KVSingleTarget>> cells;

    static KVTargetPanel* find(platform::Engine& engine);
    // Opens the panel at full scale with the standard fade-in, rebuilds it and scrolls
    // to the top: what the top bar, the congress and the main target call.
    static void open(platform::Engine& engine);

    void initTargetPanel();
    void resetScollViewPosition();
    void refreshTargetNum();
    void closeBtnTapped();
};
