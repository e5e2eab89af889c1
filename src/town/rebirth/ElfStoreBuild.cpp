// The elf store of the town: its top tabs (store, dimension altar), the store's two
// sub-tabs, the effect line, the altar's ten statue cells with their upgrade and
// activation views; opened from the rebirth widget's store button.
#include "platform/engine/engine.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"
#include "town/scene/HomeBuildHelpers.h"
#include "town/scene/HomeSceneParts.h"
#include "foundations/ZNConstants.h"
#include "town/rebirth/KVElfItemDetail.h"
#include "shell/controls/KVCountDown.h"
#include "town/rebirth/KVElfStorePanel.h"
#include "town/levels/KVRidePanel.h"
#include "town/rebirth/KVSingleRide.h"
#include "town/rebirth/KVSingleSpecialTool.h"
#include "town/rebirth/KVSingleElfStoneItem.h"
#include "town/rebirth/KVRebornInfo.h"
#include "town/field/KVSingleStatue.h"
#include "town/field/KVStatueDetail.h"
#include "town/field/KVStatueSelect.h"
#include "town/scene/ZNHomeScene.h"

namespace ui = platform::ui;
using homebuild::label;
using homebuild::placedButton;
using homebuild::tapOn;
using platform::Color;
using platform::TextAnchor;

