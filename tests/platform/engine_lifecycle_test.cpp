/*
 * Drives an engine step by step and checks what components see: when their lifecycle methods run,
 * which objects lookups return, and when delayed calls and posted tasks fire. Test components
 * write into a shared list, often through a global pointer that the fixture sets for the length of
 * a test. The tests compare such a list whole, so an extra call fails as surely as a missing one
 * or a wrong order. Several of them step once to get the first Start calls done, clear the list
 * and then look at a single frame.
 */
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>
#include <utility>

using namespace platform;

namespace {
// Points at the running test's log. It is null again after TearDown, so components destroyed with
// the engine afterwards write nothing.
std::vector<std::string>* g_log = nullptr;

// Logs each lifecycle call as id.Method, such as a.Awake. The id comes through the constructor
// because Awake and OnEnable can run inside addComponent, before the caller could set a field.
class Recorder : public Component {
public:
    explicit Recorder(std::string id) : id_(std::move(id)) {}
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void Update() override { note("Update"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }

private:
    void note(const char* what) {
        if (g_log) g_log->push_back(id_ + "." + what);
    }
    std::string id_;
};

struct EngineTest : ::testing::Test {
    std::vector<std::string> log;
    EngineOptions opts() {
        EngineOptions o;
        o.seed = 1;
        return o;
    }
    Engine engine{opts()};
    void SetUp() override { g_log = &log; }
    void TearDown() override { g_log = nullptr; }
};
}  // namespace

TEST_F(EngineTest, LifecycleRunsInOrderAndStartPrecedesFirstUpdate) {
    Object& a = engine.createObject("a");
    a.addComponent<Recorder>("a");
    Object& b = engine.createObject("b");
    b.addComponent<Recorder>("b");
    // No step has run yet: Awake and OnEnable happen inside addComponent, so a is finished with
    // both before b exists.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    log.clear();
    engine.step();
    engine.step();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.Update", "b.Update"}));
}

TEST_F(EngineTest, BuildersWakeComponentsOnceTheTreeExists) {
    // -1 tells an Awake that did not run apart from one that found no children.
    int seenChildren = -1;
    struct Counter : Component {
        int* out;
        explicit Counter(int* o) : out(o) {}
        void Awake() override { *out = int(gameObject().childCount()); }
    };
    engine.scenes().registerScene("S", [&](Engine& e) {
        Object& root = e.createObject("root");
        // The child does not exist yet, so an Awake run at once, as happens outside a builder,
        // would count 0. A count of 1 shows that it waits until the builder has made the whole
        // tree.
        root.addComponent<Counter>(&seenChildren);
        e.createObject("child", &root);
    });
    ASSERT_TRUE(engine.scenes().loadScene("S"));
    EXPECT_EQ(seenChildren, 1);
}

TEST_F(EngineTest, DestructionHappensAtFrameEndAndRefsTurnNull) {
    Object& o = engine.createObject("o");
    auto& r = o.addComponent<Recorder>("o");
    Ref<Recorder> ref(r);
    Ref<Object> oref(o);
    engine.step();
    log.clear();
    engine.destroy(o);
    EXPECT_TRUE(ref);  // still there until the frame ends
    engine.step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(oref);
    // No o.Update appears: an object marked by destroy gets no further Update, even though
    // references to it hold until the end of that frame.
    EXPECT_EQ(log, (std::vector<std::string>{"o.OnDisable", "o.OnDestroy"}));
}

TEST_F(EngineTest, DeactivationDisablesTheSubtreeAndReactivationAwakesLateComponents) {
    Object& parent = engine.createObject("p");
    Object& child = engine.createObject("c", &parent);
    parent.setActive(false);
    child.addComponent<Recorder>("c");
    EXPECT_TRUE(log.empty());  // Awake waits for the first activation
    parent.setActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    log.clear();
    parent.setActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));
    log.clear();
    engine.step();
    EXPECT_TRUE(log.empty());  // no Update while inactive
}

