#pragma once
// A big monster: one number for head, body, hands and weapon, per enemy id and dimension.
#include "battle/figures/CharacterModel.h"

class CMEnemy2 : public CharacterModel {
public:
    void setupSlot() override;
    void initCharacterModel(int headId, int bodyId, int hand1Id, int hand2Id, int foot1Id, int foot2Id,
                            int equip1Id, int equip2Id, float scale) override;
    void changeRandomSuit() override;
};
