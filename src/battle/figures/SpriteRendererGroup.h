#pragma once
// One colour or one alpha for a whole group of sprites (and, when asked, the interface
// images and texts among them), so that an animation or a tween fades or tints the group
// as a unit. The members are found anew on every access.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/tween/tween.h"
#include "platform/ui/color.h"

namespace platform {
class CanvasGroup;
class SpriteRenderer;
}  // namespace platform

class SpriteRendererGroup : public platform::Component {
public:
    bool effectUIImages = false;
    bool effectUITexts = false;

    float alpha() const;
    void setAlpha(float value);
    platform::Color color() const;
    void setColor(const platform::Color& value);

    // Moves the group's colour from its value when the tween starts to `c`.
    static platform::Tween DOColor(SpriteRendererGroup& gp, platform::Color c, float duration);

private:
    float _alpha = 1;
};

// Makes the sprite on its object follow the alpha of the nearest canvas group above it.
class SpriteAlphaHelper : public platform::Component {
public:
    platform::Ref<platform::CanvasGroup> parentCg;
    platform::Ref<platform::SpriteRenderer> sp;
    platform::Color color{255, 255, 255, 1};  // the stored tint

    void Awake() override;
    void Update() override;
};
