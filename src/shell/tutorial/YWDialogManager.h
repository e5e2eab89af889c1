#pragma once
// The dialogue box: one line at a time, the speaker's portrait on the left or the right,
// the line typed in, a tap to go on. Timings are multiples of `ratio`. The box never
// hides itself: whoever shows its layer hides it in the end callback.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"
#include "shell/tutorial/YWSceneDialog_Dialog.h"

#include <array>
#include <functional>
#include <string>

namespace platform {
class Engine;
class Image;
class Object;
class Text;
class Button;
class CanvasGroup;
class Graphic;
} // namespace platform

class YWDialogManager : public platform::Component {
  public:
    using LineEvent = std::function<void(YWDialogManager&, int)>;
    using EndEvent = std::function<void(YWDialogManager&)>;
    static constexpr int kPortraits = 5;
    static constexpr float kTypeSeconds = 0.5f;   // not scaled by ratio
    static constexpr float kReadSeconds = 0.55f;  // after the content fades in

    YWDialogList _dialogs;
    std::string _dialogName;
    LineEvent _singleTextStartEvent, _singleTextEndEvent;
    EndEvent _dialogEndEvent;
    int currentTextIndex = 0;
    bool canJumpToNextDialog = false;
    float ratio = 0.25f;

    platform::Ref<platform::Text> title, content;
    platform::Ref<platform::Image> indicator, headImageLeft, headImageRight;
    platform::Ref<platform::Object> backgroundImg;
    std::array<std::string, kPortraits> characterImage; // picture paths, in speaker order
    platform::Ref<platform::Button> confirmButton;
    platform::Ref<platform::CanvasGroup> dialogBoxCanvasGroup;
    bool isDirectionInLeft = true;

    void ShowDialogs(const YWDialogList& ds, const std::string& dsName, LineEvent singleStart = {},
                     LineEvent singleEnd = {}, EndEvent dialogEnd = {});
    void DialogButtoTapped();
    void ShowCharacterImageLeftOrRight(bool showHeadImage, bool isDirectionInLeft, const std::string& name);
    // The portrait's picture path; empty when the box holds no such portrait.
    std::string getCharacterImage(const std::string& name) const;
    static int portraitIndex(const std::string& name);
    platform::Sequence IEShowDialog(int index);

    // The entry for other screens (the dimension boss among them): shows the scene's
    // dialogue layer, plays the list and hides the layer when it ends, then calls onEnd.
    // False when the scene has no dialogue box.
    static bool play(platform::Engine& engine, const YWDialogList& ds, const std::string& dsName,
                     std::function<void()> onEnd = {});
    static YWDialogManager* of(platform::Engine& engine);

  private:
    void setAlpha(platform::Graphic* g, float a);
    platform::SequenceId running_ = 0;
};
