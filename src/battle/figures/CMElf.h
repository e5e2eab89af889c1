/*
 * Supplies the elf's picture paths to CMSoldier, which does the dressing.
 */
#pragma once
// The elf: her own bodies (1 to 9) and a wand.
#include "battle/figures/CMSoldier.h"

class CMElf : public CMSoldier {
protected:
    std::optional<std::string> headPicture() const override {
        return "Sprites/AnimationImage/ElfAnimImage/HeadImage/elf_head0" + std::to_string(_headIndex);
    }
    std::optional<std::string> bodyPicture() const override {
        // The upper bound 10 is excluded, so the number keeps one digit and the fixed "0" before
        // it is right; a tenth body would need another way to build the name.
        return "Sprites/AnimationImage/ElfAnimImage/BodyImage/elf_body0" + std::to_string(drawById(1, 10, 9));
    }
    std::optional<std::string> leftWeaponPicture() const override { return std::string(EMPTY_FILE_ROOT); }
    std::string defaultRightWeapon() const override {
        return "Sprites/AnimationImage/ElfAnimImage/EquipImage/magic_wand_0";
    }
};
