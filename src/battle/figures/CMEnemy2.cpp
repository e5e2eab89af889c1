/*
 * Dresses the big monster as a matching set of numbered parts or, in the circus, as one picture in
 * the head's place. Both paths first look up the slots and start the idle loop.
 */
#include "battle/figures/CMEnemy2.h"

namespace {
const std::string kBig = "Sprites/EnemyAnimImage/BigMonsterAnimImage/";
}

void CMEnemy2::setupSlot() {
    if (!_armatureComp) return;
    _headSlot = findSlot("head");
    _bodySlot = findSlot("body");
    _leftHandSlot = findSlot("leftHand");
    _rightHandSlot = findSlot("rightHand");
    // Only the slot is on the left; the picture still goes through the right weapon's image, so
    // changeRandomSuit must pair the two.
    _rightWeaponSlot = findSlot("leftEquip");  // the big monster holds its sword on that side
}

void CMEnemy2::initCharacterModel(int, int, int, int, int, int, int, int, float scale) {
    applyScale(scaleRatio * scale);
    changeRandomSuit();
}

void CMEnemy2::changeRandomSuit() {
    setupSlot();
    playIdleLoop();
    const std::string empty(EMPTY_FILE_ROOT);
    // The head carries the whole figure here, unlike the first boss, which uses its body; the
    // remaining parts are emptied so they do not show beside it.
    if (isCircus()) {
        const int k = unseededRange(0, 5);
        dress(_replaceHeadImg.get(), kBig + "Circus/2_" + std::to_string(k + 1), _headSlot.get());
        dress(_replaceBodyImg.get(), empty, _bodySlot.get());
        dress(_replaceHandLeftImg.get(), empty, _leftHandSlot.get());
        dress(_replaceHandRightImg.get(), empty, _rightHandSlot.get());
        dress(_replaceEquipRightImg.get(), empty, _rightWeaponSlot.get());
        // With bottom alignment as well, the two shifts add up to (-10, 10).
        if (inBattleSeat()) moveBy(-10, -10);
        if (isModelAlignBottom) moveBy(0, 20);
        return;
    }
    // Drawn once for all parts so they match: a draw of 4 gives monster_head05 with sword05.
    const std::string n = std::to_string(drawByDimension(0, 5) + 1);
    dress(_replaceHeadImg.get(), kBig + "HeadImage/monster_head0" + n, _headSlot.get());
    dress(_replaceBodyImg.get(), kBig + "BodyImage/monster_body0" + n, _bodySlot.get());
    dress(_replaceHandLeftImg.get(), kBig + "LeftHandImage/monster_lefthand0" + n, _leftHandSlot.get());
    dress(_replaceHandRightImg.get(), kBig + "RightHandImage/monster_righthand0" + n, _rightHandSlot.get());
    dress(_replaceEquipRightImg.get(), kBig + "EquipImage/sword0" + n, _rightWeaponSlot.get());
}
