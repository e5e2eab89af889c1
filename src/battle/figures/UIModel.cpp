/*
 * Dresses a figure from one id: the id seeds the picture draws, the pictures are sized and hung in
 * the armature's slots, and the face and hair are then built inside a holder in the head slot. The
 * id must be stored before the dressing starts, because the last step reads it again. Dressing can
 * be repeated, as the holder and hair objects are reused. Armature, images and slots are optional,
 * and a step whose part is absent is skipped.
 */
#include "battle/figures/UIModel.h"

#include "battle/figures/CharacterModel.h"
#include "battle/figures/CharacterModelController.h"
#include "platform/anim/armature.h"
#include "platform/anim/sprite_renderer.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/metrics.h"
#include "platform/ui/ui_system.h"
#include "rules/ZNDataManager.h"

#include <string>

using platform::Object;
using platform::SpriteRenderer;

void UIModel::initCharacterModel(int linkedID) {
    linkedId = modelId = linkedID;
    if (auto* m = model.get()) m->initCharacterModelById(linkedID, ZNConstants::CharacterAnimType::Dancer, 1.0f, true);
    _headIndex = ZNDataManager::Rand(1, 6, linkedID, 9);
    _bodyIndex = ZNDataManager::Rand(1, 6, linkedID, 10);
    SetupSuit();
}

// Runs at the start of every dressing, so the slots belong to the armature linked at that moment.
void UIModel::setupSlot() {
    platform::Armature* a = _armatureComp.get();
    if (!a) return;
    _headSlot = a->slot("head");
    _bodySlot = a->slot("body");
    _leftWeaponSlot = a->slot("leftEquip");
    _rightWeaponSlot = a->slot("rightEquip");
}

// Plays "idle" through changeModelAnim and not PlayAnimation, so the remembered `animation` and
// `loop` stay unchanged. The head picture set here is only a first one: callbackSuitSetupCompleted
// puts the face in its place.
void UIModel::SetupSuit() {
    setupSlot();
    changeModelAnim("idle", true);
    if (auto* head = _replaceHeadImg.get()) {
        head->sprite = "Sprites/AnimationImage/femaleHead/a" + std::to_string(_headIndex);
        replaceSlotDisplay(head, _headSlot.get());
    }
    if (auto* body = _replaceBodyImg.get()) {
        body->sprite = "Sprites/AnimationImage/body/b" + std::to_string(_bodyIndex);
        replaceSlotDisplay(body, _bodySlot.get());
    }
    if (auto* equip = _replaceEquipImg.get()) {
        equip->sprite = std::string(EMPTY_FILE_ROOT);
        replaceSlotDisplay(equip, _leftWeaponSlot.get());
        replaceSlotDisplay(equip, _rightWeaponSlot.get());
    }
    callbackSuitSetupCompleted();
}

// A picture of 250 by 120 pixels becomes 2.5 by 1.2 units. When the metrics give no size, the
// renderer keeps its former one.
void UIModel::sizeToPicture(SpriteRenderer& img) {
    auto size = platform::UiSystem::of(engine()).metrics().pictureSize(img.sprite);
    if (size) img.size = {size->x / kPixelsPerUnit, size->y / kPixelsPerUnit};
}

void UIModel::replaceSlotDisplay(SpriteRenderer* img, platform::ArmatureSlot* slot) {
    if (!img || !slot) return;
    sizeToPicture(*img);
    slot->setDisplay(&img->gameObject());
}

// The face goes into a holder in the head slot, the hair (always female) above it.
void UIModel::callbackSuitSetupCompleted() {
    SpriteRenderer* headImg = _replaceHeadImg.get();
    if (!headImg) return;
    Object& head = headImg->gameObject();
    // Created once, beside the head, before the head moves into it. Without this check each new
    // dressing would add another holder.
    if (!headContainer) {
        Object& holder = engine().createObject("HeadContainer", head.parent());
        holder.transform.localPosition = {};
        holder.transform.localScale = {1, 1};
        headContainer = platform::Ref<Object>(holder);
    }
    Object& holder = *headContainer;
    head.setParent(&holder);
    // SetupSuit has just shown the head object itself in this slot; the holder takes over so that
    // face and hair are shown together.
    if (auto* slot = _headSlot.get()) slot->setDisplay(&holder);
    head.setActive(true);
    head.transform.localPosition = {};
    head.transform.localScale = {1, 1};
    headImg->sprite = CharacterModel::facePicture(linkedId);
    sizeToPicture(*headImg);

    // On a later dressing the hair node is found here by name and only gets a new picture.
    Object* hairNode = head.find("head");
    if (!hairNode) hairNode = &engine().createObject("head", &head);
    auto* hair = hairNode->getComponent<SpriteRenderer>();
    if (!hair) {
        hair = &hairNode->addComponent<SpriteRenderer>();
        hair->inheritSorting = true;
    }
    // The same number picks the hair picture and its offset below, so the two must stay paired.
    const int h = ZNDataManager::Rand(1, 40, linkedId, 9);
    hair->sprite = "Sprites/AnimationImage/femaleHead/a" + std::to_string(h);
    hairNode->setActive(true);
    hairNode->transform.localScale = {1, 1};
    hairNode->transform.localPosition = getFemaleHeadOffset(h);
    sizeToPicture(*hair);
}

platform::Vec2 UIModel::getFemaleHeadOffset(int randInx) { return CharacterModel::getFemaleHeadOffset(randInx); }

void UIModel::changeModelAnim(const std::string& animName, bool isLoop) {
    // A play count of 0 stands for looping, 1 for a single pass.
    if (auto* a = _armatureComp.get()) a->playAnimation(animName, isLoop ? 0 : 1);
}

// The request is stored even without an armature, so `animation` and `loop` tell what was asked
// for, not what is playing.
void UIModel::PlayAnimation(std::string_view name, bool looping) {
    animation = std::string(name);
    loop = looping;
    changeModelAnim(animation, looping);
}
