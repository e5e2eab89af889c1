// Texts re-translated once under an object, the font swap of Traditional Chinese, and
// the objects that look different in the TORVEN edition.
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "shell/startup/KVSetupLanguage.h"
#include "shell/controls/KVTorVenHelper.h"
#include "shell/controls/KVUpdateItems.h"
#include "shell/game/ZNGameManager.h"
#include "support/play_world.h"

#include <gtest/gtest.h>

namespace {
// Adds a child with a text and the tag naming its term. The content starts as "stale", so a later
// match with the translation shows that the helper wrote it.
platform::Text& taggedText(platform::Object& parent, const char* name, const char* term, const char* font) {
    auto& o = parent.engine().createObject(name, &parent);
    auto& t = o.addComponent<platform::Text>();
    t.text = "stale";
    t.font = font;
    o.addComponent<KVTermTag>().term = term;
    return t;
}
} // namespace

TEST(UpdateItems, TranslatesEveryTaggedTextOnceAndSwapsThePlainFontInTraditionalChinese) {
    // The font swap needs both Traditional Chinese and DEBUG_ENABLE_TCN; each of the last three
    // rows lacks one of the two.
    struct Case {
        const char* language;
        bool enableTcn;
        bool swapped;
    } cases[] = {
        {KVSetupLanguage::kChineseTraditional, true, true},
        {KVSetupLanguage::kChineseTraditional, false, false},
        {KVSetupLanguage::kChineseSimplified, true, false},
        {KVSetupLanguage::kEnglish, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " " << c.enableTcn);
        PlayWorld w;
        w.engine().localization().setCurrentLanguage(c.language);
        auto& gm = ZNGameManager::Instance();
        gm.DEBUG_ENABLE_TCN = c.enableTcn;
        gm.defaultFont = "Font/font_cnt.ttf";
        auto& root = w.engine().createObject("Root");
        auto& shown = taggedText(root, "Shown", "RebornStore", "Fonts/font.ttf");
        auto& hidden = taggedText(root, "Hidden", "C7Talk1", "Fonts/title.ttf");
        hidden.gameObject().setActive(false);
        // The helper makes its pass by itself during the next frame, so the language, the flag,
        // the default font and both children have to be in place before that frame runs.
        auto& helper = root.addComponent<KVUpdateItems>();
        w.frames(1);
        EXPECT_TRUE(helper.isChecked);
        EXPECT_EQ(shown.text, ZNGameManager::T("RebornStore"));
        EXPECT_EQ(hidden.text, ZNGameManager::T("C7Talk1")) << "inactive texts too";
        EXPECT_EQ(shown.font, c.swapped ? "Font/font_cnt.ttf" : "Fonts/font.ttf");
        EXPECT_EQ(hidden.font, "Fonts/title.ttf") << "only the plain font";

        // With a new term a second pass would be visible: the text would turn into the one for
        // C7Talk2. It stays, so a term changed after the first pass is not picked up by calling
        // UpdateItems() again.
        shown.gameObject().getComponent<KVTermTag>()->term = "C7Talk2";
        helper.UpdateItems();
        EXPECT_EQ(shown.text, ZNGameManager::T("RebornStore")) << "once per object";
    }
}

TEST(TorVenHelper, HidesOrReskinsInTheTorVenEditionAndShowsItsCompanionOnlyThere) {
    for (const char* edition : {"GP", "TORVEN"}) {
        SCOPED_TRACE(edition);
        const bool torven = std::string(edition) == "TORVEN";
        // The edition is given when the world is built, so each edition needs a world of its own.
        PlayWorld w{edition};
        auto& companion = w.engine().createObject("Companion");
        // The companion starts in the opposite of the state expected at the end, so the helper has
        // to switch it in both editions: on in TORVEN, off in GP.
        companion.setActive(!torven);
        auto& hidden = w.engine().createObject("Hidden");
        hidden.addComponent<KVTorVenHelper>().isHideObj = true;
        auto& reskinned = w.engine().createObject("Reskinned");
        auto& img = reskinned.addComponent<platform::Image>();
        img.sprite = "Sprites/Home/video_ready";
        auto& helper = reskinned.addComponent<KVTorVenHelper>();
        helper.replaceSp = "Sprites/Home/video_ready_torven";
        // In GP the replacement sprite stays unused and the image keeps its own, but the companion
        // is handled all the same.
        helper.objTorVenShow = companion;
        w.frames(1);
        EXPECT_EQ(hidden.activeSelf(), !torven);
        EXPECT_EQ(img.sprite, torven ? "Sprites/Home/video_ready_torven" : "Sprites/Home/video_ready");
        EXPECT_EQ(companion.activeSelf(), torven);
    }
}
