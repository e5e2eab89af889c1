/*
 * Dresses the first boss either as a matching set of numbered parts or, in the circus, as one
 * whole picture on the body. Slots are looked up again before each dressing, because each picture
 * is put on together with its slot.
 */
#include "battle/figures/CMBoss1.h"

#include "platform/engine/log.h"
#include "platform/engine/object.h"

namespace {
const std::string kBoss = "Sprites/EnemyAnimImage/Boss1AnimImage/";
}

// Without an armature the slots stay as they were. No left weapon slot is looked up, as this boss
// carries nothing there.
void CMBoss1::setupSlot() {
    if (!_armatureComp) return;
    _headSlot = findSlot("head");
    _bodySlot = findSlot("body");
    _leftHandSlot = findSlot("leftHand");
    _rightHandSlot = findSlot("rightHand");
    _rightWeaponSlot = findSlot("rightEquip");
    _leftFootSlot = findSlot("leftFoot");
    _rightFootSlot = findSlot("rightFoot");
}

// The ids are ignored; the look comes from the draw in changeRandomSuit.
void CMBoss1::initCharacterModel(int, int, int, int, int, int, int, int, float scale) {
    applyScale(scaleRatio * scale);
    changeRandomSuit();
    playIdleLoop();
}

void CMBoss1::changeRandomSuit() {
    setupSlot();
    playIdleLoop();
    const std::string empty(EMPTY_FILE_ROOT);
    if (!isCircus()) {
        // One number serves all parts, so head, body, hands, feet and knife belong together: a
        // draw of 2 gives boss_head03, boss_body03 and knife03.
        const std::string n = std::to_string(drawByDimension(0, 3) + 1);
        dress(_replaceHeadImg.get(), kBoss + "HeadImage/boss_head0" + n, _headSlot.get());
        dress(_replaceBodyImg.get(), kBoss + "BodyImage/boss_body0" + n, _bodySlot.get());
        dress(_replaceHandLeftImg.get(), kBoss + "LeftHandImage/boss_lefthand0" + n, _leftHandSlot.get());
        dress(_replaceHandRightImg.get(), kBoss + "RightHandImage/boss_righthand0" + n, _rightHandSlot.get());
        dress(_replaceEquipRightImg.get(), kBoss + "EquipImage/knife0" + n, _rightWeaponSlot.get());
        dress(_replaceFootLeftImg.get(), kBoss + "LeftFootImage/boss_leftfoot0" + n, _leftFootSlot.get());
        dress(_replaceFootRightImg.get(), kBoss + "RightFootImage/boss_rightfoot0" + n, _rightFootSlot.get());
        // There is no slot to dress here, so the image is emptied and disabled directly.
        if (auto* left = _replaceEquipLeftImg.get()) {
            left->sprite = empty;
            left->setEnabled(false);
        }
        return;
    }
    const int k = unseededRange(0, 5);
    // This picture shows the entire figure, so the other parts are emptied below; any left filled
    // would be drawn along with it.
    dress(_replaceBodyImg.get(), kBoss + "Circus/big_" + std::to_string(k + 1), _bodySlot.get());
    dress(_replaceHeadImg.get(), empty, _headSlot.get());
    dress(_replaceHandLeftImg.get(), empty, _leftHandSlot.get());
    dress(_replaceHandRightImg.get(), empty, _rightHandSlot.get());
    dress(_replaceEquipRightImg.get(), empty, _rightWeaponSlot.get());
    dress(_replaceFootLeftImg.get(), empty, _leftFootSlot.get());
    dress(_replaceFootRightImg.get(), empty, _rightFootSlot.get());
    if (platform::Object* o = ancestor(5)) platform::logError("circus boss figure under ", o->name());
    // Both shifts can apply: in a battle seat with bottom alignment they add up to (-10, 0).
    if (inBattleSeat()) moveBy(-10, -20);
    if (isModelAlignBottom) moveBy(0, 20);
}
