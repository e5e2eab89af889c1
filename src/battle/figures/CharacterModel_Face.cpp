// The face-and-hair step of the knight members, the hair offsets and the worn items'
// pictures.
#include "battle/figures/CMRareKnight.h"
#include "battle/figures/CharacterModel.h"
#include "battle/figures/ModelLog.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/metrics.h"
#include "platform/ui/ui_system.h"
#include "rules/ZNDataManager.h"

#include <array>

using platform::Object;
using platform::SpriteRenderer;
using platform::Vec2;

namespace {

constexpr Vec2 kDefaultHairOffset{0, 0.053f};

// The number of a hair picture also picks its offset: number h uses offsets[h - 1], so a kind
// needs as many pictures as offsets, and a draw above 5 would read past the array.
struct FixedHair {
    int kind;
    const char* root;
    std::array<Vec2, 5> offsets;  // hair numbers 1 to 5
};

// The five kinds whose hair is their own: thief, elf, angel, dancer, tamer.
const std::array<FixedHair, 5> kFixedHair{{
    {5, "Sprites/AnimationImage/vampireHead/a",
     {{{-0.005f, 0.02931f}, {-0.0101f, 0.0348f}, {-0.0101f, 0.0448f}, {-0.02f, 0.0499f}, {-0.01f, 0.0346f}}}},
    {7, "Sprites/AnimationImage/elfHead/a",
     {{{-0.0152f, 0.0001f}, {-0.0256f, 0.055f}, {-0.0204f, 0.0489f}, {-0.0197f, 0.0137f}, {-0.0106f, 0.0298f}}}},
    {8, "Sprites/AnimationImage/angelHead/a",
     {{{-0.045f, 0.0099f}, {-0.03f, 0.0098f}, {-0.0399f, 0.0204f}, {-0.035f, 0.02f}, {-0.045f, 0.0099f}}}},
    {28, "Sprites/AnimationImage/dancerHead/a",
     {{{-0.031f, 0.04f}, {-0.031f, 0.013f}, {-0.039f, 0.015f}, {-0.018f, 0.042f}, {-0.013f, 0.013f}}}},
    {29, "Sprites/AnimationImage/tamerHead/a",
     {{{-0.023f, 0.01f}, {-0.026f, 0.023f}, {-0.026f, 0.018f}, {-0.026f, 0.018f}, {-0.044f, 0.018f}}}},
}};

// Takes the first row whose index text equals the number exactly; a number without a row falls
// back to the default offset, so the hair still gets a place.
Vec2 headOffset(std::string_view table, int randInx) {
    const std::string key = std::to_string(randInx);
    for (const TableRow& row : ZNDataManager::Instance().ReadFromCSV(table))
        if (row["index"] == key) return {row.getFloat("offsetX"), row.getFloat("offsetY")};
    return kDefaultHairOffset;
}

// Texture size over the ratio; nothing known leaves the size as it was.
void sizeToPicture(SpriteRenderer& img, float ratio) {
    // At a ratio of 128 a picture of 256 by 192 pixels becomes 2 by 1.5. An unknown picture size,
    // or a ratio of zero or less, changes nothing, which is why dressHair gives the hair a
    // fallback size first.
    auto size = platform::UiSystem::of(img.engine()).metrics().pictureSize(img.sprite);
    if (size && ratio > 0) img.size = {size->x / ratio, size->y / ratio};
}

}  // namespace

// Both draws are seeded by the id, so a knight gets the same face at every dressing. A first draw
// of 95 or more gives face05; otherwise the second draw is the number, padded to two digits: 7
// gives face07 and 12 gives face12.
std::string CharacterModel::facePicture(int id) {
    if (ZNDataManager::Rand(1, 100, id, 113) >= 95) return "Sprites/AnimationImage/face/face05";
    const int n = ZNDataManager::Rand(1, 38, id, 9);
    return std::string("Sprites/AnimationImage/face/face") + (n <= 9 ? "0" : "") + std::to_string(n);
}

Vec2 CharacterModel::getMaleHeadOffset(int randInx) { return headOffset("maleHeadOffset", randInx); }

