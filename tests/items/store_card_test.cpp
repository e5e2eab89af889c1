// The item card of the store and of forge results: the prices its fills derive from the
// tables, and buying a good with its checks, payment, grant and the sold mark.
#include "item_world.h"

#include "items/ZNSingleEquipItem.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace {
// Builds a bare card from code with just the texts, images and button these tests read. The card
// is made on first use and kept for the whole test, so what one fill or purchase leaves on it is
// still there for the next.
struct StoreCard : ItemWorld, ::testing::Test {
    ZNSingleEquipItem& card() {
        if (!card_) {
            auto& o = world.engine().createObject("Card");
            card_ = &o.addComponent<ZNSingleEquipItem>();
            card_->buyPriceText = o.addComponent<platform::Text>();
            card_->buyButton = world.engine().createObject("Buy", &o).addComponent<platform::Button>();
            card_->priceIcon = world.engine().createObject("PriceIcon", &o).addComponent<platform::Image>();
            card_->itemImg = world.engine().createObject("Picture", &o).addComponent<platform::Image>();
            card_->itemName = world.engine().createObject("Name", &o).addComponent<platform::Text>();
        }
        return *card_;
    }
    // A good at store index 0, not yet sold.
    ZNSingleEquipItem& good(void (ZNSingleEquipItem::*fill)(int, bool), int id) {
        auto& c = card();
        // The card and the stored good are tied by this index: a purchase marks the good at index
        // 0, which sold() reads back. The good is reset here but the card's own isSold is not, so
        // a test that buys twice with one card has to clear it.
        c.itemIndex = 0;
        dm().setGood(0, id, 0, false);
        (c.*fill)(id, false);
        return c;
    }
    void zeroFunds() {
        dm().SetCoin(Number(0));
        // Gems and elf stones are emptied by taking away what is held.
        dm().ChangeGem(-dm().GetGem());
        dm().subElfStoneNum(dm().getElfStoneNum());
    }
    bool sold() {
        // Asks the stored data and not the card. A missing good counts as not sold.
        auto g = dm().getGood(0);
        return g && g->isSold();
    }
    ZNSingleEquipItem* card_ = nullptr;
};

TEST(StoreCardPrices, GemPriceIsTheCoinValueOverTenThousandAndSellPriceAFiftiethBothAtLeastOne) {
    // 250000 gives 250000 / 10000 = 25 gems and 250000 / 50 = 5000 coins. 30 would round down to 0
    // in both, so the minimum of 1 applies, as it does for a value of 0.
    for (auto [gold, gems, sell] : {std::tuple{0, 1, 1}, {10000, 1, 200}, {30, 1, 1}, {250000, 25, 5000}}) {
        EXPECT_EQ(ZNSingleEquipItem::gemPriceOf(Number(gold)), gems) << gold;
        EXPECT_EQ(ZNSingleEquipItem::sellPriceOf(Number(gold)), Number(sell)) << gold;
    }
    EXPECT_EQ(ZNSingleEquipItem::gemPriceOf(Number(9999)), 1);
}

TEST_F(StoreCard, FillsDerivePricesFromTheRow) {
    auto& c = good(&ZNSingleEquipItem::InitHandheld, 9999);  // a blade without a price
    // The row has no price, so the gem price falls back to its minimum of 1.
    EXPECT_EQ(c.buyGemPrice, 1);
    EXPECT_EQ(c.buyPriceText->text, "1");
    good(&ZNSingleEquipItem::InitPotion, 10043);  // 300 coins
    EXPECT_EQ(c.buyPrice, Number(300));
    // A fiftieth of the price: 300 / 50 = 6.
    EXPECT_EQ(c.sellPrice, Number(6));
    EXPECT_TRUE(c.canUseInGame);
    good(&ZNSingleEquipItem::InitMaterial, 10001);  // 20 a piece, sold in packs of 50
    EXPECT_EQ(c.buyPrice, Number(5000));
    EXPECT_EQ(c.buyPriceText->text, "5000");
    // The mark has to be set before the fill, because the fill chooses between the price and the
    // sold text.
    c.isSold = true;
    c.InitGem(0);
    EXPECT_EQ(c.buyPriceText->text, ZNGameManager::T("Sold"));
    EXPECT_FALSE(c.buyButton->interactable);
}

