// The dialogue box: when taps are taken, how a list ends, the portraits; the dialogue
// lists by name and made from text; the speech scene's timing and the trigger area.
#include "foundations/ResourceTable.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/builder.h"
#include "platform/ui/world.h"
#include "shell/tutorial/YWDialogBuild.h"
#include "shell/tutorial/YWDialogManager.h"
#include "shell/tutorial/YWDialogsManager.h"
#include "shell/tutorial/YWSpeechScene.h"
#include "shell/tutorial/YWTriggerManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

namespace {
// A dialogue line that by default does not end the list and has its speaker on the left.
YWSceneDialog_Dialog line(std::string title, std::string content, bool end = false, bool left = true) {
    YWSceneDialog_Dialog d;
    d.title = std::move(title);
    d.content = std::move(content);
    d.isEndDialog = end;
    d.isDirectionInTheLeft = left;
    return d;
}

struct BoxWorld {
    PlayWorld w;
    YWDialogManager& box = buildDialogBox(w.engine());
    // The tests on this world call ShowDialogs directly, so the layer is switched on by hand;
    // YWDialogManager::play does that itself.
    BoxWorld() { dialogLayerOf(box).gameObject().setActive(true); }
};
} // namespace

TEST(DialogueBox, TapsAreTakenOnceTheIndicatorFadesIn) {
    // Line 1 with a title: 0.5r + 0.2r + 0.55 s = 0.725 s; without one: 0.5r + 0.55 s = 0.675 s.
    struct Case {
        const char* title;
        float refusedUntil, takenBy;
    };
    // Each pair brackets the computed moment: 0.70 < 0.725 < 0.75 with a title and 0.65 < 0.675 <
    // 0.70 without.
    for (const Case& c : {Case{"xx1", 0.70f, 0.75f}, Case{"", 0.65f, 0.70f}}) {
        SCOPED_TRACE(c.title);
        BoxWorld b;
        int ends = 0;
        // With a second line, the accepted tap moves the index to 1 and does not end the list,
        // which is why ends stays 0.
        b.box.ShowDialogs({line(c.title, "Hello"), line("xx2", "Again")}, "d", {}, {},
                          [&](YWDialogManager&) { ++ends; });
        b.w.advance(c.refusedUntil);
        EXPECT_FALSE(b.box.canJumpToNextDialog);
        b.box.DialogButtoTapped(); // while typing: nothing
        EXPECT_EQ(b.box.currentTextIndex, 0);
        b.w.advance(c.takenBy - c.refusedUntil);
        EXPECT_TRUE(b.box.canJumpToNextDialog);
        EXPECT_EQ(b.box.content->text, "Hello");
        b.box.DialogButtoTapped();
        EXPECT_EQ(b.box.currentTextIndex, 1);
        EXPECT_EQ(ends, 0);
    }
}

TEST(DialogueBox, ALineMarkedAsTheEndEndsTheListThere) {
    BoxWorld b;
    std::vector<int> started, left;
    int ends = 0, triggers = 0;
    YWDialogList ds = {line("xx1", "a"), line("xx1", "b", true), line("xx1", "c")};
    // The trigger belongs to the line marked as the end and must fire once, when the list ends
    // there.
    ds[1].endingTriggerEvent = [&] { ++triggers; };
    b.box.ShowDialogs(ds, "d", [&](YWDialogManager&, int i) { started.push_back(i); },
                      [&](YWDialogManager&, int i) { left.push_back(i); }, [&](YWDialogManager&) { ++ends; });
    // Three taps for two played lines: the third finds the list already over and must neither
    // start line "c" nor report the end again.
    for (int i = 0; i < 3; ++i) {
        b.w.advance(1);
        b.box.DialogButtoTapped();
    }
    EXPECT_EQ(started, (std::vector<int>{0, 1}));
    EXPECT_EQ(left, (std::vector<int>{0, 1}));
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(ends, 1);
}

TEST(DialogueBox, AnEmptyListEndsAtOnce) {
    BoxWorld b;
    int ends = 0;
    b.box.ShowDialogs({}, "none", {}, {}, [&](YWDialogManager&) { ++ends; });
    // No time has passed yet: the end is reported from inside ShowDialogs, so a caller waiting for
    // it is not stuck on an empty list.
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(b.w.logged("\"none\" has no lines"));
    b.w.advance(1);
    // A tap on the finished box must not report the end a second time.
    b.box.DialogButtoTapped();
    EXPECT_EQ(ends, 1);
}

