#pragma once
// The reward page's two tabs: the milestone page and the ten knight rewards bound to the
// kingdom level. The knight cells are made from a template once and reused.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/game/HXHook.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Engine;
class Image;
class Object;
} // namespace platform
class KVPassLvPanel;
class ZNHomeScene;

class KVPassLvPanel : public platform::Component {
  public:
    struct RewardData {
        int Star;
        ZNConstants::CareerType Career;
        int NeedLv;
    };
    struct Hooks {
        // Fills a knight-reward cell (the knight card's reward cell): star, career,
        // kingdom level, row index.
        HXHook<platform::Object&, const RewardData&, int, KVPassLvPanel&> initKnightRewardItem{
            "knight reward cell"};
    };
    static Hooks& hooks(platform::Engine& engine);

    platform::Ref<ZNHomeScene> HomeScene;
    platform::Ref<platform::Object> tab1Panel, tab2Panel, itemTemplate, context;
    // Makes a new cell under `context` like the template.
    std::function<platform::Object&(platform::Object& context, int index)> makeItem;
    platform::Ref<platform::Image> tab1Btn, tab2Btn;
    std::vector<std::string> tabBtnSprites;
    std::vector<platform::Ref<platform::Object>> knightRewardItems;
    int selectTab = 0;
    std::vector<RewardData> rewardData;

    void Awake() override;
    void OnEnable() override;
    void SwitchTab(int id);
    void InitTab1();
    void InitTab2();

  private:
    void setTabSprites(int selected);
};
