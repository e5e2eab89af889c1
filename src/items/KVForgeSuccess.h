#pragma once
// The result of one forge, or of one card of a ten-forge: draws, grants and shows the
// item, offers the paid 70 % upgrade to the item's next stage and forging once more. The
// panel is reused: every draw or card tap overwrites its item fields.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/game/HXHook.h"

#include <optional>
#include <string>

namespace platform {
class Button;
class Engine;
class Image;
class Object;
class Text;
} // namespace platform
class KVForgeMaterial;
class ResourceTable;
class TableRow;
class ZNSingleEquipItem;

class KVForgeSuccess : public platform::Component {
  public:
    using Kind = ZNConstants::ForgeType;
    static constexpr int kUpgradeChance = 70; // of 100
    struct Hooks {
        // The upgrade offer's advert button refreshes its payment options and gold price
        // for the shown item's rarity. Its completed payment or rewarded advert calls
        // upgradeBtnTapped; a tap before the shop binds it only logs.
        HXHook<KVForgeSuccess&, int> refreshUpgradeOffer{"forge upgrade offer"};
        HXHook<KVForgeSuccess&> upgradeOfferTapped{"forge upgrade payment"};
    };
    static Hooks& hooks(platform::Engine& engine);
    // Coins asked by the upgrade offer: 2000 × 5^(rarity − 1).
    static long long goldUpgradePrice(int itemRarity);
    // The rows of a kind's table a single draw picks among for a level and rarity.
    static std::vector<const TableRow*> candidates(const ResourceTable& table, Kind kind, int level, int rarity);
    // The level's potions, each permanent-bonus potion kept with 30 %, drawn anew per row.
    static std::vector<const TableRow*> potionCandidates(const ResourceTable& table, int level);

    Kind forgeType = Kind::Armor;
    int forgeLevel = 1;
    int forgeItemId = 0;
    int forgeItemType = 0;
    int nextUpgradeId = 0;
    int itemRarity = 0;
    platform::Ref<ZNSingleEquipItem> singleEquipItem;
    platform::Ref<KVForgeMaterial> forgeMaterial;
    platform::Ref<platform::Object> upgradeBtn, statusPanel;
    platform::Ref<platform::Object> repeatForgeBtn;
    platform::Ref<platform::Text> repeatForgeText;
    platform::Ref<platform::Image> forgeImg, frameImg;
    platform::Ref<platform::Text> forgeNameText, levelText, forgeHp, forgeAtk, forgeMp, forgeMgDamage, forgeDesText,
        suitCareerText;

    void initForgeSuccessPanel();
    // Each draw shows and grants one item; false (and a log line) when the tables hold
    // no candidate, which grants nothing.
    bool forgeAArmor() { return forgeAEquip(Kind::Armor); }
    bool forgeAHandheld() { return forgeAEquip(Kind::Handheld); }
    bool forgeAStone() { return forgeAEquip(Kind::Stone); }
    bool forgeAPotion();

    void initArmorPanel(int equipId) { initEquipPanel(Kind::Armor, equipId); }
    void initHandheldPanel(int equipId) { initEquipPanel(Kind::Handheld, equipId); }
    void initStonePanel(int equipId) { initEquipPanel(Kind::Stone, equipId); }
    void initPotionPanel(int equipId);
    void initMaterialPanel(int equipId);
    void setStatus(const TableRow& row);
    void refreshUpgradeBtnState(bool state, int itemRarity);
    void showRepeatForgeBtn(bool state, int num);
    // The upgrade attempt after a payment or a rewarded advert; only while the panel
    // shows an item whose offer is up.
    void upgradeBtnTapped();
    bool canUpgrade() const;
    void repeatForgeBtnTapped();
    void closeBtnTapped();

  private:
    bool forgeAEquip(Kind kind);
    void initEquipPanel(Kind kind, int equipId);
    void showPotion(const TableRow& row, int id);
    void setCareerText(Kind kind);
    void showStats(bool state);
};
