// Full-screen dialogs on real time: the paused clock, the back key, Tab between input
// fields, a delayed show, hiding twice; and a toast's one second.
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/builder.h"
#include "platform/ui/ui_system.h"
#include "shell/popouts/FullScreenDialogBase.h"
#include "shell/popouts/Toast.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

namespace {
namespace ui = platform::ui;

// One dialog on a canvas, wired by hand: a background, a window and three input fields, which the
// dialog knows through inputList in the order Tab follows.
struct DialogWorld {
    PlayWorld w;
    ui::Node canvas = ui::canvas(w.engine(), "DialogCanvas", 500);
    FullScreenDialogBase* dialog = nullptr;
    std::vector<platform::InputField*> fields;

    // setUp runs after the wiring but before the dialog first becomes active, so options such as
    // showWithPause are in place when it wakes.
    explicit DialogWorld(std::function<void(FullScreenDialogBase&)> setUp = {}) {
        ui::Node root = ui::node(canvas, "Dialog").stretch();
        ui::Node bg = ui::panel(root, "Background", {1242, 2280}, platform::Color::rgba8(0, 0, 0, 160));
        ui::Node win = ui::panel(root, "Window", {800, 600});
        for (int i = 0; i < 3; ++i) fields.push_back(&ui::inputField(win, "Field" + std::to_string(i)));
        // The root is off while the dialog is added and wired, and goes on only at the end. On an
        // active root the component could wake with background and window still unset.
        root.active(false);
        dialog = &root.add<FullScreenDialogBase>();
        dialog->background = *bg.object().getComponent<platform::CanvasGroup>();
        dialog->window = win.object();
        for (auto* f : fields) dialog->inputList.emplace_back(*f);
        if (setUp) setUp(*dialog);
        root.active(true);
    }
    platform::CanvasGroup& window() { return *dialog->window->getComponent<platform::CanvasGroup>(); }
    // Press and release get a frame each, so two calls in a row count as two separate presses and
    // not as one key held down.
    void key(platform::Key k) {
        auto& input = platform::UiSystem::of(w.engine()).input();
        input.queue(platform::InputEvent::keyDown(k));
        w.frames(1);
        input.queue(platform::InputEvent::keyUp(k));
        w.frames(1);
    }
    platform::Component* focused() { return platform::UiSystem::of(w.engine()).events().focused(); }
};
} // namespace

TEST(FullScreenDialog, APausingDialogStopsTheClockAndSetsItToOneWhenHidden) {
    DialogWorld d([](FullScreenDialogBase& b) { b.showWithPause = true; });
    // Starting from 2 shows that hiding sets the clock to 1 and does not bring back the earlier
    // scale.
    d.w.engine().time().setTimeScale(2);
    d.dialog->Show();
    EXPECT_EQ(d.w.engine().time().timeScale(), 0);
    d.w.advance(0.5f);
    EXPECT_EQ(d.window().alpha, 1) << "the fade runs on real time";
    d.dialog->Hide();
    d.w.advance(0.5f);
    EXPECT_EQ(d.w.engine().time().timeScale(), 1);
    EXPECT_FALSE(d.dialog->isShow());
}

TEST(FullScreenDialog, TheBackKeyHidesAShownDialogUnlessItIsSwitchedOff) {
    for (bool escEnabled : {true, false}) {
        DialogWorld d([&](FullScreenDialogBase& b) { b.m_ESCEnable = escEnabled; });
        // The first press comes while the dialog is hidden, to show that the back key does not
        // toggle it open.
        d.w.pressBack();
        d.w.advance(0.5f);
        EXPECT_FALSE(d.dialog->isShow()) << "a hidden dialog stays hidden";
        d.dialog->Show();
        d.w.advance(0.5f);
        d.w.pressBack();
        d.w.advance(0.5f);
        EXPECT_EQ(d.dialog->isShow(), !escEnabled);
        EXPECT_EQ(d.dialog->window->activeSelf(), !escEnabled);
    }
}

