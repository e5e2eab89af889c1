/*
 * Checks stateless geometry helpers, screen-ratio fitting and number formatting against literal
 * expected results. The pure maths cases pass values straight in, while the cases that need
 * objects build a local platform::Engine, create objects in it and read the transform or text back
 * after the call. Nothing is shared between tests, but inside one test the order matters: the
 * fitting helpers change the object they are given, and the last collider placement is the start
 * for the position checks after it.
 */
#include "foundations/BigNumber.h"
#include "foundations/HXHelper.h"
#include "foundations/HXMathHelper.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/world.h"

#include <gtest/gtest.h>

using platform::Vec2;

TEST(ScreenHelpers, TurnsTowardAnAngleTheShortWay) {
    // The result is not wrapped into 0 to 360. From 350 to 10 the short way is up, so 350 is taken
    // as -10 and a step of 5 gives -5; from 10 to 350 it is down, so 10 is taken as 370 and
    // becomes 365. A step longer than the remaining way stops on the target, as 10 to 12 does.
    struct Case {
        float from, to, step, expected;
    } cases[] = {{350, 10, 5, -5}, {10, 12, 5, 12}, {10, 350, 5, 365},
                 {0, 90, 30, 30},  {90, 0, 30, 60}, {0, 180, 10, 10}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(HXHelper::tweenToRotation(c.from, c.to, c.step), c.expected)
            << c.from << "->" << c.to;
}

TEST(ScreenHelpers, SegmentsAndPoints) {
    EXPECT_TRUE(HXMathHelper::DoSegmentsIntersect({0, 0}, {2, 2}, {2, 2}, {3, 0})) << "a shared end";
    EXPECT_TRUE(HXMathHelper::DoSegmentsIntersect({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    // Parallel segments on one line do not count as crossing, even though these share the stretch
    // from x 1 to 2.
    EXPECT_FALSE(HXMathHelper::DoSegmentsIntersect({0, 0}, {2, 0}, {1, 0}, {3, 0})) << "collinear overlap";
    EXPECT_FALSE(HXMathHelper::DoSegmentsIntersect({0, 0}, {1, 1}, {3, 0}, {4, 5}));
    EXPECT_EQ(HXMathHelper::GetSegmentNormalTowardsPos({0, 0}, {2, 0}, {1, 5}), (Vec2{0, 1}));
    EXPECT_EQ(HXMathHelper::GetSegmentNormalTowardsPos({0, 0}, {2, 0}, {1, -5}), (Vec2{0, -1}));
    // A point on the segment's own line favours neither side, and the result is then the downward
    // normal for this direction of the segment.
    EXPECT_EQ(HXMathHelper::GetSegmentNormalTowardsPos({0, 0}, {2, 0}, {7, 0}), (Vec2{0, -1})) << "a tie";
    // The expected 7 is the sum of the axis differences, 3 + 4; the squared distance below is 9 +
    // 16 = 25.
    EXPECT_FLOAT_EQ(HXMathHelper::GetEuclideanDistance({1, 1}, {4, 5}), 7);
    EXPECT_FLOAT_EQ(HXMathHelper::GetSquaredDistance({1, 1}, {4, 5}), 25);
    EXPECT_TRUE(HXMathHelper::IsPointCBetweenAB2D({0, 0}, {4, 4}, {2, 2}, 1e-4f));
    EXPECT_FALSE(HXMathHelper::IsPointCBetweenAB2D({0, 0}, {4, 4}, {5, 5}, 1e-4f));
    EXPECT_FALSE(HXMathHelper::IsPointCBetweenAB2D({0, 0}, {4, 4}, {2, 3}, 1e-4f));
    // The argument's type decides the answer for zero: as uint64_t it passes, as a plain int it
    // does not. Keep the cast.
    EXPECT_TRUE(HXMathHelper::IsPowerOfTwo(uint64_t(0)));
    EXPECT_FALSE(HXMathHelper::IsPowerOfTwo(0));
    EXPECT_TRUE(HXMathHelper::IsPowerOfTwo(64));
    EXPECT_FALSE(HXMathHelper::IsPowerOfTwo(-64));
    EXPECT_FLOAT_EQ(HXMathHelper::FaceObject({0, 0}, {0, 1}, HXMathHelper::FacingDirection::RIGHT), 90);
    EXPECT_FLOAT_EQ(HXMathHelper::FaceObject({0, 0}, {0, 1}, HXMathHelper::FacingDirection::UP), -180);
    // The shift binds tighter than the bitwise or, so the mask is 33, with bits 5 and 0 set.
    EXPECT_TRUE(HXHelper::IsLayerInLayerMask(5, 1 << 5 | 1));
    EXPECT_FALSE(HXHelper::IsLayerInLayerMask(4, 1 << 5));
    // The points are 5 apart, so going 5 further along the same direction doubles the second one.
    EXPECT_EQ(HXHelper::ExtendPoint1Point2By({0, 0, 0}, {3, 4, 0}, 5), (Vector3{6, 8, 0}));
}

TEST(ScreenHelpers, WideScreensAreFittedNarrowOnesLeftAlone) {
    // 1080 by 1920 has the ratio 0.5625, above the limit of 0.56, and is scaled by 0.56 / 0.5625.
    // The other two have 0.5 and about 0.545 and keep a factor of 1.
    struct Case {
        float w, h, factor;
    } cases[] = {{1080, 1920, 0.56f / 0.5625f}, {720, 1440, 1}, {1242, 2280, 1}};
    for (const auto& c : cases) {
        platform::Engine engine;
        platform::UiSystem::of(engine).setScreenSize({c.w, c.h});
        auto& o = engine.createObject("Bar");
        o.transform.localScale = {2, 2};
        o.transform.anchoredPosition = {0, 100};
        bool wide = c.factor != 1;
        // On a wide screen the query returns the object's own scale times the factor, on a narrow
        // one plain 1 and not the object's 2. It must run before the scaling call, which changes
        // the scale it reads.
        EXPECT_FLOAT_EQ(HXHelper::GetScaleByScreenRatio(o).x, wide ? 2 * c.factor : 1);
        HXHelper::ScaleByScreenRatio(o);
        HXHelper::PlaceByScreenRatio(o);
        EXPECT_FLOAT_EQ(o.transform.localScale.y, 2 * c.factor);
        EXPECT_FLOAT_EQ(o.transform.anchoredPosition.y, 100 * c.factor);
    }
}

TEST(ScreenHelpers, BoxesAndTheirCorners) {
    Bounds box({1, 2, 3}, {2, 4, 6});
    // With true the corners lie around the box's centre, with false around the origin. The index
    // works as three bits: 1 picks the far z, 2 the far y and 4 the far x, so 7 is the maximum
    // corner.
    auto corners = HXHelper::GetCorners(box, true);
    EXPECT_EQ(corners[0], (Vector3{0, 0, 0}));
    EXPECT_EQ(corners[1], (Vector3{0, 0, 6}));
    EXPECT_EQ(corners[2], (Vector3{0, 4, 0}));
    EXPECT_EQ(corners[4], (Vector3{2, 0, 0}));
    EXPECT_EQ(corners[7], (Vector3{2, 4, 6}));
    EXPECT_EQ(HXHelper::GetCorners(box, false)[0], (Vector3{-1, -2, -3}));
    platform::Rect r = HXHelper::Rect(box);
    EXPECT_EQ(r, (platform::Rect{0, 0, 2, 4}));
    // The second box spans x 2 to 3 and the first ends at 2, so touching edges count as an
    // overlap.
    EXPECT_TRUE(HXHelper::Intersets2D(box, Bounds({2.5f, 2, 0}, {1, 1, 1})));
    EXPECT_FALSE(HXHelper::Intersets2D(box, Bounds({4, 2, 0}, {1, 1, 1})));
    EXPECT_TRUE(HXHelper::PositionIsAboveBoundsPercentage({0, 0.5f, 0}, box, 0));
    EXPECT_FALSE(HXHelper::PositionIsAboveBoundsPercentage({0, -0.5f, 0}, box, 0));
    // The fraction moves the limit down: y -0.5 fails at 0 and passes at 0.25.
    EXPECT_TRUE(HXHelper::PositionIsAboveBoundsPercentage({0, -0.5f, 0}, box, 0.25f));

    platform::Engine engine;
    auto& o = engine.createObject("Unit");
    o.transform.localPosition = {10, 0};
    o.transform.localScale = {2, 3};
    // The centre is scaled and then moved, 1 * 2 + 10 = 12 and 1 * 3 + 0 = 3; the size is only
    // scaled. Depth keeps its 2.
    Bounds world = HXHelper::TransformBounds(o, Bounds({1, 1, 0}, {2, 2, 2}));
    EXPECT_EQ(world.center, (Vector3{12, 3, 0}));
    EXPECT_EQ(world.size, (Vector3{4, 6, 2}));
    Bounds back = HXHelper::InverseTransformBounds(o, world);
    EXPECT_EQ(back.center, (Vector3{1, 1, 0}));
    EXPECT_EQ(back.size, (Vector3{2, 2, 2}));
}

TEST(ScreenHelpers, PlacesAColliderByAnAnchorOfItsBox) {
    platform::Engine engine;
    auto& parent = engine.createObject("Seat");
    // The parent is off the origin so that a mix-up of local and world position would show.
    parent.transform.localPosition = {5, 5};
    auto& o = engine.createObject("Unit", &parent);
    auto& box = o.addComponent<platform::BoxCollider2D>();
    box.size = {2, 1};
    box.offset = {0, 0.5f};
    struct Case {
        // Relative to its object the box spans x -1 to 1 and y 0 to 1. Putting its lower left
        // corner on the origin therefore moves the object to (1, 0), and its upper right corner to
        // (-1, -1).
        Vec2 anchor, position;
    } cases[] = {{{0, 0}, {1, 0}}, {{0.5f, 0.5f}, {0, -0.5f}}, {{1, 1}, {-1, -1}}};
    for (const auto& c : cases) {
        HXHelper::Set2DWorldPositionByCollider2DWithAnchor(box, {0, 0}, c.anchor);
        Vec2 at = platform::worldPositionOf(o);
        EXPECT_FLOAT_EQ(at.x, c.position.x) << c.anchor.x;
        EXPECT_FLOAT_EQ(at.y, c.position.y) << c.anchor.y;
    }
    HXHelper::SetPositionX(o, 7);
    EXPECT_FLOAT_EQ(platform::worldPositionOf(o).x, 7);
    // The y of -1 is left from the last anchor case, since setting x does not touch it.
    EXPECT_FLOAT_EQ(HXHelper::GetTransformPositionYAndAddValue(o, 1), -1 + 1);
}

TEST(ScreenHelpers, ShowsABigNumberInAText) {
    platform::Engine engine;
    auto& t = engine.createObject("Coins").addComponent<platform::Text>();
    BigNumber::showBigNumber(t, 12345);
    EXPECT_EQ(t.text, "12.3K");
    // The unit follows the language at the moment of the call: thousands before, ten-thousands
    // after, so the number must be shown again.
    engine.localization().setCurrentLanguage("Chinese (Simplified)");
    BigNumber::showBigNumber(t, 12345);
    EXPECT_EQ(t.text, "1.2万");
}
