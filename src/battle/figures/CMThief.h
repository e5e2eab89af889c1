#pragma once
// The thief wears the vampire looks and never shows a weapon, not even a worn item.
#include "battle/figures/CMSoldier.h"

class CMThief : public CMSoldier {
protected:
    std::optional<std::string> headPicture() const override {
        return "Sprites/AnimationImage/VampireAnimImage/HeadImage/vampire_hand0" + std::to_string(_headIndex);
    }
    std::optional<std::string> bodyPicture() const override {
        return numbered("Sprites/AnimationImage/VampireAnimImage/BodyImage/vampire_body", drawById(1, 11, 9));
    }
    std::optional<std::string> leftWeaponPicture() const override { return std::string(EMPTY_FILE_ROOT); }
    std::optional<std::string> rightWeaponPicture() const override { return std::string(EMPTY_FILE_ROOT); }
};
