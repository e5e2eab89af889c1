#pragma once
// Builds the knight screens under a canvas, closed: the picker "HeroesSelect", the
// roster "KnightManagePanel", the seats "HeroSelect", the sheet "HeroDetail" and the
// collection "IllustrationPanel". Open them with their `open` functions.
#include "platform/engine/ref.h"
#include "platform/ui/builder.h"
#include "platform/ui/placed.h"

#include <functional>
#include <string>

class KVSingleTrainItem;
class ZNSingleItem;
class ZNSkillPanelController;

// The pieces the knight screens are laid out with.
namespace knightui {
using platform::ui::call;
platform::Text& label(platform::ui::Node parent, const std::string& name, float x, float y, float size = 30,
                      float w = 400);
platform::Button& button(platform::ui::Node parent, const std::string& name, const std::string& term, float x,
                         float y, std::function<void()> onTap, platform::Vec2 size = {280, 100});
// An empty seat for a knight's figure, `y` below the parent's centre.
platform::Object& figureSeat(platform::ui::Node parent, float y);
// A full-screen panel of the canvas.
platform::ui::Node screen(platform::ui::Node canvas, const std::string& name);
// One knight cell "Cell<i>" of a list, as the picker's.
ZNSingleItem& knightCell(platform::ui::Node row, int i);
// A slot "name" of knights chosen for a quest: a face, or the add button while empty.
KVSingleTrainItem& teamSlot(platform::ui::Node parent, const std::string& name, float x, float y,
                            std::function<void()> onAdd);
}  // namespace knightui

void buildKnightPanels(platform::Object& canvas);
class KVKnightsUpPanel;
class ZNHeroesSelect;
// The knight growth panel "KnightsUpPanel" and its four tabs, closed; built below the
// picker so that the picker opens over it.
KVKnightsUpPanel& buildKnightsUpPanel(platform::Object& canvas);
class KVReplaceKnight;
// The replacement panel "ReplaceKnightPanel", closed.
KVReplaceKnight& buildReplacePanel(platform::Object& canvas);
// The picker hands the knights chosen for a growth purpose to the panel's tabs.
void bindGrowthPicker(ZNHeroesSelect& picker, KVKnightsUpPanel& host);
// A row of three skill icons named "SkillRow" at `y` in the parent.
ZNSkillPanelController& buildSkillRow(platform::ui::Node parent, float y);
