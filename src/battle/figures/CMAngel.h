/*
 * Supplies the angel's picture paths to CMSoldier, which does the dressing.
 */
#pragma once
// The angel: her own bodies (1 to 10) and a staff.
#include "battle/figures/CMSoldier.h"

class CMAngel : public CMSoldier {
protected:
    std::optional<std::string> headPicture() const override {
        return "Sprites/AnimationImage/AngelAnimImage/HeadImage/angel_head0" + std::to_string(_headIndex);
    }
    std::optional<std::string> bodyPicture() const override {
        // The upper bound 11 is excluded. Since 10 has two digits, the path goes through numbered
        // instead of a fixed "0" as the elf's does.
        return numbered("Sprites/AnimationImage/AngelAnimImage/BodyImage/angel_body", drawById(1, 11, 9));
    }
    std::optional<std::string> leftWeaponPicture() const override { return std::string(EMPTY_FILE_ROOT); }
    std::string defaultRightWeapon() const override {
        return "Sprites/AnimationImage/AngelAnimImage/EquipImage/angle_staff_0";
    }
};
