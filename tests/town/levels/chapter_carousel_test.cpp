// The great-chapter carousel's swipes, glides and re-centring, and its cards and
// buttons in the chooser.
#include "level_select_world.h"
#include "platform/ui/scroll_rect.h"
#include "town/levels/ChapterCarousel.h"
#include "town/levels/KVChapterSelect.h"
#include "town/levels/KVSingleInfiniteChapter.h"
#include "town/levels/ScrollRectToggleManage.h"

#include <gtest/gtest.h>

namespace {
using Step = ChapterCarousel::Step;

// A swipe that ends `delta` away from where it began; then frames until the view rests.
Step swipe(ChapterCarousel& c, float& position, float delta, int maxFrames = 600) {
    // The swipe is measured from the position the carousel itself holds as current, so whatever
    // the caller left in `position` is overwritten before the release.
    c.pressBegan();
    position = c.currChapterHorNormalizedPos + delta;
    c.pressEnded(position);
    Step s = Step::Glide;
    // Glide means still moving, so the loop ends on Rest or Recentre. A view still moving after
    // maxFrames frames, ten seconds at the default, comes back as Glide and matches neither.
    for (int i = 0; i < maxFrames && s == Step::Glide; ++i) s = c.frame(position, 1 / 60.0f);
    // One more frame lets a re-centring that falls due only once the view has stopped show in the
    // result.
    if (s == Step::Rest) s = c.frame(position, 1 / 60.0f); // the first frame at rest
    return s;
}
} // namespace

TEST(ChapterCarousel, TwoSwipesRightFromTheFirstGreatChapterReCentreOnTheThird) {
    ChapterCarousel c;
    float pos = ChapterCarousel::layoutFor(0).position;
    EXPECT_EQ(swipe(c, pos, 0.1f), Step::Rest) << "at 0.5: no re-centring";
    EXPECT_EQ(c.currChapterIndex, 1);
    EXPECT_NEAR(pos, 0.5f, ChapterCarousel::kArrived);
    EXPECT_EQ(swipe(c, pos, 0.1f), Step::Recentre);
    EXPECT_EQ(c.currChapterIndex, 2);
    // The second swipe ran from 0.5 to the right end. Re-centring deals cards 1, 2 and 3 with
    // index 2 in the middle at 0.5, which leaves a neighbour to swipe to on both sides.
    const auto layout = ChapterCarousel::layoutFor(2);
    EXPECT_EQ(layout.cards, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(layout.position, 0.5f);
}

TEST(ChapterCarousel, SmallOrLeftwardSwipesAtTheStartStayAndPressesDuringAGlideAreIgnored) {
    struct Case {
        int start;
        float delta;
        int chapter;
    };
    // The threshold sits at about 0.002: from chapter 3 a swipe of 0.0021 moves on to 4, while
    // 0.002 and -0.0015 leave the chapter alone. At chapter 0 even -0.3 stays, as nothing lies to
    // its left.
    for (const Case& k : {Case{0, 0.002f, 0}, Case{0, -0.3f, 0}, Case{3, -0.0015f, 3}, Case{3, 0.0021f, 4},
                          Case{3, -0.1f, 2}}) {
        SCOPED_TRACE(k.delta);
        ChapterCarousel c;
        c.currChapterIndex = k.start;
        float pos = ChapterCarousel::layoutFor(k.start).position;
        swipe(c, pos, k.delta);
        EXPECT_EQ(c.currChapterIndex, k.chapter);
    }
    ChapterCarousel c;
    float pos = 0;
    c.pressBegan();
    c.pressEnded(0.2f);
    // The flag is still set after the release, for as long as the glide runs. Were the second
    // press taken, the chapter and target below would move on again.
    ASSERT_TRUE(c.isDrag);
    c.pressBegan();
    c.pressEnded(0.4f); // ignored while gliding
    EXPECT_EQ(c.currChapterIndex, 1);
    EXPECT_EQ(c.targetPos, 0.5f);
    (void)pos;
}

TEST(ChapterCarousel, TheLeftEndReCentresOnlyPastTheFirstGreatChapterAndNotWhileOneIsInProgress) {
    ChapterCarousel c;
    float pos = 0;
    EXPECT_EQ(c.frame(pos, 0.016f), Step::Rest);
    // Position 0 is a true end only for chapter 0; for any later one there are cards further left
    // to deal.
    c.currChapterIndex = 1;
    EXPECT_EQ(c.frame(pos, 0.016f), Step::Recentre);
    c.isProcessingChapter = true;
    pos = 1;
    EXPECT_EQ(c.frame(pos, 0.016f), Step::Rest);
}

TEST(ChapterCarousel, TheChooserCentresOnTheUnlockedGreatChapterWithItsButtons) {
    LevelSelectWorld t;
    // 600 passed levels give chapter 6, and 6 / 5 = 1 is its great chapter, so the chooser opens
    // where the way-back button has nothing to do.
    t.kingdom(600, 9, 1);
    t.enter();
    t.openLevelSelect();
    t.world.tap(std::string(LevelSelectWorld::kSelect) + "ChapterButton");
    t.world.advance(1);
    auto& carousel = *t.world.object(std::string(LevelSelectWorld::kChooser) + "Carousel").getComponent<ScrollRectToggleManage>();
    EXPECT_EQ(carousel.currChapterIndex, 1);
    EXPECT_NEAR(carousel.scrollRect->horizontalNormalizedPosition(), 0.5f, 1e-4f);
    auto cardK = [&](int i) { return t.world.object(t.card(i)).getComponent<KVSingleInfiniteChapter>()->chapterIndex; };
    EXPECT_EQ(cardK(0), 0);
    EXPECT_EQ(cardK(2), 2);
    EXPECT_TRUE(carousel.leftArrow->activeSelf());
    EXPECT_FALSE(carousel.backCurrChapter->activeSelf()) << "chapter 6 lies in great chapter 1";
    EXPECT_TRUE(t.world.object(t.card(1) + "/Selected").activeSelf());

    t.world.tap(std::string(LevelSelectWorld::kChooser) + "FirstButton");
    t.world.advance(0.5f);
    EXPECT_EQ(carousel.currChapterIndex, 0);
    EXPECT_EQ(cardK(0), 0);
    EXPECT_FALSE(carousel.leftArrow->activeSelf());
    EXPECT_TRUE(carousel.backCurrChapter->activeSelf());
    t.world.tap(std::string(LevelSelectWorld::kChooser) + "BackButton");
    t.world.advance(0.5f);
    EXPECT_EQ(carousel.currChapterIndex, 1);
}
