// The equipment choice's layout: the worn-item strip, the detail with the stat preview
// and its action button, and the list of spare stacks in rows of three. Names are
// fixed: tests reach them under the canvas ("EquipSelect/ActionButton",
// "EquipSelect/List/Content/Row0/Cell0").
#include "battle/effects/YWEffectManager.h"
#include "items/ItemPanelsBuild.h"
#include "items/ZNEquipSelect.h"
#include "platform/engine/engine.h"
#include "platform/ui/builder.h"
#include "platform/ui/placed.h"
#include "platform/ui/scroll_rect.h"
#include "shell/badges/KVEquipUpTimes.h"
#include "shell/game/ZNGameManager.h"
#include "shell/pages/ZNPageController.h"
#include "shell/pages/ZNSingleItem.h"

#include <string>

namespace ui = platform::ui;
using platform::Color;
using ui::Node;

namespace {
using ui::call;

} // namespace

// Builds one equipment cell and returns its component, which the caller's list keeps by reference.
// Both the choice page and the upgrade's buildList use it, so a change of size or child name shows
// on both screens. The index runs on across rows: the second row of three starts at Cell3, not at
// Cell0.
ZNSingleItem& equipCell(Node row, int i) {
    auto& btn = ui::button(row, "Cell" + std::to_string(i), "", {}, {300, 300}, Color::rgba8(46, 54, 80));
    Node cell(btn.gameObject());
    auto& item = cell.add<ZNSingleItem>();
    item.frameImg = cell.child("Frame").size(240, 240).at(0, 20).image("Sprites/Frame/equipFrame1");
    item.itemImg = cell.child("Picture").size(200, 200).at(0, 20).image("Sprites/empty");
    item.levelText = ui::labelAt(cell, "Level", -70, 125, 26, 140);
    item.numText = ui::labelAt(cell, "Count", 80, -120, 26, 140);
    item.nameText = ui::labelAt(cell, "Name", 0, -120, 24, 280);
    item.equipUpTimes = upTimesBadge(cell, 100, 125);
    btn.onClick.addListener(call(item, [](ZNSingleItem& c) { c.BtnTapped(); }));
    return item;
}

namespace {
// The whole strip is one button whose tap goes to s. The picture, badge and labels hang under that
// button, and s gets a reference to each.
void buildStrip(Node panel, ZNEquipSelect& s) {
    auto& worn = ui::buttonAt(panel, "WornItem", "", -330, 650, call(s, [](ZNEquipSelect& x) { x.equipedItemBtnTapped(); }),
                        {420, 200});
    Node w(worn.gameObject());
    s.equipedItemBtn = worn.gameObject();
    s.equipedItemImg = w.child("Picture").size(160, 160).at(-110, 0).image("Sprites/empty");
    s.equipedUpTimes = upTimesBadge(w, -40, 70);
    s.equipedItemName = ui::labelAt(w, "Name", 90, 30, 28, 220);
    s.equipedItemLevel = ui::labelAt(w, "Level", 90, -30, 28, 220);
}

void buildSelectDetail(Node panel, ZNEquipSelect& s) {
    Node d = panel.child("Detail").size(1100, 640).at(0, 260);
    s.equipDetailPanel = d.object();
    s.frameImg = d.child("Frame").size(200, 200).at(-420, 200).image("Sprites/Frame/equipFrame1");
    s.equipImg = d.child("Picture").size(170, 170).at(-420, 200).image("Sprites/empty");
    s.equipUpTimes = upTimesBadge(d, -340, 280);
    s.equipName = ui::labelAt(d, "Name", -100, 260, 34, 420);
    s.levelText = ui::labelAt(d, "Level", -100, 200, 30, 420);
    s.suitCareerText = ui::labelAt(d, "SuitCareer", -100, 140, 26, 420);
    // Index k ties this array to the slots table below, so a stat moved in one must move in the
    // other or its labels land in another stat's fields. The same word is also the translation key
    // and part of the node names: Atk gives AtkTitle, EquipAtk, HeroAtk and HeroAtkChanged.
    const char* rows[] = {"Hp", "Atk", "Mp", "MgDamage"};
    for (int k = 0; k < 4; ++k) {
        // The rows step down by 60, at 60, 0, -60 and -120, which keeps them above the two effect
        // lines at -200 and -250.
        const float y = 60 - float(k) * 60;
        ui::labelAt(d, std::string(rows[k]) + "Title", -440, y, 28, 160).text = ZNGameManager::T(rows[k]);
        auto& item = ui::labelAt(d, std::string("Equip") + rows[k], -250, y, 28, 220);
        auto& hero = ui::labelAt(d, std::string("Hero") + rows[k], 0, y, 28, 220);
        auto& change = ui::labelAt(d, std::string("Hero") + rows[k] + "Changed", 250, y, 28, 260);
        // Pointers to the component's references, by stat and then by column (item, hero, change),
        // so that three assignments per pass fill all twelve fields.
        platform::Ref<platform::Text>* slots[4][3] = {{&s.equipHp, &s.heroHp, &s.heroHpChanged},
                                                      {&s.equipAtk, &s.heroAtk, &s.heroAtkChanged},
                                                      {&s.equipMp, &s.heroMp, &s.heroMpChanged},
                                                      {&s.equipMgDamage, &s.heroMgDamage, &s.heroMgDamageChange}};
        *slots[k][0] = item;
        *slots[k][1] = hero;
        *slots[k][2] = change;
    }
    s.heroStatus = ui::labelAt(d, "Effect", 0, -200, 26, 1050);
    s.heroStatusChanged = ui::labelAt(d, "EffectChanged", 0, -250, 26, 1050);
    // The button is made without a caption and gets a label of its own below, so s can reach the
    // wording through equipedItemBtnText.
    auto& action = ui::buttonAt(d, "ActionButton", "", 300, 230,
                          call(s, [](ZNEquipSelect& x) { x.equipOrRemoveBtnTapped(); }), {300, 100});
    s.equipedOrRemoveBtn = action.gameObject();
    s.equipedItemBtnText = ui::labelAt(Node(action.gameObject()), "Text", 0, 0, 32, 280);
    d.active(false);
}
} // namespace

