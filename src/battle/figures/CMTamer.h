#pragma once
// The tamer: her own bodies (1 to 5) and a staff; dressing logs the head and weapon numbers.
#include "battle/figures/CMSoldier.h"

class CMTamer : public CMSoldier {
public:
    void SetupSuit() override;

protected:
    std::optional<std::string> headPicture() const override {
        return "Sprites/AnimationImage/TamerAnimImage/HeadImage/tamer_head0" + std::to_string(_headIndex);
    }
    std::optional<std::string> bodyPicture() const override {
        return "Sprites/AnimationImage/TamerAnimImage/BodyImage/tamer_body0" + std::to_string(drawById(1, 6, 9));
    }
    std::optional<std::string> leftWeaponPicture() const override { return std::string(EMPTY_FILE_ROOT); }
    std::string defaultRightWeapon() const override {
        return "Sprites/AnimationImage/TamerAnimImage/EquipImage/tamer_staff_0";
    }
};
