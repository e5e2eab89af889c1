#pragma once
// The daily sale: ten material bundles for gems with their own daily limits. The counts
// start again at the first opening on a new day, or when the countdown to midnight of an
// open panel runs out.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <vector>

namespace platform {
class Engine;
class Text;
}  // namespace platform
class KVSingleSale;

class KVSalePanel : public platform::Component {
  public:
    std::vector<platform::Ref<KVSingleSale>> saleItems;
    double remainT = -1;
    platform::Ref<platform::Text> cdTimeText;

    // Opens the town's sale panel.
    static void open(platform::Engine& engine);

    void Update() override;

    void saleBtnTapped();
    void closeBtnTapped();
    void initSalePanel();
    void resetSaleSate();
};
