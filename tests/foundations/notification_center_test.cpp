/*
 * Checks who hears a posted notification, in what order, and how that changes when observers are
 * removed, destroyed or carried into another scene. Listener components write each notification
 * they receive to one shared list, and the tests compare that list with the expected texts. The
 * fixture clears the list and loads a first scene before each test, since the centre under test
 * belongs to the current scene.
 */
#include "foundations/NotificationCenter.h"

#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Shared by all listeners, so the order of entries shows the order of delivery across objects.
std::vector<std::string> heard;

// Answers the names it is given by writing "<tag>:<name>:<argument>".
class Listener : public platform::Component {
public:
    Listener(std::string tag, std::vector<std::string> names) : tag_(std::move(tag)) {
        // The name is captured by value because the vector it comes from is gone once the
        // constructor returns.
        for (auto& n : names) answer(n, [this, n](const std::string& arg) {
            heard.push_back(tag_ + ":" + n + (arg.empty() ? "" : ":" + arg));
            // Runs inside the delivery, after the entry is written, so a test can change the
            // observers in the middle of a post.
            if (onHeard) onHeard();
        });
    }
    std::function<void()> onHeard;

private:
    std::string tag_;
};

struct NotificationTest : ::testing::Test {
    platform::Engine engine;
    NotificationTest() {
        heard.clear();
        // The scenes are empty and must be registered before one is loaded; the second is there
        // for the scene change test.
        for (const char* name : {"Home", "Game"}) engine.scenes().registerScene(name, [](platform::Engine&) {});
        engine.scenes().loadScene("Home");
    }
    Listener& listener(const std::string& tag, std::vector<std::string> names = {"CoinsNumberChanged"}) {
        return engine.createObject(tag).addComponent<Listener>(tag, std::move(names));
    }
    // Looked up afresh on each call, because a scene change brings a different centre.
    NotificationCenter& center() { return NotificationCenter::DefaultCenter(); }
};

}  // namespace

// Registration belongs to the object: b2 hears the post though only b was added. Adding b a second
// time neither repeats it nor moves it behind a, and silent is registered but has no handler for
// the name.
TEST_F(NotificationTest, DeliversInRegistrationOrderOncePerObserver) {
    auto& a = listener("a");
    auto& b = listener("b", {"CoinsNumberChanged", "GemsNumberChanged"});
    auto& bSecond = b.gameObject().addComponent<Listener>("b2", std::vector<std::string>{"CoinsNumberChanged"});
    (void)bSecond;
    auto& silent = listener("silent", {"Other"});
    center().AddObserver(b, "CoinsNumberChanged");
    center().AddObserver(a, "CoinsNumberChanged");
    center().AddObserver(b, "CoinsNumberChanged");
    center().AddObserver(silent, "CoinsNumberChanged");
    center().PostNotification(nullptr, "CoinsNumberChanged");
    // Every component of the observer's object that answers the name hears it.
    EXPECT_EQ(heard, (std::vector<std::string>{"b:CoinsNumberChanged", "b2:CoinsNumberChanged", "a:CoinsNumberChanged"}));
    heard.clear();
    center().PostNotification(nullptr, "GemsNumberChanged");  // b never registered for it
    EXPECT_TRUE(heard.empty());
}

TEST_F(NotificationTest, RemovalAndDestroyedObservers) {
    auto& a = listener("a");
    auto& b = listener("b");
    auto& c = listener("c");
    for (auto* o : {&a, &b, &c}) center().AddObserver(*o, "CoinsNumberChanged");
    // b is destroyed without being removed from the centre; after one step the post has to pass
    // over it.
    engine.destroy(b.gameObject());
    engine.step();
    center().PostNotification(nullptr, "CoinsNumberChanged");
    EXPECT_EQ(heard, (std::vector<std::string>{"a:CoinsNumberChanged", "c:CoinsNumberChanged"}));

    // Removal inside a handler: the removed observer is not called in this post either.
    heard.clear();
    // Runs while the post is under way: c loses its turn, a removes itself, and the new listener
    // is not reached until the next post. That second post reaches only "late", since a and c are
    // gone from the list.
    a.onHeard = [&] {
        center().RemoveObserver(c, "CoinsNumberChanged");
        center().RemoveObserver(a, "CoinsNumberChanged");
        center().AddObserver(listener("late"), "CoinsNumberChanged");
    };
    center().PostNotification(nullptr, "CoinsNumberChanged");
    EXPECT_EQ(heard, (std::vector<std::string>{"a:CoinsNumberChanged"}));
    heard.clear();
    center().PostNotification(nullptr, "CoinsNumberChanged");
    EXPECT_EQ(heard, (std::vector<std::string>{"late:CoinsNumberChanged"}));
}

TEST_F(NotificationTest, RemovingTheLastObserverForgetsTheName) {
    auto& a = listener("a");
    center().AddObserver(a, "CoinsNumberChanged");
    center().RemoveObserver(a, "CoinsNumberChanged");
    // Removing under a name nobody registered must pass without effect.
    center().RemoveObserver(a, "NeverRegistered");
    center().PostNotification(nullptr, "CoinsNumberChanged");
    EXPECT_TRUE(heard.empty());
}

TEST_F(NotificationTest, EmptyNamesAreRefusedWithALogLine) {
    std::vector<std::string> lines;
    const int sink = platform::addLogSink([&](platform::LogLevel, std::string_view l) { lines.emplace_back(l); });
    // This listener does answer the empty name, so the silence shows that the centre refused it
    // and not that a handler was lacking.
    auto& a = listener("a", {""});
    center().AddObserver(a, "");
    center().PostNotification(nullptr, "");
    platform::removeLogSink(sink);
    EXPECT_TRUE(heard.empty());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Null name specified for notification in AddObserver."), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Null name sent to PostNotification."), lines.end());
}

TEST_F(NotificationTest, TextAndObjectReachTheHandler) {
    auto& a = listener("a", {"Named", "WithObject"});
    auto& passed = listener("passed", {});
    platform::Component* seen = nullptr;
    // The passed object is read during delivery, the time when handlers need it. After the text
    // post it is null, so the sender is not mistaken for it.
    a.onHeard = [&] { seen = center().passedObject(); };
    center().AddObserver(a, "Named");
    center().AddObserver(a, "WithObject");
    center().PostNotificationWithString(&passed, "Named", "hello");
    EXPECT_EQ(heard.back(), "a:Named:hello");
    EXPECT_EQ(seen, nullptr);
    center().PostNotificationWithObject(&passed, "WithObject", &passed);
    EXPECT_EQ(seen, &passed);
    EXPECT_EQ(center().delivering(), nullptr);
}

TEST_F(NotificationTest, EachSceneHasItsOwnCentre) {
    NotificationCenter* first = &center();
    EXPECT_EQ(&center(), first);
    EXPECT_EQ(first->gameObject().name(), "Default Notification Center");
    auto& a = listener("a");
    // Keeps the listener alive across the scene change. Otherwise the silence at the end could
    // simply mean that it was destroyed with its scene.
    engine.dontDestroyOnLoad(a.gameObject());
    first->AddObserver(a, "CoinsNumberChanged");
    engine.scenes().loadScene("Game");
    NotificationCenter* second = &center();  // at once, not only after the old scene is gone
    EXPECT_NE(second, first);
    // Posts once before the step and once after it, so that neither the moment of change nor the
    // settled new scene reaches observers of the old centre.
    second->PostNotification(nullptr, "CoinsNumberChanged");
    engine.step();
    center().PostNotification(nullptr, "CoinsNumberChanged");
    EXPECT_TRUE(heard.empty());
}
