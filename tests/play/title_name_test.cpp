// The title's first-run panels as a new player meets them: the sex panel on top takes
// the taps, and the kingdom's name is shown cleaned, with the reason, before it is kept.
#include "platform/engine/object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/metrics.h"
#include "platform/ui/ui_system.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

namespace {
constexpr const char* kInput = "OpenCanvas/NamePanel/NameInput";
constexpr const char* kConfirm = "OpenCanvas/NamePanel/ConfirmButton";
constexpr const char* kHint = "OpenCanvas/NamePanel/Hint";

GDEPlayerData& player() { return *ZNDataManager::Instance().playerData; }

platform::InputField& input(PlayWorld& w) { return *w.object(kInput).getComponent<platform::InputField>(); }

// The title of a new game with the sex already chosen: only the name panel is open.
void openNaming(PlayWorld& w) {
    player().set_sex(1);
    w.load("Open");
    w.advance(0.5f);
}

void confirm(PlayWorld& w, const std::string& typed) {
    input(w).setText(typed);
    w.tap(kConfirm);
}

bool hintSays(PlayWorld& w, const char* term) {
    return w.shows(kHint) && w.text(kHint) == ZNGameManager::T(term);
}

// A backend whose fonts have no Arabic letters.
class NoArabic : public platform::StubMetrics {
public:
    bool canDraw(std::string_view, char32_t cp) override { return cp < 0x600 || cp > 0x6FF; }
};
}  // namespace

TEST(TitlePanels, TheSexPanelOnTopTakesTheTapsOfThePanelsUnderIt) {
    PlayWorld w;
    w.load("Open");
    w.advance(2.0f);
    ASSERT_TRUE(w.shows("OpenCanvas/SexPanel"));
    ASSERT_TRUE(w.shows("OpenCanvas/NamePanel"));
    for (const char* under : {kConfirm, kInput, "OpenCanvas/NamePanel/RandomButton", "OpenCanvas/StartButton"}) {
        EXPECT_THROW(platform::ui::tap(w.engine(), under), platform::UiTestError) << under;
        // A tap at that point reaches nothing under the panel.
        platform::UiSystem::of(w.engine()).events().tapAt(platform::ui::screenCenterOf(w.engine(), w.object(under)));
    }
    w.advance(2.0f);
    EXPECT_EQ(player().kingdomName(), "");
    EXPECT_TRUE(w.shows("OpenCanvas/SexPanel"));
    EXPECT_EQ(w.activeScene(), "Open");

    w.tap("OpenCanvas/SexPanel/ConfirmButton");
    w.advance(1.0f);
    EXPECT_FALSE(w.shows("OpenCanvas/SexPanel"));
    w.tap(kConfirm);  // uncovered now
    EXPECT_TRUE(hintSays(w, "KINGDOM_NAME_EMPTY"));
}

// The naming panel comes in the ruler panel's dress: a dimmed screen under a window of the
// same look, never a flat box of its own.
TEST(TitlePanels, TheNamePanelIsDressedAsTheRulerPanel) {
    PlayWorld w;
    w.load("Open");
    w.advance(2.0f);
    auto look = [&](const char* panel) {
        platform::Object& p = w.object(std::string("OpenCanvas/") + panel);
        return std::pair{p.getComponent<platform::Image>(), p.find("Window")->getComponent<platform::Image>()};
    };
    auto [nameBack, nameWindow] = look("NamePanel");
    auto [rulerBack, rulerWindow] = look("SexPanel");
    EXPECT_EQ(nameBack->color, rulerBack->color);
    EXPECT_TRUE(nameWindow->style == rulerWindow->style);
    EXPECT_EQ(nameWindow->sprite, rulerWindow->sprite);
    EXPECT_EQ(nameWindow->color, rulerWindow->color);
    auto& ui = platform::UiSystem::of(w.engine());
    EXPECT_EQ(ui.screenRectOf(w.object("OpenCanvas/NamePanel")), ui.screenRectOf(w.object("OpenCanvas/SexPanel")));
}

TEST(TitlePanels, ACleanedNameIsShownWithItsReasonBeforeItIsKept) {
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"Ever\u200Fgard", "Evergard"},          // an invisible direction mark
        {"<b>Avalon</b>", "bAvalon/b"},          // the brackets of a tag
        {"Camel\x01ot\t", "Camelot"},            // control characters
        {"\u202EnolavA", "nolavA"},              // a direction override
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        PlayWorld w;
        openNaming(w);
        confirm(w, c.typed);
        EXPECT_EQ(input(w).text(), c.shown);
        EXPECT_TRUE(hintSays(w, "KINGDOM_NAME_CLEANED"));
        EXPECT_EQ(player().kingdomName(), "") << "nothing is stored before the player saw it";
        w.tap(kConfirm);
        EXPECT_EQ(player().kingdomName(), c.shown);
        EXPECT_FALSE(w.shows(kHint));
    }
}

TEST(TitlePanels, ANameThatNeedsNoCleaningIsKeptAtOnceAndSentOnce) {
    PlayWorld w;
    openNaming(w);
    confirm(w, "  Avalon ");  // blanks around a name are no reason to ask
    EXPECT_EQ(player().kingdomName(), "Avalon");
    w.frames(2);
    // Taps on confirm while the panel fades send nothing again.
    platform::ui::click(w.engine(), kConfirm);
    w.frames(2);
    platform::ui::click(w.engine(), kConfirm);
    w.advance(1.0f);
    EXPECT_EQ(w.fakes().host->calls("createRoleSubmit").size(), 1u);
    EXPECT_FALSE(w.shows("OpenCanvas/NamePanel"));
}

TEST(TitlePanels, TheFieldSaysWhenTheNameIsAtItsLimit) {
    PlayWorld w;
    openNaming(w);
    input(w).setText("ABCDEFGHIJK");
    EXPECT_FALSE(w.shows(kHint));
    input(w).setText("ABCDEFGHIJKLMNO");  // cut to twelve
    EXPECT_EQ(input(w).text(), "ABCDEFGHIJKL");
    EXPECT_TRUE(hintSays(w, "KINGDOM_NAME_LIMIT"));
    input(w).setText("ABC");
    EXPECT_FALSE(w.shows(kHint));
}

TEST(TitlePanels, CharactersNoFontDrawsAreTakenOutWithAHint) {
    PlayWorld w;
    platform::UiSystem::of(w.engine()).setMetrics(std::make_shared<NoArabic>());
    openNaming(w);
    confirm(w, "Castle \u0628\u0631\u062C");
    EXPECT_EQ(input(w).text(), "Castle");
    EXPECT_TRUE(hintSays(w, "KINGDOM_NAME_UNDRAWABLE"));
    EXPECT_EQ(player().kingdomName(), "");
    w.tap(kConfirm);
    EXPECT_EQ(player().kingdomName(), "Castle");
}