// The component is added before the two helpers run because they store their nodes in it. The
// panel, its detail and its empty hint are inactive when this returns, so showing them is left to
// other code.
void buildEquipSelect(Node canvas) {
    Node panel = ui::panel(canvas, "EquipSelect", {1160, 2000});
    auto& s = panel.add<ZNEquipSelect>();
    s.equipFrameSps = YWEffectManager::Instance().equipFrameSps;
    s.titleText = ui::labelAt(panel, "Title", 0, 930, 48);
    ui::buttonAt(panel, "CloseButton", "X", 520, 930, call(s, [](ZNEquipSelect& x) { x.closeBtnTapped(); }), {100, 100});
    ui::buttonAt(panel, "ForgeButton", ZNGameManager::T("Forge"), 380, 650,
           call(s, [](ZNEquipSelect& x) { x.gotoForgeBtnTapped(); }), {240, 90});
    buildStrip(panel, s);
    buildSelectDetail(panel, s);
    auto& list = ui::scrollList(panel, "List", {1000, 960}, true, 10);
    Node(list.gameObject()).at(0, -480);
    s.scrollRect = list;
    // The page controller sits on the scroll view's own object and is given both the view and the
    // cells.
    auto& page = Node(list.gameObject()).add<ZNPageController>();
    s.pageController = page;
    page.scrollRect = list;
    Node content(*list.gameObject().find("Content"));
    // Rounds the row count up: with 10 cells a page, r would run from 0 to 3 and the inner bound
    // would end the last row after Cell9. Cells are appended in index order, so page.items[i] is
    // the cell named with i.
    for (int r = 0; r * 3 < ZNConstants::equipNumPerPage; ++r) {
        auto& row = ui::list(content, "Row" + std::to_string(r), false, 20, {1000, 300});
        for (int i = 0; i < 3 && r * 3 + i < ZNConstants::equipNumPerPage; ++i)
            page.items.emplace_back(equipCell(Node(row.gameObject()), r * 3 + i));
    }
    Node empty = panel.child("EmptyHint").size(900, 100).at(0, -300);
    ui::labelAt(empty, "Text", 0, 0, 36, 880).text = ZNGameManager::T("NoEquipToChoose");
    s.emptyEquipPanel = empty.object();
    empty.active(false);
    panel.active(false);
}
