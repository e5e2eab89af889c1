// The elf store's relic goods: the shown value by level, the upgrade price, buying and
// upgrading from the detail, and the store's tab gates.
#include "elf_store_world.h"
#include "shell/game/ZNGameManager.h"
#include "town/rebirth/KVElfItemDetail.h"
#include "town/rebirth/KVElfStorePanel.h"
#include "town/rebirth/KVSingleElfStoneItem.h"

#include <gtest/gtest.h>

namespace {
using Item = KVSingleElfStoneItem;
const std::string kGood0 = "HomeCanvas/ElfStorePanel/Goods/Content/Relic0/";
const std::string kDetail = "HomeCanvas/ElfItemDetail/";

// Looks through the whole list, since other messages may have been posted before or after the one
// expected.
bool has(const std::vector<std::string>& all, const std::string& m) {
    return std::find(all.begin(), all.end(), m) != all.end();
}
// Takes the whole balance away before adding n, so the result is exactly n whatever the store
// world started with.
void setStones(ElfStoreWorld& t, int n) {
    t.dm().subElfStoneNum(t.dm().getElfStoneNum());
    t.dm().addElfStoneNum(Number(n));
}
} // namespace

// An upgrade adds a tenth of the base value in whole numbers. A value of 25 gains 25 / 10 = 2 per
// level, so 29 upgrades show 25 + 58 = 83, while a value of 5 gains 0 and stays at 5.
TEST(RelicGoods, ShownValueAndUpgradePriceFollowTheLevel) {
    PlayWorld world; // the terms
    struct Case {
        int v, upLv, shown;
        const char* gain;
    } cases[] = {{25, 0, 25, nullptr}, {25, 1, 27, "2"}, {25, 29, 83, "58"}, {5, 0, 5, nullptr}, {5, 9, 5, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v << " at " << c.upLv);
        std::string hint;
        const std::string des =
            KVElfItemDetail::GetDes("+{0}%", "addHPPercentage:" + std::to_string(c.v), c.upLv, &hint);
        std::string want = "+" + std::to_string(c.shown);
        // The gain in brackets appears from the first upgrade on, even when it is 0, as for the
        // value of 5 at nine upgrades.
        if (c.upLv > 0) want += "<color=#68C26CFF>(" + std::to_string(c.shown - c.v) + ")</color>";
        EXPECT_EQ(des, want + "%");
        EXPECT_EQ(hint.empty(), c.upLv == 0);
    }
    // In the terms of the price worked out in the next test: 1000 × 1 + 2 × 1 × 3 + 0 = 1006, and
    // 1000 × 2 + 2 × 2 × 3 + 1 = 2013.
    EXPECT_EQ(Item::getUpLvPrice(Number(1000), 1, 3), Number(1006));
    EXPECT_EQ(Item::getUpLvPrice(Number(1000), 2, 3), Number(2013));
}