TEST(DialogueBox, PortraitsFollowTheSpeakerAndTheSide) {
    struct Case {
        const char* name;
        int portrait;
    };
    // A missing or unknown speaker gets portrait 0, the same as xx1, so the index is never out of
    // range for these names.
    for (const Case& c : {Case{"xx1", 0}, {"xx2", 1}, {"xx3", 2}, {"xx4", 3}, {"xx5", 4}, {"", 0}, {"Mirel", 0}})
        EXPECT_EQ(YWDialogManager::portraitIndex(c.name), c.portrait) << c.name;

    BoxWorld b;
    // The first argument says whether to show a portrait, the second whether it is on the left.
    // For the right side the background is mirrored by a scale of -1.
    b.box.ShowCharacterImageLeftOrRight(true, false, "xx3");
    EXPECT_FALSE(b.box.headImageLeft->gameObject().activeSelf());
    EXPECT_TRUE(b.box.headImageRight->gameObject().activeSelf());
    EXPECT_EQ(b.box.headImageRight->sprite, "Sprites/Dialog/portrait_3");
    EXPECT_EQ(b.box.backgroundImg->transform.localScale.x, -1);
    b.box.ShowCharacterImageLeftOrRight(false, true, "xx1"); // no portrait: the background stays
    EXPECT_FALSE(b.box.headImageRight->gameObject().activeSelf());
    EXPECT_EQ(b.box.backgroundImg->transform.localScale.x, -1);
    // xx2 uses index 1, which is now empty. No portrait is shown, but the background still turns
    // to the left side, unlike in the call above, where no portrait was asked for.
    b.box.characterImage[1].clear(); // a box short of that portrait shows none
    b.box.ShowCharacterImageLeftOrRight(true, true, "xx2");
    EXPECT_FALSE(b.box.headImageLeft->gameObject().activeSelf());
    EXPECT_EQ(b.box.backgroundImg->transform.localScale.x, 1);
}

TEST(DialogueLists, DimensionBossesByIndex) {
    struct Case {
        bool end;
        int index;
        const char* list;
    };
    // From index 4 on, these cases fit lists 4 to 6 repeating: 8 gives 4 + (8 - 4) % 3 = 5, 9
    // gives 6 and 10 comes back to 4. A negative index falls back to dialogs_dboss_0, even when
    // the end list is asked for.
    for (const Case& c : {Case{true, 4, "dialogs_dboss_end_4"}, {true, 8, "dialogs_dboss_end_5"},
                          {false, 9, "dialogs_dboss_6"}, {false, 10, "dialogs_dboss_4"}, {false, 0, "dialogs_dboss_0"},
                          {true, -1, "dialogs_dboss_0"}, {false, -1, "dialogs_dboss_0"}})
        EXPECT_EQ(YWDialogsManager::dimensionBossDiaName(c.end, c.index), c.list) << c.end << " " << c.index;
}

TEST(DialogueLists, MadeFromText) {
    // The speaker NULL stands for no title. The second argument sets showHeadImage on the lines
    // made.
    YWDialogList one = YWDialogsManager::createADialog("NULL:\"Hello\"", true);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].title, "");
    EXPECT_EQ(one[0].content, "Hello");
    EXPECT_TRUE(one[0].showHeadImage);

    // A bar separates the pieces, each of which becomes a line of its own. The text form has no
    // place for a side, so both lines stay on the left.
    YWDialogList two = YWDialogsManager::createADialog("xx2:\"A\"|xx3:\"B\"", false);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].title, "xx2");
    EXPECT_EQ(two[1].title, "xx3");
    EXPECT_EQ(two[1].content, "B");
    EXPECT_TRUE(two[0].isDirectionInTheLeft && two[1].isDirectionInTheLeft);
    EXPECT_FALSE(two[0].showHeadImage);

    PlayWorld w; // for the log
    // Pieces without a colon or without both quotes are skipped; the rest are kept.
    YWDialogList mixed = YWDialogsManager::createADialog("xx1 Hello|xx1:Hi|xx1:\"|xx4:\"ok\":dropped|", true);
    // Of the pieces, "xx1 Hello" has no colon, "xx1:Hi" has no quotes, the third has only one
    // quote and the last is empty. The xx4 piece is kept, without what follows its closing quote.
    ASSERT_EQ(mixed.size(), 1u);
    EXPECT_EQ(mixed[0].title, "xx4");
    EXPECT_EQ(mixed[0].content, "ok");
    EXPECT_TRUE(w.logged("piece \"xx1 Hello\" is not speaker:\"text\""));
}

