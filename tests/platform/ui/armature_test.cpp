/*
 * Plays clips on armatures and related animated components, steps their engines by hand and checks
 * events and poses at known frames. A frame lasts 1/60 s, so a clip time of 0.25 s falls on frame
 * 15. The tests of the headless shortcut drive two equal figures through the same calls, one with
 * `Shortcuts` on, and compare them. There a slot's transform may lag behind until `ui.layout()`
 * makes the waiting pose land, so the order of running frames, reading and laying out matters.
 */
#include "platform/anim/armature.h"
#include "platform/anim/frame_cycler.h"
#include "platform/anim/particles.h"
#include "ui_fixture.h"

#include "platform/engine/shortcuts.h"

#include "support/temp_dir.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <tuple>

using namespace platform;

namespace {
// A world of its own with one armature in it, and a log of the events it raised. `w` stands before
// `arm` because members are initialised in the order they are declared and `arm` refers to a
// component made in `w.engine`.
struct Figure {
    UiWorld w;
    Armature& arm;
    std::vector<std::pair<uint64_t, std::string>> events; // frame, name
    Figure() : arm(w.engine.createObject("Hero").addComponent<Armature>()) {
        arm.build(ArmatureData::figure());
        // The handler keeps `this`, so a `Figure` has to stay where it was built; copying or
        // moving one would leave the handler writing to the old address.
        arm.onEvent = [this](const std::string& e) { events.push_back({w.engine.frameCount(), e}); };
    }
};
} // namespace

TEST(Armature, EventsFireInTheFrameTheirTimeIsReached) {
    Figure f;
    f.arm.playAnimation("attack01", 1); // "hit" at 0.25 s of 0.5 s
    f.w.engine.runFrames(40);
    using E = std::vector<std::pair<uint64_t, std::string>>;
    // At 60 frames a second 0.25 s is frame 15 and 0.5 s is frame 30. After 40 frames the
    // normalised time is about 40 / 30 = 1.33.
    EXPECT_EQ(f.events, (E{{15, "hit"}, {30, "complete"}}));
    EXPECT_TRUE(f.arm.isCompleted());
    EXPECT_GT(f.arm.normalizedTime(), 1.2f); // keeps counting after the end
}

TEST(Armature, PlayTimesLoopsAndTimeScale) {
    Figure f;
    f.arm.playAnimation("attack01", 3);
    f.w.engine.runFrames(100);
    int hits = 0, completes = 0;
    for (auto& [frame, name] : f.events)
        (name == "hit" ? hits : completes) += 1;
    // Each of the three plays raises its own "hit", but "complete" comes once, at the end of the
    // last: 3 x 30 frames = frame 90.
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(f.events.back().first, 90u);

    Figure slow;
    // At half speed the 0.25 s of clip time before "hit" takes 0.5 s, so it comes at frame 30 and
    // not 15.
    slow.arm.timeScale = 0.5f; // "hurt" is played at half speed
    slow.arm.playAnimation("attack01", 1);
    slow.w.engine.runFrames(40);
    ASSERT_FALSE(slow.events.empty());
    EXPECT_EQ(slow.events.front(), (std::pair<uint64_t, std::string>{30, "hit"}));

    Figure forever;
    // With a play count of 0 the clip is still running after 200 frames, more than six times its
    // 30-frame length.
    forever.arm.playAnimation("attack01", 0);
    forever.w.engine.runFrames(200);
    EXPECT_TRUE(forever.arm.isPlaying());
}

TEST(Armature, LastPoseIsKeptOrReset) {
    for (bool keep : {true, false}) {
        Figure f;
        f.arm.setKeepLastPose(keep);
        f.arm.playAnimation("die", 1);
        f.w.engine.runFrames(60);
        float body = f.arm.slot("body")->gameObject().transform.rotationZ;
        // The last key of "die" turns the body to -85 degrees. Without the last pose kept, the
        // slot goes back to its set-up angle of 0 once the clip is over.
        EXPECT_FLOAT_EQ(body, keep ? -85 : 0) << keep;
    }
}