TEST_F(EngineTest, FindsByPathTagTypeAndSendsMessages) {
    Object& canvas = engine.createObject("Canvas");
    Object& panel = engine.createObject("Panel", &canvas);
    Object& ok = engine.createObject("OkButton", &panel);
    ok.tag = "HERO";
    Object& other = engine.createObject("Other");
    other.tag = "HERO";
    std::string got;
    auto& r = ok.addComponent<Recorder>("ok");
    r.answer("LoginSuccess", [&](const std::string& arg) { got = arg; });

    EXPECT_EQ(engine.find("Canvas/Panel/OkButton"), &ok);
    EXPECT_EQ(engine.find("OkButton"), &ok);
    EXPECT_EQ(engine.find("Canvas/Nope"), nullptr);
    EXPECT_EQ(engine.findObjectsWithTag("HERO"), (std::vector<Object*>{&ok, &other}));
    EXPECT_EQ(engine.findObjectOfType<Recorder>(), &r);
    EXPECT_EQ(ok.path(), "Canvas/Panel/OkButton");

    EXPECT_TRUE(engine.sendMessage("OkButton", "LoginSuccess", "id-7"));
    EXPECT_EQ(got, "id-7");
    EXPECT_FALSE(engine.sendMessage("OkButton", "Unknown"));
    panel.setActive(false);
    EXPECT_EQ(engine.find("Canvas/Panel/OkButton"), nullptr);  // lookups see active objects only
    EXPECT_TRUE(engine.findObjectsWithTag("HERO") == std::vector<Object*>{&other});
}

TEST_F(EngineTest, TrackedTypeLookupsMatchTheWalkOverEveryComponent) {
    // A subclass, so the tracked list for Recorder must take in derived types as well as exact
    // ones.
    struct Loud : Recorder {
        Loud() : Recorder("loud") {}
    };
    struct Blank : Component {};
    Object& a = engine.createObject("a");
    auto& ra = a.addComponent<Recorder>("a");
    engine.trackType<Recorder>(); // after some exist: they are taken in too
    Object& b = engine.createObject("b");
    b.addComponent<Blank>();
    auto& rb = b.addComponent<Loud>();
    Object& c = engine.createObject("c");
    auto& rc = c.addComponent<Recorder>("c");
    Object& d = engine.createObject("d");
    d.addComponent<Recorder>("d");
    c.setActive(false);
    // d is only marked here, with no step since, yet both lists must leave it out already. c is
    // merely hidden and comes back when inactive ones are asked for.
    engine.destroy(d);
    EXPECT_EQ(engine.findObjectsOfType<Recorder>(), (std::vector<Recorder*>{&ra, &rb}));
    EXPECT_EQ(engine.findObjectsOfType<Recorder>(true), (std::vector<Recorder*>{&ra, &rb, &rc}));
    // Enough components come and go for their slots to be packed; the lists stay right.
    for (int i = 0; i < 100; ++i) engine.destroy(engine.createObject("x").addComponent<Recorder>("x").gameObject());
    engine.step();
    engine.destroy(a);
    engine.step();
    EXPECT_EQ(engine.findObjectOfType<Recorder>(), &rb);
    EXPECT_EQ(engine.findObjectsOfType<Recorder>(true), (std::vector<Recorder*>{&rb, &rc}));
}

namespace {
// Classes whose parts sit at different places from their Component part: a lookup by type
// must land on the same address as dynamic_cast, and find nothing where it finds nothing.
struct Filler {
    // The virtual destructor makes the type polymorphic, which dynamic_cast needs; pad pushes a
    // Component base that follows it further from the start of the object.
    virtual ~Filler() = default;
    double pad[3] = {};
};
struct Handle {
    virtual ~Handle() = default;
    int handled = 0;
};
struct Panel : Component {};
struct HandlePanel : Panel, Handle {};
// Component is not the first base here, so its address differs from that of the object: a cast to
// Filler has to step back and one to Handle forward.
struct PaddedHandle : Filler, Component, Handle {};
struct FilledHandle : Filler, Handle {};  // a Handle that is no Component
struct TwiceHandleComponent : Component, FilledHandle {};
}  // namespace

