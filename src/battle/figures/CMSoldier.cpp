/*
 * Dresses a knight from four numbers. Initialisation stores them, SetupSuit refreshes the slots,
 * starts the idle loop and asks the picture methods for a path per part, and the completion step
 * then adds face and hair. Derived knights can override the picture methods and keep this flow.
 */
#include "battle/figures/CMSoldier.h"

#include "battle/figures/ModelLog.h"
#include "platform/engine/engine.h"

void CMSoldier::setupSlot() {
    if (!_armatureComp) return;
    _headSlot = findSlot("head");
    _bodySlot = findSlot("body");
    _leftWeaponSlot = findSlot("leftEquip");
    _rightWeaponSlot = findSlot("rightEquip");
}

void CMSoldier::initCharacterModel(int headId, int bodyId, int, int, int, int, int equip1Id, int equip2Id,
                                   float scale) {
    applyScale(scaleRatio * scale * scaleFactor());
    _headIndex = headId;
    _bodyIndex = bodyId;
    _leftWeaponIndex = equip1Id;
    _rightWeaponIndex = equip2Id;
    SetupSuit();
    callbackSuitSetupCompleted();
}

void CMSoldier::changeRandomSuit() {
    // Range(0, 100) gives 0 to 99, so each index lands on 1 to 5 with equal chance: 57 % 5 + 1 =
    // 3.
    for (int* index : {&_headIndex, &_bodyIndex, &_leftWeaponIndex, &_rightWeaponIndex})
        *index = unseededRange(0, 100) % 5 + 1;
    SetupSuit();
}

void CMSoldier::SetupSuit() {
    // The slots must be found before the dress calls below use them.
    setupSlot();
    playIdleLoop();
    if (auto p = headPicture()) dress(_replaceHeadImg.get(), *p, _headSlot.get());
    if (auto p = bodyPicture()) dress(_replaceBodyImg.get(), *p, _bodySlot.get());
    if (auto p = leftWeaponPicture()) dress(_replaceEquipLeftImg.get(), *p, _leftWeaponSlot.get());
    if (auto p = rightWeaponPicture()) dress(_replaceEquipRightImg.get(), *p, _rightWeaponSlot.get());
}

std::optional<std::string> CMSoldier::headPicture() const {
    return "Sprites/AnimationImage/SoldierAnimImage/HeadImage/warrior_head0" + std::to_string(_headIndex);
}

std::optional<std::string> CMSoldier::bodyPicture() const { return commonBody(); }

std::optional<std::string> CMSoldier::leftWeaponPicture() const {
    return "Sprites/AnimationImage/SoldierAnimImage/EquipImage/shield0" + std::to_string(_leftWeaponIndex);
}

std::optional<std::string> CMSoldier::rightWeaponPicture() const { return mainHandPicture(defaultRightWeapon()); }

std::string CMSoldier::defaultRightWeapon() const {
    return "Sprites/AnimationImage/SoldierAnimImage/EquipImage/sword0";
}

std::string CMSoldier::mainHandPicture(const std::string& defaultRoot) const {
    // Up to 500 the number is a picture number, so 3 gives "sword03"; above that it is an item id.
    if (_rightWeaponIndex <= 500) return defaultRoot + std::to_string(_rightWeaponIndex);
    const std::string image = getHandheldImageName(_rightWeaponIndex);
    if (image.empty())
        ModelLog::once(engine(), linkedCharacterId, "\"handheld\" row for item " + std::to_string(_rightWeaponIndex));
    // With no image name this is the bare item root, which dress recognises and hides.
    return std::string(EQUIP_FILE_ROOT) + image;
}

std::string CMSoldier::commonBody() const {
    // The id seeds the draw, so _bodyIndex plays no part: the same knight gets the same body, 1 to
    // 30.
    return "Sprites/AnimationImage/body/b" + std::to_string(drawById(1, 31, 9));
}

std::string CMSoldier::numbered(const std::string& root, int n) {
    return root + (n <= 9 ? "0" : "") + std::to_string(n);
}