Vec2 CharacterModel::getFemaleHeadOffset(int randInx) { return headOffset("femaleHeadOffset", randInx); }

// Ids are compared as numbers and the first match wins; an id without a row gives an empty string.
std::string CharacterModel::getHandheldImageName(int id) {
    for (const TableRow& row : ZNDataManager::Instance().ReadFromCSV("handheld"))
        if (ZNDataManager::getInteger(row["id"]) == id) return row.getString("image");
    return {};
}

// Moves the head picture into a holder that the armature's head slot displays, then sets face and
// hair from the id. It can run again on the same figure, since holder and hair node are reused. A
// figure without a head picture, or a rare knight, leaves before anything is changed.
void CharacterModel::callbackSuitSetupCompleted() {
    SpriteRenderer* headImg = _replaceHeadImg.get();
    if (!headImg || dynamic_cast<CMRareKnight*>(this)) return;
    Object& head = headImg->gameObject();
    // The holder is made under the head's present parent, before the head moves into it. On a
    // later call the head already sits in the holder, so making another would nest them.
    if (!headContainer) {
        Object& holder = engine().createObject("HeadContainer", head.parent());
        holder.transform.pivot = {0.5f, 0.5f};
        holder.transform.localPosition = {};
        holder.transform.localScale = {1, 1};
        headContainer = platform::Ref<Object>(holder);
    }
    Object& holder = *headContainer;
    head.setParent(&holder);
    if (auto* slot = _headSlot.get()) slot->setDisplay(&holder);
    if (int(modelType) == 23) holder.transform.localPosition = {-0.0025f, 0.301f};
    // The templates create the replacement pictures switched off, so the head has to be switched
    // on here.
    head.setActive(true);
    head.transform.localPosition = {};
    head.transform.localScale = {1, 1};
    headImg->sprite = facePicture(linkedCharacterId);
    dressHair(*headImg);
}

void CharacterModel::dressHair(SpriteRenderer& headImg) {
    Object& head = headImg.gameObject();
    Object* hairNode = head.find("head");
    if (!hairNode) {
        hairNode = &engine().createObject("head", &head);
        hairNode->transform.localPosition = {};
        hairNode->transform.localScale = {1, 1};
    }
    auto* hair = hairNode->getComponent<SpriteRenderer>();
    if (!hair) {
        hair = &hairNode->addComponent<SpriteRenderer>();
        hair->inheritSorting = true;
    }
    const int id = linkedCharacterId;
    Vec2 offset = kDefaultHairOffset;
    bool fixed = false;
    for (const FixedHair& f : kFixedHair) {
        if (f.kind != int(modelType)) continue;
        // The upper bound is exclusive, which keeps h from 1 to 5. For kind 7, h = 2 gives
        // elfHead/a2 at {-0.0256, 0.055}.
        const int h = ZNDataManager::Rand(1, 6, id, 9);
        hair->sprite = f.root + std::to_string(h);
        offset = f.offsets[h - 1];
        fixed = true;
    }
    if (!fixed) {
        ZNDataManager& data = ZNDataManager::Instance();
        // With hash code 0 there is no owned knight to ask for upgrades, so the hero data is read
        // at zero stars.
        const int stars = linkedCharacterHashcode != 0 ? data.getStarNumUpgradeTimes(linkedCharacterHashcode) : 0;
        if (data.GetHeroDataByID(id, stars).isMale) {
            const int h = ZNDataManager::Rand(1, 55, id, 9);
            hair->sprite = "Sprites/AnimationImage/maleHead/a" + std::to_string(h);
            offset = getMaleHeadOffset(h);
        } else {
            const int h = ZNDataManager::Rand(1, 40, id, 9);
            hair->sprite = "Sprites/AnimationImage/femaleHead/a" + std::to_string(h);
            offset = getFemaleHeadOffset(h);
        }
    }
    hairNode->setActive(true);
    // Copied before the face is resized below, so the fallback is the head's earlier size.
    hair->size = headImg.size;  // until the picture gives its own size
    sizeToPicture(*hair, hairPixelImgToImgRatio);
    hairNode->transform.localPosition = offset;
    sizeToPicture(headImg, hairPixelImgToImgRatio);
}
