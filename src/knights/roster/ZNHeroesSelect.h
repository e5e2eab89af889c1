#pragma once
// The one shared knight picker. An opener sets the purpose (`openFor`), then fills it
// with one of the three fills; a tapped cell's handler hands the knight here, and the
// picker passes it to the panel of that purpose and closes. Panels built later register
// themselves in `receivers` under their purpose; a purpose without one is logged.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "shell/pages/ZNSingleItem.h"

#include <array>
#include <functional>
#include <vector>

namespace platform {
class Engine;
class ScrollRect;
}  // namespace platform
class KVHirePanel;
class ZNHeroDetail;
class ZNHeroSelect;
class ZNPageController;

class ZNHeroesSelect : public platform::Component, public ZNKnightCellHost {
public:
    using Purpose = ZNConstants::KnightSelectType;
    using Receiver = std::function<void(int hashcode, ZNSingleItem& cell)>;

    platform::Ref<ZNPageController> pageController;
    int index = 0;  // the seat the picker was opened for
    platform::Ref<ZNHeroSelect> heroSelectPanel;
    platform::Ref<KVHirePanel> hirePanel;
    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Ref<ZNHeroDetail> heroDetail;
    platform::Ref<platform::Object> emptyKnightPanel;
    // The panel that takes a choice, by purpose: dispatch, growth tabs, quests, potions.
    std::array<Receiver, 16> receivers;

    // The scene's picker, or none.
    static ZNHeroesSelect* find(platform::Engine& engine);
    // The opening protocol up to the fill: purpose, shown, scrolled to the top.
    void openFor(Purpose purpose);
    bool isOpen() const { return gameObject().activeInHierarchy(); }

    void heroesInit();
    void trainKnightsInit(const std::vector<int>* arrs, int trainKnightHashcode);
    void promoteKnightsInit(const std::vector<int>& arrs, int trainKnightHashcode, int startNum);
    void resetScollViewPosition();
    void showEmptyHeroDetail();
    void closeBtnTapped();
    void gotoHireBtnTapped();
    void hireBtnTapped();

    void knightChosen(Purpose purpose, int hashcode, ZNSingleItem& cell) override;
    void knightInfo(int hashcode) override;

private:
    void afterFill();
};
