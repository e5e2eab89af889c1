// A unit's moves and projectiles during a skill. Each runs as its own sequence; the
// skill waits for it by time.
#include "battle/units/ZNBattleUnit.h"

#include "platform/engine/object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/world.h"

#include <cmath>

namespace {
// 180 divided by pi, since std::atan returns radians and rotationZ is set in degrees.
constexpr float kDegreesPerRadian = 57.29578f;

// Fades the object's canvas group, when it has one.
void fade(platform::Object& o, float to, float duration) {
    if (auto* group = o.getComponent<platform::CanvasGroup>()) platform::tween::alpha(*group, to, duration);
}

// Places the object at a world position under its current parent.
void placeAt(platform::Object& o, platform::Vec2 world) {
    // localPosition counts from the parent, so the parent's world position is taken off: a parent
    // at (100, 50) and a target at (130, 70) give (30, 20). An object without a parent takes the
    // world position as it is.
    const platform::Object* parent = o.parent();
    const platform::Vec2 origin = parent ? platform::worldPositionOf(*parent) : platform::Vec2{};
    o.transform.localPosition = world - origin;
}
} // namespace

// Gives the slope of the line, from -90 to 90 degrees, not its direction: from (0, 0), both (1, 1)
// and (-1, -1) give 45. A target straight above gives 90 through the infinite quotient.
float ZNBattleUnit::getRotationBetweenAAndB(platform::Vec2 a, platform::Vec2 b) {
    return std::atan((b.y - a.y) / (b.x - a.x)) * kDegreesPerRadian;
}

void ZNBattleUnit::playMoveTowardAnimation(platform::Vec2 targetPos) {
    startCoroutine(IEMoveToward(targetPos));
}

void ZNBattleUnit::playMoveBackAnimation() {
    startCoroutine(IEMoveBack());
}

void ZNBattleUnit::playBulletCastAnimation(platform::Object& bulletObject, platform::Vec2 startPos,
                                           platform::Vec2 targetPos) {
    startCoroutine(IEBulletCast(&bulletObject, startPos, targetPos));
}

// The figure does not slide: it fades out, jumps while invisible and fades in again, half of
// moveTime for each fade. A skill that waits for it has to allow the full moveTime.
platform::Sequence ZNBattleUnit::IEMoveToward(platform::Vec2 targetPos) {
    if (!unit_model) co_return;
    fade(*unit_model, 0, moveTime / 2);
    co_await platform::waitSeconds(moveTime / 2);
    // The figure may have gone during the wait, so the reference is tested again before it is
    // used.
    if (!unit_model) co_return;
    // Stops short of the target on the unit's own side. With a target at x 300 and a moveDistance
    // of 80, a unit facing right lands at 220 and one facing left at 380.
    placeAt(*unit_model, {targetPos.x + (isFacingRight ? -moveDistance : moveDistance), targetPos.y});
    fade(*unit_model, 1, moveTime / 2);
    co_await platform::waitSeconds(moveTime / 2);
}

platform::Sequence ZNBattleUnit::IEMoveBack() {
    if (!unit_model) co_return;
    fade(*unit_model, 0, moveTime / 2);
    co_await platform::waitSeconds(moveTime / 2);
    if (!unit_model) co_return;
    // Returns to the local position stored at set-up rather than reversing the last move, so
    // repeated moves cannot add up to a drift.
    unit_model->transform.localPosition = modelOriginLocalPos;
    fade(*unit_model, 1, moveTime / 2);
    co_await platform::waitSeconds(moveTime / 2);
}

// Takes a Ref instead of a plain reference, so an object that goes away in flight can be noticed
// after each wait. The whole cast lasts twice bulletTime: half to appear, one to fly, half to
// fade.
platform::Sequence ZNBattleUnit::IEBulletCast(platform::Ref<platform::Object> b, platform::Vec2 startPos,
                                              platform::Vec2 targetPos) {
    if (!b) co_return;
    b->setActive(true);
    placeAt(*b, {startPos.x + bulletOffsetX, startPos.y - bulletOffsetY});
    b->transform.rotationZ = getRotationBetweenAAndB(startPos, targetPos);
    fade(*b, 1, bulletTime / 2);
    // Set back to half size on each cast, because the flight grows the object to full size and a
    // reused one would otherwise start large.
    b->transform.localScale = {0.5f, 0.5f};
    co_await platform::waitSeconds(bulletTime / 2);
    if (!b) co_return;
    // localMove takes a position under the parent, so the world target is converted as in placeAt.
    // The parent's position is read after the first wait, which takes in any movement during it.
    const platform::Object* parent = b->parent();
    const platform::Vec2 origin = parent ? platform::worldPositionOf(*parent) : platform::Vec2{};
    platform::tween::localMove(*b, platform::Vec2{targetPos.x, targetPos.y - bulletOffsetY} - origin,
                               bulletTime);
    platform::tween::scale(*b, 1.0f, bulletTime);
    co_await platform::waitSeconds(bulletTime);
    if (!b) co_return;
    fade(*b, 0, bulletTime / 2);
    co_await platform::waitSeconds(bulletTime / 2);
}
