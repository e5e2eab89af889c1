#pragma once
// The dancer holds her weapon in both hands: the left shows the right's picture.
#include "battle/figures/CMSoldier.h"

class CMDancer : public CMSoldier {
protected:
    std::optional<std::string> headPicture() const override {
        return "Sprites/AnimationImage/DancerAnimImage/HeadImage/dancer_head0" + std::to_string(_headIndex);
    }
    std::optional<std::string> bodyPicture() const override {
        return "Sprites/AnimationImage/DancerAnimImage/BodyImage/dancer_body0" + std::to_string(drawById(1, 6, 9));
    }
    std::optional<std::string> leftWeaponPicture() const override { return rightWeaponPicture(); }
    std::string defaultRightWeapon() const override {
        return "Sprites/AnimationImage/DancerAnimImage/EquipImage/deancer_staff_0";
    }
};
