#pragma once
// The result panel of a summon: draws a package and grants it, shown on six reward
// cards. The gem or store summon gives one material stack, two potions and three
// pieces of equipment; a new-career package gives that career's unlock materials.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <array>
#include <utility>
#include <vector>

namespace platform {
class Text;
}
class KVSingleDrop;

class KVSummonResult : public platform::Component {
public:
    static constexpr int kBattlePotion = 10041;
    static constexpr int kTamerMaterialTotal = 42;

    std::vector<platform::Ref<KVSingleDrop>> drops;  // six cards
    platform::Ref<platform::Text> numText;
    int rand_level3 = 1, rand_level4 = 1, rand_level5 = 1;
    // Silk, Button, Thread and Needle, each in three grades.
    static constexpr std::array<std::array<int, 3>, 4> DancerMaiterialIdList{
        {{10083, 10084, 10085}, {10086, 10087, 10088}, {10089, 10090, 10091}, {10092, 10093, 10094}}};

    void initSummonStone();
    void initNewClassSummonPackage(ZNConstants::CareerType type);
    void closeBtnTapped();

    // The material stack of a summon made at millisecond `s`: id and count from one seed.
    static std::pair<int, int> summonMaterial(int s);
    // A permanent potion, the low ones of each group of three more likely.
    static int permanentPotion();
    // An item of `table` ("handheld", "armor", "stone") of a drawn rarity 3 to 5, never
    // id 9999: {id, level}, or {0, 0} (logged) when the table has no row of that rarity.
    static std::pair<int, int> drawEquip(std::string_view table);
    // A career's unlock materials: (id, count), its key item first; empty for others.
    static std::vector<std::pair<int, int>> newClassPackage(ZNConstants::CareerType type);
    // Five counts, none below 5, summing to 42.
    static std::vector<int> GetTamerMaterialNumber();

private:
    KVSingleDrop* card(size_t i) const;
};