TEST_F(EngineTest, LookupsByTypeLandWhereDynamicCastDoes) {
    Object& o = engine.createObject("o");
    // Braces evaluate left to right, so the components are added in list order; all[1] to all[3]
    // are the ones with a Handle part.
    std::vector<Component*> all{&o.addComponent<Panel>(), &o.addComponent<HandlePanel>(),
                                &o.addComponent<PaddedHandle>(), &o.addComponent<TwiceHandleComponent>(),
                                &o.addComponent<Recorder>("r")};
    for (int round = 0; round < 2; ++round)  // the second round reads what the first kept
        for (Component* c : all) {
            SCOPED_TRACE(typeid(*c).name());
            EXPECT_EQ(componentCast<Handle>(c), dynamic_cast<Handle*>(c));
            EXPECT_EQ(componentCast<Panel>(c), dynamic_cast<Panel*>(c));
            EXPECT_EQ(componentCast<Filler>(c), dynamic_cast<Filler*>(c));
            EXPECT_EQ(componentCast<FilledHandle>(c), dynamic_cast<FilledHandle*>(c));
            EXPECT_EQ(componentCast<Component>(c), c);
        }
    EXPECT_EQ(componentCast<Panel>(static_cast<Component*>(nullptr)), nullptr);
    EXPECT_EQ(o.getComponents<Handle>(),
              (std::vector<Handle*>{dynamic_cast<Handle*>(all[1]), dynamic_cast<Handle*>(all[2]),
                                    dynamic_cast<Handle*>(all[3])}));
    EXPECT_EQ(engine.findObjectsOfType<Panel>(),
              (std::vector<Panel*>{static_cast<Panel*>(all[0]), static_cast<Panel*>(all[1])}));
}

TEST_F(EngineTest, UpdatesReachComponentsEnabledEarlierInTheSameFrameAndSurvivePacking) {
    struct Enabler : Component {
        Object* other = nullptr;
        void Update() override { other->setActive(true); }
    };
    struct Blank : Component {};
    Object& a = engine.createObject("a");
    Object& b = engine.createObject("b");
    a.addComponent<Enabler>().other = &b;
    b.addComponent<Recorder>("b");
    // Gets b's Start done; a component not yet started would have to wait a frame for its Update.
    engine.step();
    b.setActive(false);
    log.clear();
    engine.step(); // a, earlier in the frame, turns b back on before b's turn
    EXPECT_EQ(log, (std::vector<std::string>{"b.OnEnable", "b.Update"}));
    for (int i = 0; i < 100; ++i) engine.destroy(engine.createObject("x").addComponent<Blank>().gameObject());
    engine.step();
    log.clear();
    engine.step();
    // a switches b on in each frame, but b is already active, so no second OnEnable is logged, and
    // packing has kept both in the walk.
    EXPECT_EQ(log, (std::vector<std::string>{"b.Update"}));
}

