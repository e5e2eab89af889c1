/*
 * Only scales the figure; it dresses nothing and starts no animation.
 */
#include "battle/figures/CMFinalBoss.h"

void CMFinalBoss::initCharacterModel(int, int, int, int, int, int, int, int, float scale) {
    applyScale(scaleRatio * scale);
}
