/*
 * Suit setup prepares the slot first, then starts the idle loop.
 */
#include "battle/CMRareKnight.h"

void CMRareKnight::SetupSuit() {
    setupSlot();
    playIdleLoop();
}