TEST(Armature, JumpToProgressStopsThere) {
    Figure f;
    f.arm.playAnimation("idle", 0);
    // The jump takes over from the looping "idle". The 30 frames that follow must change nothing,
    // or the head would leave the height that "die" ends on.
    f.arm.gotoAndStopByProgress("die", 1);
    f.w.engine.runFrames(30);
    EXPECT_FLOAT_EQ(f.arm.slot("head")->gameObject().transform.localPosition.y, 0.3f);
    EXPECT_FALSE(f.arm.isPlaying());
    EXPECT_EQ(f.arm.lastAnimationName(), "die");
    f.arm.gotoAndStopByProgress("die", 0.5f);
    // Half-way between 0 and -85 degrees.
    EXPECT_NEAR(f.arm.slot("body")->gameObject().transform.rotationZ, -42.5f, 1e-4f);
}

TEST(Armature, CrossFadeBlendsFromThePoseItLeaves) {
    Figure f;
    f.arm.gotoAndStopByProgress("die", 1); // body at -85
    // The fade lasts 0.5 s, or 30 frames. After 15 of them the pose left behind and the new one
    // weigh the same: (-85 + 0) / 2 = -42.5.
    f.arm.fadeIn("idle", 0.5f, 0);
    f.w.engine.runFrames(15); // half-way through the fade
    EXPECT_NEAR(f.arm.slot("body")->gameObject().transform.rotationZ, -42.5f, 0.5f);
    // 45 frames in, the fade is over and "idle" alone sets the angle.
    f.w.engine.runFrames(30);
    EXPECT_NEAR(f.arm.slot("body")->gameObject().transform.rotationZ, 0, 1e-4f);
}

// A pose moves the parts the figure has now: after a rebuild (whose old parts live on to
// the end of the frame) and after a clip is replaced under its name.
TEST(Armature, PosesMoveTheCurrentParts) {
    Figure f;
    f.arm.setKeepLastPose(true);
    f.arm.playAnimation("die", 1);
    // The armature is advanced directly and no engine frame runs in this test, so the parts
    // replaced by `build` are still alive to be compared.
    f.arm.advance(0.1f);
    Object* oldBody = &f.arm.slot("body")->gameObject();
    ArmatureData bare = ArmatureData::figure(); // same slots, the clips already held stay
    // Without clips in the new data, "die" can only go on if the armature keeps both its clips and
    // its place in the one being played.
    bare.animations.clear();
    f.arm.build(bare);
    Object* newBody = &f.arm.slot("body")->gameObject();
    ASSERT_NE(oldBody, newBody);
    float oldAngle = oldBody->transform.rotationZ;
    f.arm.advance(1);
    // The pose must land on the new body. A pointer to the old one kept from before the rebuild
    // would show up as a changed `oldAngle` below.
    EXPECT_FLOAT_EQ(newBody->transform.rotationZ, -85);
    EXPECT_FLOAT_EQ(oldBody->transform.rotationZ, oldAngle);

    using P = AnimationTrack::Property;
    // A single key holds its value for the whole clip, here 20 degrees on the body.
    f.arm.addClip({"wave", 1, true, {{"body", P::Rotation, {{0, 20}}}}, {}});
    f.arm.playAnimation("wave", 0);
    f.arm.advance(0.5f);
    // The clip is replaced while it plays. The next step has to use the new tracks, which turn the
    // head to 30 and no longer key the body.
    f.arm.addClip({"wave", 1, true, {{"head", P::Rotation, {{0, 30}}}}, {}});
    f.arm.advance(0.1f);
    EXPECT_FLOAT_EQ(f.arm.slot("head")->gameObject().transform.rotationZ, 30);
    EXPECT_FLOAT_EQ(newBody->transform.rotationZ, 0); // back to its set-up pose
}

