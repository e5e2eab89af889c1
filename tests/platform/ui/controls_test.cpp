/*
 * Checks toggles, sliders and audio by what they report to the outside: listener calls, places on
 * the screen and the calls that reach a recording backend. Input goes through the same event path
 * as a finger would, and a layout is run before a size or place is read. The audio tests put small
 * files into a temporary assets folder and swap backends on one engine.
 */
#include "platform/ui/audio.h"
#include "support/temp_dir.h"
#include "ui_fixture.h"

#include <cmath>
#include <fstream>

using namespace platform;

TEST(Controls, ToggleFlipsOnTapAndTellsOnlyOfChanges) {
    UiWorld w;
    auto c = ui::canvas(w.engine, "C");
    auto& t = ui::toggle(c, "Music", "Music", true);
    std::vector<bool> told;
    t.onValueChanged.addListener([&](bool on) { told.push_back(on); });
    w.engine.step();
    ui::tap(w.engine, "C/Music");
    EXPECT_FALSE(t.isOn());
    EXPECT_FALSE(t.graphic->activeSelf());  // the checkmark follows
    // The tap has already turned it off, so listeners hear nothing here; the silent change after
    // it adds nothing either, which leaves the tap's single `false`.
    t.setIsOn(false);                        // no change, no word
    t.setIsOnWithoutNotify(true);
    EXPECT_EQ(told, (std::vector<bool>{false}));
    // A toggle that is not interactable ignores the tap and stays on.
    t.interactable = false;
    ui::tap(w.engine, "C/Music");
    EXPECT_TRUE(t.isOn());
}

TEST(Controls, SliderFollowsTheFingerWithinItsRange) {
    UiWorld w;
    auto c = ui::canvas(w.engine, "C");
    auto& s = ui::slider(c, "Volume", 0, {500, 40});
    s.minValue = 0;
    s.maxValue = 10;
    s.wholeNumbers = true;
    std::vector<float> told;
    s.onValueChanged.addListener([&](float v) { told.push_back(v); });
    Rect r = w.screenRect(s.gameObject());
    // The drag ends at 0.62 of a bar 500 wide, which is 6.2 on a range of 0 to 10 and 6 in whole
    // numbers.
    w.ui.events().dragAt({r.xMin + 10, r.center().y}, {r.xMin + 0.62f * 500, r.center().y});
    EXPECT_FLOAT_EQ(s.value(), 6);
    w.ui.events().dragAt({r.center().x, r.center().y}, {r.xMax + 300, r.center().y});  // past the end
    EXPECT_FLOAT_EQ(s.value(), 10);
    // NaN compares false with everything and could slip past a plain range check. The slider must
    // settle on its minimum and tell its listeners that value.
    s.setValue(std::nanf(""));
    EXPECT_FLOAT_EQ(s.value(), 0);
    EXPECT_FLOAT_EQ(told.back(), 0);
    s.setValue(4);
    w.ui.layout();
    // 4 of 10 on a bar 500 long fills 200.
    EXPECT_NEAR(w.screenRect(*s.fillRect).width(), 200, 0.01f);
}

// The handle is sized by the bar's thickness and stands across it, lying or standing.
TEST(Controls, SliderHandleStaysNearItsBarEitherWayTheBarRuns) {
    struct Case {
        Vec2 bar;
        Slider::Direction direction;
    };
    for (const Case& k : {Case{{500, 40}, Slider::Direction::LeftToRight}, Case{{30, 1100}, Slider::Direction::BottomToTop}}) {
        SCOPED_TRACE(k.bar.x);
        UiWorld w;
        auto c = ui::canvas(w.engine, "C");
        auto& s = ui::slider(c, "Bar", 0.5f, k.bar);
        s.direction = k.direction;
        s.setValueWithoutNotify(0.25f);
        w.ui.layout();
        const Rect bar = w.screenRect(s.gameObject()), handle = w.screenRect(*s.handleRect);
        const bool lying = k.bar.x > k.bar.y;
        const float thick = lying ? bar.height() : bar.width();
        // The limit grows with the bar's thickness, not its length: 80 for the lying bar of 40, 60
        // for the standing one of 30.
        EXPECT_LE(std::max(handle.width(), handle.height()), 2 * thick);
        EXPECT_GT((lying ? handle.height() : handle.width()), thick); // proud of the bar
        // At a quarter of the way along the bar's own direction, on its centre line.
        const Vec2 mid = handle.center();
        if (lying) {
            EXPECT_NEAR(mid.x, bar.xMin + 0.25f * bar.width(), 0.5f);
            EXPECT_NEAR(mid.y, bar.center().y, 0.5f);
        } else {
            EXPECT_NEAR(mid.x, bar.center().x, 0.5f);
            // A quarter from either end is accepted, so the check does not depend on whether y
            // grows upwards or downwards on the screen.
            EXPECT_NEAR(std::min(std::fabs(mid.y - (bar.yMin + 0.25f * bar.height())),
                                 std::fabs(mid.y - (bar.yMax - 0.25f * bar.height()))), 0, 0.5f);
        }
    }
}

