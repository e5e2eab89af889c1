#pragma once
// The knight growth panel: four tabs (training, star-up, awakening, promotion), the
// latter two behind their kingdom-level gates, and shortcuts to hiring and the levels.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/game/HXHook.h"

#include <string>
#include <vector>

namespace platform {
class Button;
class Engine;
class Image;
class Object;
}  // namespace platform
class KVTrainPanel;
class KVStarUpPanel;
class KVWakePanel;
class KVPromote;

class KVKnightsUpPanel : public platform::Component {
public:
    // The first-visit dialogues, bound by the tutorial once it exists; the hire and
    // level panels belong to the tavern and the town.
    struct Hooks {
        HXHook<> showDiaAltar{"altar dialogue"};
        HXHook<> showTutWake{"awakening tutorial"};
        HXHook<> showTutPromote{"promotion tutorial"};
        HXHook<> showDiaTrain3{"training dialogue"};
        HXHook<> hirePanel{"hire panel"};
        HXHook<> levelPanel{"level select"};
    };
    static Hooks& hooks(platform::Engine& engine);

    std::vector<std::string> sps;  // tab picture when selected, then when not
    std::vector<platform::Ref<platform::Image>> tabs;
    std::vector<platform::Ref<platform::Object>> tabPanels;
    std::vector<platform::Ref<platform::Button>> btns;
    platform::Ref<KVTrainPanel> trainPanel;
    platform::Ref<KVStarUpPanel> starUpPanel;
    platform::Ref<KVWakePanel> wakePanel;
    platform::Ref<KVPromote> promotePanel;

    // Shows the scene's panel on tab `tab` (1 training .. 4 promotion); false when there
    // is none or the tab's gate is closed (the panel then stays as it was).
    static bool open(platform::Engine& engine, int tab);
    static KVKnightsUpPanel* find(platform::Engine& engine);

    void tap1BtnTapped();
    void tap2BtnTapped();
    bool tap3BtnTapped();
    bool tap4BtnTapped();
    void refreshBtns(int index);
    void closeBtnTapped();
    void HireBtnTapped();
    void LevelBtnTapped();
};
