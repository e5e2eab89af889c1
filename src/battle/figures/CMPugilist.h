/*
 * Narrows the soldier's dressing to a head picture and a smaller scale.
 */
#pragma once
// The pugilist: only the head is dressed; body and fists are the template's.
#include "battle/figures/CMSoldier.h"

class CMPugilist : public CMSoldier {
public:
    void changeRandomSuit() override;
    void initCharacterModel(int headId, int bodyId, int hand1Id, int hand2Id, int foot1Id, int foot2Id,
                            int equip1Id, int equip2Id, float scale) override;

protected:
    float scaleFactor() const override { return 0.8f; }
    std::optional<std::string> headPicture() const override {
        return "Sprites/AnimationImage/femaleHead/a" + std::to_string(_headIndex);
    }
    // No value makes SetupSuit skip the part, so the template's own display stays; the blank
    // picture would take over the slot and draw nothing.
    std::optional<std::string> bodyPicture() const override { return std::nullopt; }
    std::optional<std::string> leftWeaponPicture() const override { return std::nullopt; }
    std::optional<std::string> rightWeaponPicture() const override { return std::nullopt; }
};
