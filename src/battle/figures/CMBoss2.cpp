/*
 * Scales the second boss and starts its idle loop, ignoring the ids and changing no pictures.
 */
#include "battle/figures/CMBoss2.h"

void CMBoss2::initCharacterModel(int, int, int, int, int, int, int, int, float scale) {
    applyScale(scaleRatio * scale);
    playIdleLoop();
}