namespace {
// The auto return type makes this return by value, so each call gives its caller a string of its
// own, even if the manager hands out a reference.
auto T(const char* term) { return ZNGameManager::T(term); }

// Anchored to the panel's top right corner, so the same offset of 70 units inwards fits panels of
// different sizes. The caller passes the tap handler because each view closes itself in its own
// way.
void closeButton(ui::Node panel, std::function<void()> tap) {
    ui::Node(ui::button(panel, "CloseButton", "X", std::move(tap), {110, 110}).gameObject()).anchor(1, 1).at(-70, -70);
}

// Cell 0 is the big statue, centred above the others; cells 1 to 9 fill three rows of three. The
// links to the detail view, the selection view and the store are still empty on return, and
// buildElfStore sets them.
KVSingleStatue& buildStatueCell(ui::Node altar, int i) {
    // Subtracting 1 skips the big statue, so that the remainder gives the column and the
    // whole-number division gives the row. Cell 5 has (5 - 1) % 3 = 1 and (5 - 1) / 3 = 1, which
    // puts it at x 0 and y -170. The division has to happen on integers before the cast, or the
    // rows would drift apart.
    const float x = i == 0 ? 0 : -360 + float((i - 1) % 3) * 360;
    const float y = i == 0 ? 420 : 130 - float((i - 1) / 3) * 300;
    ui::Node holder = ui::node(altar, "Statue" + std::to_string(i)).size(300, 280).at(x, y);
    auto& cell = holder.add<KVSingleStatue>();
    auto& btn = ui::button(holder, "Button", "", tapOn(cell, &KVSingleStatue::statueBtnTapped), {300, 280});
    ui::Node b(btn.gameObject());
    // The button's own background serves as the statue's frame, so there is no separate frame
    // node. The component is dereferenced unchecked, which relies on ui::button giving its object
    // an Image.
    cell.frameImg = *b.object().getComponent<platform::Image>();
    cell.frameSps = {"Sprites/Statue/frame_locked", "Sprites/Statue/frame_normal", "Sprites/Statue/frame_special"};
    // The big statue has one picture for each level up to kBigMaxLv. The small cells all get the
    // same nine paths, not just the one for their own position.
    if (i == 0)
        for (int lv = 1; lv <= KVSingleStatue::kBigMaxLv; ++lv)
            cell.statueSps.push_back("Sprites/Statue/big_" + std::to_string(lv));
    else
        for (int s = 1; s <= 9; ++s) cell.statueSps.push_back("Sprites/Statue/small_" + std::to_string(s));
    cell.colors = {Color::white(), Color::rgba8(140, 220, 140), Color::rgba8(120, 170, 255), Color::rgba8(200, 130, 255),
                   Color::rgba8(255, 200, 90)};
    cell.statueImg = b.child("Picture").size(160, 160).at(0, 20).image();
    cell.nameText = label(b, "NameText", "", 0, -95, 28, TextAnchor::MiddleCenter, {290, 50});
    cell.levelText = label(b, "LevelText", "", 0, 110, 28, TextAnchor::MiddleCenter, {290, 50});
    ui::Node lock = b.child("Lock").size(80, 80).at(0, 20);
    lock.image("Sprites/Statue/lock");
    cell.lockImg = lock.object();
    return cell;
}

// Built once and left inactive. Its storePanel link is not set here but in buildElfStore, when the
// store and the detail both exist.
KVStatueDetail& buildStatueDetail(HomeSceneParts& p) {
    ui::Node panel = ui::panel(p.canvas, "StatueDetail", {900, 1000});
    auto& d = panel.add<KVStatueDetail>();
    d.itemImg = panel.child("ItemImg").size(220, 220).at(0, 250).image();
    d.itemName = label(panel, "ItemName", "", 0, 420, 40, TextAnchor::MiddleCenter, {800, 60});
    d.levelText = label(panel, "LevelText", "", 0, 100, 34, TextAnchor::MiddleCenter, {800, 60});
    d.itemDes = label(panel, "ItemDes", "", 0, 10, 34, TextAnchor::MiddleCenter, {800, 60});
    d.UpgradeHintText = label(panel, "UpgradeHintText", "", 0, -70, 30, TextAnchor::MiddleCenter, {800, 60});
    d.UpgradeText = label(panel, "UpgradeText", "", 0, -160, 34, TextAnchor::MiddleCenter, {800, 60});
    // The button's own caption stays empty because the price has a separate label, shifted right
    // to clear the icon. The icon spans -140 to -80 and the 200 wide label -70 to 130, inside a
    // button reaching from -170 to 170.
    auto& buy = placedButton(panel, "BuyButton", "", tapOn(d, &KVStatueDetail::buyBtnTapped), {340, 120}, 0, -350);
    ui::Node(buy.gameObject()).child("Icon").size(60, 60).at(-110, 0).image("Sprites/Home/icon_crystal");
    d.buyPriceText = label(ui::Node(buy.gameObject()), "Price", "", 30, 0, 40, TextAnchor::MiddleCenter, {200, 80});
    d.buyBtn = buy.gameObject();
    closeButton(panel, tapOn(d, &KVStatueDetail::closeBtnTapped));
    panel.active(false);
    return d;
}

// Two mirrored halves, 240 units left and right of the centre, each with a name, an effect and a
// button. Text 1 belongs to the left handler and text 2 to the right one, so a swap has to change
// both.
KVStatueSelect& buildStatueSelect(HomeSceneParts& p) {
    ui::Node panel = ui::panel(p.canvas, "StatueSelect", {1000, 900});
    auto& s = panel.add<KVStatueSelect>();
    s.nameText1 = label(panel, "NameText1", "", -240, 250, 34, TextAnchor::MiddleCenter, {440, 60});
    s.nameText2 = label(panel, "NameText2", "", 240, 250, 34, TextAnchor::MiddleCenter, {440, 60});
    s.effectText1 = label(panel, "EffectText1", "", -240, 120, 32, TextAnchor::MiddleCenter, {440, 60});
    s.effectText2 = label(panel, "EffectText2", "", 240, 120, 32, TextAnchor::MiddleCenter, {440, 60});
    // Both buttons carry the same caption; only their side and their handler tell the two choices
    // apart.
    placedButton(panel, "LeftButton", T("C7StatueText6"), tapOn(s, &KVStatueSelect::activeBtnLeftTapped), {360, 120},
                 -240, -150);
    placedButton(panel, "RightButton", T("C7StatueText6"), tapOn(s, &KVStatueSelect::activeBtnRightTapped),
                 {360, 120}, 240, -150);
    closeButton(panel, tapOn(s, &KVStatueSelect::closeBtnTapped));
    panel.active(false);
    return s;
}

// The holder gets a size but no position, unlike the other cells here, because it goes into the
// scroll list's content and its place is left to the list.
KVSingleElfStoneItem& buildRelicCell(ui::Node list, int i) {
    ui::Node holder = ui::node(list, "Relic" + std::to_string(i)).size(1000, 150);
    auto& cell = holder.add<KVSingleElfStoneItem>();
    auto& open = ui::button(holder, "Button", "", tapOn(cell, &KVSingleElfStoneItem::BtnTapped), {1000, 150},
                            Color::rgba8(50, 60, 80));
    ui::Node b(open.gameObject());
    cell.frameImg = b.child("Frame").size(130, 130).at(-420, 0).image();
    cell.itemImg = b.child("Picture").size(110, 110).at(-420, 0).image();
    cell.itemName = label(b, "Name", "", -60, 30, 34, TextAnchor::MiddleLeft, {560, 60});
    cell.levelText = label(b, "Level", "", -60, -35, 30, TextAnchor::MiddleLeft, {560, 50});
    // The price button runs the same handler as the row, so a tap on it does not buy directly. The
    // purchase goes through KVElfItemDetail::buyBtnTapped, which tests the player's stones and
    // then calls the cell's buyBtnTapped.
    auto& buy = ui::button(holder, "BuyButton", "", tapOn(cell, &KVSingleElfStoneItem::BtnTapped), {260, 100});
    ui::Node(buy.gameObject()).at(340, 0);
    cell.buyPriceText = label(ui::Node(buy.gameObject()), "Price", "", 0, 0, 34, TextAnchor::MiddleCenter, {240, 80});
    cell.buyButton = buy;
    return cell;
}

// One panel serves relics, rides and tools, so it carries the labels of all three; the detail's
// show methods clear or refill the texts that the previous good may have left behind.
KVElfItemDetail& buildItemDetail(HomeSceneParts& p) {
    ui::Node panel = ui::panel(p.canvas, "ElfItemDetail", {900, 1000});
    auto& d = panel.add<KVElfItemDetail>();
    d.frameImg = panel.child("Frame").size(240, 240).at(0, 250).image();
    d.itemImg = panel.child("ItemImg").size(200, 200).at(0, 250).image();
    d.itemName = label(panel, "ItemName", "", 0, 420, 40, TextAnchor::MiddleCenter, {800, 60});
    d.levelText = label(panel, "LevelText", "", 0, 100, 34, TextAnchor::MiddleCenter, {800, 60});
    d.itemDes = label(panel, "ItemDes", "", 0, 10, 34, TextAnchor::MiddleCenter, {800, 60});
    d.UpgradeHintText = label(panel, "UpgradeHintText", "", 0, -70, 30, TextAnchor::MiddleCenter, {800, 60});
    d.UpgradeText = label(panel, "UpgradeText", "", 0, -160, 34, TextAnchor::MiddleCenter, {800, 60});
    d.rideUseText = label(panel, "RideUseText", "", 0, -240, 28, TextAnchor::MiddleCenter, {820, 80});
    // The ride hint is a translated sentence of varying length in a fixed 820 by 80 box. Best fit
    // lets it shrink from 28 down to 18 instead of overflowing.
    d.rideUseText->bestFit = true;
    d.rideUseText->minSize = 18;
    d.rideUseText->maxSize = 28;
    auto& buy = placedButton(panel, "BuyButton", "", tapOn(d, &KVElfItemDetail::buyBtnTapped), {340, 120}, 0, -350);
    ui::Node(buy.gameObject()).child("Icon").size(60, 60).at(-110, 0).image("Sprites/Home/icon_elf_stone");
    d.buyPriceText = label(ui::Node(buy.gameObject()), "Price", "", 30, 0, 40, TextAnchor::MiddleCenter, {200, 80});
    // Kept as an object and not as a button, since the detail switches the whole thing off, price
    // and icon included, when there is nothing left to buy.
    d.buyBtn = buy.gameObject();
    closeButton(panel, tapOn(d, &KVElfItemDetail::closeBtnTapped));
    panel.active(false);
    return d;
}

// Shared by the store cells and the ride panel's rows, so a ride has the same set of pictures in
// both places.
const std::vector<std::string> kRideIcons = {"Sprites/ElfStore/ride_1", "Sprites/ElfStore/ride_2",
                                              "Sprites/ElfStore/ride_3"};
// The rides' cool-downs: the settings key and the rest after a use, longer for the
// longer skips.
struct RideRest {
    // Becomes the TAG of the row's KVCountDown. It has to differ between rides, or they would
    // share one cool-down.
    const char* tag;
    int seconds;
};
// Indexed by the ride's number, so the order must follow RideType and there must be an entry for
// each of the three rows buildRidePanel makes. The rests come to 7200, 14400 and 28800 seconds.
constexpr RideRest kRideRest[] = {{"ride1Pass", 2 * 3600}, {"ride2Pass", 4 * 3600}, {"ride3Pass", 8 * 3600}};

// The store's version of a ride cell: picture, name and price, with the whole cell as the button.
// The level texts, pass button and countdown of KVSingleRide are left unset here; buildRideUseCell
// fills those.
KVSingleRide& buildRideStoreCell(ui::Node tab, int i) {
    ui::Node holder = ui::node(tab, "Ride" + std::to_string(i)).size(300, 300).at(-330 + float(i) * 330, 300);
    auto& cell = holder.add<KVSingleRide>();
    // The loop index is cast straight to the enum, so the values of RideType have to run from 0 in
    // the order the cells are laid out.
    cell.type = KVSingleRide::RideType(i);
    cell.iconSps = kRideIcons;
    auto& open = ui::button(holder, "Button", "", tapOn(cell, &KVSingleRide::BtnTapped), {300, 300},
                            Color::rgba8(50, 60, 80));
    ui::Node b(open.gameObject());
    cell.img = b.child("Picture").size(150, 150).at(0, 40).image();
    cell.nameText = label(b, "Name", "", 0, -60, 30, TextAnchor::MiddleCenter, {290, 50});
    cell.buyPriceText = label(b, "Price", "", 0, -115, 30, TextAnchor::MiddleCenter, {290, 50});
    return cell;
}

// The seven tools below the rides, four in the first row and three in the second.
KVSingleSpecialTool& buildToolCell(ui::Node tab, int i) {
    // Created on the first call and reused for the later cells. Each cell receives the whole list
    // together with its type; no picture is chosen here.
    static const std::vector<std::string> kIcons = {
        "Sprites/SpecialTool/keep_job",        "Sprites/SpecialTool/keep_forge", "Sprites/SpecialTool/keep_deco",
        "Sprites/SpecialTool/keep_knights_lv", "Sprites/SpecialTool/keep_coin",  "Sprites/SpecialTool/up_star_key",
        "Sprites/SpecialTool/add_knight_num"};
    // The first row stands at x -390, -130, 130 and 390, the second at -260, 0 and 260, which
    // centres three cells under four. Tool 5, for instance, lands at x 0 and y -290. An eighth
    // tool would go to x 520, out of the 1040 wide tab, so it needs a new layout.
    const float x = i < 4 ? -390 + float(i) * 260 : -260 + float(i - 4) * 260;
    const float y = i < 4 ? -10 : -290;
    ui::Node holder = ui::node(tab, "Tool" + std::to_string(i)).size(240, 260).at(x, y);
    auto& cell = holder.add<KVSingleSpecialTool>();
    cell.type = KVSingleSpecialTool::ToolType(i);
    cell.iconSps = kIcons;
    auto& open = ui::button(holder, "Button", "", tapOn(cell, &KVSingleSpecialTool::BtnTapped), {240, 260},
                            Color::rgba8(50, 60, 80));
    ui::Node b(open.gameObject());
    cell.img = b.child("Picture").size(120, 120).at(0, 50).image();
    cell.nameText = label(b, "Name", "", 0, -40, 26, TextAnchor::MiddleCenter, {230, 50});
    cell.buyPriceText = label(b, "Price", "", 0, -95, 28, TextAnchor::MiddleCenter, {230, 50});
    return cell;
}

// The ride panel's version of a ride cell, a full-width row at y 250, 10 or -230. The row itself
// is only a background; taps are taken by the pass button, which uses the ride where the store
// cell opens its detail.
KVSingleRide& buildRideUseCell(ui::Node panel, int i) {
    ui::Node holder = ui::node(panel, "Ride" + std::to_string(i)).size(1000, 220).at(0, 250 - float(i) * 240);
    holder.image({}, Color::rgba8(50, 60, 80));
    auto& cell = holder.add<KVSingleRide>();
    cell.type = KVSingleRide::RideType(i);
    cell.iconSps = kRideIcons;
    cell.img = holder.child("Picture").size(150, 150).at(-400, 0).image();
    cell.nameText = label(holder, "Name", "", -80, 60, 32, TextAnchor::MiddleLeft, {420, 50});
    cell.passLvText = label(holder, "PassLv", "", -80, 0, 30, TextAnchor::MiddleLeft, {420, 50});
    cell.rideLvText = label(holder, "RideLv", "", -80, -60, 30, TextAnchor::MiddleLeft, {420, 50});
    auto& pass = placedButton(holder, "PassButton", "", tapOn(cell, &KVSingleRide::useBtnTapped), {280, 120}, 330, 0);
    pass.gameObject().addComponent<platform::CanvasGroup>();
    cell.coinText = label(ui::Node(pass.gameObject()), "Coins", "", 0, 0, 30, TextAnchor::MiddleCenter, {260, 80});
    cell.passBtn = pass.gameObject();
    ui::Node cd = holder.child("CdTrans").size(280, 120).at(330, 0);
    // The cool-down cover has the same place and size as the pass button. It must not catch taps
    // itself, or it would block the button beneath it.
    cd.image({}, Color::rgba8(30, 30, 30, 200)).raycastTarget = false;
    auto& time = label(cd, "Time", "", 0, 0, 34, TextAnchor::MiddleCenter, {260, 80});
    cell.cdTrans = cd.object();
    auto& countDown = holder.add<KVCountDown>();
    countDown.TAG = kRideRest[i].tag;
    countDown.refreshDuration = kRideRest[i].seconds;
    // The countdown and the cell refer to the same pass button and the same cover time label, so
    // both act on one set of controls.
    countDown.cdBtn = pass;
    countDown.cdTimeText = time;
    cell.countDown = countDown;
    return cell;
}

// Each row gets a reference back to the panel, and the panel keeps the rows in ride order, so an
// index in rideItems equals the ride's type number.
KVRidePanel& buildRidePanel(HomeSceneParts& p) {
    ui::Node panel = ui::panel(p.canvas, "RidePanel", {1100, 1000});
    auto& rides = panel.add<KVRidePanel>();
    rides.levelText = label(panel, "LevelText", "", 0, 420, 34, TextAnchor::MiddleCenter, {1000, 110});
    for (int i = 0; i < 3; ++i) {
        KVSingleRide& cell = buildRideUseCell(panel, i);
        cell.ridePanel = rides;
        rides.rideItems.push_back(cell);
    }
    closeButton(panel, tapOn(rides, &KVRidePanel::closeBtnTapped));
    panel.active(false);
    return rides;
}

// Lays out both tab levels in their opening state: the store on top and the relics below. The
// sprites are set first because the tab images read them at once.
void buildTabs(ui::Node panel, KVElfStorePanel& store) {
    // In the sub-tab pair, entry 0 is the idle look and entry 1 the selected one, which is why
    // Tab1 starts with entry 1 and Tab2 with entry 0.
    store.sps1 = {"Sprites/ElfStore/subtab", "Sprites/ElfStore/subtab_selected"};
    store.sps2 = {"Sprites/ElfStore/tab", "Sprites/ElfStore/tab_selected"};
    // Makes a tab button bound to a store method and returns its object, which the caller
    // dereferences to store a reference to it.
    auto tab = [&](const char* name, const char* text, void (KVElfStorePanel::*op)(), float x, float y, float w) {
        auto& b = placedButton(panel, name, text, tapOn(store, op), {w, 100}, x, y);
        return &b.gameObject();
    };
    // The top tabs: the store (Btn4 leads back to it) and the altar (Btn3).
    ui::Node top = ui::node(panel, "TopTabs").size(1000, 100).at(0, 560);
    // A single image, 1000 wide, lies behind both top tabs, whereas the sub-tabs have one image
    // each. Entry 0 is therefore the look of the pair while the store is open.
    store.tab3 = top.child("Tab").size(1000, 100).image(store.sps2[0]);
    store.LeftText = label(top, "LeftText", T("RebornStore"), -250, 0, 38, TextAnchor::MiddleCenter, {480, 90});
    store.RightText = label(top, "RightText", T("C7DimensionAltar"), 250, 0, 38, TextAnchor::MiddleCenter, {480, 90});
    store.RightText->color = store.HideColor;
    // These two buttons are children of the panel, not of TopTabs, so they repeat its y of 560
    // where the labels use 0. Their captions are empty because LeftText and RightText already show
    // the words.
    store.btn4 = *tab("Btn4", "", &KVElfStorePanel::tab4BtnTapped, -250, 560, 480);
    store.btn3 = *tab("Btn3", "", &KVElfStorePanel::tab3BtnTapped, 250, 560, 480);
    // The button of the tab that is already open is switched off, so only the other one can be
    // tapped. Btn1 below follows the same rule.
    store.btn4->setActive(false);
    // The store's sub-tabs.
    store.tab1 = ui::node(panel, "Tab1").size(480, 90).at(-250, 450).image(store.sps1[1]);
    store.tab2 = ui::node(panel, "Tab2").size(480, 90).at(250, 450).image(store.sps1[0]);
    // The pointer comes from a temporary string that lives until the end of this statement, so it
    // is valid during the call to tab but must not be kept afterwards.
    store.btn1 = *tab("Btn1", T("ElfStoreTabRelics").c_str(), &KVElfStorePanel::tap1BtnTapped, -250, 450, 480);
    store.btn2 = *tab("Btn2", T("ElfStoreTabRides").c_str(), &KVElfStorePanel::tab2BtnTapped, 250, 450, 480);
    store.btn1->setActive(false);
}

// Builds the three content areas, of which only the relic list starts active, and leaves the panel
// itself hidden. The goods' links to the detail views come later, in buildElfStore.
KVElfStorePanel& buildStorePanel(HomeSceneParts& p) {
    ui::Node panel = ui::panel(p.canvas, "ElfStorePanel", {1100, 1500});
    auto& store = panel.add<KVElfStorePanel>();
    store.homeScene = p.home;
    store.titleText = label(panel, "Title", T("RebornStore"), 0, 680, 52, TextAnchor::MiddleCenter, {900, 80});
    buildTabs(panel, store);
    store.currElfStoneEffectText = label(panel, "EffectText", "", 0, 330, 30, TextAnchor::MiddleCenter, {1000, 130});
    store.effectHintText = label(panel, "EffectHint", "", 0, 250, 26, TextAnchor::MiddleCenter, {1000, 40});
    placedButton(panel, "InfoButton1", "?", tapOn(store, &KVElfStorePanel::infoBtn1Tapped), {80, 80}, -480, 330);
    placedButton(panel, "InfoButton2", "?", tapOn(store, &KVElfStorePanel::infoBtn2Tapped), {80, 80}, 480, 330);
    auto& list = ui::scrollList(panel, "Goods", {1040, 1000});
    ui::Node(list.gameObject()).at(0, -260);
    store.scrollRect = list;
    // Has to be set before the loop below, which parents each relic cell to it.
    store.content = *list.gameObject().find("Content");
    for (int i = 0; i < ZNConstants::elfStoreStoneNum; ++i)
        store.elfstoneItems.push_back(buildRelicCell(ui::Node(*store.content.get()), i));
    ui::Node tab2 = ui::panel(panel, "Tab2Panel", {1040, 1000}).at(0, -260);
    for (int i = 0; i < 3; ++i) store.rideItems.push_back(buildRideStoreCell(tab2, i));
    for (int i = 0; i < KVSingleSpecialTool::kToolCount; ++i) store.toolItems.push_back(buildToolCell(tab2, i));
    tab2.active(false);
    store.tab2Panel = tab2.object();
    // Taller than the other two areas: it reaches from y 495 down to -755, so it also takes up the
    // space of the sub-tabs at 450 and the effect line at 330.
    ui::Node altar = ui::panel(panel, "Tab3Panel", {1040, 1250}).at(0, -130);
    // Ten cells match the layout in buildStatueCell, one big statue and a grid of nine.
    for (int i = 0; i < 10; ++i) store.statueItems.push_back(buildStatueCell(altar, i));
    altar.active(false);
    store.tab3Panel = altar.object();
    closeButton(panel, tapOn(store, &KVElfStorePanel::closeBtnTapped));
    panel.active(false);
    return store;
}

// The panel is built only once, so each opening refreshes its contents through initElfStorePanel
// and then puts the scroll position back, which would otherwise stay where the player left it.
void openStore(KVElfStorePanel& store) {
    store.gameObject().transform.localScale = {1, 1};
    UIEffectManager::Instance().showAnimFadeIn(store.gameObject());
    store.initElfStorePanel();
    store.resetScollViewPosition();
}
} // namespace

