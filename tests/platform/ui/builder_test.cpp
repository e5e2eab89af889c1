/*
 * Builds small canvases with the `ui` helpers, then looks elements up by their path and presses
 * buttons by path. A path given to `Elements` starts below the canvas, while `tap` and `click`
 * take the canvas name as well.
 */
#include "ui_fixture.h"

using namespace platform;

TEST(Builder, ElementsResolveAtBuildTimeOrNameWhatIsMissing) {
    UiWorld w;
    auto c = ui::canvas(w.engine, "PopoutConfirmCon");
    auto window = ui::panel(c, "AlertWindow", {800, 500});
    ui::button(window, "ConfirmButton", "OK");
    ui::text(window, "Message", "Sure?");
    ui::Elements parts(c, "PopoutConfirmCon");
    EXPECT_EQ(&parts.get<Button>("AlertWindow/ConfirmButton").gameObject(),
              c.object().find("AlertWindow/ConfirmButton"));
    EXPECT_EQ(parts.get<Text>("AlertWindow/Message").text, "Sure?");
    // A failed lookup has to name the canvas, the path and, for a wrong component type, the type
    // asked for.
    struct Case {
        std::function<void()> lookup;
        std::vector<std::string> mentions;
    } cases[] = {
        {[&] { parts.object("AlertWindow/CancelButton"); }, {"PopoutConfirmCon", "AlertWindow/CancelButton"}},
        {[&] { parts.get<Toggle>("AlertWindow/ConfirmButton"); },
         {"PopoutConfirmCon", "ConfirmButton", "Toggle"}},
    };
    for (const auto& k : cases) {
        // The error is caught by hand because its text is checked too, not only its type.
        try {
            k.lookup();
            ADD_FAILURE() << "no error";
        } catch (const ui::BuildError& e) {
            for (const auto& m : k.mentions)
                EXPECT_NE(std::string(e.what()).find(m), std::string::npos) << e.what();
        }
    }
}

TEST(Builder, APanelTappedByPathAnswers) {
    UiWorld w;
    int answers = 0;
    auto c = ui::canvas(w.engine, "PopoutConfirmCon", 901);
    auto window = ui::panel(c, "AlertWindow", {800, 500});
    ui::button(window, "ConfirmButton", "OK", [&] { ++answers; });
    ui::tap(w.engine, "PopoutConfirmCon/AlertWindow/ConfirmButton");
    // A tap and a click answer once each, hence 2.
    ui::click(w.engine, "PopoutConfirmCon/AlertWindow/ConfirmButton");
    EXPECT_EQ(answers, 2);
    // The group sits on the panel, yet it blocks the button below it: the count stays at 2 for
    // both kinds of press.
    window.object().getComponent<CanvasGroup>()->interactable = false; // a locked pop-out
    ui::tap(w.engine, "PopoutConfirmCon/AlertWindow/ConfirmButton");
    ui::click(w.engine, "PopoutConfirmCon/AlertWindow/ConfirmButton");
    EXPECT_EQ(answers, 2);
}
