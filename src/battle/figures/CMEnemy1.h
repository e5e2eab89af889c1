#pragma once
// A small monster: its head by level band (or a circus head), drawn per enemy id and dimension.
#include "battle/figures/CharacterModel.h"

class CMEnemy1 : public CharacterModel {
public:
    void setupSlot() override;
    void initCharacterModel(int headId, int bodyId, int hand1Id, int hand2Id, int foot1Id, int foot2Id,
                            int equip1Id, int equip2Id, float scale) override;
    void SetupSuit() override;
};
