#pragma once
// The assassin: a female head by number, her own bodies, and only a worn item in her
// hand (otherwise the template's picture stays); the head holder has its own pivot.
#include "battle/figures/CMSoldier.h"

class CMAssasin : public CMSoldier {
public:
    void changeRandomSuit() override;
    void SetupSuit() override;
    void initCharacterModel(int headId, int bodyId, int hand1Id, int hand2Id, int foot1Id, int foot2Id,
                            int equip1Id, int equip2Id, float scale) override;

protected:
    float scaleFactor() const override { return 0.8f; }
    std::optional<std::string> headPicture() const override {
        return "Sprites/AnimationImage/femaleHead/a" + std::to_string(_headIndex);
    }
    std::optional<std::string> bodyPicture() const override {
        return "Sprites/AnimationImage/AssassinAnimImage/BodyImage/assassin_body0" + std::to_string(_bodyIndex);
    }
    std::optional<std::string> leftWeaponPicture() const override { return std::nullopt; }
    std::optional<std::string> rightWeaponPicture() const override;
};
