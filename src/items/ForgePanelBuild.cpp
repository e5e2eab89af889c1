// The forge's layout: the two tabs, the forge level with its bar and purchase, the kind
// buttons, the material layer, the forge animation and the two result panels. Names are
// fixed: tests reach them under the canvas ("ForgePanel/ForgeTabPanel/Materials/ForgeTen",
// "ForgePanel/TenResults/Cards/Card3").
#include "battle/effects/YWEffectManager.h"
#include "items/ItemPanelsBuild.h"
#include "items/KVEquipUpPanel.h"
#include "items/KVForgeMaterial.h"
#include "items/KVForgePanel.h"
#include "items/KVForgeSuccess.h"
#include "items/KVForgeTenSuccess.h"
#include "items/ZNSingleEquipItem.h"
#include "platform/engine/engine.h"
#include "platform/ui/builder.h"
#include "platform/ui/placed.h"
#include "shell/game/ZNGameManager.h"

#include <string>

namespace ui = platform::ui;
using platform::Color;
using ui::Node;

namespace {
using ui::call;

std::string forgePanelBuildTerm(const char* term) { return ZNGameManager::T(term); }

// Lays out the head of the forge tab and hands the widgets that change later to the panel through
// its fields. Only the fixed title and the button captions get their text here; level, bar text
// and prices stay blank until the panel fills them.
void buildLevelPart(Node tab, KVForgePanel& f) {
    ui::labelAt(tab, "LevelTitle", -380, 700, 34, 300).text = forgePanelBuildTerm("ForgeLevel");
    f.forgeLevel = ui::labelAt(tab, "Level", -200, 700, 40, 100);
    Node back = tab.child("ExpBack").size(700, 40).at(150, 700);
    back.image({}, Color::rgba8(20, 20, 30));
    // Anchor and pivot both sit at the left middle, so a change of width or horizontal scale moves
    // only the right end. The 700 by 40 size equals the bar behind it, which makes the built state
    // a full bar.
    Node fill = back.child("ExpFill").anchor(0, 0.5f).pivot(0, 0.5f).size(700, 40);
    fill.image({}, Color::rgba8(240, 170, 60));
    f.expForeImg = fill.object();
    f.expText = ui::labelAt(back, "ExpText", 0, 0, 28, 680);
    Node up = tab.child("LevelUp").size(1100, 120).at(0, 580);
    // The whole row is kept, not just the button, so hiding this one object takes the icons and
    // both prices with it.
    f.forgeUpgradePanel = up.object();
    up.child("CoinIcon").size(60, 60).at(-460, 0).image("Sprites/Currency/gold");
    f.forgeUpgradeCoinNum = ui::labelAt(up, "CoinPrice", -320, 0, 30, 200);
    up.child("GemIcon").size(60, 60).at(-180, 0).image("Sprites/Currency/gem");
    f.forgeUpgradeGemNum = ui::labelAt(up, "GemPrice", -60, 0, 30, 160);
    ui::buttonAt(up, "UpgradeButton", forgePanelBuildTerm("UpgradeForgeNow"), 300, 0, call(f, [](KVForgePanel& p) { p.upgradeBtnTapped(); }),
           {360, 100});
    f.CrossInfo = ui::labelAt(tab, "CrossInfo", -100, 480, 28, 700);
    f.CrossInfoButton =
        ui::buttonAt(tab, "CrossInfoButton", "?", 320, 480, call(f, [](KVForgePanel& p) { p.infoBtn2Tapped(); }), {80, 80})
            .gameObject();
}

// Builds the four kind buttons from one table. The row number is also the index into typeBtns and
// typeBtnImages, so moving a row changes which kind an index stands for in the panel.
void buildKinds(Node tab, KVForgePanel& f) {
    struct Kind {
        const char* name;
        const char* term;
        // A pointer to member lets a single lambda in the loop serve all four handlers.
        void (KVForgePanel::*tap)();
    };
    static constexpr Kind kKinds[] = {{"WeaponButton", "ForgeWeapon", &KVForgePanel::forgeHandheldBtnTapped},
                                      {"ArmorButton", "ForgeAmor", &KVForgePanel::forgeArmorBtnTapped},
                                      {"RingButton", "ForgeRing", &KVForgePanel::forgeStoneBtnTapped},
                                      {"PotionButton", "ForgePotion", &KVForgePanel::forgePotionBtnTapped}};
    Node kinds = ui::node(tab, "Kinds").size(1100, 200).at(0, 320);
    for (size_t i = 0; i < std::size(kKinds); ++i) {
        // The step of 280 puts the centres at -420, -140, 140 and 420; with buttons 260 wide that
        // leaves a gap of 20 between neighbours.
        auto& b = ui::buttonAt(kinds, kKinds[i].name, forgePanelBuildTerm(kKinds[i].term), -420 + float(i) * 280, 0,
                         call(f, [op = kKinds[i].tap](KVForgePanel& p) { (p.*op)(); }), {260, 180});
        f.typeBtns[i] = b;
        // Relies on buttonAt placing an Image on the button's own object, since the result is
        // dereferenced at once. The tab images in buildForgePanel depend on the same thing.
        f.typeBtnImages[i] = *b.gameObject().getComponent<platform::Image>();
    }
    ui::buttonAt(tab, "InfoButton", "?", 480, 180, call(f, [](KVForgePanel& p) { p.infoBtnTapped(); }), {90, 90});
    ui::buttonAt(tab, "GetMaterialButton", forgePanelBuildTerm("GetMaterial"), 250, 180, call(f, [](KVForgePanel& p) { p.GetMaterial(); }),
           {300, 90});
}

// Builds one material row. The index s counts from 0 but the object name from 1: s = 0 gives
// "Slot1" at height 250, s = 3 gives "Slot4" at 250 - 480 = -230. The same s selects the entry in
// the picture and text arrays of the material component.
void buildForgeSlot(Node layer, KVForgeMaterial& m, int s) {
    Node slot = ui::node(layer, "Slot" + std::to_string(s + 1)).size(1000, 150).at(0, 250 - float(s) * 160);
    m.materialImg[size_t(s)] = slot.child("Picture").size(140, 140).at(-400, 0).image("Sprites/empty");
    m.materialNameText[size_t(s)] = ui::labelAt(slot, "Name", -130, 35, 30, 360);
    m.materialReqNumText[size_t(s)] = ui::labelAt(slot, "Required", -130, -35, 28, 360);
    m.materialOwnNumText[size_t(s)] = ui::labelAt(slot, "Owned", 200, 0, 28, 300);
    // Three handlers for the first three rows, in row order. The s < 3 test below is what keeps
    // the fourth row from reading past the end of this table.
    static constexpr void (KVForgeMaterial::*kHints[])() = {&KVForgeMaterial::createMaterial1DropHint,
                                                            &KVForgeMaterial::createMaterial2DropHint,
                                                            &KVForgeMaterial::createMaterial3DropHint};
    if (s < 3)
        ui::buttonAt(slot, "DropHint", "?", 420, 0, call(m, [op = kHints[s]](KVForgeMaterial& x) { (x.*op)(); }), {80, 80});
    // The fourth row has no hint button, but its object is kept so that the component can address
    // the row as a whole.
    if (s == 3) m.material4Trans = slot.object();
}

KVForgeMaterial& buildMaterials(Node panel, KVForgePanel& f) {
    // Below the kind buttons, which stay in reach while it is open.
    Node layer = ui::panel(panel, "Materials", {1100, 1060}, Color::rgba8(34, 38, 58, 250));
    // The layer is 1060 high, so with its centre at -380 its upper edge lies at 150. The kind
    // buttons are 180 high around 320 and end at 230, clear of it.
    layer.at(0, -380);
    // The component is added before the widgets because the button handlers below are bound to it.
    // It and the panel are linked in both directions here, while its links to the result panels
    // wait until buildForgePanel has made those.
    auto& m = layer.add<KVForgeMaterial>();
    f.forgeMaterialLayer = layer.object();
    f.forgeMaterial = m;
    m.forgePanel = f;
    // This title sits in the material layer but belongs to the forge panel's fields, unlike the
    // other texts around it.
    f.forgeTitleText = ui::labelAt(layer, "Title", 0, 470, 40, 600);
    m.forgeMaxLevelText = ui::labelAt(layer, "MaxLevel", -300, 380, 30, 400);
    ui::buttonAt(layer, "LevelDown", "-", 60, 380,
           call(m, [](KVForgeMaterial& x) { x.forgeLevelReduceBtnTapped(); }), {90, 90});
    m.forgeLevelText = ui::labelAt(layer, "Level", 190, 380, 40, 120);
    ui::buttonAt(layer, "LevelUp", "+", 320, 380, call(m, [](KVForgeMaterial& x) { x.forgeLevelAddBtnTapped(); }),
           {90, 90});
    for (int s = 0; s < KVForgeMaterial::kSlots; ++s) buildForgeSlot(layer, m, s);
    ui::buttonAt(layer, "ForgeOne", forgePanelBuildTerm("ForgeOne"), -250, -430, call(m, [](KVForgeMaterial& x) { x.produceBtnTapped(); }),
           {340, 120});
    ui::buttonAt(layer, "ForgeTen", forgePanelBuildTerm("ForgeTen"), 250, -430, call(m, [](KVForgeMaterial& x) { x.produceTenBtnTapped(); }),
           {340, 120});
    ui::buttonAt(layer, "CloseButton", "X", 500, 470, call(m, [](KVForgeMaterial& x) { x.closeBtnTapped(); }), {90, 90});
    // Deactivated only after everything is wired, so opening the layer later needs no further
    // building.
    layer.active(false);
    return m;
}

// Builds the panel for one forged item. Its link back to the material component is left empty here
// and set by buildForgePanel, which has both at hand.
KVForgeSuccess& buildSingleResult(Node panel) {
    Node layer = ui::panel(panel, "Result", {1000, 1400}, Color::rgba8(30, 34, 52, 252));
    auto& r = layer.add<KVForgeSuccess>();
    r.frameImg = layer.child("Frame").size(260, 260).at(0, 480).image("Sprites/Frame/equipFrame1");
    // Same centre as the frame and created after it, so the picture is drawn inside and over the
    // frame. Result cards use the same order.
    r.forgeImg = layer.child("Picture").size(220, 220).at(0, 480).image("Sprites/empty");
    r.forgeNameText = ui::labelAt(layer, "Name", 0, 310, 40, 800);
    r.levelText = ui::labelAt(layer, "Level", 0, 250, 32, 400);
    Node stats = layer.child("Stats").size(900, 200).at(0, 110);
    r.statusPanel = stats.object();
    r.forgeHp = ui::labelAt(stats, "Hp", -220, 50);
    r.forgeAtk = ui::labelAt(stats, "Atk", 220, 50);
    r.forgeMp = ui::labelAt(stats, "Mp", -220, -50);
    r.forgeMgDamage = ui::labelAt(stats, "MgDamage", 220, -50);
    r.forgeDesText = ui::labelAt(layer, "Description", 0, -60, 28, 900);
    r.suitCareerText = ui::labelAt(layer, "SuitCareer", 0, -140, 26, 900);
    Node offer = layer.child("Upgrade").size(900, 160).at(0, -300);
    // Holds the whole offer row, so title and button show and hide together. The registry also
    // uses this object as the host for the payment faces.
    r.upgradeBtn = offer.object();
    ui::labelAt(offer, "Title", 0, 50, 28, 880).text = forgePanelBuildTerm("UpgradeEquipOffer");
    // The tap does not upgrade directly. It goes to the hook that registerItems binds to
    // payUpgrade, and the upgrade itself runs from the payment's callback.
    ui::buttonAt(offer, "UpgradeButton", forgePanelBuildTerm("Upgrade"), 0, -30, call(r, [](KVForgeSuccess& x) {
               KVForgeSuccess::hooks(x.engine()).upgradeOfferTapped(x);
           }), {360, 100});
    // The caption is left empty and a separate label is added as a child below, which gives the
    // component a text field of its own to change.
    auto& again = ui::buttonAt(layer, "RepeatButton", "", -220, -560,
                         call(r, [](KVForgeSuccess& x) { x.repeatForgeBtnTapped(); }), {400, 110});
    r.repeatForgeBtn = again.gameObject();
    r.repeatForgeText = ui::labelAt(Node(again.gameObject()), "Text", 0, 0, 28, 380);
    ui::buttonAt(layer, "OkButton", forgePanelBuildTerm("OK"), 240, -560, call(r, [](KVForgeSuccess& x) { x.closeBtnTapped(); }), {300, 110});
    layer.active(false);
    return r;
}

// Builds one card of the ten results in two rows of five. For example i = 7 gives column 7 % 5 =
// 2, so x = -400 + 400 = 0, and the lower row at y = -110.
ZNSingleEquipItem& buildResultCard(Node cards, int i) {
    auto& tap = ui::button(cards, "Card" + std::to_string(i), "", {}, {190, 190}, Color::rgba8(46, 54, 80));
    Node c(tap.gameObject());
    c.at(-400 + float(i % 5) * 200, i < 5 ? 110 : -110);
    auto& card = c.add<ZNSingleEquipItem>();
    card.frameImg = c.child("Frame").size(170, 170).image("Sprites/Frame/equipFrame1");
    card.itemImg = c.child("Picture").size(140, 140).image("Sprites/empty");
    card.levelText = ui::labelAt(c, "Level", 0, -80, 24, 180);
    // The button is made with an empty handler and gets its listener only here, because the
    // handler is bound to the card component, which needs the button's object to exist first.
    tap.onClick.addListener(call(card, [](ZNSingleEquipItem& x) { x.BtnTapped(); }));
    return card;
}

// Takes the single result because the ten-forge component keeps a reference to it, so
// buildSingleResult has to run first.
KVForgeTenSuccess& buildTenResults(Node panel, KVForgeSuccess& single) {
    Node layer = ui::panel(panel, "TenResults", {1100, 1000}, Color::rgba8(30, 34, 52, 250));
    auto& r = layer.add<KVForgeTenSuccess>();
    r.forgeSuccess = single;
    ui::labelAt(layer, "Title", 0, 420, 40, 800).text = forgePanelBuildTerm("ForgeTenTitle");
    Node cards = ui::node(layer, "Cards").size(1050, 460).at(0, 100);
    // The card layout has room for ten: an index of 10 would land at x = -400, y = -110, exactly
    // on card 5.
    for (int i = 0; i < KVForgeTenSuccess::kCards; ++i) r.items[size_t(i)] = buildResultCard(cards, i);
    auto& sell = ui::buttonAt(layer, "QuickSell", forgePanelBuildTerm("QuickSellRarity1"), -220, -330,
                        call(r, [](KVForgeTenSuccess& x) { x.quickSellRarity1Items(); }), {420, 110});
    r.quickSellBtn = sell.gameObject();
    // A child of the sell button, so the price disappears together with it.
    r.quickSellPrice = ui::labelAt(Node(sell.gameObject()), "Price", 0, -80, 28, 400);
    ui::buttonAt(layer, "OkButton", forgePanelBuildTerm("OK"), 260, -330, call(r, [](KVForgeTenSuccess& x) { x.closeBtnTapped(); }),
           {300, 110});
    layer.active(false);
    return r;
}
} // namespace