// A headless engine leaves a figure's pose unwritten until something reads it; what is
// read then, and every event on the way, is what an engine without the shortcut shows.
TEST(Armature, AWaitingPoseIsTheSameWhenRead) {
    // `look`: the parts are read after the step; a step not looked at leaves its pose
    // waiting into the next (a fade's snapshot, a jump).
    struct Step {
        const char* what;
        std::function<void(Armature&)> act;
        int frames;
        bool look;
    };
    // The steps build on each other. Twenty frames of "attack01" stop after its "hit" at frame 15
    // and before its end at frame 30, so the fade starts in mid-swing, from a pose that `quick`
    // may not have written yet.
    const std::vector<Step> steps = {
        {"attack once", [](Armature& a) { a.playAnimation("attack01", 1); }, 20, false},
        {"fade into idle mid-swing", [](Armature& a) { a.fadeIn("idle", 0.5f, 0); }, 10, true},
        {"die and go back to the set-up pose", [](Armature& a) { a.setKeepLastPose(false); a.playAnimation("die", 1); }, 70, true},
        {"walk a little", [](Armature& a) { a.playAnimation("walk", 0); }, 7, false},
        {"jump into the fall", [](Armature& a) { a.gotoAndStopByProgress("die", 0.4f); }, 3, true},
    };
    Figure plain, quick;
    quick.w.engine.state<Shortcuts>().on = true;
    // With the shortcut off both figures would run the same code and the comparisons would prove
    // nothing.
    ASSERT_TRUE(shortcutsOn(quick.w.engine)) << "VANTORELS_SHORTCUTS turns them off";
    // Reads the transforms as they stand, without asking for a waiting pose to be written. That is
    // why it can show `quick` lagging behind before the layout.
    auto pose = [](Figure& f) {
        std::vector<float> v;
        for (const auto& name : f.arm.slotNames()) {
            const Transform& t = f.arm.slot(name)->gameObject().transform;
            v.insert(v.end(), {t.localPosition.x, t.localPosition.y, t.rotationZ, t.localScale.x, t.localScale.y,
                               f.arm.slot(name)->renderer()->color.a});
        }
        return v;
    };
    bool waited = false;
    for (const Step& s : steps) {
        for (Figure* f : {&plain, &quick}) {
            s.act(f->arm);
            f->w.engine.runFrames(s.frames);
        }
        // Events may not wait: they are compared after every step, also those whose pose is not
        // looked at.
        EXPECT_EQ(plain.events, quick.events) << s.what;
        if (!s.look) continue;
        // At least one looked-at step must differ here, before the layout; otherwise the equality
        // that follows would hold without a pose ever having waited.
        waited = waited || pose(plain) != pose(quick);
        // Laying out the interface needs the parts' real places, so it makes `quick` write its
        // waiting pose.
        quick.w.ui.layout();
        EXPECT_EQ(pose(plain), pose(quick)) << s.what;
    }
    EXPECT_TRUE(waited) << "no pose was left waiting";
    for (Figure* f : {&plain, &quick}) {
        f->arm.playAnimation("attack01", 0);
        f->w.engine.runFrames(5);
        // The figure is rebuilt in the middle of a clip with no layout before it, so a pose may
        // still be waiting for parts that are being replaced.
        f->arm.build(ArmatureData::figure(Color::rgba8(200, 40, 40)));
        f->w.engine.runFrames(5);
    }
    quick.w.ui.layout();
    EXPECT_EQ(pose(plain), pose(quick)) << "a rebuilt figure";
}

