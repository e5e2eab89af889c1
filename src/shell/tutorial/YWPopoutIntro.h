#pragma once
// The highlight overlay: the screen darkened but for a hole over the thing to tap, a
// hint, and either the hole's own button or a continue button to go on, one step of a
// sequence after another. Timings are multiples of `ratio`. Taps are refused while a
// step is being placed.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"
#include "platform/ui/geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Button;
class Camera;
class CanvasGroup;
class Image;
class Object;
class Text;
} // namespace platform
class YWTutManager;

class YWPopoutIntro : public platform::Component {
  public:
    struct YWPopoutIntroSingleIntroEvent {
        platform::Ref<platform::Object> positionTransform;
        // Where the target is looked up when the step shows, when positionTransform is
        // unset; a path that finds nothing makes a step without a hole, ended by the
        // continue button, so no player is left stuck on a missing screen.
        std::string positionPath;
        std::string script;
        std::function<void()> onWillShow;
        std::function<void()> onTouchedTarget;
        bool hasContinueButton = false;
        bool isPositionTransformInOtherCanvas = false;
        bool hasImage = false;
        std::string imagePath;
        float waitingTimeAdd = 0;
        platform::Ref<platform::CanvasGroup> showingCanvas;
        bool invokeMaskedObjectEvent = false;
    };
    static constexpr platform::Vec2 kOffScreen{-999, -999};
    static constexpr float kPlaceWait = 0.33f;
    // How long a step waits for a panel that lies over its target to go away.
    static constexpr float kCoverWait = 1.5f;

    platform::Ref<platform::Image> maskedBackground;
    // The rest of the dark sprite, around the hole; it fades with maskedBackground.
    std::vector<platform::Ref<platform::Image>> maskPieces;
    platform::Ref<platform::Object> maskObject;
    platform::Ref<platform::Text> hintText;
    // The pointing hand: its fingertip (the top middle of the picture) rests on the
    // centre of the step's target while the player is asked to tap it.
    platform::Ref<platform::Image> hintImage;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::Button> continueButton, maskObjectButton;
    platform::Ref<platform::Object> arrow;
    platform::Ref<platform::Camera> camera, worldCamera;
    platform::Ref<platform::Object> blockingTouchLayer;
    bool canInteracte = false;
    std::vector<YWPopoutIntroSingleIntroEvent> currentEvents;
    int currentEventIndex = 0;
    float ratio = 0.2f;

    void StartTut(const YWTutManager& tutInfo);
    void MaskedButtonTapped();
    void ContinueButtonTapped();
    void Show(platform::Vec2 maskUIPos, const std::string& hintStr);

    platform::Sequence IEShowTut(int index);
    platform::Sequence IEEndCurrentTut();
    platform::Sequence IEEndAllTut();
    platform::Sequence IEDismiss();
    platform::Sequence IEShow(platform::Vec2 maskUIPos, std::string hintStr);

    // Whether the overlay is playing that sequence now.
    bool isPlaying(const YWTutManager& tut) const;
    static YWPopoutIntro* of(platform::Engine& engine);

  private:
    void hideHole();
    void darkTo(float alpha, float seconds);
    // Puts the hole over the target; false when the step has no target on screen.
    bool placeHole(const YWPopoutIntroSingleIntroEvent& step);
    void pointHandAt(platform::Vec2 screen);
    // Something outside the overlay takes a tap at the target's centre first.
    bool covered(const platform::Object& target);
    bool atRest(const platform::Object& target);
    void endStep();
    bool ending_ = false;
    const YWTutManager* playing_ = nullptr;
};
