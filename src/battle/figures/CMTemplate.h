/*
 * Declares a model that overrides slot lookup, initialisation and the random re-roll, leaving the
 * base's empty SetupSuit in place.
 */
#pragma once
// An eight-part soldier dressed at random.
#include "battle/figures/CharacterModel.h"

class CMTemplate : public CharacterModel {
public:
    void setupSlot() override;
    void initCharacterModel(int headId, int bodyId, int hand1Id, int hand2Id, int foot1Id, int foot2Id,
                            int equip1Id, int equip2Id, float scale) override;
    void changeRandomSuit() override;
};
