#pragma once
// The roster: every owned knight in a grid up to the knight capacity, free places as
// empty cells, the capacity line, sorting by star or fight force, and the knight sheet
// beside the grid. Opening it sets the purpose `All`.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "shell/game/HXHook.h"
#include "shell/pages/ZNSingleItem.h"

#include <string>

namespace platform {
class Engine;
class ScrollRect;
class Text;
}  // namespace platform
class KVHirePanel;
class ZNHeroDetail;
class ZNPageController;

class KVKnightManagePanel : public platform::Component, public ZNKnightCellHost {
public:
    struct Hooks {
        HXHook<> decorationPanel{"building panel"};  // shows and fills the building panel
    };
    static Hooks& hooks(platform::Engine& engine);

    platform::Ref<ZNPageController> pageController;
    platform::Ref<ZNHeroDetail> heroDetail;
    platform::Ref<platform::Object> itemUnlock;
    platform::Ref<platform::Text> knightNumText, clickKnightHintText, CrossInfo;
    platform::Ref<platform::Object> CrossInfoButton;
    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Ref<KVHirePanel> hirePanel;
    int singleKnightHeight = 180;

    // The scene's roster, shown and filled; false when the scene has none.
    static bool open(platform::Engine& engine);
    void knightsInit(bool showEmptyDetail);
    void showEmptyHeroDetail();
    void resetScollViewPosition();
    void sortKnightByLevel();
    void sortKnightByFightForce();
    void gotoHireBtnTapped();
    void gotoDecorationPanelBtnTapped();
    void closeBtnTapped();
    void ShowCrossInfoTip();

    // "<color=#68C26C>(+n)</color>" for n = 3 a bought step, or "".
    static std::string capacityNote(int addKnightNum);

    void knightChosen(ZNConstants::KnightSelectType purpose, int hashcode, ZNSingleItem& cell) override;
    void knightInfo(int) override {}  // the info button belongs to the picker

private:
    void openSheet(int hashcode);
};
