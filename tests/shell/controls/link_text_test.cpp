// Links inside texts: the shown text, the boxes of a label over two lines, clicks on
// and between links, and the underline of a link text.
#include "platform/engine/engine.h"
#include "platform/services/local_device.h"
#include "platform/ui/builder.h"
#include "shell/controls/KVLinkText.h"
#include "shell/controls/UrlText.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

namespace {
namespace ui = platform::ui;

// The world is declared before the canvas because the canvas is built from its engine, and members
// are initialised in the order of declaration.
struct LinkWorld {
    PlayWorld w;
    ui::Node canvas = ui::canvas(w.engine(), "LinkCanvas");

    // The width decides where the text wraps, and so how many boxes a link gets.
    UrlText& urlText(const std::string& source, float width) {
        auto& t = ui::text(canvas, "Url", "", 36, platform::TextAnchor::UpperLeft, platform::Color::white(), {width, 400});
        auto& u = t.gameObject().addComponent<UrlText>();
        u.setSource(source);
        return u;
    }
    // The middle of a shown character's quad.
    static platform::Vec2 middleOf(platform::Text& t, int codePoint) {
        // Each code point owns four vertices in a row, and the first and third are opposite
        // corners, so their mean is the centre. The index counts the characters of the colour tags
        // too.
        const auto& v = t.geometry().vertices;
        const platform::Vec2 a = v[size_t(4 * codePoint)], c = v[size_t(4 * codePoint + 2)];
        return {(a.x + c.x) / 2, (a.y + c.y) / 2};
    }
    size_t opened() { return w.fakes().device->openedUrls().size(); }
};
} // namespace

TEST(UrlText, LinksBecomeColouredLabelsWithVertexRanges) {
    std::vector<UrlText::Link> links;
    const std::string out = UrlText::outputOf("See <a href=TermOfUse>terms</a> and <a href=x y>no</a>.", links);
    EXPECT_EQ(out, "See <color=#5A9DFF>terms</color> and <a href=x y>no</a>.");
    ASSERT_EQ(links.size(), 1u) << "a name with a blank is no link";
    EXPECT_EQ(links[0].urlName, "TermOfUse");
    // "See " is 4 characters and the opening colour tag 15, so the label starts at character 19.
    // Its five letters end before character 24, which gives vertices 76 to 95, both included.
    EXPECT_EQ(links[0].startIndex, 4 * 19);
    EXPECT_EQ(links[0].endIndex, 4 * 24 - 1);
}

TEST(UrlText, AWrappedLabelIsClickableOnBothLinesAndTheGapBetweenLinksOpensNothing) {
    LinkWorld l;
    const std::string source = "Read the <a href=TermOfUse>terms of use for every knight</a> or <a href=PrivacyPolicy>privacy</a>";
    UrlText& u = l.urlText(source, 450);
    l.w.frames(1);
    // The boxes come from the laid-out text, so a frame has to run first.
    u.buildBoxes();
    ASSERT_EQ(u.links.size(), 2u);
    ASSERT_EQ(u.links[0].boxes.size(), 2u) << "the label runs over two lines";
    for (const auto& box : u.links[0].boxes) EXPECT_TRUE(u.clickAt(box.center()));
    // Each click on a box opens one page, so a label over two lines has opened two by now.
    EXPECT_EQ(l.opened(), u.links[0].boxes.size());
    EXPECT_EQ(l.w.fakes().device->openedUrls().front(), KVLinkText::pageUrl(l.w.engine(), true));

    // " or " between the two labels: the 'o' after the first closing colour tag.
    const std::string& shown = u.text->text;
    // The match begins at the blank, so one more is the 'o'. find() counts bytes, which equal code
    // points here because the shown text is plain ASCII.
    const size_t orAt = shown.find(" or ") + 1;
    const auto pt = LinkWorld::middleOf(*u.text, int(orAt));
    EXPECT_FALSE(u.clickAt(pt));
    EXPECT_EQ(l.opened(), u.links[0].boxes.size());
}

TEST(KVLinkText, TheUnderlineHoldsAtLeastOneUnderscore) {
    struct Case {
        float link, underscore;
        int count;
    };
    // The ratio is rounded with halves going to the even number, and never falls below one: 50 /
    // 20 = 2.5 gives 2, 70 / 20 = 3.5 gives 4, and 0 gives 1.
    for (const Case& c : {Case{100, 20, 5}, Case{5, 20, 1}, Case{0, 20, 1}, Case{50, 20, 2}, Case{70, 20, 4}})
        EXPECT_EQ(KVLinkText::underscoreCount(c.link, c.underscore), c.count) << c.link;

    LinkWorld l;
    auto& t = ui::text(l.canvas, "Terms", "i", 36);
    auto& line = ui::text(t.gameObject(), "Underline", "", 36);
    auto& link = t.gameObject().addComponent<KVLinkText>();
    // Set before the first frame, since the underscores are filled in during it; a label of one
    // narrow letter gets the minimum of one.
    link.underline = line;
    l.w.frames(1);
    EXPECT_EQ(line.text, "_");
    link.linkTapped();
    EXPECT_EQ(l.opened(), 1u);
}
