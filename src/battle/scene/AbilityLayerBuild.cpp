/*
 * Builds the ability choice of the battle in code, under the root object held by the game
 * controller. It adds the layer component to that root, then creates a panel with three cards and
 * a second panel for doubling an effect, storing the parts the layer needs in its fields. The
 * buttons call back into the layer, which does the actual work. Texts created empty here are left
 * for the layer to fill.
 */
#include "battle/scene/AbilityLayerBuild.h"

#include "battle/scene/KvTowerAbilityLayer.h"
#include "battle/scene/ZNGameController.h"
#include "data/AbilityData.h"
#include "platform/engine/object.h"
#include "platform/ui/builder.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

#include <string>

namespace {
using platform::Color;
using platform::Object;
namespace ui = platform::ui;

// Creates an empty, centred white text and returns it, so that the caller can set its words or
// keep it in a layer field.
platform::Text& label(Object& parent, const std::string& name, float x, float y, float size, platform::Vec2 box) {
    platform::Text& t = ui::text(parent, name, "", size, platform::TextAnchor::MiddleCenter, Color::white(), box);
    ui::Node(t.gameObject()).at(x, y);
    return t;
}

// Takes the callback as a template parameter, so each lambda is handed on to the button as it is.
// An empty caption suits buttons that get their own labels afterwards.
template <class Fn> platform::Button& tapButton(Object& parent, const std::string& name, const std::string& caption,
                                                float x, float y, Fn fn, platform::Vec2 size) {
    platform::Button& b = ui::button(parent, name, caption, fn, size);
    ui::Node(b.gameObject()).at(x, y);
    return b;
}

void card(KvTowerAbilityLayer& layer, Object& panel, int i) {
    // Cards 0, 1 and 2 stand at -380, 0 and 380; at a width of 340 this leaves gaps of 40 and fits
    // the 1200 wide panel.
    const float x = -380.0f + 380.0f * float(i);
    platform::Button& b = ui::button(panel, "Card" + std::to_string(i + 1), "", {}, {340, 620});
    ui::Node(b.gameObject()).at(x, 0);
    auto& item = b.gameObject().addComponent<AbilityItem>();
    // The button is created without a callback because the item it calls is added to that same
    // button only afterwards.
    b.onClick.addListener([&item] { item.GetAbilityButton(); });
    item.AbilityLayer = &layer;
    // Id counts from 0 while the object names count from 1. It equals the card's place in
    // layer.AbilityItem as long as the cards are built in order.
    item.Id = i;
    item.BgLight = &ui::node(b.gameObject(), "BgLight").size(320, 320).at(0, 130).image("Sprites/AbilityIcon/light");
    // The glow and the icon lie over the card and would otherwise catch the taps meant for its
    // button.
    item.BgLight->raycastTarget = false;
    item.Icon = &ui::node(b.gameObject(), "Icon").size(200, 200).at(0, 130).image();
    item.Icon->raycastTarget = false;
    item.Name = &label(b.gameObject(), "Name", 0, -60, 40, {320, 70});
    item.Description = &label(b.gameObject(), "Description", 0, -200, 28, {320, 200});
    layer.AbilityItem.emplace_back(&item);
}

void choicePanel(KvTowerAbilityLayer& layer, Object& root) {
    ui::Node panel = ui::panel(root, "AbilityPanel", {1200, 1300});
    layer.abilityPanel = &panel.object();
    label(panel.object(), "Title", 0, 560, 56, {1000, 80}).text = ZNGameManager::T("DivinePowerTitle");
    layer.HasAbilityLabel = &label(panel.object(), "HasAbilityLabel", 0, 470, 36, {1000, 60});
    layer.HasAbilities = &label(panel.object(), "HasAbilities", 0, 400, 44, {1000, 70});
    for (int i = 0; i < 3; ++i) card(layer, panel.object(), i);
    tapButton(panel.object(), "InfoButton", "?", 520, 560, [&layer] { layer.InfoButton(); }, {90, 90});
    platform::Button& giveUp = tapButton(panel.object(), "GiveUpButton", "", 0, -500,
                                         [&layer] { layer.GiveUpAbility(); }, {480, 120});
    // Both captions fill the same spot on the button, so they would overlap if they were shown
    // together.
    layer.GiveUpButtonTextWait = &label(giveUp.gameObject(), "WaitText", 0, 0, 36, {460, 100});
    layer.GiveUpButtonTextSkip = &label(giveUp.gameObject(), "SkipText", 0, 0, 36, {460, 100});
}

// Fills the layer's fields for the doubling offer, which can be taken with gems or through an
// advert, and leaves the panel hidden at the end.
void doublePanel(KvTowerAbilityLayer& layer, Object& root) {
    ui::Node panel = ui::panel(root, "AbilityDoublePanel", {1000, 1000});
    layer.abilityDoublePanel = &panel.object();
    label(panel.object(), "Title", 0, 400, 52, {900, 80}).text = ZNGameManager::T("DoubleDivinePower");
    layer.EffectDescription = &label(panel.object(), "EffectDescription", 0, 250, 40, {900, 80});
    layer.DoubleEffectDescription = &label(panel.object(), "DoubleEffectDescription", 0, 150, 44, {900, 80});
    platform::Button& gem = tapButton(panel.object(), "GemDoubleBtn", "", 0, -20, [&layer] { layer.GemDouble(); },
                                      {480, 120});
    ui::node(gem.gameObject(), "Gem").size(70, 70).at(-150, 0).image("Sprites/Currency/gem").raycastTarget = false;
    // Shifted 40 to the right to clear the gem: the picture ends at -115 and this box begins at
    // -110.
    layer.DoubleGemText = &label(gem.gameObject(), "DoubleGemText", 40, 0, 40, {300, 100});
    platform::Button& ads = tapButton(panel.object(), "FreeDoubleBtn", "", 0, -170, [&layer] { layer.AdsDouble(); },
                                      {480, 120});
    layer.FreeDoubleBtn = &ads.gameObject();
    layer.FreeDoubleBtnText = &label(ads.gameObject(), "FreeDoubleBtnText", 0, 0, 36, {460, 100});
    tapButton(panel.object(), "CloseDoubleBtn", ZNGameManager::T("Btn_Close"), 0, -360,
              [&layer] { layer.CloseDoublePanel(); }, {320, 110});
    panel.object().setActive(false);
}
}  // namespace

void buildAbilityLayer(ZNGameController& gc) {
    // Without a root nothing is built, and the ability data is not reloaded either.
    if (!gc.towerAbilityLayer) return;
    // The battle reads the asset afresh, with every effect kind of the battle known.
    if (auto fresh = AbilityData::GetData()) ZNDataManager::Instance().AbilityData = std::move(fresh);
    Object& root = *gc.towerAbilityLayer;
    ui::node(root, "Shade").stretch().image({}, Color::rgba8(0, 0, 0, 150));
    // The layer sits on the root above its buttons, so the references captured by their callbacks
    // stay valid while the buttons exist.
    auto& layer = root.addComponent<KvTowerAbilityLayer>();
    choicePanel(layer, root);
    doublePanel(layer, root);
}
