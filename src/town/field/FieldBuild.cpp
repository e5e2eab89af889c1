// The field "FieldPanel": a scrolling map with the altar, the hut, the mountain, the
// circus and four closed places; and the three side-mode entry panels "HutPanel",
// "MountainPanel" and "CircusPanel" with their requirement, drops and entries.
#include "knights/roster/KVSingleDrop.h"
#include "platform/engine/engine.h"
#include "platform/ui/scroll_rect.h"
#include "shell/badges/KVRedDots.h"
#include "shell/game/ZNGameManager.h"
#include "town/scene/HomeBuildHelpers.h"
#include "town/scene/HomeSceneParts.h"
#include "town/field/KVFieldPanel.h"
#include "town/field/KVHousePanel.h"
#include "town/scene/ZNHomeScene.h"

namespace ui = platform::ui;
using homebuild::label;
using homebuild::tapOn;
using platform::Color;
using platform::TextAnchor;

namespace {
auto fieldBuildTerm(const char* term) { return ZNGameManager::T(term); }

// What each mode can drop, shown one card per material: the hut the shadow hall's
// fragments, the mountain the tavern's goods, the circus its rare fragments.
const std::vector<int> kHutDrops = {10080, 10081, 10082};
const std::vector<int> kMountainDrops = {10075, 10076, 10077, 10078};
const std::vector<int> kCircusDrops = {10083, 10084, 10085};

// Builds one entry panel on the canvas and wires its texts, cards and buttons into a KVHousePanel.
// The three side modes share this layout and differ in name, tag, title and drops. The texts
// created empty are placeholders reached through the component's references. The returned
// reference lets the field keep the panel.
KVHousePanel& buildHouse(HomeSceneParts& p, const char* name, const char* tag, const char* title,
                         const std::vector<int>& dropsId) {
    ui::Node panel = ui::panel(p.canvas, name, {1000, 1200});
    auto& house = panel.add<KVHousePanel>();
    house.HOUSETAG = tag;
    house.dropsId = dropsId;
    label(panel, "Title", fieldBuildTerm(title), 0, 520, 48, TextAnchor::MiddleCenter, {900, 80});
    house.reqPowerText = label(panel, "ReqPowerText", "", 0, 380, 34, TextAnchor::MiddleCenter, {900, 60});
    house.currPowerText = label(panel, "CurrPowerText", "", 0, 300, 34, TextAnchor::MiddleCenter, {900, 60});
    label(panel, "DropsTitle", fieldBuildTerm("HouseDrops"), 0, 180, 32, TextAnchor::MiddleCenter, {900, 60});
    // One card per material, pushed in the order of dropsId, so house.drops[i] belongs to
    // dropsId[i].
    for (size_t i = 0; i < dropsId.size(); ++i) {
        ui::Node card = ui::node(panel, "Drop" + std::to_string(i)).size(180, 220);
        // Centres the row with 210 between card centres: three cards sit at -210, 0 and 210, four
        // at -315, -105, 105 and 315. Cards are 180 wide, which leaves gaps of 30. An empty list
        // never gets here, so size() - 1 cannot wrap around.
        card.at(-float(dropsId.size() - 1) * 105 + float(i) * 210, 20);
        auto& drop = card.add<KVSingleDrop>();
        drop.itemImg = card.child("Picture").size(140, 140).at(0, 30).image();
        drop.itemName = label(card, "Name", "", 0, -70, 24, TextAnchor::MiddleCenter, {180, 50});
        drop.itemNumText = label(card, "Num", "", 50, -20, 24, TextAnchor::MiddleCenter, {80, 40});
        house.drops.push_back(drop);
    }
    label(panel, "EnterTimeTitle", fieldBuildTerm("HouseEntriesLeft"), -60, -200, 32, TextAnchor::MiddleRight, {500, 60});
    house.enterTimeText = label(panel, "EnterTimeText", "", 60, -200, 34, TextAnchor::MiddleLeft, {300, 60});
    auto& enter = ui::button(panel, "EnterButton", fieldBuildTerm("HouseEnter"), tapOn(house, &KVHousePanel::enterBtnTapped),
                             {360, 120});
    ui::Node(enter.gameObject()).at(0, -400);
    ui::Node(ui::button(panel, "CloseButton", "X", tapOn(house, &KVHousePanel::closeBtnTapped), {110, 110})
                 .gameObject()).anchor(1, 1).at(-70, -70);
    // Built hidden, with its contents already in place for the first opening.
    panel.active(false);
    return house;
}

// Puts one tappable place on the map. op is the KVFieldPanel method its tap runs, and x and y are
// positions on the map, so the button scrolls with it.
void place(ui::Node map, KVFieldPanel& field, const char* name, const char* term, const char* picture,
           void (KVFieldPanel::*op)(), float x, float y) {
    auto& b = ui::button(map, name, fieldBuildTerm(term), tapOn(field, op), {300, 260});
    ui::Node n(b.gameObject());
    n.at(x, y);
    // The picture covers much of the button, so it lets taps through to it.
    n.child("Picture").size(200, 200).at(0, 20).image(picture).raycastTarget = false;
}
} // namespace

