/*
 * Plays, dresses and scales an armature figure for the member classes that derive from it. A
 * member finds its slots, then passes pictures to dress, which fills an image and hands its object
 * to the slot as display. Animation requests go through one entry point that filters by death and
 * by the final boss flag. Facing is kept both in a flag and in the sign of the x scale, and the
 * two must change together.
 */
#include "battle/figures/CharacterModel.h"

#include "battle/figures/ModelLog.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/input.h"
#include "platform/ui/metrics.h"
#include "platform/ui/ui_system.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

using platform::ArmatureSlot;
using platform::Object;
using platform::SpriteRenderer;

void CharacterModel::initCharacterModel(int, int, int, int, int, int, int, int, float) {}

// ---- animation -----------------------------------------------------------------------

void CharacterModel::changeModelAnim(std::string_view animName, bool isLoop) {
    if (_isDead) return;
    // A final boss leaves here for every animation, so even the die request only shakes it and
    // never reaches IEDie.
    if (isFinalBossModel) {
        if (animName == ZNConstants::AnimName_HURT || animName == ZNConstants::AnimName_ATTACK ||
            animName == ZNConstants::AnimName_ATTACK_ENEMY || animName == ZNConstants::AnimName_DIE)
            shake();
        return;
    }
    platform::Armature* armature = _armatureComp.get();
    if (!armature) return;
    // The half speed of "hurt" stays until the next call sets it back.
    armature->timeScale = animName == ZNConstants::AnimName_HURT ? 0.5f : 1.0f;
    const std::string name(animName);
    if (isLoop) {
        // A play count of 0 means endless, 1 means once.
        armature->playAnimation(name, 0);
    } else if (animName == ZNConstants::AnimName_DIE) {
        startCoroutine(IEDie());
    } else {
        armature->playAnimation(name, 1);
    }
}

void CharacterModel::shake() {
    // A shake comes back to where it began: finish the last one first, or quick hits
    // would walk the figure away from its place.
    platform::tween::kill(gameObject(), true);
    platform::tween::shakePosition(gameObject(), 0.3f, {20, 20}, 10, 90);
}

platform::Sequence CharacterModel::IEDie() {
    const std::string die(ZNConstants::AnimName_DIE);
    // Set before the first wait, so requests arriving during the sequence are ignored.
    _isDead = true;
    setReplaceImgsState(false);
    if (auto* a = _armatureComp.get()) {
        a->setKeepLastPose(true);
        a->playAnimation(die, 1);
    }
    co_await platform::waitSeconds(0.5f);
    if (isEnemy && !isBoss) co_await platform::waitSeconds(0.8f);
    // The armature is read again because it may be gone after the waits; progress 1 is the end
    // pose. An ordinary enemy gets here after 0.5 + 0.8 = 1.3 s, a boss or knight after 0.5 s.
    if (auto* a = _armatureComp.get()) a->gotoAndStopByProgress(die, 1);
    // A boss's sequence lasts 2 s more; nothing follows in it.
    if (isEnemy && isBoss) co_await platform::waitSeconds(2.0f);
}

void CharacterModel::applyScale(float s) {
    // The sign of x carries the facing, so a figure re-dressed while facing left still does.
    gameObject().transform.localScale = {_facingRight ? s : -s, s};
}

void CharacterModel::setFaceDir(bool isFacingRight) {
    // Flipping only on a change keeps flag and sign in step: (-4, 4) turned right becomes (4, 4),
    // and asking again does nothing.
    if (isFacingRight == _facingRight) return;
    _facingRight = isFacingRight;
    platform::Vec2& s = gameObject().transform.localScale;
    s = {-s.x, s.y};
}

void CharacterModel::setReplaceImgsState(bool state) {
    for (auto* img : {_replaceHeadImg.get(), _replaceBodyImg.get(), _replaceHandLeftImg.get(),
                      _replaceHandRightImg.get(), _replaceFootLeftImg.get(), _replaceFootRightImg.get(),
                      _replaceEquipLeftImg.get(), _replaceEquipRightImg.get()})
        if (img) img->gameObject().setActive(state);
}

// ---- dressing --------------------------------------------------------------------------

