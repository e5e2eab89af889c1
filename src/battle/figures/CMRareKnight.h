#pragma once
// A special knight shows its template's own pictures: no face, no hair, no weapon draw.
#include "battle/figures/CMSoldier.h"

class CMRareKnight : public CMSoldier {
public:
    void changeRandomSuit() override { SetupSuit(); }
    void SetupSuit() override;

protected:
    float scaleFactor() const override { return 0.8f; }
};
