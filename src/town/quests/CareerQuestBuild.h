#pragma once
// The layout the two career quest panels share: the title, three stage tabs with lock
// marks, each stage's page "Tab<i>" with its gifts "Gift<g>", the action button
// "EnterButton", the info panel and the close button.
#include "platform/ui/builder.h"

#include <array>
#include <functional>
#include <string>

class CareerQuestPanel;
class FightingTavernItem;

namespace questbuild {
using GiftIcons = std::array<std::array<const char*, 3>, 3>; // [stage][gift]
// One progress row "name" at `y`: its text, a bar and, when asked, a done mark "Finish".
FightingTavernItem& progressRow(platform::ui::Node parent, const std::string& name, float y, bool doneMark);
// Fills `panel` (which holds `quest`); `stem` names the terms: stem + "Title",
// stem + "Stage1".."Stage3", stem + "Info".
void frame(platform::ui::Node panel, CareerQuestPanel& quest, const std::string& stem, const GiftIcons& icons,
           std::function<void()> onEnter);
// The third stage's progress text, bar and done mark.
void progressBar(platform::ui::Node tab3, CareerQuestPanel& quest);
} // namespace questbuild
