// The exchange: stocks paid for forge materials at ×1 and ×10, the refusals, and how it
// opens from the mines panel.
#include "buildings_world.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "town/mines/KVSingleExchangeItem.h"

#include <gtest/gtest.h>

namespace {
// Element names are appended straight to this prefix, as in kEx + "Tab2", so it has to end with
// the path separator.
const std::string kEx = BuildingsWorld::kExchange;

// Goes in through the button on the mines panel, so each test also covers that route. The half
// second runs before a tab or cell is touched.
void openExchange(BuildingsWorld& t) {
    t.openMines();
    t.world.tap(std::string(BuildingsWorld::kMines) + "ExchangeButton");
    t.world.advance(0.5f);
}
// The cell showing material `id` on the current tab, by its index.
int cellOf(BuildingsWorld& t, int id) {
    auto& items = t.exchange().exchangeItems;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]->exchangeId == id) return int(i);
    // An id that the current tab doesn't list gives -1, and cell() would turn that into "Item-1".
    // Check the index before building a path from it.
    return -1;
}
std::string cell(int i, const char* part) { return kEx + "Cells/Item" + std::to_string(i) + "/" + part; }
} // namespace

// 10020 pays 50 stone a piece.
TEST(Exchange, StonePaysForMaterialsAtOneAndTenAndAnExactStockEmpties) {
    BuildingsWorld t;
    // 550 is one piece at 50 plus ten at 500, so the two purchases bring the stock to exactly 0
    // and the third tap has nothing left to pay with.
    t.dispatch().set_StoneNum(550);
    openExchange(t);
    t.world.tap(kEx + "Tab2");
    const int i = cellOf(t, 10020);
    ASSERT_GE(i, 0);
    EXPECT_EQ(t.world.text(cell(i, "Cost")), "X50");
    EXPECT_EQ(t.world.text(cell(i, "Yield")), "X1");
    EXPECT_EQ(t.world.text(cell(i, "ResourceName")), T("Stone"));
    EXPECT_EQ(t.world.text(cell(i, "MaterialName")), T("MATERIAL_NAME_10020"));
    // Guards the line above: if the lookup handed back the bare key, both sides there would still
    // match.
    EXPECT_NE(T("MATERIAL_NAME_10020"), "MATERIAL_NAME_10020");
    t.world.tap(cell(i, "ExchangeButton"));
    EXPECT_EQ(t.dispatch().StoneNum(), 500);
    EXPECT_EQ(t.dm().getMaterialNum(10020), 1);
    EXPECT_EQ(t.texts(), std::vector<std::string>{T("PurchaseSuccess")});
    EXPECT_EQ(t.settings().ExchangeMaterialState(), 1);
    EXPECT_EQ(t.world.text(cell(i, "Owned")), T("MaterialNumOwned", 1));

    // Lets the success message go, so that a later comparison of the whole message list finds only
    // the newest one.
    t.settle();
    t.world.tap(kEx + "RatioButton");
    EXPECT_EQ(t.world.text(kEx + "RatioButton"), "X10");
    EXPECT_EQ(t.world.text(cell(i, "Cost")), "X500");
    EXPECT_EQ(t.world.text(cell(i, "Yield")), "X10");
    t.world.tap(cell(i, "ExchangeButton"));
    EXPECT_EQ(t.dispatch().StoneNum(), 0);
    // One piece from the first purchase and ten from the second.
    EXPECT_EQ(t.dm().getMaterialNum(10020), 11);
    t.settle();
    t.world.tap(cell(i, "ExchangeButton"));
    EXPECT_EQ(t.texts(), std::vector<std::string>{T("ResourcesNotEnough")});
    EXPECT_EQ(t.dm().getMaterialNum(10020), 11);
    // The stock is already 0 in the data; the label is read only after it has had just over a
    // second to follow.
    t.world.advance(1.1f);
    EXPECT_EQ(t.world.text(kEx + "StoneNum"), "0");
}

TEST(Exchange, ReopeningStartsOnTheFirstTabAtOne) {
    BuildingsWorld t;
    openExchange(t);
    // Tab and ratio are both moved off their defaults first, otherwise the checks after reopening
    // would pass without any reset.
    t.world.tap(kEx + "Tab3");
    t.world.tap(kEx + "RatioButton");
    EXPECT_EQ(t.exchange().currentTypeIndex, 3);
    t.world.tap(kEx + "CloseButton");
    t.world.advance(0.5f);
    t.world.tap(std::string(BuildingsWorld::kMines) + "ExchangeButton");
    t.world.advance(0.5f);
    EXPECT_EQ(t.exchange().currentTypeIndex, 0);
    EXPECT_EQ(t.exchange().ratio, 1);
    EXPECT_EQ(t.world.text(kEx + "RatioButton"), "X1");
    // The button of the shown tab can't be pressed, while the one left behind can be again.
    EXPECT_FALSE(t.exchange().typeBtns[0]->interactable);
    EXPECT_TRUE(t.exchange().typeBtns[3]->interactable);
    // Tab 0 lists the "wood" kind, whatever pays for it.
    const ResourceTable table = t.dm().ReadFromCSV("material");
    EXPECT_EQ(table.findRow("id", std::to_string(t.exchange().exchangeItems[0]->exchangeId))->getString("materialType"),
              "wood");

    // The shown tab again: nothing is refilled.
    t.world.object(cell(0, "MaterialName")).getComponent<platform::Text>()->text = "kept";
    // Called directly because the button of the shown tab is not interactable. A refill would
    // overwrite "kept" with the material's name.
    t.exchange().materialTypeSelectBtnTapped(0);
    EXPECT_EQ(t.world.text(cell(0, "MaterialName")), "kept");
}

TEST(Exchange, AMaterialNoResourcePaysForCannotBeExchanged) {
    BuildingsWorld t;
    // Plenty of wood, so a shortage can't be what stops the exchange.
    t.dispatch().set_WoodNum(100000);
    openExchange(t);
    KVSingleExchangeItem& item = *t.exchange().exchangeItems[0];
    item.initExchangeItem(10021); // a badge: no exchange row
    item.exchangeBtnTapped();
    // The tap is ignored without a message, unlike a shortage, which answers ResourcesNotEnough.
    EXPECT_TRUE(t.texts().empty());
    EXPECT_EQ(t.dm().getMaterialNum(10021), 0);
    EXPECT_EQ(t.dispatch().WoodNum(), 100000);
}
