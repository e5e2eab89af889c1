/*
 * Dresses a small monster that consists of a head picture alone, picked by circus mode or level,
 * with the body emptied. Initialising scales the figure first and then does all the dressing in
 * SetupSuit.
 */
#include "battle/figures/CMEnemy1.h"

namespace {
const std::string kMonster = "Sprites/EnemyAnimImage/MonsterAnimImage/";
}

void CMEnemy1::setupSlot() {
    if (!_armatureComp) return;
    _headSlot = findSlot("head");
    _bodySlot = findSlot("body");
}

void CMEnemy1::initCharacterModel(int, int, int, int, int, int, int, int, float scale) {
    applyScale(scaleRatio * scale);
    SetupSuit();
}

void CMEnemy1::SetupSuit() {
    setupSlot();
    playIdleLoop();
    const int L = levelInHundred();
    std::string head;
    bool lift = true;  // the circus and the high-level heads stand lower in their pictures
    if (isCircus()) {
        _headIndex = unseededRange(0, 5);
        head = kMonster + "Circus/1_" + std::to_string(_headIndex + 1);
    } else if (L >= 70) {
        _headIndex = drawByDimension(0, 10);
        head = kMonster + "AllImage/monster_head_" + std::to_string(_headIndex + 1);
    } else {
        // Indexes count from 0 and file names from 1: below level 40 the draw starts at
        // monster_head_1, from 40 to 69 at monster_head_16. Level 70 and up uses another folder
        // that starts again at 1.
        _headIndex = L >= 40 ? drawByDimension(15, 30) : drawByDimension(0, 15);
        head = kMonster + "HeadImage/monster_head_" + std::to_string(_headIndex + 1);
        lift = false;
    }
    dress(_replaceHeadImg.get(), head, _headSlot.get());
    dress(_replaceBodyImg.get(), std::string(EMPTY_FILE_ROOT), _bodySlot.get());
    if (isModelAlignBottom && lift) moveBy(0, 20);
}
