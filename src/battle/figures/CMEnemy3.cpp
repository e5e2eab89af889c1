/*
 * Dresses a monster for which only a head is drawn: setup finds two slots, the body gets the blank
 * picture, and the head comes from the circus set or from a level band. Initialisation ignores the
 * passed ids and runs the same dressing as a re-roll.
 */
#include "battle/figures/CMEnemy3.h"

namespace {
const std::string kMonster = "Sprites/EnemyAnimImage/MonsterAnimImage/";

// How far a head number's picture must be lifted to stand on a card's bottom edge.
platform::Vec2 bottomShift(int k) {
    if (k <= 4) return {0, 40.116f};
    if (k <= 9) return {-15.5f, 43.101f};
    if (k <= 14) return {0, 78};
    if (k <= 19) return {0, 69.15f};
    if (k <= 24) return {0, 64.2f};
    if (k <= 34) return {0, 36};
    return {0, 0};
}
}  // namespace

void CMEnemy3::setupSlot() {
    if (!_armatureComp) return;
    _headSlot = findSlot("head");
    _bodySlot = findSlot("body");
}

void CMEnemy3::initCharacterModel(int, int, int, int, int, int, int, int, float scale) {
    applyScale(scaleRatio * scale * scaleSize);
    changeRandomSuit();
}

void CMEnemy3::changeRandomSuit() {
    setupSlot();
    playIdleLoop();
    // The blank body still goes into the slot, so the template's own body stops showing.
    dress(_replaceBodyImg.get(), std::string(EMPTY_FILE_ROOT), _bodySlot.get());
    if (isCircus()) {
        const int k = unseededRange(0, 5);
        dress(_replaceHeadImg.get(), kMonster + "Circus/4_" + std::to_string(k + 1), _headSlot.get());
        if (isModelAlignBottom) moveBy(0, 20);
        return;
    }
    const int L = levelInHundred();
    // Upper bounds are exclusive: level 165 gives 65, so the head is 25 to 34.
    if (L >= 50 && L <= 70) _headIndex = drawByDimension(25, 35);
    else if (L >= 71 && L <= 80) _headIndex = drawByDimension(0, 10);
    else if (L >= 81) _headIndex = drawByDimension(10, 25);
    // Below 50 the head keeps its number.
    const int k = _headIndex;
    dress(_replaceHeadImg.get(), kMonster + "NewMonsterImage/newMonster" + std::to_string(k + 1), _headSlot.get());
    if (isModelAlignBottom && k >= 0) {
        const platform::Vec2 d = bottomShift(k);
        // Head 27 is lifted by 0.75 * 36 = 27 at the default scaleSize.
        moveBy(d.x, scaleSize * d.y);
    }
}
