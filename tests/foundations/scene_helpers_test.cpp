/*
 * Runs small scene components inside a test engine, advancing frames by hand and reading the
 * results from object transforms, camera rectangles and messages. A carousel snaps to its nearest
 * child, a shake jitters the camera's viewport and puts it back, a coroutine waits in real time,
 * and a progress bar scales its fill. Components do their work while the engine steps, so the
 * tests set them up first, step, and then look. Reading text files by name is covered at the end.
 */
#include "engine_world.h"
#include "foundations/CameraShake.h"
#include "foundations/Files.h"
#include "foundations/SceneComponents.h"
#include "foundations/ScrollRectSnap.h"
#include "platform/engine/object.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {
// Records the announced indexes in order, as strings, so a test can check both which were sent and
// how often.
struct IndexListener : platform::Component {
    std::vector<std::string> heard;
    IndexListener() { answer("REC_ScrollRectChangeToIndex", [this](const std::string& i) { heard.push_back(i); }); }
};

// These pointers do not own anything. The objects belong to the engine and are valid while it
// lives.
struct Carousel {
    platform::Object* view;
    platform::Object* content;
    ScrollRectSnap* snap;
    IndexListener* listener;
};

// The listener sits on Root, above the view, so an announcement has to reach beyond the object
// that snaps.
Carousel makeCarousel(platform::Engine& e) {
    auto& root = e.createObject("Root");
    auto* listener = &root.addComponent<IndexListener>();
    auto& view = e.createObject("View", &root);
    auto& content = e.createObject("Content", &view);
    for (int i = 0; i < 3; ++i) {
        auto& c = e.createObject("Item" + std::to_string(i), &content);
        c.transform.localPosition.x = 600.0f * float(i);
    }
    auto& scroll = view.addComponent<platform::ScrollRect>();
    scroll.content = content;
    scroll.horizontal = true;
    scroll.vertical = false;
    auto& snap = view.addComponent<ScrollRectSnap>();
    return {&view, &content, &snap, listener};
}
}  // namespace

