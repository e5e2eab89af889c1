// The layouts of the ten-knight panel and the medal hire, inside the hire panel: the
// medal hire "DiaHeroHirePanel" with its own knight card, and "HireTenPanel" above it.
#include "knights/roster/KVHeroInfo.h"
#include "knights/hire/KVHirePanel.h"
#include "knights/hire/KVHirePanelBuild.h"
#include "knights/hire/KVHireTenDiaKnights.h"
#include "knights/hire/KVHireTenPanel.h"
#include "knights/roster/KnightPanelsBuild.h"
#include "platform/engine/object.h"
#include "platform/ui/builder.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "rules/ZNStatComponents.h"
#include "shell/game/ZNGameManager.h"
#include "shell/pages/ZNSingleItem.h"

namespace ui = platform::ui;
using platform::Color;
using ui::Node;
using namespace knightui;

namespace {
// Builds the ten panel and leaves it inactive. The stat block sits on a child of its own, so that
// the ten-hires can compute on it instead of creating a scratch object.
KVHireTenPanel& buildTenPanel(Node root) {
    Node panel = ui::panel(root, "HireTenPanel", {1242, 2280}, Color::rgba8(20, 22, 36, 250));
    panel.stretch();
    auto& ten = panel.add<KVHireTenPanel>();
    ten.statBlock = panel.child("Stats").add<ZNHero>();
    auto& grid = ui::grid(panel, "Cells", {360, 360}, {10, 10}, {1120, 1900});
    Node cells(grid.gameObject());
    // Cells and lights are filled in step, because KVHireTenPanel pairs cells[i], lightsAnim[i]
    // and the i-th hash code by index alone.
    for (int i = 0; i < KVHireTenPanel::kCells; ++i) {
        auto& cell = knightCell(cells, i);
        ten.cells.emplace_back(cell);
        // The light is a child of its cell, so hiding the cell hides its light too. It starts
        // switched off and is lit only by the panel's IELights.
        Node light = Node(cell.gameObject()).child("Light").size(370, 370);
        light.image("Sprites/Knight/seat_select");
        light.active(false);
        ten.lightsAnim.emplace_back(light.object());
    }
    button(panel, "CloseButton", "X", 520, 880, call(ten, [](KVHireTenPanel& p) { p.closeBtnTapped(); }),
           {140, 110});
    panel.active(false);
    return ten;
}

// Wires the medal hire's widgets into its component, which sits on the panel object itself. The
// panel ends up inactive and is shown by DiaHireBtnTapped.
void buildMedalHire(Node root, KVHirePanel& hire) {
    Node panel = ui::panel(root, "DiaHeroHirePanel", {1242, 2280}, Color::rgba8(34, 26, 48, 250));
    panel.stretch();
    auto& dia = panel.add<KVHireTenDiaKnights>();
    dia.diaHeroHirePanel = panel.object();
    // Copied once, at build time. If the hire panel has no controller yet,
    // KVHireTenDiaKnights::allowed looks one up when it first needs it.
    dia.playerInfoController = hire.playerInfoController;
    dia.medalNumText = label(panel, "MedalNum", 0, 820, 40);
    // Turns a member function into a tap handler. The inner lambda captures just the member
    // pointer and receives the component as its argument, so no handler refers to this function's
    // locals.
    auto tap = [&dia](void (KVHireTenDiaKnights::*fn)()) {
        return call(dia, [fn](KVHireTenDiaKnights& d) { (d.*fn)(); });
    };
    auto& one = button(panel, "Hire1Button", "DiaHireOne", -280, 300, tap(&KVHireTenDiaKnights::getRareKnightBtnTapped),
                       {420, 140});
    dia.hire1Text = label(Node(one.gameObject()), "Hire1Text", 0, -100, 28);
    auto& ten = button(panel, "Hire10Button", "DiaHireTen", 280, 300, tap(&KVHireTenDiaKnights::getTenKnightBtnTapped),
                       {420, 140});
    dia.hire10Text = label(Node(ten.gameObject()), "Hire10Text", 0, -100, 28);
    auto& in1 = button(panel, "InputButton", "DiaInputEnergy", -280, -300, tap(&KVHireTenDiaKnights::inputBtnTapped));
    dia.inputEnergyBtn1 = in1;
    // The greyed image is the one on the button object itself, so refeshProgress tints the button
    // while inputEnergyBtn1 switches its response to taps.
    dia.grayScale1 = *in1.gameObject().getComponent<platform::Image>();
    auto& in2 = button(panel, "InputAdsButton", "DiaInputEnergyAds", 280, -300,
                       tap(&KVHireTenDiaKnights::inputAdsBtnTapped));
    dia.inputEnergyBtn2 = in2;
    dia.grayScale2 = *in2.gameObject().getComponent<platform::Image>();
    Node bar = panel.child("Progress").size(800, 40).at(0, -120);
    bar.image("Sprites/Knight/progress_bg");
    // The fill has the full width of the bar, because refeshProgress shows progress by scaling it
    // in x: at three inputs of seven the scale is about 0.43.
    Node fill = bar.child("Fill").size(800, 40);
    dia.progressImage = fill.image("Sprites/Knight/progress_fill");
    dia.progressText = label(bar, "ProgressText", 0, 0, 30);
    // Kept as an object rather than a Button, since the claim button is shown or hidden as a whole
    // and not greyed like the input buttons.
    dia.getRewardBtn = button(panel, "GetRewardButton", "Claim", 0, -460,
                              tap(&KVHireTenDiaKnights::getFreeKnightBtnTapped)).gameObject();
    button(panel, "InfoButton", "i", -520, 880, tap(&KVHireTenDiaKnights::infoBtnTapped), {110, 110});
    button(panel, "CloseButton", "X", 520, 880, tap(&KVHireTenDiaKnights::closeBtnTapped), {140, 110});
    Node anim = panel.child("GetKnightAnim").size(600, 600);
    anim.image("Sprites/Knight/hire_anim");
    anim.add<platform::CanvasGroup>();
    anim.active(false);
    dia.getKnightAnim = anim.object();
    // The medal hire gets a card of its own: the returned component is filled by
    // getRandomRareKnight, and the object in rareHeroInfoPanel is what IEDraw activates.
    dia.rareHeroInfo = buildCard(panel, "RareHeroInfoPanel", dia.rareHeroInfoPanel);
    panel.active(false);
}
}  // namespace

void buildHireTenPanels(Node root, KVHirePanel& hire) {
    buildMedalHire(root, hire);
    // Built after the medal hire so that it comes later under the same root and lies above it when
    // a medal ten-hire opens it.
    auto& ten = buildTenPanel(root);
    hire.hireTenPanel = ten;
    // The argument true includes inactive objects in the search. It is needed because
    // buildMedalHire has already deactivated the panel that carries the component.
    if (auto* dia = root.object().getComponentInChildren<KVHireTenDiaKnights>(true)) dia->hireTenPanel = ten;
}
