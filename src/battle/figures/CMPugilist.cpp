/*
 * Wraps the soldier's dressing in changes of the head holder's pivot.
 */
#include "battle/figures/CMPugilist.h"

#include "platform/engine/object.h"

void CMPugilist::initCharacterModel(int headId, int bodyId, int hand1Id, int hand2Id, int foot1Id, int foot2Id,
                                    int equip1Id, int equip2Id, float scale) {
    if (headContainer) headContainer->transform.pivot = {0.5f, 0.5f};
    CMSoldier::initCharacterModel(headId, bodyId, hand1Id, hand2Id, foot1Id, foot2Id, equip1Id, equip2Id, scale);
    // The holder can first appear during the base call, so it is tested again here.
    if (headContainer) headContainer->transform.pivot = {0.4997f, 0.50035f};
}

void CMPugilist::changeRandomSuit() {
    // Draws 1 to 38, since the upper bound is excluded.
    _headIndex = unseededRange(1, 39);
    _bodyIndex = 4;
    SetupSuit();
    callbackSuitSetupCompleted();
    if (headContainer) headContainer->transform.pivot = {-0.49985f, 0.50035f};
}
