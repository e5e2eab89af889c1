#pragma once
// The forge's second tab: one main item and two consumed items of the same kind and
// effective level are paid for with essence and coins; after the forge animation the
// main item rises by one up-level and the two consumed pieces leave the bag. The upgrade
// is checked again when it applies and happens whole or not at all.
#include "foundations/Number.h"
#include "foundations/ZNConstants.h"
#include "items/EquipUpSelect.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

#include <array>
#include <string>

namespace platform {
class Button;
class Image;
class Object;
class Text;
} // namespace platform
class EquipUpResult;
class KVSingEquipUp;

class KVEquipUpPanel : public platform::Component {
  public:
    using Kind = ZNConstants::ForgeType;
    static const char* tableOf(Kind kind);
    // Essence and coins of an upgrade whose main item stands at an effective level.
    static int essencePrice(int effectiveLevel) { return effectiveLevel * 50; }
    static Number coinPrice(int effectiveLevel) { return Number(1000000) * float(effectiveLevel); }

    Kind type = Kind::Handheld;
    platform::Ref<KVSingEquipUp> equipMain, equipConsumed1, equipConsumed2;
    int currSelectEquipIndex = 0;
    int priceEssence = 0;
    Number priceCoin;
    platform::Ref<EquipUpSelect> equipUpSelect;
    platform::Ref<EquipUpResult> equipUpResult;
    std::array<platform::Ref<platform::Image>, 3> typeBtnImages;
    std::array<platform::Ref<platform::Button>, 3> typeBtns;
    std::array<std::string, 2> typeSps;
    platform::Ref<platform::Text> essenceText, coinText, essenceOwnedText;
    platform::Ref<platform::Object> forgeAnimPanel, forgeAnim;
    // From the start of an upgrade until it has applied.
    bool isUpgrading = false;

    void OnDisable() override;

    void initEquipUpPanel();
    void forgeHandheldBtnTapped() { chooseKind(Kind::Handheld, 0); }
    void forgeArmorBtnTapped() { chooseKind(Kind::Armor, 1); }
    void forgeStoneBtnTapped() { chooseKind(Kind::Stone, 2); }
    void chooseAnEquip(int itemId, int itemLevel, int itemUpLv, int type);
    void startForgeBtnTapped();
    void autoAddBtnTapped();
    void infoBtnTapped();
    void refreshPrice();
    void resetAllEquip();
    void rerfeshEssenceOwned();
    void setTypeBtnActived(int index);
    bool checkBagUpToMaxNum(bool isTen) const;
    // A slot's tap: empty it and list what may fill it.
    void slotTapped(KVSingEquipUp& slot);
    EquipUpSelect::Slots slots() const;

  private:
    void chooseKind(Kind kind, int button);
    KVSingEquipUp* slotAt(int index) const;
    // The message of the first check that fails at the start, or "" when all pass.
    std::string startRefusal() const;
    // Everything the upgrade needs, read again at the moment it applies.
    bool stillApplies() const;
    void apply();
    void openList(bool animated);
    platform::Sequence IEStartForge();
    platform::Sequence IEAutoAddEquip();
};
