/*
 * Dresses all eight parts from one picture folder. Initialisation only scales and then re-rolls,
 * so the ids passed in have no effect and the looks can differ from call to call. Slots are found
 * first, then eight indices are drawn, then each picture goes into its slot.
 */
#include "battle/figures/CMTemplate.h"

namespace {
const std::string kSoldier = "Sprites/AnimationImage/SoldierAnimImage/";
}

void CMTemplate::setupSlot() {
    // Without an armature the slot references keep what they held.
    if (!_armatureComp) return;
    _headSlot = findSlot("head");
    _bodySlot = findSlot("body");
    _leftHandSlot = findSlot("leftHand");
    _rightHandSlot = findSlot("rightHand");
    _leftWeaponSlot = findSlot("leftEquip");
    _rightWeaponSlot = findSlot("rightEquip");
    _leftFootSlot = findSlot("leftFoot");
    _rightFootSlot = findSlot("rightFoot");
}

void CMTemplate::initCharacterModel(int, int, int, int, int, int, int, int, float scale) {
    applyScale(scaleRatio * scale);
    changeRandomSuit();
}

void CMTemplate::changeRandomSuit() {
    setupSlot();
    playIdleLoop();
    // Each index becomes 0 to 4, an unseeded draw that ignores the character id.
    for (int* index : {&_headIndex, &_bodyIndex, &_leftHandIndex, &_rightHandIndex, &_leftWeaponIndex,
                       &_rightWeaponIndex, &_leftFootIndex, &_rightFootIndex})
        *index = unseededRange(0, 100) % 5;
    // Pictures count from 1 while indices count from 0: a draw of 57 stores 2 and shows
    // "warrior_head03".
    auto n = [](int index) { return std::to_string(index + 1); };
    dress(_replaceHeadImg.get(), kSoldier + "HeadImage/warrior_head0" + n(_headIndex), _headSlot.get());
    dress(_replaceBodyImg.get(), kSoldier + "BodyImage/warrior_body0" + n(_bodyIndex), _bodySlot.get());
    dress(_replaceHandLeftImg.get(), kSoldier + "LeftHandImage/lefthand0" + n(_leftHandIndex), _leftHandSlot.get());
    dress(_replaceHandRightImg.get(), kSoldier + "RightHandImage/righthand0" + n(_rightHandIndex),
          _rightHandSlot.get());
    dress(_replaceEquipLeftImg.get(), kSoldier + "EquipImage/shield0" + n(_leftWeaponIndex), _leftWeaponSlot.get());
    dress(_replaceEquipRightImg.get(), kSoldier + "EquipImage/sword0" + n(_rightWeaponIndex), _rightWeaponSlot.get());
    dress(_replaceFootLeftImg.get(), kSoldier + "LeftFootImage/leftfoot0" + n(_leftFootIndex), _leftFootSlot.get());
    dress(_replaceFootRightImg.get(), kSoldier + "RightFootImage/rightfoot0" + n(_rightFootIndex),
          _rightFootSlot.get());
}
