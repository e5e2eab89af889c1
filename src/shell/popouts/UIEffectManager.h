#pragma once
// The opening and closing animation every panel shares, kept in step with the back-key
// stack: opening a panel pushes it, closing it takes its own entry off. Grows and
// shrinks run on real time (battle speed leaves them alone), fades on the game clock.
#include "platform/engine/sequence.h"
#include "platform/engine/singleton.h"
#include "platform/engine/transform.h"

namespace platform {
class Image;
class Object;
class ScrollRect;
} // namespace platform

class UIEffectManager : public platform::Singleton<UIEffectManager> {
  public:
    // How far above its resting place a panel slides in from and out to.
    float offsetY = 1500;

    // Every panel animated here carries a canvas group for its fades.
    void showAnimFadeIn(platform::Object& panel);
    void hideAnimFadeOut(platform::Object& panel);
    void showAnimFromTop(platform::Object& panel);
    void hideAnimToTop(platform::Object& panel);
    void showUpgradeEffect(platform::Image& picture);
    void ScrollToTop(platform::ScrollRect& scrollView);
    void ScrollToTopNoDelay(platform::ScrollRect& scrollView);

  private:
    // The close steps run here, so they finish even when the caller goes meanwhile.
    platform::Sequence IEHideFadeOut(platform::Ref<platform::Object> panel, platform::Vec2 restoreScale);
    platform::Sequence IEHideToTop(platform::Ref<platform::Object> panel);
};
