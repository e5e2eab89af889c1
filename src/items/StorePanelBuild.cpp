// The daily store's layout. Names are fixed: tests reach them under the canvas
// ("StorePanel/Goods/Good3/Buy", "StorePanel/RefreshByGem", "StoreItemDetail/BuyButton").
#include "battle/adverts/KVAdsController.h"
#include "items/ItemPanelsBuild.h"
#include "items/KVStoreItemDetail.h"
#include "items/KVStorePanel.h"
#include "items/ZNSingleEquipItem.h"
#include "platform/engine/engine.h"
#include "platform/ui/builder.h"
#include "platform/ui/graphic.h"
#include "platform/ui/placed.h"
#include "shell/controls/NumberCaption.h"
#include "shell/game/ZNGameManager.h"

#include <string>

namespace ui = platform::ui;
using platform::Color;
using ui::Node;

namespace {
// Cards sit on a grid with steps of 270 across and 370 down (see buildGood), so this size leaves
// gaps of 20 between columns and 30 between rows. A larger card needs larger steps too.
constexpr float kCardW = 250, kCardH = 340;

// Makes the node for one zero-based slot and wires its parts into the ZNSingleEquipItem on it. The
// component is added first because both button callbacks bind to it. The returned reference points
// at the component owned by the node, which buildStore then records.
ZNSingleEquipItem& buildGood(Node goods, int slot) {
    // Four cards to a row, with x running -405, -135, 135, 405. The row comes from integer
    // division, done before the cast: slot 5 is column 1, row 1, so x = -135 and y = 190.
    const float x = -405 + float(slot % 4) * 270, y = 560 - float(slot / 4) * 370;
    Node holder = ui::node(goods, "Good" + std::to_string(slot)).size(kCardW, kCardH).at(x, y);
    auto& card = holder.add<ZNSingleEquipItem>();
    auto& detail = ui::buttonAt(holder, "Detail", "", 0, 40, ui::call(card, [](ZNSingleEquipItem& c) {
                              c.StoreItemDetailBtnTapped();
                          }), {kCardW, 250});
    // Wrapping the button's own object makes the picture, level and name children of "Detail", so
    // they belong to the tappable area rather than to the card holder.
    Node d(detail.gameObject());
    // The frame is the button's own background image, not a new node. The dereference requires the
    // object made by buttonAt to carry an Image.
    card.frameImg = *d.object().getComponent<platform::Image>();
    card.itemImg = d.child("Picture").size(160, 160).at(0, 10).image("Sprites/empty");
    card.levelText = ui::labelAt(d, "Level", -60, 100, 24, 120);
    card.itemName = ui::labelAt(d, "Name", 0, -100, 24, kCardW);
    auto& buy = ui::buttonAt(holder, "Buy", "", 0, -130, ui::call(card, [](ZNSingleEquipItem& c) { c.buyBtnTapped(); }),
                       {kCardW, 70});
    card.buyButton = buy;
    card.buyPriceText = ui::labelAt(Node(buy.gameObject()), "Price", 0, 0, 26, kCardW - 20);
    // The price label has to exist first, as the icon is attached to it. The icon is kept because
    // a card has a single price label, whereas the detail panel has one button per currency.
    card.priceIcon = pictureNumber(*card.buyPriceText.get(), "Sprites/Currency/gem", 44);
    return card;
}

// Builds the panel with its cards and buttons, and returns the component so that buildStoreDetail
// can link to it. The component is added before the buttons, since their callbacks capture it.
KVStorePanel& buildStore(Node canvas) {
    Node panel = ui::panel(canvas, "StorePanel", {1160, 2000});
    auto& store = panel.add<KVStorePanel>();
    ui::labelAt(panel, "Title", 0, 930, 48).text = ZNGameManager::T("Store");
    ui::buttonAt(panel, "CloseButton", "X", 520, 930, ui::call(store, [](KVStorePanel& s) { s.closeBtnTapped(); }), {110, 110});
    ui::labelAt(panel, "NextRefresh", -250, 820, 30, 500).text = ZNGameManager::T("StoreNextRefresh");
    store.cdTimeText = ui::labelAt(panel, "CdTime", 250, 820, 30, 500);
    Node goods = ui::node(panel, "Goods").size(1100, 1500).at(0, 60);
    // Cards are appended in slot order, so storeItems[i] is the node named "Good" + i. Code that
    // goes from an index to a card, or to its path, depends on this.
    for (int slot = 0; slot < ZNConstants::storeItemsNum; ++slot) store.storeItems.emplace_back(buildGood(goods, slot));
    ui::buttonAt(panel, "RefreshByGem", ZNGameManager::T("StoreRefreshByGem"), -380, -860,
           ui::call(store, [](KVStorePanel& s) { s.refreshByGemBtnTapped(); }), {320, 110});
    // Unlike its neighbours, this button does not go through the store component: the adverts
    // controller is looked up at the moment of the tap.
    ui::buttonAt(panel, "RefreshByAds", ZNGameManager::T("StoreRefreshByAds"), 0, -860,
           [] { KVAdsController::Instance().watchAdsForGoodsRefresh(); }, {320, 110});
    auto& free = ui::buttonAt(panel, "RandomEquip", ZNGameManager::T("StoreFreeEquip"), 380, -860,
                        ui::call(store, [](KVStorePanel& s) { s.randomEquipBtnTapped(); }), {320, 110});
    store.getRandomEquipBtn = free.gameObject();
    // Hidden only after everything is built, so the store starts closed with its parts already in
    // place.
    panel.active(false);
    return store;
}

// Builds the detail view directly under the canvas, beside the store panel and not inside it, so
// the two are shown and hidden separately.
void buildStoreDetail(Node canvas, KVStorePanel& store) {
    Node panel = ui::panel(canvas, "StoreItemDetail", {1000, 1300});
    auto& d = panel.add<KVStoreItemDetail>();
    // The two components refer to each other, which is why the store has to be built before its
    // detail view.
    d.storePanel = store;
    store.storeItemDetail = d;
    // Frame and picture share one position; 240 against 200 leaves a border of 20 on each side.
    d.frameImg = panel.child("Frame").size(240, 240).at(-300, 420).image("Sprites/Frame/equipFrame1");
    d.itemImg = panel.child("Picture").size(200, 200).at(-300, 420).image("Sprites/empty");
    d.itemName = ui::labelAt(panel, "Name", 150, 500, 40, 560);
    d.itemType = ui::labelAt(panel, "Kind", 150, 430, 32, 560);
    d.levelText = ui::labelAt(panel, "Level", 150, 360, 32, 560);
    Node stats = panel.child("Stats").size(900, 220).at(0, 170);
    // The four stat labels hang under this node, so switching statusPanel on or off affects them
    // together.
    d.statusPanel = stats.object();
    d.itemHp = ui::labelAt(stats, "Hp", -220, 60);
    d.itemAtk = ui::labelAt(stats, "Atk", 220, 60);
    d.itemMp = ui::labelAt(stats, "Mp", -220, -40);
    d.itemMgDamage = ui::labelAt(stats, "MgDamage", 220, -40);
    d.itemDes = ui::labelAt(panel, "Description", 0, 0, 32, 860);
    d.suitCareerText = ui::labelAt(panel, "SuitCareer", 0, -80, 28, 860);
    auto& buy = ui::buttonAt(panel, "BuyButton", "", -200, -450, ui::call(d, [](KVStoreItemDetail& x) { x.buyBtnTapped(); }),
                       {340, 120});
    d.buyBtn = buy.gameObject();
    d.buyPriceText = ui::labelAt(Node(buy.gameObject()), "Price", 0, 0, 36, 300);
    pictureNumber(*d.buyPriceText.get(), "Sprites/Currency/gold", 56);
    // Both purchase buttons call the same buyBtnTapped without an argument, so the handler cannot
    // learn from the call which one was tapped.
    auto& gem = ui::buttonAt(panel, "BuyGemButton", "", 200, -450, ui::call(d, [](KVStoreItemDetail& x) { x.buyBtnTapped(); }),
                       {340, 120});
    d.buyGemBtn = gem.gameObject();
    d.buyGemPriceText = ui::labelAt(Node(gem.gameObject()), "Price", 0, 0, 36, 300);
    pictureNumber(*d.buyGemPriceText.get(), "Sprites/Currency/gem", 56);
    ui::buttonAt(panel, "CloseButton", "X", 440, 590, ui::call(d, [](KVStoreItemDetail& x) { x.closeBtnTapped(); }), {100, 100});
    // A ZNSingleEquipItem with no picture, label or button attached here; its node stays inactive,
    // so it serves the detail view without being a visible card.
    Node bonus = ui::node(panel, "Bonus").size(10, 10);
    d.bonusItem = bonus.add<ZNSingleEquipItem>();
    bonus.active(false);
    panel.active(false);
}
}  // namespace

void buildStorePanel(Node canvas) {
    auto& store = buildStore(canvas);
    buildStoreDetail(canvas, store);
}
