#pragma once
// The temple's detail pane: the chosen node's level, value, next step and price, and the
// purchase of its next level. Levels 0 to 4 are bought with elf stones, 5 to 9 with
// crystals; level 10 is the top.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "rules/ZNRecordKinds.h"

#include <array>
#include <string>
#include <vector>

namespace platform {
class Image;
class Object;
class Text;
}  // namespace platform
class KVSingleTemple;
class KVSkillTemple;

class KVTempleDetail : public platform::Component {
  public:
    using TempleType = ZNTempleType;

    // The price of the next level, indexed by the current level.
    static constexpr std::array<int, 11> kPrices{1000, 5000, 30000, 400000, 800000, 50,
                                                 700,  3000, 8000,  20000,  30000};
    static constexpr int kFirstCrystalLevel = 5;
    static int priceFor(int level);
    static bool paidInCrystals(int level) { return level >= kFirstCrystalLevel; }

    platform::Ref<KVSingleTemple> templeItem;
    platform::Ref<KVSkillTemple> skillTemple;
    int currlevel = 0;
    int maxlevel = 10;
    int buyPrice = 0;
    platform::Ref<platform::Text> levelText, buyPriceText, itemName, itemDes, itemNextDes, UpgradeHintText;
    platform::Ref<platform::Object> buyBtn, selectedAnim;
    platform::Ref<platform::Image> coinTypeImg;
    std::vector<std::string> coinsSps{"Sprites/Currency/elfStone", "Sprites/Currency/crystal"};

    void showTempleDetail(bool enableBuy);
    // The kind suffix of a skill's name: magic for the mage's, the priest's and the elf's.
    static std::string getSkilltypeDes(int skillIndex);
    void upgradeBtnTapped();

  private:
    void showStatTexts(TempleType type);
    void showSkillTexts(ZNConstants::CareerType career, TempleType type, int skillIndex);
};
