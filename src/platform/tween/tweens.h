#pragma once
// The tweens the game uses, by what they move. Transform tweens target the object;
// alpha and colour tweens target the component. Kill them with tween::kill(target).
#include "platform/tween/tween.h"
#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

#include <functional>
#include <string>

namespace platform {

class Object;
class Component;
class CanvasGroup;
class Graphic;
class Text;

namespace tween {

Tween scale(Object& o, Vec2 to, float duration);
inline Tween scale(Object& o, float to, float duration) {
    return scale(o, Vec2{to, to}, duration);
}
// Local position: for interface nodes the position of the pivot in the parent.
Tween localMove(Object& o, Vec2 to, float duration);
Tween size(Object& o, Vec2 to, float duration); // an interface node's size delta
Tween rotateZ(Object& o, float toDegrees, float duration);
Tween alpha(CanvasGroup& g, float to, float duration);
Tween alpha(Graphic& g, float to, float duration); // images, texts, sprites
Tween color(Graphic& g, Color to, float duration);
// Counts a whole number in a text from `from` to `to`; `format` writes it (plain digits by default).
Tween number(Text& t, long long from, long long to, float duration,
             std::function<std::string(long long)> format = {});
// Shakes the local position around where it was and comes back: `vibrato` shakes a
// second, each turned from the last by up to `randomness` degrees, fading out.
Tween shakePosition(Object& o, float duration, Vec2 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
// Any float through a getter and a setter; `target` is what kill() finds it by.
Tween to(const void* target, const LifeToken* life, std::function<float()> get,
         std::function<void(float)> set, float to, float duration);

int kill(const Object& target, bool complete = false);
int kill(const Component& target, bool complete = false);

} // namespace tween

// The local position of a node as the layout sees it, and a way to set it that the
// layout follows (interface nodes keep anchors and move their anchored position).
Vec2 localPositionOf(Object& o);
void setLocalPosition(Object& o, Vec2 p);

} // namespace platform
