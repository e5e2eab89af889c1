#pragma once
// A dialog over the whole screen: a dimmed background that fades in and a window that
// slides and fades in on real time, may stop the game clock while shown, hides on the
// back key and moves the keyboard focus between its input fields with Tab.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <functional>
#include <vector>

namespace platform {
class CanvasGroup;
class Image;
class InputField;
} // namespace platform

class FullScreenDialogBase : public platform::Component {
  public:
    static constexpr float DEFAULT_TWEEN_DURATION = 0.25f;
    static constexpr float DEFAULT_OFFSET = -20;

    float fadeTime = DEFAULT_TWEEN_DURATION, animateTime = DEFAULT_TWEEN_DURATION, offset = DEFAULT_OFFSET;
    platform::Ref<platform::CanvasGroup> background;
    platform::Ref<platform::Object> window;
    std::vector<platform::Ref<platform::InputField>> inputList;
    bool useAnimation = true;
    bool useOffsetAnimation = true;
    bool showWithPause = false;
    bool m_ESCEnable = true;

    bool isShow() const { return m_IsShow; }

    void Awake() override { Init(); }
    void Update() override;
    virtual void Init();
    virtual void Show() { Show(0); }
    virtual void Show(float delay);
    virtual void Hide();
    virtual void Hide(std::function<void()> action);
    virtual void ChangeActiveInput();
    virtual void Confirm() { Hide(); }
    virtual void Cancel() { Hide(); }

  protected:
    platform::Ref<platform::CanvasGroup> m_WindowCG;
    platform::Ref<platform::Object> m_WindowRect;
    platform::Ref<platform::Image> m_BGImage;
    bool m_IsShow = false;

  private:
    void windowCatchesTaps(bool on);
};
