// The building panel of the town: the castle row with its bar and hint, the
// cross-dimension tip, one row per building with its upgrade button, the auto-upgrade
// and close buttons. Rows are named after the buildings ("DecorationPanel/Buildings/
// Content/Wall/UpgradeButton").
#include "platform/engine/engine.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "town/scene/HomeBuildHelpers.h"
#include "town/scene/HomeSceneParts.h"
#include "town/buildings/KVDecorationPanel.h"
#include "town/scene/ZNHomeScene.h"

namespace ui = platform::ui;
using platform::Color;
using platform::TextAnchor;
using homebuild::label;
using homebuild::tapOn;
using B = ZNConstants::BuildingType;

namespace {
// Ties a row's name to the panel method its upgrade button calls. The name serves twice, as the
// row's object name and as the file name of its picture under Sprites/Decoration.
struct RowSpec {
    const char* name;
    void (KVDecorationPanel::*tapped)();
};
// The order must follow BuildingType, because buildRow casts the index straight to the enum. A
// swapped pair would put one building's name and level on a row whose button upgrades the other.
const RowSpec kRows[KVDecorationPanel::kBuildings] = {
    {"Wall", &KVDecorationPanel::wallUpgradeBtnTapped},
    {"Garden", &KVDecorationPanel::gardenUpgradeBtnTapped},
    {"CongressHall", &KVDecorationPanel::congressHallUpgradeBtnTapped},
    {"KnightResidence", &KVDecorationPanel::knightResidenceUpgradeBtnTapped},
    {"KnightRestaurant", &KVDecorationPanel::knightRestaurantUpgradeBtnTapped},
    {"Altar", &KVDecorationPanel::altarUpgradeBtnTapped},
    {"Stable", &KVDecorationPanel::stableUpgradeBtnTapped},
    {"UtilityRoom", &KVDecorationPanel::utilityRoomUpgradeBtnTapped},
    {"MageHall", &KVDecorationPanel::mageHallUpgradeBtnTapped},
    {"Theater", &KVDecorationPanel::theaterUpgradeBtnTapped},
};
constexpr float kRowHeight = 128;

std::string decorationBuildTerm(const char* term) { return ZNGameManager::T(term); }

// Builds the fixed head of the panel. Level, experience and hint texts start empty;
// refreshMainCastle fills them when the panel opens.
void buildCastleRow(ui::Node panel, KVDecorationPanel& d) {
    ui::Node castle = ui::node(panel, "Castle").size(1050, 260).at(0, 760);
    castle.child("Image").size(180, 180).at(-420, 0).image("Sprites/Decoration/castle");
    label(castle, "Name", decorationBuildTerm("MainCastle"), -120, 90, 40, TextAnchor::MiddleLeft, {360, 60});
    d.mainCastleLvText = label(castle, "LevelText", "", 220, 90, 38, TextAnchor::MiddleRight, {300, 60});
    ui::Node back = castle.child("ProgressBack").size(700, 30).at(50, 30);
    back.image({}, Color::rgba8(20, 20, 30));
    // Anchor and pivot sit on the left edge, so scaling x shrinks the bar towards the left.
    // refreshProgressBar sets that scale: 30 of 120 experience gives 0.25, which is 175 of the 700
    // units.
    ui::Node fill = back.child("Progress").anchor(0, 0.5f).pivot(0, 0.5f).size(700, 30);
    fill.image({}, Color::rgba8(240, 200, 60));
    d.mainCastleProgressFg = fill.object();
    d.mainCastleExpText = label(castle, "ExpText", "", 50, 30, 28, TextAnchor::MiddleCenter, {700, 40});
    d.upgradeHintText = label(castle, "HintText", "", 50, -30, 30, TextAnchor::MiddleCenter, {800, 50});
    d.CrossInfo = label(castle, "CrossInfo", "", -80, -95, 28, TextAnchor::MiddleLeft, {700, 50});
    // The button gets no tap handler here; its object is kept so that ShowCrossInfoTip can hand it
    // on together with the tip text.
    auto& cross = ui::button(castle, "CrossInfoButton", decorationBuildTerm("cross_tool"), {}, {220, 70});
    ui::Node(cross.gameObject()).at(400, -95);
    d.CrossInfoButton = cross.gameObject();
}

// Builds row i and stores its image and texts in d.rows[i], the slot that initBuilding later looks
// up by building.
void buildRow(ui::Node content, KVDecorationPanel& d, int i) {
    const B b = B(i);
    ui::Node row = ui::panel(content, kRows[i].name, {1040, kRowHeight}, Color::rgba8(40, 50, 70, 220));
    KVDecorationPanel::BuildingRow& r = d.rows[size_t(i)];
    ui::Node picture = row.child("Image").size(110, 110).at(-450, 0);
    r.image = picture.image(std::string("Sprites/Decoration/") + kRows[i].name);
    // The upgrade's flash is a copy over the icon that grows and fades: the icon stays.
    auto& flash = picture.child("UpgradeFlash").size(110, 110).image(r.image->sprite, Color{1, 1, 1, 0});
    // The flash lies over the icon and starts fully transparent, so it must not catch touches
    // meant for what is below it.
    flash.raycastTarget = false;
    // Appended once per row in index order, since upgrade finds the flash with the building's
    // number as index. Skipping a row here would shift the flashes of the rows after it.
    d.upgradeImgs.emplace_back(flash);
    // The caption comes from the panel's building table, not from the row name: row Wall shows the
    // term Walls.
    label(row, "Name", ZNGameManager::T(KVDecorationPanel::nameTerm(b)), -150, 25, 36, TextAnchor::MiddleLeft,
          {360, 50});
    r.lvText = label(row, "LevelText", "", -150, -30, 30, TextAnchor::MiddleLeft, {360, 50});
    // The button's own caption stays empty, as the price label placed on it carries the text.
    auto& btn = ui::button(row, "UpgradeButton", "", tapOn(d, kRows[i].tapped), {300, 100});
    ui::Node(btn.gameObject()).at(340, 0);
    r.priceText = label(ui::Node(btn.gameObject()), "PriceText", "", 0, 0, 34, TextAnchor::MiddleCenter, {280, 60});
}
} // namespace

