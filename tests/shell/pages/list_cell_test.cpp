// The list cell: the tap of a knight cell reaches exactly the handler of the current
// purpose, the seat purposes move the knight first, and the faces' entries.
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "shell/game/ZNGameManager.h"
#include "shell/pages/ZNSingleItem.h"
#include "support/rules_world.h"

#include <optional>

namespace {
using K = ZNConstants::KnightSelectType;

// Stands in for the screen that owns the cells. It has to be a component as well as a
// ZNKnightCellHost, because it sits on the object above the cell and is reached from there.
class RecordingHost : public platform::Component, public ZNKnightCellHost {
public:
    // Optional, so that a handler that was not called differs from one called with the purpose
    // whose value is 0.
    std::optional<K> chosen;
    int hashcode = 0;
    void knightChosen(K purpose, int h, ZNSingleItem&) override { chosen = purpose, hashcode = h; }
    void knightInfo(int) override {}
};

class ListCellTest : public SeatedGameTest {
protected:
    // Builds a new picker with one cell below it and hands the host back through the reference.
    // The parent link matters: the cell is not told about its host in any other way.
    ZNSingleItem& cellIn(RecordingHost*& host) {
        platform::Object& root = engine->createObject("Picker");
        host = &root.addComponent<RecordingHost>();
        return engine->createObject("Cell", &root).addComponent<ZNSingleItem>();
    }
    // Sets both things a tap depends on, the choosing flag and the purpose, before tapping. The
    // test for an idle screen sets them by hand because it needs the flag off.
    void tapAs(ZNSingleItem& cell, K purpose) {
        auto& gm = ZNGameManager::Instance();
        gm.isSelectKnight = true;
        gm.knightSelectType = purpose;
        cell.BtnTapped();
    }
};

TEST_F(ListCellTest, EachPurposeReachesItsOwnHandlerAndMissionsAndRecruitsNone) {
    const int hash = hire(5);
    // The loop runs over the enum's values up to TamerDungeon, so a purpose added after that one
    // is not covered until the bound is moved.
    for (int p = 0; p <= int(K::TamerDungeon); ++p) {
        RecordingHost* host = nullptr;
        ZNSingleItem& cell = cellIn(host);
        cell.InitSelectKnight(knight(hash));
        tapAs(cell, K(p));
        if (K(p) == K::Mission || K(p) == K::Recruit) {
            EXPECT_FALSE(host->chosen) << p;
            continue;
        }
        // Must be an assertion, since the next line dereferences the optional.
        ASSERT_TRUE(host->chosen) << p;
        EXPECT_EQ(*host->chosen, K(p));
        EXPECT_EQ(host->hashcode, hash);
        // Some purposes seat the knight. Taking it out again lets each pass start with a knight
        // that is in no team.
        dm().removeFromTeam(hash);
    }
}

TEST_F(ListCellTest, NothingHappensWhileNoScreenIsChoosing) {
    RecordingHost* host = nullptr;
    ZNSingleItem& cell = cellIn(host);
    cell.InitBattleHero(knight(hire(5)));
    ZNGameManager::Instance().knightSelectType = K::Train;
    // Host, knight and purpose are all in order here, which leaves the flag as the one reason for
    // the tap to do nothing.
    ZNGameManager::Instance().isSelectKnight = false;
    cell.BtnTapped();
    EXPECT_FALSE(host->chosen);
}

TEST_F(ListCellTest, ABattleChoiceTakesADispatchedKnightOutOfItsMineEvenWithoutAPicker) {
    const int hash = hire(5);
    dm().addToDispatchTeam(0, hash);
    // The states met here are 0 for a free knight, 1 for one in the battle team and 2 for one sent
    // to a mine.
    ASSERT_EQ(dm().GetHeroState(hash), 2);
    // This cell has no parent and so no host; the move into seat 2 must happen all the same.
    auto& cell = engine->createObject("Loose").addComponent<ZNSingleItem>();
    cell.InitBattleHero(knight(hash));
    ZNGameManager::Instance().currentHeroTeamIndex = 2;
    tapAs(cell, K::Battle);
    EXPECT_EQ(dm().GetHeroState(hash), 1);
    EXPECT_EQ(dm().GetHeroHashcodeByTeamIndex(2), hash);
    // Leaving the battle team must bring the knight to 0. Had the mine kept it, the state could
    // not be relied on to come back as free.
    dm().removeHeroFromBattleTeam(hash);
    EXPECT_EQ(dm().GetHeroState(hash), 0) << "no mine holds it any more";
}

TEST_F(ListCellTest, CareerIconsFoldTheLaterCareersAndFramesStopAtTheSixth) {
    EXPECT_EQ(ZNSingleItem::careerIconIndex(2300005), 9);
    EXPECT_EQ(ZNSingleItem::careerIconIndex(2800005), 11);
    EXPECT_EQ(ZNSingleItem::careerIconIndex(100005), 1);
    // The frame is the star count less one, held at 5: five stars give 4, six give 5, and seven or
    // nine still give 5.
    for (auto [stars, frame] : {std::pair{1, 0}, {5, 4}, {6, 5}, {7, 5}, {9, 5}})
        EXPECT_EQ(ZNSingleItem::starFrameIndex(stars), frame) << stars;

    // A five-star knight with two star-ups draws the sixth frame of its list.
    std::vector<std::pair<ZNSingleItem::Pictures, int>> asked;
    // The hook must be in place before InitKnight, which asks it for pictures. It notes each
    // request and returns a path made from the entry, so the sprite reveals which entry was used.
    ZNSingleItem::hooks(*engine).picture = [&](ZNSingleItem::Pictures list, int entry) {
        asked.emplace_back(list, entry);
        return "Sprites/frame" + std::to_string(entry);
    };
    auto& o = engine->createObject("Cell");
    auto& cell = o.addComponent<ZNSingleItem>();
    cell.frameImg = engine->createObject("Frame", &o).addComponent<platform::Image>();
    // Five stars and two star-ups count as seven, which the cap turns into entry 5.
    cell.InitKnight(knight(hire(80005, 0, 2)));
    EXPECT_EQ(cell.frameImg->sprite, "Sprites/frame5");
    EXPECT_EQ(asked.front().first, ZNSingleItem::Pictures::KnightManageFrame);
}

TEST_F(ListCellTest, AStackOfOneShowsNoCount) {
    auto& o = engine->createObject("Cell");
    auto& cell = o.addComponent<ZNSingleItem>();
    cell.numText = engine->createObject("Num", &o).addComponent<platform::Text>();
    for (auto [num, shown] : {std::pair{1, ""}, {2, "X2"}}) {
        // The count is set before InitArmor, because that call writes the text: 1 gives no text
        // and 2 gives X2.
        cell.itemNum = num;
        cell.InitArmor(40011, 0);
        EXPECT_EQ(cell.numText->text, shown);
        EXPECT_EQ(cell.type, ZNConstants::ItemsType::Armor);
    }
    // The kind is set even when the row is missing, while the id keeps the value 40011 of the last
    // good fill. Code that reads type and itemId together must allow for this.
    cell.InitStone(99999999, 3);  // no such row: only the kind changes
    EXPECT_EQ(cell.type, ZNConstants::ItemsType::Stone);
    EXPECT_EQ(cell.itemId, 40011);
}
}  // namespace
