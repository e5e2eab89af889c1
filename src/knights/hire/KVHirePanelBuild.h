#pragma once
// Builds the hire panel "HirePanel" under a screen's canvas, closed.
#include "platform/engine/ref.h"
#include "platform/ui/builder.h"

#include <string>

namespace platform {
class Object;
}
class KVHeroInfo;
class KVHirePanel;

KVHirePanel& buildHirePanel(platform::Object& canvas);
// A knight card, closed: figure, texts, stars and badge; the stat block is a child.
// `panelRef` takes the card's object.
KVHeroInfo& buildCard(platform::ui::Node parent, const std::string& name, platform::Ref<platform::Object>& panelRef);
// The medal hire and the ten-knight panel inside the hire panel `root`.
void buildHireTenPanels(platform::ui::Node root, KVHirePanel& hire);
