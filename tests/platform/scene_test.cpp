/*
 * Loads, adds and unloads small scenes, each building one named object, and looks at what the
 * engine still holds. A load is followed by engine.step() where the test needs the replaced
 * scene's objects gone, since they last until the frame ends. The singleton tests use the same
 * loads to see which Manager stays when a scene brings its own or is replaced.
 */
#include "platform/engine/memory.h"
#include "platform/engine/singleton.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
// The count belongs to each instance, so 1 on the kept one says that it was not woken again, and
// nothing about a duplicate.
class Manager : public Singleton<Manager> {
public:
    int awakes = 0;
    void SingletonAwake() override { ++awakes; }
};

struct SceneTest : ::testing::Test {
    Engine engine{[] {
        EngineOptions o;
        o.seed = 1;
        return o;
    }()};
    void SetUp() override {
        // The builder captures the name by value because it runs later, when the loop variable is
        // gone; the literal it points to lasts.
        for (const char* name : {"A", "B", "C"})
            engine.scenes().registerScene(name, [name](Engine& e) { e.createObject(std::string("root") + name); });
        engine.scenes().registerScene("WithManager",
                                      [](Engine& e) { e.createObject("Manager").addComponent<Manager>(); });
    }
};
}  // namespace

TEST_F(SceneTest, SingleLoadReplacesAdditiveAdds) {
    ASSERT_TRUE(engine.scenes().loadScene("A"));
    // No step has run yet: the scene's objects exist once loadScene returns.
    EXPECT_NE(engine.find("rootA"), nullptr);
    ASSERT_TRUE(engine.scenes().loadScene("B", LoadSceneMode::Additive));
    EXPECT_EQ(engine.scenes().activeScene()->name(), "A");
    engine.step();
    EXPECT_NE(engine.find("rootA"), nullptr);
    EXPECT_NE(engine.find("rootB"), nullptr);
    ASSERT_TRUE(engine.scenes().loadScene("C"));
    engine.step();
    EXPECT_EQ(engine.find("rootA"), nullptr);
    EXPECT_EQ(engine.find("rootB"), nullptr);
    EXPECT_NE(engine.find("rootC"), nullptr);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "C");
    EXPECT_EQ(engine.scenes().loadedScenes().size(), 1u);
}

// The heap's free pages go back once per frame in which a scene went for good, after its
// objects were freed: not while they still exist, not for a scene only added.
TEST_F(SceneTest, FreeMemoryGoesBackWhenASceneIsGone) {
    // Held by reference so that each check reads the current count; a copy would stay at 0.
    const auto& releases = MemoryReleases::of(engine);
    engine.scenes().loadScene("A");
    engine.scenes().loadScene("B", LoadSceneMode::Additive);
    engine.step();
    EXPECT_EQ(releases.calls, 0u);
    engine.scenes().loadScene("C");
    EXPECT_EQ(releases.calls, 0u) << "A and B are not freed before the frame ends";
    engine.step();
    EXPECT_EQ(releases.calls, 1u) << "both went in one frame";
    engine.step();
    EXPECT_EQ(releases.calls, 1u);
    engine.scenes().loadScene("A", LoadSceneMode::Additive);
    engine.step();
    ASSERT_TRUE(engine.scenes().unloadScene("A"));
    engine.step();
    // Covers both steps since the last check: had the additive load released memory too, this
    // would be 3.
    EXPECT_EQ(releases.calls, 2u);
}

TEST_F(SceneTest, UnknownSceneIsRefusedWithoutACrash) {
    EXPECT_FALSE(engine.scenes().loadScene("Nowhere"));
    // A refused load gives a null operation, so a caller has to test it before use.
    EXPECT_EQ(engine.scenes().loadSceneAsync("Nowhere"), nullptr);
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    engine.scenes().loadScene("A");
    auto op = engine.scenes().loadSceneAsync("B");
    ASSERT_TRUE(op);
    // Cleared before the first step, so that no frame can finish the load.
    op->allowSceneActivation = false;
    float last = 0;
    for (int i = 0; i < 30; ++i) {
        engine.step();
        EXPECT_GE(op->progress(), last);
        last = op->progress();
    }
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(engine.find("rootA"), nullptr);
    op->allowSceneActivation = true;
    engine.step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    // The operation is done one step before the objects are looked up.
    engine.step();
    EXPECT_NE(engine.find("rootB"), nullptr);
    EXPECT_EQ(engine.find("rootA"), nullptr);
}

TEST_F(SceneTest, SurvivorsOutliveSingleLoads) {
    engine.scenes().loadScene("A");
    Object& keep = engine.createObject("Keeper");
    engine.dontDestroyOnLoad(keep);
    // The Ref can be asked whether the object lives; reading through keep would be undefined if it
    // had been destroyed.
    Ref<Object> ref(keep);
    engine.scenes().loadScene("B");
    engine.step();
    EXPECT_TRUE(ref);
    EXPECT_EQ(engine.find("Keeper"), &keep);
}

TEST_F(SceneTest, SingletonIsMadeOnceAndDuplicatesDestroyThemselves) {
    engine.scenes().loadScene("A");
    // Scene A has no Manager, so this call makes one, and the next must return the same.
    Manager& m = Manager::Instance();
    EXPECT_EQ(&Manager::Instance(), &m);
    EXPECT_EQ(m.awakes, 1);
    engine.scenes().loadScene("WithManager");  // brings a second one along
    // Gives the duplicate its frame to go before the managers are counted.
    engine.step();
    EXPECT_EQ(&Manager::Instance(), &m);
    EXPECT_EQ(engine.findObjectsOfType<Manager>().size(), 1u);
    EXPECT_EQ(m.awakes, 1);
}

TEST_F(SceneTest, SingletonFoundInTheSceneIsAdopted) {
    engine.scenes().loadScene("WithManager");
    Manager* placed = engine.findObjectOfType<Manager>();
    ASSERT_NE(placed, nullptr);
    // The instance is the object the scene built, not a new one made beside it.
    EXPECT_EQ(&Manager::Instance(), placed);
    engine.scenes().loadScene("A");
    engine.step();
    EXPECT_EQ(&Manager::Instance(), placed);  // kept across the load
}

TEST(SingletonRegistry, EachEngineHasItsOwn) {
    Manager* first;
    {
        Engine e;
        first = &Manager::Instance();
        EXPECT_EQ(Manager::InstanceIfExists(), first);
    }
    Engine e2;
    // InstanceIfExists is used because Instance() would make a Manager and hide whether one was
    // left over. The pointer from the first engine is not used again, as its object went with that
    // engine.
    EXPECT_EQ(Manager::InstanceIfExists(), nullptr);
}
