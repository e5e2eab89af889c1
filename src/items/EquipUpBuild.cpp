// The equipment upgrade tab's layout: the kind buttons, the main slot and the two
// consumed slots, the prices, the list of eligible stacks and the result card. Names are
// fixed: tests reach them under the tab ("UpgradeTabPanel/Slots/Main",
// "UpgradeTabPanel/List/Content/Row0/Cell0", "UpgradeTabPanel/StartButton").
#include "items/EquipUpResult.h"
#include "items/EquipUpSelect.h"
#include "items/ItemPanelsBuild.h"
#include "items/KVEquipUpPanel.h"
#include "items/KVSingEquipUp.h"
#include "platform/engine/engine.h"
#include "platform/ui/builder.h"
#include "platform/ui/placed.h"
#include "platform/ui/scroll_rect.h"
#include "shell/badges/KVEquipUpTimes.h"
#include "shell/game/ZNGameManager.h"

#include <string>

namespace ui = platform::ui;
using platform::Color;
using ui::Node;

namespace {
using ui::call;

std::string equipUpBuildTerm(const char* term) { return ZNGameManager::T(term); }

// Builds one upgrade slot as a button that carries its own component. The slot holds a reference
// back to the panel, and a tap goes to the slot itself rather than straight to the panel.
KVSingEquipUp& buildSlot(Node slots, const char* name, float x, float y, int index, KVEquipUpPanel& panel) {
    auto& b = ui::button(slots, name, "", {}, {260, 300}, Color::rgba8(46, 54, 80));
    Node n(b.gameObject());
    n.at(x, y);
    auto& slot = n.add<KVSingEquipUp>();
    slot.equipUpPanel = panel;
    slot.currEquipIndex = index;
    // Index 0 is the main item, the same numbering EquipUpSelect::eligible relies on when it skips
    // the level match for fillingIndex 0. Slots 1 and 2 hold the consumed items.
    slot.isMainEquip = index == 0;
    slot.itemImg = n.child("Picture").size(200, 200).at(0, 30).image("Sprites/add");
    slot.levelText = ui::labelAt(n, "Level", -60, 130, 26, 140);
    slot.nameText = ui::labelAt(n, "Name", 0, -120, 24, 250);
    slot.equipUpTimes = upTimesBadge(n, 90, 130);
    b.onClick.addListener(call(slot, [](KVSingEquipUp& s) { s.EquipSelectBtnTapped(); }));
    return slot;
}

// Lays out the pick list from the same cells as the equipment choice, but keeps them in the list
// component itself, with no page controller. The cells carry no stack until EquipUpSelect::show
// fills them.
EquipUpSelect& buildList(Node tab, KVEquipUpPanel& panel) {
    Node layer = ui::panel(tab, "List", {1100, 1200}, Color::rgba8(30, 34, 52, 250));
    layer.at(0, -200);
    auto& list = layer.add<EquipUpSelect>();
    // EquipUpSelect's show and equipChosen both go through this reference and do nothing while it
    // is unset, so without this link the list would neither fill nor report a pick.
    list.equipUpPanel = panel;
    auto& view = ui::scrollList(layer, "Cells", {1000, 1000}, true, 10);
    Node(view.gameObject()).at(0, -60);
    list.scrollRect = view;
    Node content(*view.gameObject().find("Content"));
    // The cells made here cap what the list can display, because show fills existing cells and
    // creates none. Appending them in index order makes the stacks read left to right, then down.
    for (int r = 0; r * 3 < ZNConstants::equipNumPerPage; ++r) {
        auto& row = ui::list(content, "Row" + std::to_string(r), false, 20, {1000, 300});
        for (int i = 0; i < 3 && r * 3 + i < ZNConstants::equipNumPerPage; ++i)
            list.items.emplace_back(equipCell(Node(row.gameObject()), r * 3 + i));
    }
    Node empty = layer.child("EmptyHint").size(900, 100).at(0, 200);
    ui::labelAt(empty, "Text", 0, 0, 36, 880).text = equipUpBuildTerm("NoEquipToChoose");
    list.emptyEquipPanel = empty.object();
    empty.active(false);
    ui::buttonAt(layer, "CloseButton", "X", 500, 550, call(list, [](EquipUpSelect& x) { x.closeBtnTapped(); }), {90, 90});
    layer.active(false);
    return list;
}

// Each stat gets four labels on one line: title, value before, arrow and value after. Only the two
// values are kept in r, because EquipUpResult rewrites those and leaves the titles and arrows
// alone.
EquipUpResult& buildResult(Node tab) {
    Node card = ui::panel(tab, "Result", {1000, 1100}, Color::rgba8(30, 34, 52, 252));
    auto& r = card.add<EquipUpResult>();
    r.equipImg = card.child("Picture").size(220, 220).at(0, 380).image("Sprites/empty");
    r.equipUpTimes = upTimesBadge(card, 110, 470);
    r.equipName = ui::labelAt(card, "Name", 0, 220, 38, 800);
    r.levelText = ui::labelAt(card, "Level", 0, 160, 30, 400);
    const char* rows[] = {"Hp", "Atk", "Mp", "MgDamage"};
    // The rows follow the names above; column 0 is the value before the upgrade and column 1 the
    // value after. A row out of step would show one stat's numbers beside another's title.
    platform::Ref<platform::Text>* fields[4][2] = {{&r.equipHp, &r.equipHp2},
                                                   {&r.equipAtk, &r.equipAtk2},
                                                   {&r.equipMp, &r.equipMp2},
                                                   {&r.equipMgDamage, &r.equipMgDamage2}};
    for (int k = 0; k < 4; ++k) {
        // Gives 60, -10, -80 and -150, so the last stat stays above the description at -260.
        const float y = 60 - float(k) * 70;
        ui::labelAt(card, std::string(rows[k]) + "Title", -330, y, 28, 200).text = equipUpBuildTerm(rows[k]);
        *fields[k][0] = ui::labelAt(card, std::string(rows[k]), -60, y, 28, 260);
        ui::labelAt(card, std::string(rows[k]) + "Arrow", 110, y, 28, 60).text = ">";
        *fields[k][1] = ui::labelAt(card, std::string(rows[k]) + "After", 300, y, 28, 260);
    }
    r.heroStatus = ui::labelAt(card, "Description", 0, -260, 26, 900);
    r.suitCareerText = ui::labelAt(card, "SuitCareer", 0, -330, 26, 900);
    ui::buttonAt(card, "OkButton", equipUpBuildTerm("OK"), 0, -460, call(r, [](EquipUpResult& x) { x.closeBtnTapped(); }), {300, 110});
    card.active(false);
    return r;
}
} // namespace