// A headless frame leaves only the figure's own slots waiting: what is shown or hidden
// and the armature's own node move in the frame, as without the shortcut.
TEST(Armature, AHeadlessFrameWritesTheRestAtOnce) {
    using P = AnimationTrack::Property;
    Figure plain, quick;
    quick.w.engine.state<Shortcuts>().on = true;
    ASSERT_TRUE(shortcutsOn(quick.w.engine)) << "VANTORELS_SHORTCUTS turns them off";
    for (Figure* f : {&plain, &quick}) {
        // After 45 frames, at 0.75 s, the body is due at 67.5 degrees, the head has been hidden
        // since 0.5 s and the scale is 1 + 2 x 0.75 = 2.5. The empty path names the armature's own
        // node.
        f->arm.addClip({"mix", 1, false,
                        {{"body", P::Rotation, {{0, 0}, {1, 90}}},
                         {"head", P::Active, {{0, 1}, {0.5f, 0}}},
                         {"", P::ScaleX, {{0, 1}, {1, 3}}}},
                        {}});
        f->arm.playAnimation("mix", 1);
        f->w.engine.runFrames(45);
    }
    Object& body = quick.arm.slot("body")->gameObject();
    EXPECT_FALSE(quick.arm.slot("head")->gameObject().activeSelf());
    EXPECT_EQ(plain.arm.slot("head")->gameObject().activeSelf(), false);
    EXPECT_FLOAT_EQ(quick.arm.gameObject().transform.localScale.x, plain.arm.gameObject().transform.localScale.x);
    EXPECT_GT(quick.arm.gameObject().transform.localScale.x, 2);
    // Read before any layout, the body must still differ; the head and the armature's own scale
    // were right without one.
    EXPECT_NE(body.transform.rotationZ, plain.arm.slot("body")->gameObject().transform.rotationZ) << "the slot did not wait";
    quick.w.ui.layout();
    EXPECT_FLOAT_EQ(body.transform.rotationZ, plain.arm.slot("body")->gameObject().transform.rotationZ);
}

// A part shown by a track can pose another clip from its OnEnable in the middle of a
// frame's writes; the tracks after it land as they do without the shortcut.
TEST(Armature, AClipPosedFromInsideAFrameLandsTheSameHeadless) {
    using P = AnimationTrack::Property;
    // Starts another clip as soon as its object is shown. `arm` is filled in after the component
    // is added, hence the check for null in `OnEnable`.
    struct PlaysOnShow : Component {
        Armature* arm = nullptr;
        void OnEnable() override {
            if (arm) arm->playAnimation("reach", 1);
        }
    };
    Figure plain, quick;
    quick.w.engine.state<Shortcuts>().on = true;
    ASSERT_TRUE(shortcutsOn(quick.w.engine)) << "VANTORELS_SHORTCUTS turns them off";
    auto pose = [](Figure& f) {
        std::vector<float> v{f.arm.gameObject().transform.localScale.x};
        for (const auto& name : f.arm.slotNames()) {
            const Transform& t = f.arm.slot(name)->gameObject().transform;
            v.insert(v.end(), {t.localPosition.x, t.localPosition.y, t.rotationZ, t.localScale.x, t.localScale.y});
        }
        return v;
    };
    for (Figure* f : {&plain, &quick}) {
        Object& head = f->arm.slot("head")->gameObject();
        // Hidden before the component is added, the head is first shown by the clip's own track
        // and not during the set-up.
        head.setActive(false);
        head.addComponent<PlaysOnShow>().arm = &f->arm;
        // "reach" keys the body, which "show" has already written in the same frame, and a scale
        // of the armature's own node that "show" leaves alone.
        f->arm.addClip({"reach", 1, false, {{"body", P::Rotation, {{0, 40}}}, {"", P::ScaleY, {{0, 2}}}}, {}});
        // The order of the tracks is the point: the body comes before the head's `Active` track,
        // the node's `ScaleX` and the left hand after it. The head appears at 0.25 s, about frame
        // 15, when `ScaleX` stands at 1.5, so 20 frames are enough to start "reach" between these
        // writes.
        f->arm.addClip({"show", 1, false,
                        {{"body", P::Rotation, {{0, 0}, {1, 90}}},
                         {"head", P::Active, {{0, 0}, {0.25f, 1}}},
                         {"", P::ScaleX, {{0, 1}, {1, 3}}},
                         {"leftHand", P::Rotation, {{0, 0}, {1, -60}}}},
                        {}});
        f->arm.playAnimation("show", 1);
        f->w.engine.runFrames(20);
    }
    EXPECT_EQ(quick.arm.lastAnimationName(), "reach");
    EXPECT_EQ(plain.arm.lastAnimationName(), "reach");
    EXPECT_GT(plain.arm.gameObject().transform.localScale.x, 1) << "the track after the shown part was written";
    quick.w.ui.layout();
    EXPECT_EQ(pose(plain), pose(quick));
}

