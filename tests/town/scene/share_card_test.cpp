// The kingdom card's renaming and sharing: the name rule of the first run, the rename's
// price, the screenshot handed to the host and the one-time share reward.
#include "platform/engine/files.h"
#include "platform/ui/input_field.h"
#include "platform/ui/screen_capture.h"
#include "platform/ui/text.h"
#include "shell/startup/KVStartScene.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/scene/KVSharePanel.h"
#include "town_world.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// ChangeGem takes a difference, not a balance: to get from 120 gems to 50 it is given -70.
void shareCardSetGems(ZNDataManager& dm, int gems) { dm.ChangeGem(gems - dm.GetGem()); }

// A town with the kingdom card already open. The card is a plain pointer into that town's scene,
// so it must not be used after the town is gone or entered again.
struct ShareCard {
    TownWorld t;
    KVSharePanel* card = nullptr;
    ShareCard() {
        if (auto& tuts = t.settings().newTuts; tuts && tuts->size() > 1) (*tuts)[1] = true; // no tutorial over the card
        card = t.enter().sharePanel.get();
        card->showSharePanel();
        // Gives the panel half a second to open before a test taps on it.
        t.world.advance(0.5f);
    }
    // Several popouts can be open together, so each is compared with the translated term and one
    // match is enough.
    bool messageShown(const char* term) {
        for (auto* p : t.world.engine().findObjectsOfType<YWPopoutController>())
            if (p->message() == ZNGameManager::T(term)) return true;
        return false;
    }
    // Goes through the real buttons, so their wiring is tested too; only the typing is replaced by
    // setting the text. It returns nothing, since a refused name is an expected outcome that
    // callers check themselves.
    void rename(const std::string& typed) {
        t.world.tap("HomeCanvas/SharePanel/RenameButton");
        t.world.advance(0.5f);
        card->inputField->setText(typed);
        t.world.tap("HomeCanvas/SharePanel/RenamePanel/ConfirmButton");
        t.world.advance(0.5f);
    }
};
} // namespace

