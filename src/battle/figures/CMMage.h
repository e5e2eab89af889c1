#pragma once
// The mage: a rod in the right hand, nothing in the left.
#include "battle/figures/CMSoldier.h"

class CMMage : public CMSoldier {
protected:
    std::optional<std::string> headPicture() const override {
        return "Sprites/AnimationImage/MageAnimImage/HeadImage/mage_head0" + std::to_string(_headIndex);
    }
    std::optional<std::string> leftWeaponPicture() const override { return std::string(EMPTY_FILE_ROOT); }
    std::string defaultRightWeapon() const override { return "Sprites/AnimationImage/MageAnimImage/EquipImage/rod0"; }
};