// Every slot a clip does not key is held at its set-up pose by a track of its own, once
// for each name, in slot order.
TEST(Armature, UnkeyedSlotsHoldTheirSetUpPose) {
    using P = AnimationTrack::Property;
    UiWorld w;
    Armature& arm = w.engine.createObject("Figure").addComponent<Armature>();
    ArmatureData data;
    // The name "a" comes twice on purpose. The expected tracks use the values of the first one,
    // and the second adds none.
    for (auto [name, x, y, angle] : {std::tuple{"a", 1.0f, 2.0f, 30.0f}, {"b", 3.0f, 4.0f, 40.0f}, {"a", 5.0f, 6.0f, 50.0f}}) {
        ArmatureSlotData slot;
        slot.name = name;
        slot.position = {x, y};
        slot.rotation = angle;
        data.slots.push_back(slot);
    }
    data.animations = {{"keyed", 1, false, {{"b", P::Rotation, {{0, 9}}}, {"a", P::X, {{0, 7}}}, {"a", P::Alpha, {{0, 0}}}}, {}}};
    arm.build(data);
    std::vector<std::tuple<std::string, P, float>> got;
    // `at(0)` throws on a track without keys, so a holding track has to carry one.
    for (const auto& t : arm.clip("keyed")->tracks) got.emplace_back(t.path, t.property, t.keys.at(0).value);
    // The clip's own three tracks come first and unchanged. Then "a" is held in Y, rotation and
    // scale, as its X is keyed, and "b" in X, Y and scale, as its rotation is keyed. Alpha is not
    // among the held properties, and the scales are the slot's default of 1.
    const std::vector<std::tuple<std::string, P, float>> want = {
        {"b", P::Rotation, 9}, {"a", P::X, 7}, {"a", P::Alpha, 0},
        {"a", P::Y, 2}, {"a", P::Rotation, 30}, {"a", P::ScaleX, 1}, {"a", P::ScaleY, 1},
        {"b", P::X, 3}, {"b", P::Y, 4}, {"b", P::ScaleX, 1}, {"b", P::ScaleY, 1}};
    EXPECT_EQ(got, want);
}

TEST(Armature, SlotDisplaysCanBeReplacedAndRestored) {
    Figure f;
    auto* head = f.arm.slot("head");
    ASSERT_TRUE(head);
    EXPECT_EQ(f.arm.slot("tail"), nullptr);
    Object& img = f.w.engine.createObject("Face");
    img.transform.isRect = true;
    img.addComponent<Image>().sprite = "Sprites/AnimationImage/face/face01";
    // The new display becomes a child of the slot's object, and the slot's own picture is switched
    // off, not removed, so that it can come back.
    head->setDisplay(&img);
    EXPECT_EQ(head->display(), &img);
    EXPECT_EQ(img.parent(), &head->gameObject());
    EXPECT_FALSE(head->renderer()->enabled());
    head->setDisplay(nullptr);
    EXPECT_TRUE(head->renderer()->enabled());
    // The display taken off is only hidden; the object still exists and can be used again.
    EXPECT_FALSE(img.activeSelf());
}

TEST(Armature, DataFromJsonSkipsWhatItCannotRead) {
    // Of three slots the one without a name is dropped, while "eye" stays despite a colour that
    // cannot be read. The "colour" track goes, as does the animation without a name, and the key
    // "bad" is skipped, leaving three of four.
    auto j = nlohmann::json::parse(R"({"name":"bat","slots":[{"name":"wing","width":2,"color":"#FF0000"},
        {"width":1},{"name":"eye","color":"blue-ish"}],
        "animations":[{"name":"flap","duration":0.4,"loop":true,"events":[{"time":0.2,"name":"whoosh"}],
        "tracks":[{"slot":"wing","property":"rotation","keys":[[0,0],[0.2,30],"bad",[0.4,0]]},
                  {"slot":"wing","property":"colour","keys":[]}]},{"duration":1}]})");
    auto d = ArmatureData::fromJson(j, "bat.json");
    ASSERT_TRUE(d);
    ASSERT_EQ(d->slots.size(), 2u);
    EXPECT_EQ(d->slots[0].color, Color::rgba8(255, 0, 0));
    ASSERT_EQ(d->animations.size(), 1u);
    ASSERT_EQ(d->animations[0].tracks.size(), 1u);
    EXPECT_EQ(d->animations[0].tracks[0].keys.size(), 3u);
    // Data whose top level is not an object gives no result at all.
    EXPECT_FALSE(ArmatureData::fromJson(nlohmann::json::array(), "x"));
}

