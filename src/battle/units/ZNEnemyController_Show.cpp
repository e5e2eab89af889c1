// Dropping: an ordinary enemy's one drop and a boss's three to six, each credited to
// the bag, announced and counted at once, then shown rising from the enemy.
#include "battle/units/ZNEnemyController.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"

#include <string>

namespace {
platform::Random& rng() { return platform::Engine::current().random(); }
bool between(int id, int from, int to) { return from <= id && id <= to; }
// Drops worth a line in the error log, to follow the special careers' items.
bool traced(int id) { return between(id, 10083, 10094) || between(id, 10099, 10105); }
}  // namespace

void ZNEnemyController::credit(int id) {
    ZNDataManager& dm = ZNDataManager::Instance();
    // Bag and message come before the count, so an id outside the counted range is still paid out
    // and merely logged.
    dm.addMaterial(id, 1);
    YWPopoutController::CreatePopoutMessage(dm.getMaterialNameById(id) + "+1", 901);
    auto& counts = ZNGameManager::Instance().dropMaterials;
    // Grows the vector on first use and keeps existing counts. Id 10105 is counted at index 104,
    // the same offset that droppedThisRun reads.
    if (counts.size() < size_t(ZNConstants::materialTypeNum)) counts.resize(size_t(ZNConstants::materialTypeNum), 0);
    const int index = id - 10001;
    if (index >= 0 && index < int(counts.size()))
        ++counts[size_t(index)];
    else
        platform::logWarning("enemy drops: material ", id, " is outside the run's counts");
}

void ZNEnemyController::showPicture(platform::Image* image, int id) {
    // A slot without a picture is accepted: callers credit first, so the player still gets the
    // material.
    if (!image) return;
    image->sprite = "Sprites/Material_assets/material" + std::to_string(id);
    image->gameObject().setActive(true);
}

void ZNEnemyController::showDropItem() {
    const int L = ZNGameManager::Instance().currentLevel;
    // On level 100 the chance is 0.06, so a draw of 0.05 drops something and 0.06 does not.
    if (rng().value() >= dropChance(L)) return;
    const int id = getDropItemId();
    if (id == 0) return;  // no candidate: logged by the choice
    credit(id);
    showPicture(dropItemImg.get(), id);
    if (between(id, 10099, 10103)) platform::logError("enemy drop: tamer quest item ", id, " on level ", L);
    // The material is already in the bag here, so an animation cut short costs just the picture.
    startCoroutine(IERiseDropItem());
}