// Creates the whole panel once, wires its references and leaves it hidden until
// KVDecorationPanel::open shows it.
void buildDecorationPanel(HomeSceneParts& p) {
    ui::Node panel = ui::panel(p.canvas, "DecorationPanel", {1150, 1960});
    panel.at(0, -60);
    auto& d = panel.add<KVDecorationPanel>();
    // Closing the panel refreshes the hub through this reference.
    d.homeScene = p.home;
    label(panel, "Title", decorationBuildTerm("Decoration"), 0, 920, 52, TextAnchor::MiddleCenter);
    buildCastleRow(panel, d);
    auto& list = ui::scrollList(panel, "Buildings", {1080, 1400}, true, 8);
    ui::Node(list.gameObject()).at(0, -110);
    d.scrollView = list;
    // Rows go under the list's content object so that they scroll; the loop runs from 0 up, which
    // keeps upgradeImgs in step with the enum.
    for (int i = 0; i < KVDecorationPanel::kBuildings; ++i) buildRow(ui::Node(*list.content), d, i);
    auto& autoBtn = ui::button(panel, "AutoUpgradeButton", decorationBuildTerm("AutoUpgrade"),
                               tapOn(d, &KVDecorationPanel::autoUpgradeBtnTapped), {340, 100});
    ui::Node(autoBtn.gameObject()).anchor(1, 0).at(-220, 70);
    // Kept because initDecoration shows or hides this button by kingdom level.
    d.autoUpgradeBtn = autoBtn.gameObject();
    ui::Node(ui::button(panel, "CloseButton", "X", tapOn(d, &KVDecorationPanel::closeBtnTapped), {110, 110})
                 .gameObject()).anchor(1, 1).at(-70, -70);
#if VANTORELS_DEV_TOOLS
    ui::Node(ui::button(panel, "DebugAddLevel1", "+1", tapOn(d, &KVDecorationPanel::DBUG_Add_All_Level1), {120, 80})
                 .gameObject()).anchor(0, 0).at(80, 50);
    ui::Node(ui::button(panel, "DebugAddLevel10", "+10", tapOn(d, &KVDecorationPanel::DBUG_Add_All_Level10),
                        {120, 80}).gameObject()).anchor(0, 0).at(220, 50);
#endif
    // The theater is left out of the opening refresh; its row starts true here.
    d.initTheater();
    // Hidden last, after the rows and references are in place.
    panel.active(false);
}
