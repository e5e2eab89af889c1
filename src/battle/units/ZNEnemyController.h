#pragma once
// An enemy's stats for one battle and what it drops when it dies. An ordinary enemy
// drops at most one material, with a chance that grows across each hundred levels; a
// boss drops three to six, badges and the special careers' items mixed in by fixed
// rules. Every drop goes into the bag at once, is announced, counted in the run's drop
// counts and rises from the enemy as a small picture.
#include "foundations/ResourceTable.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"
#include "rules/ZNBasicProperty.h"
#include "rules/ZNStatComponents.h"

#include <string>
#include <vector>

namespace platform {
class Image;
class Object;
}  // namespace platform

class ZNEnemyController : public ZNBasicProperty {
public:
    platform::Ref<ZNEnemy> _enemy;  // the scaled block the set-up made
    std::string dropItemStr;        // the row's "dropItems" cell
    platform::Ref<platform::Image> dropItemImg;  // an ordinary enemy's drop
    platform::Ref<platform::Object> dropItems;   // a boss's drop pictures, under a canvas group
    float MOVE_UP_TIME = 0.6f;
    float MOVE_UP_HEIGHT = 100;
    float MOVE_UP_SCALE = 1.3f;
    // The special careers' quest items that may replace an ordinary drop.
    std::vector<int> NewClassNormalDropItemIdList{10083, 10084, 10085, 10086, 10087, 10088,
                                                  10099, 10100, 10101, 10102, 10103};

    // The stat block of `_enemy`, LEVEL excepted; nothing without one.
    void InitEnemyBasicProperties();

    // The weighted candidates of the current level, each id once per ten of weight.
    std::vector<int> getDropItemsId();
    // The table's part of it: ordinary materials whose band holds `level`.
    static std::vector<int> tableCandidates(const ResourceTable& material, int level);
    // The chance of an ordinary enemy's drop, 1 % to 6 % across each hundred levels.
    static float dropChance(int level);

    void showDropItem();
    void showDropItems();
    int getDropItemId();
    // One of the quest items of `NewClassNormalDropItemIdList` found in `idList`, or −1.
    int GetNewClassQuestItem(const std::vector<int>& idList, bool& exists);
    int GetBadgeIdByLevel();
    int getDancerDropItemId();

private:
    // Into the bag, the "+1" message and the run's count.
    void credit(int id);
    static void showPicture(platform::Image* image, int id);
    platform::Sequence IERiseDropItem();
    platform::Sequence IERiseDropItems();
};