TEST(DialogueLists, EveryListOfTheTownHasTranslatedLines) {
    PlayWorld w;
    auto& holder = w.engine().createObject("Lists").addComponent<YWDialogsManager>();
    holder.load(ResourceTable::load("Data/dialogs"));
    const auto languages = {"English", "Chinese (Simplified)", "Chinese (Traditional)"};
    for (const std::string& name : YWDialogsManager::listNames()) {
        // Every name the code can list must have its lines in the data table; the ASSERT stops
        // before get() is asked for a list that is not there.
        ASSERT_TRUE(holder.has(name)) << name;
        for (const auto& l : holder.get(name)) {
            EXPECT_FALSE(l.content.empty()) << name;
            for (const char* lang : languages) {
                w.engine().localization().setCurrentLanguage(lang);
                // The content is a key. Getting the key itself back counts as a missing
                // translation in that language.
                EXPECT_NE(w.engine().localization().translate(l.content), l.content) << name << " " << lang;
            }
        }
    }
    // The count is fixed here, so adding or removing a list means changing this number as well.
    EXPECT_EQ(YWDialogsManager::listNames().size(), 42u);
}

TEST(SpeechScene, TwoLinesTakeTenSecondsThenHide) {
    for (bool scroll : {false, true}) {
        SCOPED_TRACE(scroll);
        PlayWorld w;
        platform::ui::Node canvas = platform::ui::canvas(w.engine(), "Speech");
        canvas.add<platform::CanvasGroup>();
        auto& scene = canvas.add<YWSpeechScene>();
        scene.speechText = platform::ui::text(canvas, "Text", "");
        scene.bgImage = canvas.child("Bg").object();
        scene.isScroll = scroll;
        int events = 0;
        w.frames(1);
        scene.ShowSpeechScene({"one", "two"}, [&] { ++events; });
        // In scroll mode everything starts 1.5 s later; the rest of the timing is the same.
        const float lead = scroll ? 1.5f : 0;
        // After the lead, "two" replaces "one" at 3 s. The checks then fall at 7.9 s (no event
        // yet), 8.1 s (event sent, scene still active) and 10.15 s (hidden).
        w.advance(lead + 3.1f);
        EXPECT_EQ(scene.speechText->text, "two");
        w.advance(4.8f); // 2 x 3 s and 2 s: the event
        EXPECT_EQ(events, 0);
        w.advance(0.2f);
        EXPECT_EQ(events, 1);
        EXPECT_TRUE(canvas.object().activeSelf());
        w.advance(2.05f);
        EXPECT_FALSE(canvas.object().activeSelf());
    }
}

TEST(TriggerArea, FiresForItsTagOnceAndBySide) {
    PlayWorld w;
    auto& area = w.engine().createObject("Area");
    area.addComponent<platform::BoxCollider2D>().isTrigger = true;
    auto& trigger = area.addComponent<YWTriggerManager>();
    int plain = 0, left = 0, right = 0;
    trigger.endingTriggerEvent = [&] { ++plain; };
    auto& walker = w.engine().createObject("Walker");
    walker.addComponent<platform::BoxCollider2D>();
    walker.transform.localPosition = {5, 0};
    // Each entry starts with a frame outside at x = 5. Without it a walker still inside from the
    // last call would not enter the area anew.
    auto enter = [&](float x) {
        walker.transform.localPosition = {5, 0};
        w.frames(1);
        walker.transform.localPosition = {x, 0};
        w.frames(1);
    };
    // The wrong tag must not use up the single shot, which the tagged entry below still needs.
    enter(0.5f); // untagged
    EXPECT_EQ(plain, 0);
    walker.tag = "Player";
    enter(0.5f);
    enter(0.5f); // once only
    EXPECT_EQ(plain, 1);
    // Clearing triggerOnce lets the area fire again although it has already fired.
    trigger.triggerOnce = false;
    trigger.isTriggerDirectionAffectEvent = true;
    trigger.endingTriggerEvent_Left = [&] { ++left; };
    trigger.endingTriggerEvent_Right = [&] { ++right; };
    // Both entries come from x = 5, so the side is judged by where the walker stands on contact,
    // not by where it came from: 0.5 is right of the centre and -0.5 is left.
    enter(0.5f);
    enter(-0.5f);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 1);
    // While the side matters, the left and right events take the place of the plain one, so its
    // count stays at 1.
    EXPECT_EQ(plain, 1);
}

TEST(DialogueBox, AnotherScenePlaysThroughTheSameBox) {
    PlayWorld w; // a scene without the town's interface controller
    YWDialogManager& box = buildDialogBox(w.engine());
    int ends = 0;
    // The box is found through the engine, not passed in, so it has to be built first; the result
    // tells whether the list could be played.
    ASSERT_TRUE(YWDialogManager::play(w.engine(), YWDialogsManager::createADialog("xx5:\"Halt\"", true), "boss",
                                      [&] { ++ends; }));
    EXPECT_TRUE(dialogLayerOf(box).gameObject().activeSelf());
    // One second is past the 0.725 s after which a line with a title takes taps.
    w.advance(1);
    w.tap("DialogCanvas/DialogLayer/TapArea");
    EXPECT_EQ(ends, 1);
    // The single line ends with that tap, and play() also switches off the layer it switched on.
    EXPECT_FALSE(dialogLayerOf(box).gameObject().activeSelf());
}
