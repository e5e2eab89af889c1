/*
 * Checks what an InputField keeps of typed or set text, when it listens to the keyboard, and what
 * its text component shows. Typing goes through the input queue and is handled at the next engine
 * step, and only a focused field takes it.
 */
#include "ui_fixture.h"

using namespace platform;

TEST(InputField, ContentTypesAndLimits) {
    using CT = InputField::ContentType;
    struct Case {
        CT type;
        int limit;
        std::string typed, kept;
    } cases[] = {
        {CT::Standard, 0, "Camelot 1", "Camelot 1"}, {CT::Standard, 5, "Avalon Isle", "Avalo"},
        {CT::Standard, 3, "亚历山大", "亚历山"}, // the limit counts characters, not bytes
        {CT::IntegerNumber, 0, "-12a3-", "-123"},    {CT::DecimalNumber, 0, "3.1.4", "3.14"},
        {CT::Alphanumeric, 0, "ab_c 9!", "abc9"},    {CT::Pin, 4, "12a345", "1234"},
        {CT::Standard, 0, "a\tb\nc", "abc"}, // control characters never go in
    };
    // A limit of 0 means no limit. Refused characters do not use up the limit: the Pin case keeps
    // "1234" from "12a345", where cutting to four first would leave "123".
    for (const auto& k : cases) {
        UiWorld w;
        auto c = ui::canvas(w.engine, "C");
        auto& f = ui::inputField(c, "F");
        f.contentType = k.type;
        f.characterLimit = k.limit;
        f.insert(k.typed);
        EXPECT_EQ(f.text(), k.kept) << k.typed;
    }
}

TEST(InputField, TypingNeedsFocusAndEndEditFollowsIt) {
    UiWorld w;
    auto c = ui::canvas(w.engine, "C");
    auto& f = ui::inputField(c, "Name", "Kingdom name");
    // Moved up so that the button in the middle does not cover the field and take its taps.
    f.gameObject().transform.anchoredPosition = {0, 300};
    ui::button(c, "Elsewhere", "");
    std::vector<std::string> ended;
    f.onEndEdit.addListener([&](const std::string& s) { ended.push_back(s); });
    auto& in = w.ui.input();
    in.queue(InputEvent::typed("lost"));
    w.engine.step();
    EXPECT_EQ(f.text(), ""); // not focused: typing goes nowhere

    ui::tap(w.engine, "C/Name");
    EXPECT_TRUE(f.isFocused());
    EXPECT_FALSE(w.engine.find("C/Name/Placeholder"));
    in.queue(InputEvent::typed("Avalonx"));
    in.queue(InputEvent::keyDown(Key::Backspace));
    w.engine.step();
    EXPECT_EQ(f.text(), "Avalon");
    // The bar is the caret, shown while focused; it is part of what is displayed, not of text().
    EXPECT_EQ(f.textComponent->text, "Avalon|");
    ui::tap(w.engine, "C/Elsewhere"); // focus leaves: the edit ends once
    EXPECT_FALSE(f.isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Avalon"}));
    EXPECT_EQ(f.textComponent->text, "Avalon");

    ui::tap(w.engine, "C/Name");
    in.queue(InputEvent::keyDown(Key::Return));
    w.engine.step();
    // Return ends the edit too, and is reported even though the text did not change.
    EXPECT_EQ(ended.size(), 2u);
}

TEST(InputField, SetTextIsCutToTheLimit) {
    UiWorld w;
    auto c = ui::canvas(w.engine, "C");
    auto& f = ui::inputField(c, "F");
    f.characterLimit = 4;
    f.setText("Excalibur");
    EXPECT_EQ(f.text(), "Exca");
    f.contentType = InputField::ContentType::Password;
    f.setText("ab");
    // One star for each character; there is no caret because the field was never focused.
    EXPECT_EQ(f.textComponent->text, "**");
}
