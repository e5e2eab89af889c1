#pragma once
// The paladin: a shield in the left hand by its number, a hammer in the right.
#include "battle/figures/CMSoldier.h"

class CMPaladin : public CMSoldier {
protected:
    std::optional<std::string> headPicture() const override {
        return "Sprites/AnimationImage/PaladinAnimImage/HeadImage/paladin_head0" + std::to_string(_headIndex);
    }
    std::optional<std::string> leftWeaponPicture() const override {
        return "Sprites/AnimationImage/PaladinAnimImage/EquipImage/shield0" + std::to_string(_leftWeaponIndex);
    }
    std::string defaultRightWeapon() const override {
        return "Sprites/AnimationImage/PaladinAnimImage/EquipImage/hammer0";
    }
};
