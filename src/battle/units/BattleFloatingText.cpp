/*
 * Plays fades and moves one after another by starting a tween and waiting out its length; fades of
 * 0.2 and moves of 0.3 seconds take 1 second in total.
 */
#include "battle/units/BattleFloatingText.h"

#include "platform/engine/object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/text.h"

platform::Sequence IEFloatBattleText(platform::Ref<platform::Text> text, float fadeTime, float moveTime,
                                     float moveHeight) {
    platform::Text* t = text.get();
    if (!t) co_return;
    platform::Object& o = t->gameObject();
    o.setActive(true);
    t->setAlpha(0);
    platform::tween::alpha(*t, 1, fadeTime);
    co_await platform::waitSeconds(fadeTime);
    // The text may be destroyed during a wait, which would leave t and o dangling, so the
    // reference is tested after each one.
    if (!text) co_return;
    platform::tween::localMove(o, {0, moveHeight}, moveTime);
    co_await platform::waitSeconds(moveTime);
    if (!text) co_return;
    platform::tween::localMove(o, {0, 0}, moveTime);
    co_await platform::waitSeconds(moveTime);
    if (!text) co_return;
    platform::tween::alpha(*t, 0, fadeTime);
    co_await platform::waitSeconds(fadeTime);
    if (text) o.setActive(false);
}
