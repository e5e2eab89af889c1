#pragma once
// One cell of a bag page. Each fill keeps what it was given and which fill ran; the bag
// screens draw the cell's face from it.
#include "platform/engine/component.h"

class KVSingleBagItem : public platform::Component {
  public:
    enum class Fill { None, Armor, Handheld, Stone, Props, Material, Key, DropMaterial, Empty };

    int itemLevel = 0, itemUpLv = 0, itemNum = 0;
    Fill filledAs = Fill::None;
    int id = 0; // the item id, or the key's index

    void InitArmor(int itemId) { keep(Fill::Armor, itemId); }
    void InitHandheld(int itemId) { keep(Fill::Handheld, itemId); }
    void InitStone(int itemId) { keep(Fill::Stone, itemId); }
    void InitProps(int itemId) { keep(Fill::Props, itemId); }
    void InitMaterial(int itemId) { keep(Fill::Material, itemId); }
    void InitKey(int index) { keep(Fill::Key, index); }
    void InitDropMaterial(int itemId, int num) {
        keep(Fill::DropMaterial, itemId);
        itemNum = num;
    }
    void InitEmpty() { keep(Fill::Empty, 0); }

  private:
    void keep(Fill f, int itemId) {
        filledAs = f;
        id = itemId;
    }
};