namespace {
// Plays nothing and writes each call down as a line of text, with volumes as whole percentages, so
// that a test can compare the full sequence.
struct RecordingAudio : AudioBackend {
    std::vector<std::string> calls;
    void playMusic(const std::filesystem::path& f, bool loop, float v) override {
        calls.push_back("music " + f.filename().string() + (loop ? " loop " : " once ") + std::to_string(int(v * 100)));
    }
    void stopMusic() override { calls.push_back("stop"); }
    void setMusicVolume(float v) override { calls.push_back("volume " + std::to_string(int(v * 100))); }
    void playSound(const std::filesystem::path& f, float v) override {
        calls.push_back("sound " + f.filename().string() + " " + std::to_string(int(v * 100)));
    }
};
}  // namespace

TEST(Audio, OneMusicSourceOneShotsAndTheGlobalVolume) {
    TempDir assets;
    std::filesystem::create_directories(assets.path() / "Music");
    std::ofstream(assets.path() / "Music" / "home.ogg") << "x";
    std::ofstream(assets.path() / "Music" / "tap.wav") << "x";
    EngineOptions o;
    o.assetsDir = assets.path();
    Engine engine(o);
    auto& audio = Audio::of(engine);
    auto backend = std::make_unique<RecordingAudio>();
    // The reference is taken before the pointer is moved away. It stays good because the backend
    // itself does not move, but only as long as `audio` keeps this backend.
    auto& calls = backend->calls;
    audio.setBackend(std::move(backend));
    audio.setVolume(0.5f);
    audio.playMusic("Music/home");
    audio.playMusic("Music/home");  // the track already playing is not restarted
    audio.playOneShot("Music/tap", 0.8f);
    audio.playOneShot("Music/missing");
    audio.stopMusic();
    // The second `playMusic` and the missing sound leave no line. The one-shot plays at its own
    // volume times the global one: 0.8 x 0.5 = 40 percent.
    EXPECT_EQ(calls, (std::vector<std::string>{"volume 50", "music home.ogg loop 50", "sound tap.wav 40", "stop"}));
}

// A sound's length comes from the backend when it knows it, else from the WAV header; it
// is looked up once, and a new backend is asked again.
TEST(Audio, AClipLengthComesFromTheBackendElseTheWavHeader) {
    TempDir assets;
    std::filesystem::create_directories(assets.path() / "Music");
    {
        // The inner block closes the stream, so the whole file is on disk before the engine reads
        // it.
        std::ofstream wav(assets.path() / "Music" / "hit.wav", std::ios::binary);
        // WAV numbers are stored with the lowest byte first, whatever the order of the machine.
        auto le32 = [&wav](uint32_t v) {
            for (int i = 0; i < 4; ++i) wav.put(char(v >> (8 * i)));
        };
        wav << "RIFF";
        // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk, 8 for
        // the data chunk's header and the 500 bytes of sound.
        le32(36 + 500);
        wav << "WAVEfmt ";
        le32(16);
        // The first and last values each pack two 16-bit fields, the lower one first: format 1
        // with 1 channel, and 1 byte a frame with 8 bits a sample.
        for (uint32_t v : {0x00010001u, 1000u, 1000u, 0x00080001u}) le32(v); // PCM, mono, 1,000 bytes a second
        wav << "data";
        le32(500);
        wav << std::string(500, '\0');
    }
    EngineOptions o;
    o.assetsDir = assets.path();
    Engine engine(o);
    auto& audio = Audio::of(engine);
    // 500 bytes at 1,000 a second last 0.5 s.
    EXPECT_FLOAT_EQ(audio.clipLength("Music/hit"), 0.5f);
    EXPECT_FLOAT_EQ(audio.clipLength("Music/hit"), 0.5f);
    EXPECT_EQ(audio.clipLength("Music/missing"), 0);
    struct Knowing : RecordingAudio {
        float clipLength(const std::filesystem::path&) override { return 2; }
    };
    // The 0.5 found before must be forgotten along with the old backend, or this would not give 2.
    audio.setBackend(std::make_unique<Knowing>());
    EXPECT_FLOAT_EQ(audio.clipLength("Music/hit"), 2);
    // Having no backend is allowed; the length then comes from the WAV header again.
    audio.setBackend(nullptr);
    EXPECT_FLOAT_EQ(audio.clipLength("Music/hit"), 0.5f);
}