TEST_F(EngineTest, UpdatesFindTheFewEnabledAmongThousandsOfQuietSlots) {
    // Most slots of a town hold components without an Update or in closed panels; the walk
    // must still reach each enabled one once, in creation order, as a frame changes them.
    struct Ticker : Component {
        std::vector<int>* seen = nullptr;
        int id = 0;
        Object* wake = nullptr;   // shown during this Update
        Object* close = nullptr;  // hidden during this Update
        // Start is written as -id and Update as id, so one list of numbers shows both.
        void Start() override { seen->push_back(-id); }
        void Update() override {
            seen->push_back(id);
            if (wake) wake->setActive(true);
            if (close) close->setActive(false);
        }
    };
    struct Blank : Component {};
    std::vector<int> seen;
    std::vector<Ticker*> at(10000, nullptr);
    std::vector<Object*> blanks;
    for (int i = 0; i < 10000; ++i) {
        Object& o = engine.createObject("n");
        // The chosen places lie at both ends and around multiples of 64 and of 4096 (64 times 64):
        // 63 and 64, 4095 and 4096, 8191. One component per object makes i its place in creation
        // order.
        if (i == 0 || i == 63 || i == 64 || i == 4095 || i == 4096 || i == 4200 || i == 8191 || i == 9999) {
            auto& t = o.addComponent<Ticker>();
            t.seen = &seen;
            // Counted from 1, since an id of 0 would read the same for Start and Update.
            t.id = i + 1;
            at[i] = &t;
        } else {
            o.addComponent<Blank>();
            blanks.push_back(&o);
        }
    }
    at[4200]->gameObject().setActive(false);
    at[64]->wake = &at[4200]->gameObject();     // shown ahead of its turn: started the next frame
    at[4095]->close = &at[8191]->gameObject();  // closed before its turn: no Update
    engine.step();
    // Seven start, as 4201 is hidden. In the walk 65 shows 4201, which has no Start yet and so
    // gets no Update, and 4096 hides 8192, which has started but is passed over.
    EXPECT_EQ(seen, (std::vector<int>{-1, -64, -65, -4096, -4097, -8192, -10000, 1, 64, 65, 4096, 4097, 10000}));
    seen.clear();
    at[64]->wake = nullptr;
    // Left set, this would hide at[8191] again in the last step, before its turn.
    at[4095]->close = nullptr;
    engine.step();
    EXPECT_EQ(seen, (std::vector<int>{-4201, 1, 64, 65, 4096, 4097, 4201, 10000}));
    // Most go; the slots are packed at the end of the frame and the walk still finds the rest.
    for (Object* o : blanks) engine.destroy(*o);
    engine.step();
    at[8191]->gameObject().setActive(true);
    seen.clear();
    engine.step();
    // 8192 returns without a new -8192, as its Start ran in the first step, and the packed slots
    // keep creation order.
    EXPECT_EQ(seen, (std::vector<int>{1, 64, 65, 4096, 4097, 4201, 8192, 10000}));
}

namespace {
// Classes that override Update at different depths, or not at all, among one another.
struct Noted : Component {
    std::string id;
    void note(const char* what) {
        if (g_log) g_log->push_back(id + "." + what);
    }
};
struct Plain : Noted {
    void Start() override { note("Start"); }
};
struct Ticking : Noted {
    void Update() override { note("Update"); }
};
struct TickingChild : Ticking {};           // overrides nothing itself
struct PlainThenTicking : Plain {
    void Update() override { note("Update"); }
};
// The override is private by the default of class. A virtual call through Component still reaches
// it, but outside code can't name Hidden::Update, so overridesUpdate must not depend on that.
class Hidden : public Noted {                // an override that is not public
    void Update() override { note("Update"); }
};
// Update names two functions here, so taking its address without giving a type would be ambiguous.
struct Overloaded : Plain {                  // an Update beside the lifecycle one
    using Plain::Update;
    void Update(int) {}
    void Update() override { note("Update"); }
};
// The id is set after addComponent, which has by then run Awake and OnEnable. That is early enough
// here, as these classes log nothing before the first step.
template <class T> T& add(Engine& e, const char* id) {
    T& c = e.createObject(id).addComponent<T>();
    c.id = id;
    return c;
}
} // namespace

TEST_F(EngineTest, EveryUpdateOverrideIsCalledInCreationOrderWhateverItsDepth) {
    // Decided at compile time, and inherited overrides count: TickingChild declares nothing yet
    // gives true, while Plain, with Start alone, gives false.
    static_assert(!Object::overridesUpdate<Plain>() && !Object::overridesUpdate<Component>());
    static_assert(Object::overridesUpdate<Ticking>() && Object::overridesUpdate<TickingChild>() &&
                  Object::overridesUpdate<PlainThenTicking>() && Object::overridesUpdate<Hidden>() &&
                  Object::overridesUpdate<Overloaded>());
    add<Plain>(engine, "p1");
    add<Ticking>(engine, "t");
    add<TickingChild>(engine, "tc");
    add<Plain>(engine, "p2");
    add<PlainThenTicking>(engine, "pt");
    add<Hidden>(engine, "h");
    add<Overloaded>(engine, "o");
    engine.step();
    engine.step();
    const std::vector<std::string> starts{"p1.Start", "p2.Start", "pt.Start", "o.Start"};
    const std::vector<std::string> updates{"t.Update", "tc.Update", "pt.Update", "h.Update", "o.Update"};
    std::vector<std::string> want = starts;
    want.insert(want.end(), updates.begin(), updates.end());
    want.insert(want.end(), updates.begin(), updates.end());
    EXPECT_EQ(log, want);
}