TEST(ScrollRectSnap, GlidesToTheNearestChildAndAnnouncesChanges) {
    EngineWorld w;
    Carousel c = makeCarousel(*w.engine);
    w.engine->step();
    // A point is the content position that brings a child to the origin, hence the negated child
    // positions: the child at 600 needs the content at -600.
    EXPECT_EQ(c.snap->points, (std::vector<float>{0, -600, -1200}));
    EXPECT_EQ(c.listener->heard, (std::vector<std::string>{"0"}));  // the first frame announces 0
    EXPECT_FALSE(c.view->getComponent<platform::ScrollRect>()->inertia);
    EXPECT_FLOAT_EQ(c.content->child(1).transform.localScale.x, 0.7f);

    c.snap->OnDrag();
    // At -700 the content is 100 from point 1 and 500 from point 2, so letting go selects index 1.
    c.content->transform.localPosition.x = -700;
    c.snap->DragEnd();
    EXPECT_EQ(c.snap->tarIndex, 1);
    EXPECT_FLOAT_EQ(c.snap->targetH, -600);
    w.engine->advance(8.0);  // the glide slows as it nears
    EXPECT_FALSE(c.snap->LerpH);
    EXPECT_NEAR(c.snap->contentX(), -600, 0.01);
    EXPECT_FLOAT_EQ(c.content->child(1).transform.localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(c.content->child(0).transform.localScale.x, 0.7f);
    // The glide adds one message for the change to 1, not one per frame.
    EXPECT_EQ(c.listener->heard, (std::vector<std::string>{"0", "1"}));
}

TEST(ScrollRectSnap, ButtonsStopAtTheEndsAndHalfwayPicksTheLower) {
    EngineWorld w;
    Carousel c = makeCarousel(*w.engine);
    w.engine->step();
    c.snap->MovePrevious();
    EXPECT_EQ(c.snap->tarIndex, 0);
    // At the first item there is nowhere to go, so no button move begins. MoveNext on the last
    // item likewise keeps index 2.
    EXPECT_FALSE(c.snap->isMovingByButton);
    c.snap->MoveTo(2);
    c.snap->MoveNext();
    EXPECT_EQ(c.snap->tarIndex, 2);
    w.engine->advance(8.0);  // the glide slows as it nears
    EXPECT_NEAR(c.snap->contentX(), -1200, 0.01);
    // -300 is equally far from 0 and -600, and the tie goes to the lower index. With no points at
    // all the answer is 0.
    EXPECT_EQ(ScrollRectSnap::FindNearest(-300, c.snap->points), 0);
    EXPECT_EQ(ScrollRectSnap::FindNearest(5, {}), 0);
}

TEST(CameraShake, RunsOnceForItsLengthAndRestoresTheViewport) {
    EngineWorld w;
    auto& camObj = w.engine->createObject("Cam");
    auto& cam = camObj.addComponent<platform::Camera>();
    auto& shake = camObj.addComponent<CameraShake>();
    w.engine->step();
    shake.shake();
    int changes = 0;
    platform::Rect last = cam.rect;
    for (int i = 0; i < 30; ++i) {
        if (i == 10) shake.shake();  // a second call does not lengthen it
        w.engine->step(1.0 / 60.0);
        if (cam.rect.xMin != last.xMin || cam.rect.yMin != last.yMin) ++changes;
        last = cam.rect;
        EXPECT_GE(cam.rect.xMin, -0.005f);
        EXPECT_LE(cam.rect.xMin, 0.02f);
    }
    // Thirty frames at one move in two give 15, and the bound leaves room for one more. The lower
    // bound below shows that the camera really moved.
    EXPECT_LE(changes, 16);  // at most every second frame at 60 frames a second
    EXPECT_GT(changes, 5);
    w.engine->advance(1.0);
    EXPECT_FALSE(shake.isshakeCamera);
    EXPECT_EQ(cam.rect.xMin, 0);
    EXPECT_EQ(cam.rect.yMin, 0);
    EXPECT_EQ(cam.rect.xMax, 1);
}

namespace {
struct Waiter : platform::Component {
    bool done = false;
    float wait = 1;
    platform::Sequence run() {
        co_await CoroutineUtil::WaitForRealSeconds(wait);
        done = true;
    }
    // The wait begins with Start, not when the component is added, so a test can still change its
    // length before the first step.
    void Start() override { startCoroutine(run()); }
};
}  // namespace

TEST(SmallComponents, RealWaitIgnoresTheTimeScale) {
    EngineWorld w;
    // Scaled time stands still from here on, so a wait that followed it would never end.
    w.engine->time().setTimeScale(0);
    auto& waiter = w.engine->createObject("W").addComponent<Waiter>();
    auto& now = w.engine->createObject("Now").addComponent<Waiter>();
    now.wait = 0;
    w.engine->step();
    EXPECT_TRUE(now.done);
    // 0.9 seconds fall short of the one-second wait, and the 0.2 that follow carry it past.
    w.engine->advance(0.9);
    EXPECT_FALSE(waiter.done);
    w.engine->advance(0.2);
    EXPECT_TRUE(waiter.done);
}

TEST(SmallComponents, ProgressBarAndDataFiles) {
    EngineWorld w;
    auto& bar = w.engine->createObject("Bar").addComponent<ProgressBar>();
    auto& fill = w.engine->createObject("Fill");
    bar.ForegroundBar = fill;
    bar.UpdateBar(5, 0, 10);
    EXPECT_FLOAT_EQ(fill.transform.localScale.x, 0.5f);
    // The scale is not capped at full: 15 on a range of 0 to 10 gives 1.5.
    bar.UpdateBar(15, 0, 10);
    EXPECT_FLOAT_EQ(fill.transform.localScale.x, 1.5f);

    std::ofstream(w.engine->dataFolder().file("notes.txt")) << "one\ntwo";
    // The name is given without its extension, and the last line gains a line feed the file does
    // not have.
    EXPECT_EQ(Files::ReadDataFile("notes"), "one\ntwo\n");
    EXPECT_FALSE(Files::ReadDataFile("Localization").empty());
    try {
        Files::ReadDataFile("no_such_file");
        // Reached just when nothing was thrown; without it, a missing file read quietly would pass
        // the test.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Couldn't load no_such_file file.");
    }
}
