#pragma once
// The bag of the castle town: one kind of spare stacks at a time (weapons, armour,
// rings, potions, materials, keys) as a grid of cards with the capacity label, the row
// that unlocks more cards, and the quick-sell mode that sells a whole stack per tap.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/game/HXHook.h"

#include <string>
#include <vector>

namespace platform {
class Engine;
class Button;
class Image;
class Object;
class ScrollRect;
class Text;
} // namespace platform
class KVPageController;

class KVBagPanel : public platform::Component {
  public:
    using Kind = ZNConstants::BagItemsType;
    struct Hooks {
        HXHook<KVBagPanel&> gotoForge{"forge panel from the bag"};
    };
    static Hooks& hooks(platform::Engine& engine);

    Kind itemType = Kind::Handheld;
    platform::Ref<platform::Text> numText;
    platform::Ref<KVPageController> pageController;
    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Ref<platform::Object> quickSellSign, emptyEquipPanel;
    std::vector<platform::Ref<platform::Image>> typeBtnImages;
    std::vector<platform::Ref<platform::Button>> typeBtns;
    std::vector<std::string> typeBtnBgSps; // 0 an idle tab, 1 the shown tab

    // The scene's bag, or none.
    static KVBagPanel* find(platform::Engine& engine);
    // The town's bag button: the weapons tab, quick-sell off, scrolled to the top.
    void open();

    void initBagPanel();
    void initArmorBag();
    void initHandheldBag();
    void initStoneBag();
    void initPropBag();
    void initMaterialBag();
    void initKeyBag();
    void initSwordBag() {}
    void initShieldBag() {}
    void initEquipBag() {}
    void setTypeBtnActived(int index);

    void equipTypeBtnTapped() { typeTapped(Kind::Equip); }
    void armorTypeBtnTapped() { typeTapped(Kind::Armor); }
    void swordTypeBtnTapped() { typeTapped(Kind::Sword); }
    void handheldTypeBtnTapped() { typeTapped(Kind::Handheld); }
    void shieldTypeBtnTapped() { typeTapped(Kind::Shield); }
    void stoneTypeBtnTapped() { typeTapped(Kind::Stone); }
    void propTypeBtnTapped() { typeTapped(Kind::Prop); }
    void materialTypeBtnTapped() { typeTapped(Kind::Material); }
    void keyTypeBtnTapped() { typeTapped(Kind::Keys); }

    void refeshEmptyEquipPanel(bool state);
    void resetScollViewPosition();
    void initQuickSellBtn();
    void quickSellBtnTapped();
    void closeBtnTapped();
    void gotoForgeBtnTapped();

    // The capacity label: "容量:" count "/" capacity (the label is not translated).
    static std::string capacityText(int count, int capacity);

  private:
    void typeTapped(Kind kind);
    void showKind(int stacks, int capacity, bool emptyHint);
};