TEST(RelicGoods, BuyingAndUpgradingChargeStonesAndRaiseTheBonus) {
    ElfStoreWorld t;
    t.openStore();
    EXPECT_EQ(t.text(kGood0 + "Button/Level"), ZNGameManager::T("C5_Collect3"));
    EXPECT_EQ(t.text(kGood0 + "BuyButton/Price"), "20");
    setStones(t, 30);
    // The buy button in the list only opens the detail. Stones are charged by the second tap, on
    // the detail's own button.
    t.world.tap(kGood0 + "BuyButton");
    t.world.advance(0.5f);
    ASSERT_TRUE(t.shown(kDetail));
    EXPECT_EQ(t.text(kDetail + "ItemName"), ZNGameManager::T("RELIC_NAME_10001"));
    t.world.tap(kDetail + "BuyButton");
    EXPECT_TRUE(has(t.messages(), ZNGameManager::T("PurchaseSuccess")));
    EXPECT_EQ(t.dm().getElfStoneNum(), Number(10));
    EXPECT_EQ(t.dm().getHpPercOrigin(), 5);
    // The store's summary of effects is rewritten by the purchase, while the detail is still open.
    EXPECT_NE(t.text("HomeCanvas/ElfStorePanel/EffectText").find("<color=#fb2c2c>5</color>"), std::string::npos);
    // Upgrade price at level 2: 20 × 1 + 2 × 1 × 1 + 0 = 22. Stones covering the buy price
    // but not the upgrade: refused, nothing taken.
    EXPECT_EQ(t.text(kDetail + "BuyButton/Price"), "22");
    EXPECT_EQ(t.text(kDetail + "UpgradeText"), ZNGameManager::T("Upgrade"));
    t.settle();
    setStones(t, 21);
    t.world.tap(kDetail + "BuyButton");
    EXPECT_TRUE(has(t.messages(), ZNGameManager::T("ElfStoneNotEnough")));
    EXPECT_EQ(t.dm().getElfStoneNum(), Number(21));
    // The stored level counts upgrades, so a good just bought stands at 0. The list shows one more
    // than that, which is why one upgrade reads as level 2 at the end.
    EXPECT_EQ(t.dm().getRelics()->at(0)->upLv(), 0);
    t.settle();
    // Exactly the price is enough, and it leaves a balance of zero.
    setStones(t, 22);
    t.world.tap(kDetail + "BuyButton");
    EXPECT_TRUE(has(t.messages(), ZNGameManager::T("UpgradeSuccess")));
    EXPECT_EQ(t.dm().getElfStoneNum(), Number(0));
    EXPECT_EQ(t.dm().getRelics()->at(0)->upLv(), 1);
    EXPECT_EQ(t.dm().getHpPercOrigin(), 5) << "a value of 5 adds 5 / 10 = 0 per upgrade";
    t.world.tap(kDetail + "CloseButton");
    t.world.advance(0.5f);
    EXPECT_EQ(t.text(kGood0 + "Button/Level"), ZNGameManager::T("LV.") + "2");
}

TEST(RelicGoods, AGoodAtItsCapShowsMaxAndCannotBeBought) {
    ElfStoreWorld t;
    t.dm().setRelicOwned(10001);
    // Twenty-nine upgrades on top of the purchase reach the cap, the same 29 as the highest level
    // in the value table above.
    for (int i = 0; i < 29; ++i) t.dm().addRelicOwnedLevel(10001);
    t.openStore();
    EXPECT_EQ(t.text(kGood0 + "BuyButton/Price"), ZNGameManager::T("MAX"));
    // Opened through the good's own button, as its buy button now carries the MAX label. The
    // detail still opens, without a way to buy.
    t.world.tap(kGood0 + "Button");
    t.world.advance(0.5f);
    EXPECT_FALSE(t.shown(kDetail + "BuyButton"));
}

// Each tab is tried one level below its gate and at the gate. A refused tap leaves the panel
// hidden and posts a message; an accepted one shows the panel, starts a tutorial and posts
// nothing.
TEST(RelicGoods, TheRidesTabOpensAtLevel12AndTheAltarAt32) {
    struct Case {
        int level;
        const char* btn;
        const char* panel;
        bool opens;
    } cases[] = {{11, "Btn2", "Tab2Panel", false}, {12, "Btn2", "Tab2Panel", true},
                 {31, "Btn3", "Tab3Panel", false}, {32, "Btn3", "Tab3Panel", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "L " << c.level << " " << c.btn);
        ElfStoreWorld t(c.level);
        // Both tutorials share this counter, so a tab that started the wrong one in addition to
        // its own would give 2.
        int tutorials = 0;
        KVElfStoreHooks::of(t.world.engine()).showTutSpecialItem.bind([&] { ++tutorials; });
        KVElfStoreHooks::of(t.world.engine()).showTutDimensionAltar.bind([&] { ++tutorials; });
        t.openStore();
        t.world.tap(std::string(ElfStoreWorld::kStore) + c.btn);
        t.world.advance(0.2f);
        EXPECT_EQ(t.shown(std::string(ElfStoreWorld::kStore) + c.panel), c.opens);
        EXPECT_EQ(tutorials, c.opens ? 1 : 0);
        EXPECT_EQ(t.messages().empty(), c.opens) << "the unlock message";
        // The positions of the two tabs in the list of new-item flags; the flag is set by opening
        // the tab, not by a refused tap.
        const int lock = std::string(c.btn) == "Btn2" ? 8 : 12;
        EXPECT_EQ(t.settings().newFlagState->at(lock), c.opens ? 1 : 0);
    }
}
