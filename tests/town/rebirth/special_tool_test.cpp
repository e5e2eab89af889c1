// The special tools of the elf store: each bought once from its detail (the seat tool
// nine times), the flag it sets, the cell's "Sold" and the detail without a buy button.
#include "elf_store_world.h"
#include "foundations/Utility.h"
#include "shell/game/ZNGameManager.h"
#include "town/rebirth/KVSingleSpecialTool.h"

#include <gtest/gtest.h>

namespace {
using Tool = ZNToolType;
const std::string kSpecialToolDetail = "HomeCanvas/ElfItemDetail/";

// The cells are numbered by the integer value of the tool type, so callers pass the enum value
// cast to int. Reordering that enum would make these paths point at other cells.
std::string cell(int i) { return std::string(ElfStoreWorld::kStore) + "Tab2Panel/Tool" + std::to_string(i) + "/Button"; }
// Relies on the default store world being at level 12 or more, since below that the second tab
// refuses to open.
void openTools(ElfStoreWorld& t) {
    t.openStore();
    t.world.tap(std::string(ElfStoreWorld::kStore) + "Btn2");
}
// Needs the store's tools tab open and leaves the detail open after the purchase. The half second
// lets the detail appear before its button is tapped.
void buyFromDetail(ElfStoreWorld& t, int i) {
    t.world.tap(cell(i));
    t.world.advance(0.5f);
    t.world.tap(kSpecialToolDetail + "BuyButton");
}
void specialToolSetStones(ElfStoreWorld& t, int n) {
    t.dm().subElfStoneNum(t.dm().getElfStoneNum());
    t.dm().addElfStoneNum(Number(n));
}
} // namespace

// A new world for each tool keeps one purchase from hiding the effect of another. The tool is
// bought from its detail, and both the cell and the detail must change without the store being
// reopened.
TEST(SpecialTools, EachToolIsBoughtOnceAndSetsItsFlag) {
    struct Case {
        Tool type;
        int price;
        // A pointer to the player's getter for this tool, so that one loop can check a different
        // flag in each round.
        bool (GDEPlayerData::*flag)() const;
        std::string des;
    } cases[] = {
        {Tool::keepJob, 1000, &GDEPlayerData::keepJob, "C7ElfStore6/Jobs"},
        {Tool::keepForge, 5000, &GDEPlayerData::keepForge, "C7ElfStore6/Blacksmith"},
        {Tool::keepDeco, 7000, &GDEPlayerData::keepDeco, "C7ElfStore6/Deco"},
        {Tool::keepKnightsLv, 10000, &GDEPlayerData::keepKnightsLv, "购买后转生保留所有骑士等级"},
        {Tool::keepCoin, 15000, &GDEPlayerData::keepCoin, "购买后转生金币不清零"},
        {Tool::upStarKey, 1000, &GDEPlayerData::upStarKey, "购买后开启骑士升阶功能"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(KVSingleSpecialTool::row(c.type).name);
        ElfStoreWorld t;
        const int i = int(c.type);
        // Five more than the price: a balance of 5 afterwards shows that the price was taken once
        // and in full.
        specialToolSetStones(t, c.price + 5);
        openTools(t);
        EXPECT_EQ(t.world.text(cell(i) + "/Price"), Number(c.price).ToString());
        t.world.tap(cell(i));
        t.world.advance(0.5f);
        // A description with a slash holds two translation keys: the part before it is a sentence
        // with a {0} gap and the part after it is the word for the gap. Without a slash, the whole
        // text is one key.
        const size_t slash = c.des.find('/');
        const std::string des = slash == std::string::npos
                                    ? ZNGameManager::T(c.des)
                                    : Utility::ReplaceAll(ZNGameManager::T(c.des.substr(0, slash)), "{0}",
                                                          ZNGameManager::T(c.des.substr(slash + 1)));
        EXPECT_EQ(t.text(kSpecialToolDetail + "ItemDes"), des);
        EXPECT_EQ(t.text(kSpecialToolDetail + "LevelText"), ZNGameManager::T("LV.") + "1");
        t.world.tap(kSpecialToolDetail + "BuyButton");

        // Calls the getter through the member pointer; the outer brackets are needed because a
        // call binds tighter than .* does.
        EXPECT_TRUE((t.player().*c.flag)());
        EXPECT_EQ(t.dm().getElfStoneNum(), Number(5));
        EXPECT_EQ(t.world.text(cell(i) + "/Price"), ZNGameManager::T("Sold"));
        EXPECT_FALSE(t.shown(kSpecialToolDetail + "BuyButton")) << "bought once";
        EXPECT_TRUE(t.shown(kSpecialToolDetail)) << "the detail is shown again";
    }
}

// Unlike the other tools, this one keeps its price of 20,000 for each of nine sales and is marked
// as sold after the last.
TEST(SpecialTools, TheSeatToolSellsNineTimesForThreeSeatsEach) {
    ElfStoreWorld t;
    // Read before the first purchase, so that the final check measures the gain and not a fixed
    // total.
    const int seats = t.dm().getMaxKnightHireNum();
    // 180,000 stones, exactly nine purchases, which is why the balance must end at zero.
    specialToolSetStones(t, 9 * 20000);
    openTools(t);
    const int seat = int(Tool::addKnightNum);
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        // Checked before buying, so in the ninth round it shows that eight purchases have not yet
        // closed the sale.
        EXPECT_EQ(t.world.text(cell(seat) + "/Price"), Number(20000).ToString());
        buyFromDetail(t, seat);
        EXPECT_EQ(t.player().addKnightNum(), n);
        // The detail shows one level more than the number bought: level 2 after the first purchase
        // and level 10 after the ninth.
        EXPECT_EQ(t.text(kSpecialToolDetail + "LevelText"), ZNGameManager::T("LV.") + std::to_string(n + 1));
        // The detail stays open after a purchase, so it is closed before the next round reads and
        // taps the cell again.
        t.world.tap(kSpecialToolDetail + "CloseButton");
        t.world.advance(0.5f);
    }
    // Nine purchases of three seats make 27.
    EXPECT_EQ(t.dm().getMaxKnightHireNum(), seats + 27);
    EXPECT_EQ(t.world.text(cell(seat) + "/Price"), ZNGameManager::T("Sold"));
    t.world.tap(cell(seat));
    t.world.advance(0.5f);
    EXPECT_EQ(t.text(kSpecialToolDetail + "LevelText"), ZNGameManager::T("LV.") + "10");
    EXPECT_FALSE(t.shown(kSpecialToolDetail + "BuyButton"));
    EXPECT_EQ(t.dm().getElfStoneNum(), Number(0));
}

TEST(SpecialTools, TooFewElfStonesChangeNothing) {
    ElfStoreWorld t;
    // One stone short of the price of 15,000. A refusal must leave the flag, the balance and the
    // price in the cell as they were, and say why.
    specialToolSetStones(t, 14999);
    openTools(t);
    buyFromDetail(t, int(Tool::keepCoin));
    const auto said = t.messages();
    EXPECT_NE(std::find(said.begin(), said.end(), ZNGameManager::T("ElfStoneNotEnough")), said.end());
    EXPECT_FALSE(t.player().keepCoin());
    EXPECT_EQ(t.dm().getElfStoneNum(), Number(14999));
    EXPECT_EQ(t.world.text(cell(int(Tool::keepCoin)) + "/Price"), Number(15000).ToString());
}