void CharacterModel::replaceSlotDisplay(SpriteRenderer* img, ArmatureSlot* slot) {
    if (!img || !slot) return;
    auto size = platform::UiSystem::of(engine()).metrics().pictureSize(img->sprite);
    // Pixels become local units: a 250 by 120 picture at ratio 100 is 2.5 by 1.2. With an unknown
    // size or a ratio of 0 or less the old size stays.
    if (size && PixelImgToImgRatio > 0) img->size = {size->x / PixelImgToImgRatio, size->y / PixelImgToImgRatio};
    slot->setDisplay(&img->gameObject());
}

void CharacterModel::dress(SpriteRenderer* img, const std::string& picture, ArmatureSlot* slot) {
    if (!img) return;
    img->sprite = picture;
    // The blank image, and the item root with no item behind it, draw nothing.
    img->setEnabled(picture != EMPTY_FILE_ROOT && picture != EQUIP_FILE_ROOT);
    // The image already has its picture here, so a missing slot costs only the display step and is
    // logged.
    if (!slot) {
        ModelLog::once(engine(), linkedCharacterId, "a slot for " + img->gameObject().name());
        return;
    }
    replaceSlotDisplay(img, slot);
}

ArmatureSlot* CharacterModel::findSlot(const char* name) const {
    platform::Armature* a = _armatureComp.get();
    return a ? a->slot(name) : nullptr;
}

void CharacterModel::playIdleLoop() {
    if (auto* a = _armatureComp.get()) a->playAnimation(std::string(ZNConstants::AnimName_IDLE), 0);
}

void CharacterModel::moveBy(float dx, float dy) {
    platform::Vec2& p = gameObject().transform.localPosition;
    p = {p.x + dx, p.y + dy};
}

int CharacterModel::drawById(int a, int b, int key) const { return ZNDataManager::Rand(a, b, linkedCharacterId, key); }

bool CharacterModel::isCircus() { return ZNGameManager::Instance().gameType == ZNConstants::GameType::Circus; }

// Level 165 gives 65, and 200 gives 0.
int CharacterModel::levelInHundred() { return ZNGameManager::Instance().currentLevel % 100; }

// The result can change when the dimension changes, unlike drawById, whose last key is fixed by
// the caller.
int CharacterModel::drawByDimension(int a, int b) const {
    return ZNDataManager::Rand(a, b, linkedCharacterId, ZNDataManager::Instance().GetDimension());
}

int CharacterModel::unseededRange(int a, int b) { return platform::Engine::current().random().Range(a, b); }

Object* CharacterModel::ancestor(int n) const {
    Object* o = &gameObject();
    // Stops early with null when the tree is shallower than n; an n of 0 gives the figure itself.
    for (int i = 0; i < n && o; ++i) o = o->parent();
    return o;
}

bool CharacterModel::inBattleSeat() const {
    Object* o = ancestor(4);
    return o && isBattleUnit && isBattleUnit(*o);
}

std::map<std::string, std::string> CharacterModel::dressPlan() const {
    std::map<std::string, std::string> plan;
    platform::Armature* a = _armatureComp.get();
    if (!a) return plan;
    for (const std::string& name : a->slotNames()) {
        ArmatureSlot* slot = a->slot(name);
        Object* shown = slot ? slot->display() : nullptr;
        if (!shown) continue;
        if (auto* r = shown->getComponent<SpriteRenderer>()) plan[name] = r->sprite;
        else plan[name] = "";
    }
    // Once the holder exists, the head image's picture overrides what the slot loop recorded for
    // the head; hair comes from its child named "head".
    if (SpriteRenderer* head = _replaceHeadImg.get(); head && headContainer) {
        plan["head"] = plan["face"] = head->sprite;
        if (Object* hair = head->gameObject().find("head"))
            if (auto* r = hair->getComponent<SpriteRenderer>()) plan["hair"] = r->sprite;
    }
    return plan;
}

// ---- lifecycle -------------------------------------------------------------------------

void CharacterModel::OnEnable() {
    // A holder left without its face and hair would show an empty head.
    if (Object* holder = headContainer.get(); holder && holder->childCount() == 0) {
        // The reference is dropped along with the object, so later checks of headContainer read as
        // absent.
        engine().destroy(*holder);
        headContainer.reset();
    }
}

void CharacterModel::Update() {
#if VANTORELS_DEV_TOOLS
    // A developer's re-roll of the looks; a player's build keeps the looks of the id.
    if (_armatureComp && platform::UiSystem::of(engine()).input().getKeyDown(platform::Key::Space))
        changeRandomSuit();
#endif
}
