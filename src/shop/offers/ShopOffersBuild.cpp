// The rebate panel ("HomeCanvas/RebatePanel": tabs, "ChargeList/Charge0".., the spending
// list "ConsumeList/Consume0".. with its countdown, the knight reveal), its town button
// "RebateButton", and the sale panel ("HomeCanvas/SalePanel/Sale0".. with "BuyButton").
#include "platform/engine/object.h"
#include "platform/ui/builder.h"
#include "platform/ui/graphic.h"
#include "platform/ui/placed.h"
#include "shell/game/ZNGameManager.h"
#include "shop/offers/KVRebatePanel.h"
#include "shop/offers/KVSalePanel.h"
#include "shop/offers/KVSingleCharge.h"
#include "shop/offers/KVSingleConsumeGem.h"
#include "shop/offers/KVSingleSale.h"
#include "shop/offers/ShopOffersRegistry.h"
#include "town/rewards/KVRewardReveal.h"
#include "town/rewards/RewardWeeklyBuild.h"

namespace ui = platform::ui;
using platform::Color;
using platform::TextAnchor;
using ui::Node;

namespace {
std::string T(const char* term) { return ZNGameManager::T(term); }
// The order matters: KVSingleSale::initSale takes entry 1 for a sold-out row and entry 0
// otherwise. The tier cells get the same pair.
const std::vector<std::string> kClaimSps = {"Sprites/SignUp/button_take", "Sprites/SignUp/button_wait"};

// The text starts empty; the cell's own init method fills it through the reference stored by the
// caller.
platform::Text& textAt(Node parent, const char* name, float x, float y, float size, platform::Vec2 box,
                       TextAnchor anchor = TextAnchor::MiddleLeft) {
    auto& t = ui::text(parent, name, "", size, anchor, Color::white(), box);
    t.gameObject().transform.anchoredPosition = {x, y};
    return t;
}

// The parts a charge and a spending cell share: title, reward text, claim button.
template <class Cell> Cell& buildTierCell(Node list, const std::string& name, int i, void (Cell::*tap)()) {
    // Cells are 130 high and 140 apart, which leaves a gap of 10. Cell 0 sits at y = 560 and cell
    // 9 at 560 - 1260 = -700.
    Node row = ui::node(list, name + std::to_string(i)).size(1040, 130).at(0, 560 - float(i) * 140);
    row.image({}, Color::rgba8(50, 60, 80));
    auto& cell = row.add<Cell>();
    cell.btnBgSps = kClaimSps;
    cell.titleText = textAt(row, "TitleText", -130, 35, 32, {740, 50});
    auto& reward = textAt(row, "RewardText", -130, -22, 24, {740, 70});
    reward.wrap = true;
    cell.rewardText = reward;
    // The member pointer is captured by value because tap is a parameter and is gone when the
    // button is pressed. It is what lets one template serve two cell classes with their own tap
    // methods.
    platform::Button& b =
        ui::buttonAt(row, "RewardButton", "", 390, 0, ui::call(cell, [tap](Cell& c) { (c.*tap)(); }), {220, 100});
    cell.rewardBtn = b;
    // This is the button's own image, so a change of sprite through btnImg changes the face of the
    // button. The result is dereferenced at once: the button must come with an Image.
    cell.btnImg = *b.gameObject().getComponent<platform::Image>();
    // A child of the button, so the claim text moves and hides with it.
    cell.getText = textAt(Node(b.gameObject()), "GetText", 0, 0, 28, {210, 90}, TextAnchor::MiddleCenter);
    return cell;
}

void buildRebateTabs(Node root, KVRebatePanel& panel) {
    panel.btnSps = {"Sprites/SignUp/tab", "Sprites/SignUp/tab_selected"};
    auto& charge = ui::buttonAt(root, "ChargeTab", T("RebateTabCharge"), -230, 800,
                                ui::call(panel, [](KVRebatePanel& p) { p.chargeBtnTapped(); }), {400, 100});
    auto& consume = ui::buttonAt(root, "ConsumeTab", T("RebateTabConsume"), 230, 800,
                                 ui::call(panel, [](KVRebatePanel& p) { p.consumeBtnTapped(); }), {400, 100});
    // Charge first, spending second; code that picks a tab image by number depends on this order,
    // as it does on the plain sprite standing before the selected one in btnSps.
    panel.btnImgs = {*charge.gameObject().getComponent<platform::Image>(),
                     *consume.gameObject().getComponent<platform::Image>()};
}

// Parts added later lie over earlier ones, so the order is part of the layout: tabs, charge list,
// spending list, close button, knight reveal. The panel component is added first because the
// buttons and lists below are tied to it.
void buildRebatePanel(Node canvas) {
    Node root = ui::panel(canvas, "RebatePanel", {1100, 1900});
    auto& panel = root.add<KVRebatePanel>();
    ui::labelAt(root, "Title", 0, 900, 48, 800).text = T("RebateTitle");
    buildRebateTabs(root, panel);

    Node charges = ui::node(root, "ChargeList").size(1060, 1560).at(0, -70);
    ui::labelAt(charges, "Caption", -200, 700, 30, 500).text = T("RebateChargeTotal");
    panel.chargeNumText = ui::labelAt(charges, "ChargeNum", 150, 700, 30, 300);
    // Cells are pushed in tier order, so a place in chargeItems is the tier number. The builder
    // leaves chargeIndex at its default of 0. The 10 must match kTiers, since initCharge turns
    // down a higher index.
    for (int i = 0; i < 10; ++i)
        panel.chargeItems.push_back(buildTierCell(charges, "Charge", i, &KVSingleCharge::getRewardBtnTapped));

    // The spending list lies over the charge list and takes its taps while shown.
    Node consume = ui::panel(root, "ConsumeList", {1060, 1560}, Color::rgba8(40, 46, 62));
    // The same place and size as ChargeList, so the spending list covers it exactly.
    consume.at(0, -70);
    ui::labelAt(consume, "Caption", -340, 700, 30, 320).text = T("RebateConsumeTotal");
    panel.consumeNumText = ui::labelAt(consume, "ConsumeNum", -120, 700, 30, 200);
    panel.cdTimeText = ui::labelAt(consume, "CdTimeText", 280, 700, 30, 460);
    for (int i = 0; i < 10; ++i)
        panel.consumeItems.push_back(buildTierCell(consume, "Consume", i, &KVSingleConsumeGem::getRewardBtnTapped));
    // The panel keeps the object so that it can show the list later. It starts hidden, which
    // leaves the charge list as the first view.
    panel.consumePanel = consume.object();
    consume.active(false);

    // Gives each charge cell its way to the knight reveal without a search through its parents.
    // The spending cells have no such field, as they grant no knight.
    for (auto& c : panel.chargeItems) c.get()->signUpPanel = panel;
    ui::buttonAt(root, "CloseButton", "X", 490, 890, ui::call(panel, [](KVRebatePanel& p) { p.closeBtnTapped(); }),
                 {110, 110});
    // Built last under root so that it lies over the lists and the close button. Charge cells read
    // it through the panel when a tier is claimed, so it may be set after they are made.
    panel.reveal = buildKnightReveal(root);
    root.active(false);

    // Placed on the canvas and not under root: root is inactive until the panel opens, and a
    // button inside it could not be tapped to open it.
    auto& open = ui::buttonAt(canvas, "RebateButton", "", 0, 0,
                              ui::call(panel, [](KVRebatePanel& p) { p.rebateBtnTapped(); }), {180, 180});
    Node o(open.gameObject());
    o.anchor(0, 0).at(120, 840);
    o.object().getComponent<platform::Image>()->sprite = "Sprites/Rebate/button";
    // With the town's own buttons, under every panel that opens over them.
    if (platform::Object* video = canvas.object().find("VideoCoinButton")) o.object().setSiblingIndex(video->siblingIndex() + 1);
}

KVSingleSale& buildSaleRow(Node list, int i) {
    // Rows are 140 high and 150 apart: row 0 sits at y = 640 and row 9 at 640 - 1350 = -710.
    Node row = ui::node(list, "Sale" + std::to_string(i)).size(1040, 140).at(0, 640 - float(i) * 150);
    row.image({}, Color::rgba8(50, 60, 80));
    auto& sale = row.add<KVSingleSale>();
    sale.btnSps = kClaimSps;
    // Each row gets the icons of all ten, because initSale picks one by saleIndex, which is not
    // set here. A series row shows its first material: row 1 uses material10001.
    for (int k = 0; k < KVSingleSale::kRows; ++k)
        sale.iconSps.push_back("Sprites/Material_assets/material" + std::to_string(KVSingleSale::row(k).ids[0]));
    sale.iconImg = row.child("Icon").size(110, 110).at(-450, 0).image();
    auto& reward = textAt(row, "RewardText", -110, 25, 28, {560, 70});
    reward.wrap = true;
    sale.rewardText = reward;
    sale.buyTimeText = textAt(row, "BuyTimeText", -110, -40, 24, {560, 40});
    auto& b = ui::buttonAt(row, "BuyButton", "", 380, 0, ui::call(sale, [](KVSingleSale& s) { s.buyBtnTapped(); }),
                           {240, 100});
    sale.buyBtn = b;
    // The button's own image; initSale swaps its sprite when the row is sold out.
    sale.reqGemImg = *b.gameObject().getComponent<platform::Image>();
    sale.reqGemText = textAt(Node(b.gameObject()), "PriceText", 0, 0, 30, {230, 90}, TextAnchor::MiddleCenter);
#if VANTORELS_DEV_TOOLS
    // Left out of the build when the switch is 0 or not defined. It calls the sale directly and
    // passes by the limit and gem checks of buyBtnTapped.
    ui::buttonAt(row, "DebugBuyButton", "+", 220, 0, ui::call(sale, [](KVSingleSale& s) { s.DebugBuyBtnTapped(); }),
                 {70, 70});
#endif
    return sale;
}

void buildSalePanel(Node canvas) {
    Node root = ui::panel(canvas, "SalePanel", {1100, 1900});
    auto& panel = root.add<KVSalePanel>();
    ui::labelAt(root, "Title", 0, 880, 48, 800).text = T("SaleTitle");
    panel.cdTimeText = ui::labelAt(root, "CdTimeText", 0, 800, 32, 600);
    // Rows are pushed in table order, so a place in saleItems is the row number in the sale table.
    for (int i = 0; i < KVSingleSale::kRows; ++i) panel.saleItems.push_back(buildSaleRow(root, i));
    ui::buttonAt(root, "CloseButton", "X", 490, 890, ui::call(panel, [](KVSalePanel& p) { p.closeBtnTapped(); }),
                 {110, 110});
    // Switched off once everything is in place; the panel stays hidden until it is opened.
    root.active(false);
}
}  // namespace

// Both panels go directly on the canvas and start hidden. Call this after the town's own buttons
// exist: the rebate button looks for VideoCoinButton to take the place just above it, and without
// it stays where it was added, over the rebate panel.
void buildShopOffers(platform::Object& canvas) {
    buildRebatePanel(Node(canvas));
    buildSalePanel(Node(canvas));
}
