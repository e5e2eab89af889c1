/*
 * Finds the slots and loops idle, but replaces no picture.
 */
#include "battle/figures/CMRareKnight.h"

void CMRareKnight::SetupSuit() {
    setupSlot();
    playIdleLoop();
}