// The panel component comes first because the slots, the list and the button handlers all refer to
// it. The list, the animation layer and the result card are inactive when this returns.
KVEquipUpPanel& buildEquipUpTab(Node tab) {
    auto& p = tab.add<KVEquipUpPanel>();
    p.typeSps = {"Sprites/Button/forgeTypeBtnBg", "Sprites/Button/forgeTypeBtnBgSelected"};
    // Ties a button to the panel method its tap runs. A further kind needs an entry in the table
    // and room in typeBtns and typeBtnImages, which are indexed in table order.
    struct Kind {
        const char* name;
        const char* term;
        void (KVEquipUpPanel::*tap)();
    };
    // The order is weapon, armor, ring, so typeBtns[0] is the weapon button. The init helpers of
    // EquipUpResult number the kinds differently: armor 0, handheld 1, stone 2.
    static constexpr Kind kKinds[] = {{"WeaponButton", "ForgeWeapon", &KVEquipUpPanel::forgeHandheldBtnTapped},
                                      {"ArmorButton", "ForgeAmor", &KVEquipUpPanel::forgeArmorBtnTapped},
                                      {"RingButton", "ForgeRing", &KVEquipUpPanel::forgeStoneBtnTapped}};
    Node kinds = ui::node(tab, "Kinds").size(1100, 160).at(0, 700);
    for (size_t i = 0; i < std::size(kKinds); ++i) {
        // The buttons stand at x -360, 0 and 360. The handler captures the method pointer by
        // value, so it does not depend on the loop variable after the loop ends.
        auto& b = ui::buttonAt(kinds, kKinds[i].name, equipUpBuildTerm(kKinds[i].term), -360 + float(i) * 360, 0,
                         call(p, [op = kKinds[i].tap](KVEquipUpPanel& x) { (x.*op)(); }), {320, 140});
        p.typeBtns[i] = b;
        // The button's object must carry an Image, since the result of getComponent is
        // dereferenced directly.
        p.typeBtnImages[i] = *b.gameObject().getComponent<platform::Image>();
    }
    Node slots = ui::node(tab, "Slots").size(1100, 700).at(0, 250);
    p.equipMain = buildSlot(slots, "Main", 0, 180, 0, p);
    p.equipConsumed1 = buildSlot(slots, "Consumed1", -300, -180, 1, p);
    p.equipConsumed2 = buildSlot(slots, "Consumed2", 300, -180, 2, p);
    Node prices = ui::node(tab, "Prices").size(1100, 100).at(0, -180);
    prices.child("EssenceIcon").size(60, 60).at(-460, 0).image("Sprites/Currency/essence");
    p.essenceText = ui::labelAt(prices, "Essence", -300, 0, 30, 240);
    prices.child("CoinIcon").size(60, 60).at(-100, 0).image("Sprites/Currency/gold");
    p.coinText = ui::labelAt(prices, "Coins", 80, 0, 30, 280);
    p.essenceOwnedText = ui::labelAt(prices, "EssenceOwned", 400, 0, 28, 260);
    ui::buttonAt(tab, "AutoAddButton", equipUpBuildTerm("AutoAdd"), -300, -340, call(p, [](KVEquipUpPanel& x) { x.autoAddBtnTapped(); }),
           {320, 110});
    ui::buttonAt(tab, "StartButton", equipUpBuildTerm("StartUpgrade"), 100, -340,
           call(p, [](KVEquipUpPanel& x) { x.startForgeBtnTapped(); }), {320, 110});
    ui::buttonAt(tab, "InfoButton", "?", 420, -340, call(p, [](KVEquipUpPanel& x) { x.infoBtnTapped(); }), {90, 90});
    // Closes the link in both directions: the list already holds p, and p now holds the list.
    p.equipUpSelect = buildList(tab, p);
    Node anim = ui::panel(tab, "ForgeAnim", {1242, 2280}, Color::rgba8(0, 0, 0, 170));
    Node hammer = anim.child("Hammer").size(600, 600);
    hammer.image("Sprites/Forge/forgeAnim");
    // The panel keeps both the layer and the hammer inside it, but only the layer is switched off;
    // the hammer disappears with its parent.
    p.forgeAnimPanel = anim.object();
    p.forgeAnim = hammer.object();
    anim.active(false);
    p.equipUpResult = buildResult(tab);
    return p;
}
