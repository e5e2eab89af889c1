#pragma once
// The hammer that falls on the forge and on the upgrade bench: the same swing, sound and fade.
#include "platform/engine/object.h"
#include "platform/engine/sequence.h"

// Shows the hammer layer, strikes once with the forge sound, fades it out again; takes
// 1.9 game seconds. Either reference may be empty (the layer is then simply not shown).
platform::Sequence swingForgeHammer(platform::Ref<platform::Object> hammer, platform::Ref<platform::Object> layer);
