#pragma once
// The list of knights a training or a promotion consumes, shown in its slots. The list
// lives only in memory; nothing of it is saved until the operation fires them.
#include "foundations/Number.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <vector>

namespace platform {
class Object;
class ScrollRect;
}  // namespace platform
class KVTrainPanel;
class KVPromote;
class KVSingleTrainItem;

class KVTrainPageController : public platform::Component {
public:
    static constexpr int kMaxListed = 6;
    platform::Ref<KVTrainPanel> trainPanel;
    platform::Ref<KVPromote> promotePanel;
    std::vector<platform::Ref<KVSingleTrainItem>> items;
    platform::Ref<platform::ScrollRect> scrollRect;
    int singleKnightHeight = 180;
    int itemsCount = 0;
    std::vector<int> knightHashcodeArr;

    void ItemsInit();
    // As ItemsInit; from star 11 the last slot is hidden, from 16 also the one before.
    void PromoteItemsInit(int currStarNum);
    void initKnightItems();
    // False when the list is full or already holds the knight.
    bool addTrainKnight(int heroHashcode);
    void removeTrainKnight(int heroHashcode);
    void removePromoteKnight(int heroHashcode);
    void addTrainKnightBtnTapped();
    void addPromoteBtnTapped();
    bool checkConsumedKnightsInBattle() const;
    // Fires every listed knight (items that no longer fit the bag are removed) and
    // empties the list.
    void consumeAllKnights();
    // Idle knights of star `limit` or less fill the list, never the knight to train.
    void addLowRarityKnights() { addLowRarity(1); }
    void addLowRarityKnights3() { addLowRarity(3); }
    Number getAllTraiExp() const;
    int getAllTraiNum() const { return int(knightHashcodeArr.size()); }

private:
    void addLowRarity(int limit);
    size_t visibleSlots() const;
};
