#include "platform/ui/audio.h"
#include "support/temp_dir.h"
#include "ui_fixture.h"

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
    t.setIsOn(false);                        // no change, no word
    t.setIsOnWithoutNotify(true);
    EXPECT_EQ(told, (std::vector<bool>{false}));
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
    w.ui.events().dragAt({r.xMin + 10, r.center().y}, {r.xMin + 0.62f * 500, r.center().y});
    EXPECT_FLOAT_EQ(s.value(), 6);
    w.ui.events().dragAt({r.center().x, r.center().y}, {r.xMax + 300, r.center().y});  // past the end
    EXPECT_FLOAT_EQ(s.value(), 10);
    s.setValue(std::nanf(""));
    EXPECT_FLOAT_EQ(s.value(), 0);
    EXPECT_FLOAT_EQ(told.back(), 0);
    s.setValue(4);
    w.ui.layout();
    EXPECT_NEAR(w.screenRect(*s.fillRect).width(), 200, 0.01f);
}

// A scroll bar stands upright: its handle crosses it, a little wider than the bar and
// short, never as long as the bar, whichever way the bar lies.
TEST(Controls, ASliderHandleCrossesItsBarAlongEitherAxis) {
    UiWorld w;
    auto c = ui::canvas(w.engine, "C");
    for (Vec2 size : {Vec2{500, 40}, Vec2{30, 1100}}) {
        auto& s = ui::slider(c, "Bar" + std::to_string(int(size.x)), 0.5f, size);
        w.ui.layout();
        Rect bar = w.screenRect(s.gameObject()), handle = w.screenRect(*s.handleRect);
        const bool tall = size.y > size.x;
        const float across = tall ? handle.width() : handle.height(), along = tall ? handle.height() : handle.width();
        const float thick = tall ? bar.width() : bar.height();
        EXPECT_GT(across, thick) << size.x;
        EXPECT_LT(across, 2 * thick) << size.x;
        EXPECT_LT(along, 2 * thick) << size.x;
    }
}

namespace {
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
    auto& calls = backend->calls;
    audio.setBackend(std::move(backend));
    audio.setVolume(0.5f);
    audio.playMusic("Music/home");
    audio.playMusic("Music/home");  // the track already playing is not restarted
    audio.playOneShot("Music/tap", 0.8f);
    audio.playOneShot("Music/missing");
    audio.stopMusic();
    EXPECT_EQ(calls, (std::vector<std::string>{"volume 50", "music home.ogg loop 50", "sound tap.wav 40", "stop"}));
}