TEST(Animator, NormalisedTimeAndStates) {
    UiWorld w;
    auto& a = w.engine.createObject("tex").addComponent<Animator>();
    a.addClip({"appear", 0.5f, false, {{"", AnimationTrack::Property::Alpha, {{0, 0}, {0.5f, 1}}}}, {}});
    EXPECT_FALSE(a.play("missing"));
    a.play("appear");
    w.engine.runFrames(34);
    EXPECT_TRUE(a.isInState("appear"));
    // 34 frames are about 0.567 s, or 1.13 lengths of the 0.5 s clip: the time runs on past the
    // end and the state stays "appear".
    EXPECT_GT(a.normalizedTime(), 1.1f);
}

TEST(FrameCycler, CyclesPicturesAndFreezesWhenOff) {
    UiWorld w;
    Object& o = w.engine.createObject("anim");
    auto& img = o.addComponent<Image>();
    auto& fc = o.addComponent<FrameCycler>();
    fc.frames = {"f0", "f1", "f2"};
    fc.framesPerSecond = 6; // ten frames of 1/60 each
    w.engine.runFrames(11);
    // Picture number = frames / 10, modulo 3: 11 frames give 1, and 31 give 3, which wraps to 0.
    EXPECT_EQ(img.sprite, "f1");
    w.engine.runFrames(20);
    EXPECT_EQ(img.sprite, "f0"); // wrapped round
    fc.setEnabled(false);
    w.engine.runFrames(30);
    EXPECT_EQ(img.sprite, "f0");
}

TEST(FrameCycler, PicturesOfAFolderComeInNameOrder) {
    TempDir assets;
    auto dir = assets.path() / "Sprites" / "Spin";
    std::filesystem::create_directories(dir);
    // The files are made out of order, with one extension in capitals and one file that is no
    // picture. The names come back sorted, without extensions and relative to the assets folder.
    for (const char* f : {"f10.png", "f02.png", "f01.PNG", "notes.txt"})
        std::ofstream(dir / f) << "x";
    platform::EngineOptions o;
    o.assetsDir = assets.path();
    Engine engine(o);
    EXPECT_EQ(picturesInFolder(engine, "Sprites/Spin"),
              (std::vector<std::string>{"Sprites/Spin/f01", "Sprites/Spin/f02", "Sprites/Spin/f10"}));
    EXPECT_TRUE(picturesInFolder(engine, "Sprites/None").empty());
    EXPECT_TRUE(picturesInFolder(engine, "../Sprites").empty());
}

TEST(Particles, DeterministicAndTimed) {
    // Builds a new world on each call, so two equal results mean that nothing random or left over
    // gets into the particles. The result holds the count, the time and then the x of each draw
    // command.
    auto run = [] {
        UiWorld w;
        auto& p = w.engine.createObject("fx").addComponent<ParticleEmitter>();
        p.loop = false;
        p.duration = 0.5f;
        p.burst = 5;
        w.engine.runFrames(20);
        std::vector<float> out{float(p.particleCount()), p.time()};
        DrawList list;
        DrawContext ctx{list, w.ui.metrics(), {}, {}, 1, 1};
        p.draw(ctx);
        for (auto& c : list.commands)
            out.push_back(c.center.x);
        return out;
    };
    auto a = run();
    // The floats are compared exactly, not within a tolerance.
    EXPECT_EQ(a, run());
    // More than the burst of 5, so particles also kept coming during the 20 frames.
    EXPECT_GT(a[0], 5);
}