TEST(FullScreenDialog, TabMovesTheFocusToTheNextFieldAndWrapsToTheFirst) {
    DialogWorld d;
    d.dialog->Show();
    d.w.advance(0.5f);
    d.key(platform::Key::Tab);
    EXPECT_EQ(d.focused(), d.fields[0]) << "nothing focused: the first field";
    d.key(platform::Key::Tab);
    EXPECT_EQ(d.focused(), d.fields[1]);
    // Focus is put on the last field by hand, so the next Tab has to wrap from index 2 to 0.
    platform::UiSystem::of(d.w.engine()).events().setFocus(d.fields[2]);
    d.key(platform::Key::Tab);
    EXPECT_EQ(d.focused(), d.fields[0]);
}

TEST(FullScreenDialog, ADelayedShowSlidesAtOnceButFadesAndTakesTapsOnlyAfterTheDelay) {
    DialogWorld d;
    // With a delay of 1 s the checks fall at 0.5 s (slide done, nothing visible), 1.1 s (fade
    // under way, taps still refused) and 1.4 s (fade done, taps taken).
    d.dialog->Show(1);
    d.w.advance(0.5f);
    EXPECT_NEAR(d.dialog->window->transform.anchoredPosition.x, 0, 0.01) << "the slide has no delay";
    EXPECT_EQ(d.window().alpha, 0);
    EXPECT_EQ(d.dialog->background->alpha, 0);
    EXPECT_FALSE(d.window().interactable);
    d.w.advance(0.6f);
    EXPECT_GT(d.window().alpha, 0);
    EXPECT_FALSE(d.window().interactable) << "taps wait for the fade's end";
    d.w.advance(0.3f);
    EXPECT_EQ(d.window().alpha, 1);
    EXPECT_TRUE(d.window().interactable);
}

TEST(FullScreenDialog, HidingAHiddenDialogDoesNothingButHideWithAnActionRunsIt) {
    DialogWorld d;
    int ran = 0;
    // Hiding a dialog that is not shown must not switch its background on for a fade-out.
    d.dialog->Hide();
    d.w.advance(0.5f);
    EXPECT_FALSE(d.dialog->background->gameObject().activeSelf());
    // The action runs even though there is nothing to hide, so a caller that chains its next step
    // to Hide() is not left waiting.
    d.dialog->Hide([&] { ++ran; });
    d.w.advance(0.5f);
    EXPECT_EQ(ran, 1);
}

TEST(ToastTest, AToastShowsItsTextAtTheAnchorLongEnoughToRead) {
    PlayWorld w;
    ui::Node canvas = ui::canvas(w.engine(), "ToastCanvas");
    ui::Node anchor = ui::node(canvas, "Anchor").at(0, 300);
    auto& toast = canvas.add<Toast>();
    toast.anchor = anchor.object();
    platform::Object* shown = toast.ShowToast("Bought!");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(w.text("ToastCanvas/Toast"), "Bought!");
    // The toast takes its place from the anchor, which sits at y = 300.
    EXPECT_EQ(shown->transform.anchoredPosition.y, 300);
    // The toast is still there at 2.4 s and gone by 2.6 s.
    w.advance(2.4f);
    EXPECT_TRUE(w.shows("ToastCanvas/Toast"));
    w.advance(0.2f);
    EXPECT_FALSE(w.shows("ToastCanvas/Toast"));
}

TEST(GetFocusOnEnableTest, TheFieldTakesTheFocusEachTimeItBecomesActive) {
    PlayWorld w;
    ui::Node canvas = ui::canvas(w.engine(), "FocusCanvas");
    auto& a = ui::inputField(canvas, "A");
    auto& b = ui::inputField(canvas, "B");
    // The field is switched off before the component is added, so its first activation is the one
    // made below.
    a.gameObject().setActive(false);
    a.gameObject().addComponent<GetFocusOnEnable>();
    auto& events = platform::UiSystem::of(w.engine()).events();
    a.gameObject().setActive(true);
    EXPECT_EQ(events.focused(), &a);
    // Focus moves to B in between; otherwise A would simply still hold it and the second
    // activation would prove nothing.
    events.setFocus(&b);
    a.gameObject().setActive(false);
    a.gameObject().setActive(true);
    EXPECT_EQ(events.focused(), &a);
}
