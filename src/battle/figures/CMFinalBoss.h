#pragma once
// A final boss shows its template's own pictures and only shakes (isFinalBossModel).
#include "battle/figures/CharacterModel.h"

class CMFinalBoss : public CharacterModel {
public:
    void initCharacterModel(int headId, int bodyId, int hand1Id, int hand2Id, int foot1Id, int foot2Id,
                            int equip1Id, int equip2Id, float scale) override;
};