void ZNEnemyController::showDropItems() {
    ZNDataManager& dm = ZNDataManager::Instance();
    const GDEPlayerData& p = *dm.playerData;
    const int L = ZNGameManager::Instance().currentLevel;
    // Built once for the whole drop: the quest rolls and the ownership limits behind it are
    // settled before the first slot is credited and hold for all slots.
    const std::vector<int> list = getDropItemsId();
    std::vector<platform::Image*> images;
    if (auto* box = dropItems.get()) images = box->getComponentsInChildren<platform::Image>(true);
    auto image = [&](size_t i) { return i < images.size() ? images[i] : nullptr; };
    // Only the slots that drop something show a picture.
    for (platform::Image* img : images) img->gameObject().setActive(false);

    // Upper bounds are exclusive: three to six slots, of which one or two go to badges if the
    // level has one. With 5 slots, a = 2 and badge 10022, slots 0 and 1 give the badge and slots 2
    // to 4 draw from the list.
    const int count = rng().Range(3, 7);
    const int a = rng().Range(1, 3);
    const int badge = GetBadgeIdByLevel();
    const int badgeSlots = badge != 0 ? a : 0;

    bool slot0Taken = false;
    // A Dancer item takes slot 0 in place of what that slot would have dropped. When a is 1 that
    // was the sole badge slot, so no badge falls.
    if (p.kingdomLv() + 1 >= 6 && p.DancerLv() == 0 && dm.settingData->DancerVersion()) {
        const int d = getDancerDropItemId();
        if (d != -1) {
            credit(d);
            showPicture(image(0), d);
            slot0Taken = true;
        }
    }
    bool emptyLogged = false;
    for (int i = 0; i < count; ++i) {
        if (i == 0 && slot0Taken) continue;
        // Drawn for badge slots too, where it goes unused. Entries are not removed, so the same
        // material can fill several slots.
        const int entry = list.empty() ? 0 : list[size_t(rng().Range(0, int(list.size())))];
        const int id = i < badgeSlots ? badge : entry;
        if (id == 0) {
            // No candidate on this level: the slot stays empty.
            if (!emptyLogged) platform::logWarning("boss drops: no candidate on level ", L, "; slots stay empty");
            emptyLogged = true;
            continue;
        }
        credit(id);
        showPicture(image(size_t(i)), id);
        // The error log serves as a trace here; the drop itself is a normal one.
        if (traced(id)) platform::logError("boss drop: ", id, " on level ", L);
    }
    if (p.PugilistLv() == 0) {
        platform::Image* last = images.empty() ? nullptr : images.back();
        // These come on top of the counted slots. A level divisible by 100 passes both tests and
        // can credit both items; they share the last picture, which then shows 10078.
        for (auto [id, every] : {std::pair{10077, 10}, std::pair{10078, 100}}) {
            if (L % every != 0 || dm.getMaterialNum(id) >= 100) continue;
            credit(id);
            showPicture(last, id);
        }
    }
    startCoroutine(IERiseDropItems());
}

platform::Sequence ZNEnemyController::IERiseDropItem() {
    // The reference is kept across the wait and tested afterwards, because the picture may be
    // destroyed while the coroutine is suspended.
    platform::Ref<platform::Image> ref = dropItemImg;
    platform::Image* img = ref.get();
    if (!img) co_return;
    platform::Object& o = img->gameObject();
    o.setActive(true);
    img->setAlpha(1);
    const platform::Vec2 from = platform::localPositionOf(o);
    platform::tween::localMove(o, {from.x, from.y + MOVE_UP_HEIGHT}, MOVE_UP_TIME);
    platform::tween::scale(o, MOVE_UP_SCALE, MOVE_UP_TIME);
    // With the default 0.6 s rise this waits 0.9 s, so the picture rests for 0.3 s at the top
    // before it fades.
    co_await platform::waitSeconds(MOVE_UP_TIME + 0.3f);
    if (!ref) co_return;
    platform::tween::alpha(*img, 0, 0.3f);
}

platform::Sequence ZNEnemyController::IERiseDropItems() {
    platform::Ref<platform::Object> ref = dropItems;
    platform::Object* box = ref.get();
    if (!box) co_return;
    box->setActive(true);
    auto* group = box->getComponent<platform::CanvasGroup>();
    if (group) platform::tween::alpha(*group, 1, 0.2f);
    co_await platform::waitSeconds(0.2f);
    // Tested again after each wait, before box or its children are touched; the raw pointers are
    // good just as long as the object lives.
    if (!ref) co_return;
    for (platform::Image* img : box->getComponentsInChildren<platform::Image>(true)) {
        platform::Object& o = img->gameObject();
        const platform::Vec2 from = platform::localPositionOf(o);
        // A rise of 90 to 109 with the default height keeps the pictures from ending in one
        // straight row; the 0.03 s pause below staggers their starts.
        const float rise = MOVE_UP_HEIGHT - 10 + float(rng().Range(0, 20));
        platform::tween::localMove(o, {from.x, from.y + rise}, MOVE_UP_TIME);
        platform::tween::scale(o, MOVE_UP_SCALE, MOVE_UP_TIME);
        co_await platform::waitSeconds(0.03f);
        if (!ref) co_return;
    }
    co_await platform::waitSeconds(MOVE_UP_TIME + 0.3f);
    // The whole group fades at once, so the single pictures keep their own alpha.
    if (ref && group) platform::tween::alpha(*group, 0, 0.3f);
}
