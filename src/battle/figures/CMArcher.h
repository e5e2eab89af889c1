#pragma once
// The archer: a bow in the right hand, nothing in the left.
#include "battle/figures/CMSoldier.h"

class CMArcher : public CMSoldier {
protected:
    std::optional<std::string> headPicture() const override {
        return "Sprites/AnimationImage/ArcherAnimImage/HeadImage/archer_head0" + std::to_string(_headIndex);
    }
    std::optional<std::string> leftWeaponPicture() const override { return std::string(EMPTY_FILE_ROOT); }
    std::string defaultRightWeapon() const override {
        return "Sprites/AnimationImage/ArcherAnimImage/EquipImage/bow_0";
    }
};
