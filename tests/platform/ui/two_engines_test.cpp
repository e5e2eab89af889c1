// Several engines in one process (tests, interleaved benchmarks): each keeps its objects,
// singletons and frame work to itself, whichever was made last or runs now, and one may
// go in the middle of another's frame.
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/ui/world.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using platform::Engine;

// The game's kind of all-static state: found through the current engine.
struct Tally : platform::Singleton<Tally> {
    int entries = 0;
    int updates = 0;
};

// Counts on its engine's tally, as the game's components use their singletons.
struct Gate : platform::Component {
    void Awake() override { Tally::Instance(); }
    void Update() override { ++Tally::Instance().updates; }
    void OnTriggerEnter2D(platform::Collider2D&) override { ++Tally::Instance().entries; }
};

// Whether its OnDestroy saw its own engine as the current one.
struct Witness : platform::Component {
    bool* sawOwnEngine = nullptr;
    void OnDestroy() override { *sawOwnEngine = Engine::currentOrNull() == &engine(); }
};

std::unique_ptr<Engine> makeEngine() {
    platform::EngineOptions o;
    o.seed = 1;
    return std::make_unique<Engine>(o);
}

// A trigger gate and a box that swings in and out of it: an entry every other frame.
struct Field {
    Engine& engine;
    platform::Object* gate = nullptr;
    platform::Object* mover = nullptr;

    explicit Field(Engine& e) : engine(e) {
        gate = &e.createObject("Gate");
        gate->addComponent<platform::BoxCollider2D>().isTrigger = true;
        gate->addComponent<Gate>();
        mover = &e.createObject("Mover");
        mover->addComponent<platform::BoxCollider2D>();
    }
    void step() {
        mover->transform.localPosition.x = engine.frameCount() % 2 ? 5.0f : 0.0f;
        engine.step();
    }
    Tally& tally() {
        Engine::Scope scope(engine);
        return Tally::Instance();
    }
};

TEST(TwoEnginesTest, EachKeepsItsObjectsSingletonsAndTriggersWhateverIsCurrent) {
    auto a = makeEngine();
    auto b = makeEngine();  // the newest: current between frames
    Field fieldA(*a);       // made while b is current
    Field fieldB(*b);
    // The gates' Awake made each tally in the gate's own engine.
    ASSERT_EQ(a->findObjectsOfType<Tally>(true).size(), 1u);
    ASSERT_EQ(b->findObjectsOfType<Tally>(true).size(), 1u);
    EXPECT_EQ(&fieldA.tally().gameObject().engine(), a.get());
    EXPECT_EQ(&fieldB.tally().gameObject().engine(), b.get());
    EXPECT_NE(&fieldA.tally(), &fieldB.tally());

    for (int frame = 0; frame < 10; ++frame) {
        fieldA.step();
        fieldB.step();
        fieldB.step();
    }
    EXPECT_EQ(fieldA.tally().updates, 10);
    EXPECT_EQ(fieldB.tally().updates, 20);
    EXPECT_EQ(fieldA.tally().entries, 5);
    EXPECT_EQ(fieldB.tally().entries, 10);
    EXPECT_EQ(Engine::currentOrNull(), b.get());

    // No tree spans two engines: the other engine's lists would keep a freed component.
    EXPECT_THROW(b->createObject("Stray", fieldA.gate), std::logic_error);
    fieldB.mover->setParent(fieldA.gate);
    EXPECT_EQ(fieldB.mover->parent(), nullptr);
    EXPECT_EQ(fieldA.gate->childCount(), 0u);
}

TEST(TwoEnginesTest, ASceneLoadedBetweenFramesBuildsIntoItsOwnEngine) {
    auto a = makeEngine();
    auto b = makeEngine();
    // Builders reach the engine as the game's do, through the current one.
    a->scenes().registerScene("Room", [](Engine&) { Engine::current().createObject("Lamp"); });
    a->scenes().loadScene("Room");
    EXPECT_NE(a->find("Lamp"), nullptr);
    EXPECT_EQ(b->find("Lamp"), nullptr);
    EXPECT_EQ(Engine::currentOrNull(), b.get());
}

TEST(TwoEnginesTest, OneDestroyedInTheMiddleOfAnothersFrameLeavesItWhole) {
    auto a = makeEngine();
    auto b = makeEngine();
    Field fieldA(*a);
    Field fieldB(*b);
    bool sawOwnEngine = false;
    fieldA.gate->addComponent<Witness>().sawOwnEngine = &sawOwnEngine;
    for (int frame = 0; frame < 4; ++frame) {
        fieldA.step();
        fieldB.step();
    }

    // Early in b's next frame: b's updates and trigger check run after a has gone.
    int frames = 0;
    b->addFrameHook(platform::FramePhase::Input, [&] {
        if (++frames == 1) {
            EXPECT_EQ(Engine::currentOrNull(), b.get());
            a.reset();
            EXPECT_EQ(Engine::currentOrNull(), b.get());
        }
    });
    for (int frame = 0; frame < 6; ++frame) fieldB.step();

    EXPECT_EQ(a, nullptr);
    EXPECT_TRUE(sawOwnEngine);  // its teardown ran in a, not in the engine whose frame it was
    EXPECT_EQ(fieldB.tally().updates, 10);
    EXPECT_EQ(fieldB.tally().entries, 5);
    EXPECT_EQ(Engine::currentOrNull(), b.get());
    b.reset();
    EXPECT_EQ(Engine::currentOrNull(), nullptr);
}

TEST(TwoEnginesTest, TheCurrentEngineIsNeverOneThatIsGone) {
    auto a = makeEngine();
    auto b = makeEngine();
    auto c = makeEngine();
    a.reset();  // the oldest goes first
    EXPECT_EQ(Engine::currentOrNull(), c.get());
    {
        Engine::Scope scope(*b);
        EXPECT_EQ(&Engine::current(), b.get());
        c.reset();  // the one the scope will give back
        EXPECT_EQ(&Engine::current(), b.get());
    }
    EXPECT_EQ(Engine::currentOrNull(), b.get());
    {
        auto d = makeEngine();
        Engine::Scope scope(*b);
        EXPECT_EQ(&Engine::current(), b.get());
    }
    EXPECT_EQ(Engine::currentOrNull(), b.get());  // d went: the newest live one
    b.reset();
    EXPECT_EQ(Engine::currentOrNull(), nullptr);
    EXPECT_THROW(Engine::current(), std::logic_error);
}

}  // namespace