TEST_F(EngineTest, UpdatesReachComponentsEnabledLaterOrAddedDuringAStep) {
    struct Adder : Noted {
        std::function<void()> then;
        void Update() override {
            note("Update");
            // exchange empties then before the call, so the work runs in one frame only, even
            // though Update comes again.
            if (then) std::exchange(then, {})();
        }
    };
    // Plain components around them fill whole words of slots that have no Update.
    for (int i = 0; i < 70; ++i) add<Plain>(engine, "p");
    Ticking& late = add<Ticking>(engine, "late");
    // Disabled before any step, so late has no Start behind it; again is disabled after one. That
    // difference decides which of them updates in the adder's frame.
    late.setEnabled(false);
    Adder& adder = add<Adder>(engine, "a");
    for (int i = 0; i < 70; ++i) add<Plain>(engine, "p");
    Ticking& again = add<Ticking>(engine, "again");
    engine.step();
    again.setEnabled(false);
    log.clear();
    adder.then = [&] {
        late.setEnabled(true);  // before the adder in the walk, never started: next frame
        again.setEnabled(true); // after it, started before: this frame
        add<Ticking>(engine, "new");
        add<Plain>(engine, "newPlain");
    };
    engine.step();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "again.Update"}));
    log.clear();
    engine.step();
    // newPlain's Start comes first although it was created last, since starts precede updates;
    // Ticking logs no Start, so late and new show only their updates.
    EXPECT_EQ(log, (std::vector<std::string>{"newPlain.Start", "late.Update", "a.Update", "again.Update",
                                             "new.Update"}));
}

TEST_F(EngineTest, DelayedCallsFollowGameTimeAndCanBeCancelled) {
    auto& c = engine.createObject("o").addComponent<Recorder>("o");
    int fired = 0, repeated = 0;
    c.invoke("once", [&] { ++fired; }, 0.5f);
    c.invokeRepeating("tick", [&] { ++repeated; }, 0.0f, 0.25f);
    engine.advance(0.4);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(c.isInvoking("once"));
    engine.advance(0.2);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(c.isInvoking("once"));
    int before = repeated;
    c.cancelInvoke("tick");
    engine.advance(1.0);
    EXPECT_EQ(repeated, before);
    // With no delay and a 0.25 s interval, 0.6 s holds about three calls; asking for two leaves
    // room for how the frames fall.
    EXPECT_GE(before, 2);

    engine.time().setTimeScale(0);
    c.invoke([&] { ++fired; }, 0.1f);
    engine.advance(1.0);
    EXPECT_EQ(fired, 1);  // game time stands still
}

TEST_F(EngineTest, InboxTasksRunOnTheNextFrameAndDropWhenTheOwnerIsGone) {
    Object& o = engine.createObject("o");
    auto& c = o.addComponent<Recorder>("o");
    int ran = 0;
    engine.inbox().post(c.lifeToken(), [&] { ++ran; });
    engine.step();
    EXPECT_EQ(ran, 1);
    engine.inbox().post(c.lifeToken(), [&] { ++ran; });
    engine.destroy(o);
    engine.step();  // the owner goes at the end of this frame, after the inbox ran
    // c may no longer be touched, so an empty token is posted instead; it counts as an owner that
    // is gone. The task is dropped and ran stays at 2, one from each earlier post.
    engine.inbox().post(std::weak_ptr<const bool>(), [&] { ++ran; });
    engine.step();
    EXPECT_EQ(ran, 2);
}