// Each good says what it is and what its price is paid in; a card the store fills anew as
// one of the two goods without a table keeps nothing of the good it showed before.
TEST_F(StoreCard, EveryGoodShowsItsPictureNameAndTheCurrencyOfItsPrice) {
    // A case sets exactly one of fill and bulk, as the two goods without a table are filled by
    // methods that take a single number.
    struct Case {
        void (ZNSingleEquipItem::*fill)(int, bool);
        void (ZNSingleEquipItem::*bulk)(int);
        int id;
        const char* currency;
        const char* picture; // with its name; null: both from the good's table
        const char* name;
    } cases[] = {
        {&ZNSingleEquipItem::InitArmor, nullptr, 40011, "Sprites/Currency/gem", nullptr, nullptr},
        {&ZNSingleEquipItem::InitPotion, nullptr, 10043, "Sprites/Currency/gold", nullptr, nullptr},
        {&ZNSingleEquipItem::InitMaterial, nullptr, 10001, "Sprites/Currency/gold", nullptr, nullptr},
        {nullptr, &ZNSingleEquipItem::InitGem, 0, "Sprites/Currency/gold", "Sprites/Currency/gem", "5 Gems"},
        {nullptr, &ZNSingleEquipItem::InitWakeStone, 0, "Sprites/Currency/elfStone",
         "Sprites/Material_assets/material10073", "5 Awakening Badges"},
    };
    for (const auto& k : cases) {
        // The card first shows an armour priced in gems. A fill that forgot the icon, picture or
        // name would leave the armour's behind, and the checks below would find them.
        auto& c = good(&ZNSingleEquipItem::InitArmor, 40011); // what the card showed before
        if (k.fill) (c.*k.fill)(k.id, false);
        else (c.*k.bulk)(k.id);
        // Names the case in a failure, since the checks are shared by the whole loop.
        SCOPED_TRACE(k.currency + std::string(" ") + c.itemName->text);
        EXPECT_EQ(c.priceIcon->sprite, k.currency);
        EXPECT_TRUE(c.priceIcon->gameObject().activeSelf());
        EXPECT_FALSE(c.itemImg->sprite.empty());
        EXPECT_FALSE(c.itemName->text.empty());
        if (k.picture) {
            EXPECT_EQ(c.itemImg->sprite, k.picture);
            EXPECT_EQ(c.itemName->text, k.name);
        }
    }
    auto& c = card();
    c.isSold = true;
    c.InitGem(0);
    EXPECT_FALSE(c.priceIcon->gameObject().activeSelf()) << "a sold good has no price to pay";
}

TEST_F(StoreCard, AnUnknownIdOnlyChangesTheKind) {
    auto& c = good(&ZNSingleEquipItem::InitPotion, 10043);
    // No armour has the id 1. The kind is set before the lookup fails, so the card ends up as an
    // armour that still carries the potion's id. Code that reads both must not assume that they
    // match after a failed fill.
    c.InitArmor(1, false);
    EXPECT_EQ(c.type, ZNSingleEquipItem::Kind::Armor);
    EXPECT_EQ(c.itemId, 10043);
}

TEST_F(StoreCard, ExactFundsBuyTheBulkGoods) {
    zeroFunds();
    // Exactly the price of the gem pack, so an equal balance must be enough and leave 0.
    dm().AddCoin(Number(200000));
    auto& c = card();
    c.InitGem(0);
    c.buyBtnTapped();
    EXPECT_EQ(dm().GetCoin(), Number(0));
    EXPECT_EQ(dm().GetGem(), 5);
    EXPECT_TRUE(sold());

    // The sale is recorded twice, in the stored good and on the card. Both are cleared before the
    // next fill, or the second purchase would be refused as already sold.
    dm().setGood(0, 0, 0, false);
    dm().addElfStoneNum(Number(200000));
    c.isSold = false;
    c.InitWakeStone(0);
    c.buyBtnTapped();
    EXPECT_EQ(dm().getElfStoneNum(), Number(0));
    EXPECT_EQ(materialNum(10073), 5);
}

TEST_F(StoreCard, ShortFundsOrAFullBagChangeNothing) {
    zeroFunds();
    auto& c = good(&ZNSingleEquipItem::InitMaterial, 10001);
    // One coin short of the 5000 the pack costs.
    dm().AddCoin(Number(4999));
    c.buyBtnTapped();
    EXPECT_EQ(materialNum(10001), 0);
    EXPECT_NE(messages().find(ZNGameManager::T("CoinsNotEnough")), std::string::npos);

    dm().ChangeGem(100);
    // Ids 40011 to 40022 fill the twelve rooms. The armour offered next, 40013, is already among
    // them, yet the purchase is still refused and takes no gems.
    for (int id = 40011; id < 40023; ++id) dm().addArmor(id, 1, 0, 0, 1);
    good(&ZNSingleEquipItem::InitArmor, 40013);
    c.buyBtnTapped();
    EXPECT_EQ(dm().GetGem(), 100);
    EXPECT_FALSE(sold());
    EXPECT_NE(messages().find(ZNGameManager::T("Inventory_Full_Buy")), std::string::npos);
}

TEST_F(StoreCard, AGoodIsBoughtOnceAndTheMaterialPackNeedsNoRoom) {
    zeroFunds();
    // Enough for two packs, so the second tap is refused because of the sale and not for lack of
    // coins: 10000 - 5000 = 5000 must remain.
    dm().AddCoin(Number(10000));
    auto& c = good(&ZNSingleEquipItem::InitMaterial, 10001);
    c.buyBtnTapped();
    EXPECT_EQ(materialNum(10001), 50);
    c.buyBtnTapped();  // the store detail may call again before the cards redraw
    EXPECT_EQ(materialNum(10001), 50);
    EXPECT_EQ(dm().GetCoin(), Number(5000));
}

TEST_F(StoreCard, ThePugilistCounterCountsPurchasesUpToTwenty) {
    // At level 1 a purchase takes the counter from 19 to 20, and a counter at 20 stays there. At
    // level 2 the purchase is not counted and 3 stays 3.
    for (auto [lv, before, after] : {std::tuple{1, 19, 20}, {1, 20, 20}, {2, 3, 3}}) {
        player().set_PugilistLv(lv);
        player().set_Pugilist2_4(before);
        dm().AddCoin(Number(100000));
        // The card still carries the sold mark of the previous round, so it is cleared after the
        // fill to let this round's purchase through.
        good(&ZNSingleEquipItem::InitMaterial, 10001).isSold = false;
        card().buyBtnTapped();
        EXPECT_EQ(player().Pugilist2_4(), after) << lv << " " << before;
    }
}
} // namespace