void buildFieldPanel(HomeSceneParts& p) {
    ui::Node root = ui::panel(p.canvas, "FieldPanel", {1242, 2280}, Color::rgba8(70, 110, 70));
    auto& field = root.add<KVFieldPanel>();
    field.homeScene = p.home;
    auto& scroll = ui::scrollList(root, "Map", {1242, 1800}, false, 0);
    // The field keeps the scroll view, while the places below go on the map inside its content.
    field.scrollRect = scroll;
    // The map is larger than the screen; the field opens on its lower left part, where
    // every place sits (the content at (500, 500)).
    ui::Node map = ui::node(*scroll.content, "Ground").size(2400, 2800);
    map.image("Sprites/Field/ground");
    // The eight places stand on a grid of three columns (-850, -450, -100) and three rows (150,
    // -250, -650) with the middle cell free. The nearest columns are 350 apart and the rows 400,
    // so buttons of 300 by 260 do not overlap; a new place has to keep that distance.
    place(map, field, "AltarButton", "FieldAltar", "Sprites/Field/altar", &KVFieldPanel::altarBtnTapped, -850, 150);
    place(map, field, "HutButton", "SMALL_HOUSE", "Sprites/Field/hut", &KVFieldPanel::smallHouseBtnTapped, -100, -650);
    place(map, field, "MountainButton", "MOUNTAIN_BACK", "Sprites/Field/mountain", &KVFieldPanel::MountainBtnTapped,
          -850, -650);
    place(map, field, "CircusButton", "FieldCircus", "Sprites/Field/circus", &KVFieldPanel::CircusBtnTapped, -100, -250);
    // This place and the next three share the "closed" picture, but each has its own tap method.
    place(map, field, "GoldMineButton", "FieldGoldMine", "Sprites/Field/closed", &KVFieldPanel::GoldMineBtnTapped, -450,
          150);
    place(map, field, "TreasureHouseButton", "FieldTreasureHouse", "Sprites/Field/closed",
          &KVFieldPanel::TreasureHouseBtnTapped, -850, -250);
    place(map, field, "PortButton", "FieldPort", "Sprites/Field/closed", &KVFieldPanel::PortBtnTapped, -450, -650);
    place(map, field, "FutureButton", "FieldFuture", "Sprites/Field/closed", &KVFieldPanel::FutureBtn1Tapped, -100,
          150);
    // Attached to the root and not to the map, so it stays put while the map scrolls.
    ui::Node(ui::button(root, "CloseButton", "X", tapOn(field, &KVFieldPanel::closeBtnTapped), {110, 110})
                 .gameObject()).anchor(1, 1).at(-70, -200);
    // Looked up once during building, so the altar's badge has to be in the scene before this
    // function runs.
    field.redDotController = p.engine.findObjectOfType<KVRedDotAltar>(true);
    // The three entry panels are placed on the canvas beside the field, not inside it, so hiding
    // the field does not hide them. The tag passed here is what tells one KVHousePanel from
    // another.
    field.hutPanel = buildHouse(p, "HutPanel", "HUT", "SMALL_HOUSE", kHutDrops);
    field.moutainPanel = buildHouse(p, "MountainPanel", "MOUNTAIN", "MOUNTAIN_BACK", kMountainDrops);
    field.circusPanel = buildHouse(p, "CircusPanel", "CIRCUS", "FieldCircus", kCircusDrops);
    root.active(false);
}