// Works in two passes. The views are created first and linked afterwards, because the cells are
// made together with the store, before the detail views they have to point to exist.
void buildElfStore(HomeSceneParts& p) {
    KVElfStorePanel& store = buildStorePanel(p);
    KVElfItemDetail& goods = buildItemDetail(p);
    goods.storePanel = store;
    store.elfstoneItemDetail = goods;
    // Relic cells need both the store and the detail; the ride and tool cells below are given the
    // detail alone.
    for (auto& ref : store.elfstoneItems) {
        ref.get()->elfStorePanel = store;
        ref.get()->elfstoneItemDetail = goods;
    }
    for (auto& ref : store.rideItems) ref.get()->elfstoneItemDetail = goods;
    for (auto& ref : store.toolItems) ref.get()->elfstoneItemDetail = goods;
    // The returned panel is not needed, as the store holds no link to it and its rows were tied to
    // it while it was built.
    buildRidePanel(p);
    KVStatueDetail& detail = buildStatueDetail(p);
    KVStatueSelect& select = buildStatueSelect(p);
    detail.storePanel = store;
    select.elfStorePanel = store;
    for (auto& ref : store.statueItems) {
        KVSingleStatue& cell = *ref.get();
        cell.detailPanel = detail;
        cell.statueSelectPanel = select;
        cell.elfStorePanel = store;
    }
    // The handler captures a Ref and tests it on each tap, so a tap that comes after the store is
    // gone does nothing. A plain C++ reference would dangle in that case.
    KVRebornInfoHooks::of(p.engine).rebornStorebtnTapped.bind(
        [s = platform::Ref<KVElfStorePanel>(store)](KVRebornInfo&) {
            if (auto* st = s.get()) openStore(*st);
        });
}
