/*
 * Adjusts the shared soldier dressing for the assassin by shifting the pivots of head holder and
 * body, and by choosing the right-hand picture from the worn item or the template.
 */
#include "battle/figures/CMAssasin.h"

#include "platform/engine/object.h"

namespace {
void setPivot(platform::Object* holder, platform::Vec2 pivot) {
    if (holder) holder->transform.pivot = pivot;
}
}  // namespace

// The head holder is centred while the base class builds the figure and gets its own pivot only
// afterwards, so the order of the three calls matters.
void CMAssasin::initCharacterModel(int headId, int bodyId, int hand1Id, int hand2Id, int foot1Id, int foot2Id,
                                   int equip1Id, int equip2Id, float scale) {
    setPivot(headContainer.get(), {0.5f, 0.5f});
    CMSoldier::initCharacterModel(headId, bodyId, hand1Id, hand2Id, foot1Id, foot2Id, equip1Id, equip2Id, scale);
    setPivot(headContainer.get(), {0.4997f, 0.50035f});
}

void CMAssasin::changeRandomSuit() {
    _headIndex = unseededRange(1, 39);
    _bodyIndex = unseededRange(1, 6);
    SetupSuit();
    callbackSuitSetupCompleted();
    setPivot(headContainer.get(), {-0.49985f, 0.50035f});
}

// The base class dresses first, then the pivot is set to fit the chosen body. Other bodies reset
// it to the centre, so a change away from body 5 leaves no offset behind.
void CMAssasin::SetupSuit() {
    CMSoldier::SetupSuit();
    if (auto* body = _replaceBodyImg.get())
        body->pivot = _bodyIndex == 5 ? platform::Vec2{0.78f, 0.62f} : platform::Vec2{0.5f, 0.5f};
}

// Indexes above 500 stand for a worn item; 500 itself still keeps the template's weapon. Without
// an image there is no picture to name.
std::optional<std::string> CMAssasin::rightWeaponPicture() const {
    if (_rightWeaponIndex > 500) return mainHandPicture("");
    // No item: the template's own weapon stays, still put into the slot.
    if (auto* img = _replaceEquipRightImg.get()) return img->sprite;
    return std::nullopt;
}
