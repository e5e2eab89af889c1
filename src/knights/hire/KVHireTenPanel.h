#pragma once
// The ten knights of the last ten-hire, one cell each; five-star knights light up a
// second after they appear. Also the maker the ten-hires share: a ten-hire builds its
// knight records itself rather than through the knight card.
#include "foundations/Number.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

#include <vector>

namespace platform {
class Engine;
class Object;
}  // namespace platform
class ZNBasicProperty;
class ZNSingleItem;

class KVHireTenPanel : public platform::Component {
public:
    static constexpr int kCells = 10;
    static constexpr float kLightDelay = 1.0f;

    std::vector<platform::Ref<ZNSingleItem>> cells;     // the first ten cells of the list
    std::vector<platform::Ref<platform::Object>> lightsAnim;  // one highlight per cell
    platform::Ref<ZNBasicProperty> statBlock;  // scratch block the ten-hires compute on

    // Shows the knights of `hashcodes`, in order, and lights the five-star ones after 1 s.
    void initTenKnights(const std::vector<int>& hashcodes);
    // Re-shows the cells from the last hash codes: the knight sheet closed over the panel.
    void initKnights();
    void closeBtnTapped();
    bool isOpen() const;

    // What one ten-hire knight is made of.
    struct NewKnight {
        int career = 0;
        int id = 0;
        int grade = 0;  // the stat block's grade
        int level = 0;  // the stat block's level
        int star = 5;   // the star the knight is owned with
        Number exp;
        int starUps = 0;
        bool countRarity = false;  // counts towards the three-star hire target
    };
    // Makes the knight's record and counts the hire; returns its hash code.
    static int createKnight(ZNBasicProperty& block, const NewKnight& k);

private:
    platform::Sequence IELights();
    std::vector<int> shown_;
};