TEST(ShareCard, RenamingCostsFiftyGemsAndKeepsTheFirstRunRule) {
    // The first two rows sit on either side of the price: 50 gems are just enough, 49 are not. The
    // third loses its outer spaces, angle brackets and control character and becomes "Camelot".
    // The last two have nothing left to store, so they show the hint and cost nothing although the
    // gems would suffice.
    struct Case {
        int gems;
        std::string typed, stored;
        bool hint, notEnough;
    } cases[] = {
        {50, "Avalon", "Avalon", false, false},
        {49, "Avalon", "Old", false, true},
        {80, " <Camelot>\x01 ", "Camelot", false, false},
        {80, " \t ", "Old", true, false},
        {80, "", "Old", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ShareCard s;
        s.t.player().set_kingdomName("Old");
        shareCardSetGems(s.t.dm(), c.gems);
        s.rename(c.typed);
        EXPECT_EQ(s.t.player().kingdomName(), c.stored);
        // A stored name of "Old" means the rename was refused, and the gems must be untouched.
        // Otherwise exactly 50 are gone, as from 80 to 30.
        EXPECT_EQ(s.t.dm().GetGem(), c.stored == "Old" ? c.gems : c.gems - 50);
        EXPECT_EQ(s.card->kingdomNameHint->activeSelf(), c.hint);
        EXPECT_EQ(s.messageShown("DiamondNotEnough"), c.notEnough);
        if (c.stored != "Old") {
            EXPECT_EQ(s.card->kingdomNameInfo1->text, c.stored);
            EXPECT_FALSE(s.t.world.shows("HomeCanvas/SharePanel/RenamePanel"));
        }
    }
}

TEST(ShareCard, ARandomNameFollowsTheLanguage) {
    ShareCard s;
    // The language changes while the card is already open, so the list of names has to be chosen
    // at each tap and not once at opening.
    s.t.world.engine().localization().setCurrentLanguage("Chinese (Traditional)");
    const auto& chinese = KVStartScene::randomNames("Chinese (Traditional)");
    // One draw could fit by luck; twenty make a pick from a wrong list hard to miss.
    for (int i = 0; i < 20; ++i) {
        s.card->getRandomNameBtnTapped();
        const std::string name = s.card->inputField->text();
        EXPECT_NE(std::find(chinese.begin(), chinese.end(), name), chinese.end()) << name;
    }
}

TEST(ShareCard, TheFirstOpeningMarksTheShareTutorial) {
    TownWorld t;
    auto& tuts = t.settings().newTuts;
    // The list may be absent or too short, and writing its second entry would then be out of
    // bounds.
    ASSERT_TRUE(tuts && tuts->size() > 1);
    (*tuts)[1] = false;
    KVSharePanel* card = t.enter().sharePanel.get();
    card->showSharePanel();
    EXPECT_TRUE((*t.settings().newTuts)[1]);
}

TEST(ShareCard, AShareWritesTheScreenHandsItOnAndIsRewardedOnceWhenFinished) {
    ShareCard s;
    auto& e = s.t.world.engine();
    int captures = 0;
    // Stands in for the real capture and numbers each picture, so the file's content tells which
    // capture wrote it last.
    platform::ScreenCapture::of(e).toPng = [&captures](platform::Engine&, const std::filesystem::path& file) {
        ++captures;
        return platform::files::writeAtomic(file, "\x89PNG" + std::to_string(captures));
    };
    auto host = s.t.world.fakes().host;
    // Each ShareApp call will be answered with a finished share, without the test having to reply
    // by hand.
    host->setAnswer("ShareApp", std::vector<platform::HostAnswer>{{"ShareResult", "Finished"}});
    const std::filesystem::path file = e.dataFolder().file("screenshot.png");
    const int gems = s.t.dm().GetGem();

    // An answer that arrives with no share under way must not pay the reward, or the host's
    // message alone would be worth gems.
    host->answerNow({"ShareResult", "Finished"}); // no share of the card was started
    s.t.world.frames(3);
    EXPECT_EQ(s.t.dm().GetGem(), gems);

    s.t.world.tap("HomeCanvas/SharePanel/ShareButton");
    s.t.world.advance(0.5f);
    EXPECT_TRUE(host->calls("ShareApp").empty()); // a second after the screenshot
    // Now 1.5 s have passed since the tap, beyond the one-second delay that had not run out at 0.5
    // s.
    s.t.world.advance(1.0f);
    ASSERT_EQ(host->calls("ShareApp").size(), 1u);
    EXPECT_EQ(host->calls("ShareApp")[0].args,
              (std::vector<std::string>{"", ZNGameManager::T("Share"), file.string()}));
    EXPECT_EQ(s.t.dm().GetGem(), gems + 100);
    EXPECT_TRUE(s.t.player().getShareReward());
    EXPECT_EQ(s.card->shareHintText->text, "");

    s.t.world.advance(3);
    s.card->ShareButtonTapped();
    s.t.world.advance(1.5f);
    EXPECT_EQ(host->calls("ShareApp").size(), 2u);
    EXPECT_EQ(s.t.dm().GetGem(), gems + 100); // the reward is taken once
    // The number 2 shows that the second share took a new picture and replaced the first file
    // under the same name.
    EXPECT_EQ(platform::files::readAll(file), std::optional<std::string>("\x89PNG2"));
}

TEST(ShareCard, WithoutAScreenCaptureNothingIsHandedOn) {
    ShareCard s;
    s.card->ShareButtonTapped();
    // Long enough for the hand-over to have happened if a picture had been written, so an empty
    // list is a real refusal and not just an early look.
    s.t.world.advance(1.5f);
    EXPECT_TRUE(s.t.world.fakes().host->calls("ShareApp").empty());
}
