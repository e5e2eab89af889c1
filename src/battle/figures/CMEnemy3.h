#pragma once
// A new monster: its head by level band; scaleSize shrinks it and scales its lift on a
// bottom-aligned card.
#include "battle/figures/CharacterModel.h"

class CMEnemy3 : public CharacterModel {
public:
    float scaleSize = 0.75f;

    void setupSlot() override;
    void initCharacterModel(int headId, int bodyId, int hand1Id, int hand2Id, int foot1Id, int foot2Id,
                            int equip1Id, int equip2Id, float scale) override;
    void changeRandomSuit() override;
};
