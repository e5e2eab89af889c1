#pragma once
// Builds the knight screens under a canvas, closed: the picker "HeroesSelect", the
// roster "KnightManagePanel", the seats "HeroSelect", the sheet "HeroDetail" and the
// collection "IllustrationPanel". Open them with their `open` functions.
#include "platform/ui/builder.h"

class ZNSkillPanelController;

void buildKnightPanels(platform::Object& canvas);
// A row of three skill icons named "SkillRow" at `y` in the parent.
ZNSkillPanelController& buildSkillRow(platform::ui::Node parent, float y);
