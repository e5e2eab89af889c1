#pragma once
// The rise and fall of a floating battle number (damage, heal, MP gain): it fades in at
// its rest place, rises, comes back down, fades out and hides. The caller writes its
// string and colour first; the sequence ends early if the text goes away.
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

namespace platform {
class Text;
}

platform::Sequence IEFloatBattleText(platform::Ref<platform::Text> text, float fadeTime, float moveTime,
                                     float moveHeight);