// Creates the whole forge under the canvas and then ties its components together. The order of
// creation is also the drawing order among siblings: the animation covers the tabs, and the result
// panels lie above the animation.
void buildForgePanel(Node canvas) {
    Node panel = ui::panel(canvas, "ForgePanel", {1160, 2000});
    auto& f = panel.add<KVForgePanel>();
    ui::labelAt(panel, "Title", 0, 930, 48).text = forgePanelBuildTerm("Forge");
    ui::buttonAt(panel, "CloseButton", "X", 520, 930, call(f, [](KVForgePanel& p) { p.closeBtnTapped(); }), {100, 100});
    // Index 0 is the selected background, index 1 the plain one.
    f.sps = {"Sprites/Button/typeBtnBgSelected", "Sprites/Button/typeBtnBg"};
    Node tabs = ui::node(panel, "Tabs").size(1100, 110).at(0, 820);
    auto& t0 = ui::buttonAt(tabs, "ForgeTab", forgePanelBuildTerm("Forge"), -280, 0, call(f, [](KVForgePanel& p) { p.tap1BtnTapped(); }),
                      {500, 100});
    auto& t1 = ui::buttonAt(tabs, "UpgradeTab", forgePanelBuildTerm("EquipUpgrade"), 280, 0,
                      call(f, [](KVForgePanel& p) { p.tap2BtnTapped(); }), {500, 100});
    // btns, tabs and tabPanels share one order, forge at 0 and upgrade at 1; a change to one has
    // to be made in all three.
    f.btns = {platform::Ref<platform::Button>(t0), platform::Ref<platform::Button>(t1)};
    f.tabs = {platform::Ref<platform::Image>(*t0.gameObject().getComponent<platform::Image>()),
              platform::Ref<platform::Image>(*t1.gameObject().getComponent<platform::Image>())};
    Node forgeTab = ui::node(panel, "ForgeTabPanel").size(1160, 1800).at(0, -100);
    buildLevelPart(forgeTab, f);
    buildKinds(forgeTab, f);
    Node upgradeTab = ui::node(panel, "UpgradeTabPanel").size(1160, 1800).at(0, -100);
    f.tabPanels = {platform::Ref<platform::Object>(forgeTab.object()),
                   platform::Ref<platform::Object>(upgradeTab.object())};
    f.equipUpPanel = buildEquipUpTab(upgradeTab);
    // The material layer belongs to the forge tab and hides with it.
    auto& material = buildMaterials(forgeTab, f);
    // A child of the panel rather than of the tab, and larger than the panel's 1160 by 2000, so
    // the half-transparent black dims everything behind the hammer.
    Node anim = ui::panel(panel, "ForgeAnim", {1242, 2280}, Color::rgba8(0, 0, 0, 170));
    Node hammer = anim.child("Hammer").size(600, 600);
    hammer.image("Sprites/Forge/forgeAnim");
    material.forgeAnimPanel = anim.object();
    material.forgeAnim = hammer.object();
    anim.active(false);
    auto& single = buildSingleResult(panel);
    // These links need both sides to exist, which is why they are set here and not inside the
    // builders.
    single.forgeMaterial = material;
    material.forgeSuccess = single;
    material.forgeSuccessLayer = single.gameObject();
    auto& ten = buildTenResults(panel, single);
    material.forgeTenSuccess = ten;
    material.forgeTenSuccessLayer = ten.gameObject();
    // The single result opens from a ten-forge card too, over the ten.
    single.gameObject().setAsLastSibling();
    // Leaves the forge tab as the one that shows when the panel is first activated.
    upgradeTab.active(false);
    panel.active(false);
}
