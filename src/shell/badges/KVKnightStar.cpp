/*
 * Lights the first starNum images, so 3 lights indices 0 to 2 and 6 lights none; sparkles follow
 * the whole row, not single stars.
 */
#include "shell/badges/KVKnightStar.h"

#include "platform/ui/graphic.h"

void KVKnightStar::initStarByStarNum(int starNum) {
    const bool row = starNum <= 5;
    for (size_t j = 0; j < stars.size(); ++j) {
        auto* star = stars[j].get();
        if (auto* sparkle = starsAnim[j].get()) sparkle->setActive(row && showStarAnim);
        if (!star) continue;
        const bool lit = row && int(j) < starNum;
        star->gameObject().setActive(lit);
        if (lit && starSps.size() > 1) star->sprite = starSps[1];
    }
}
