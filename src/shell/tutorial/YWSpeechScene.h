#pragma once
// A scene of spoken lines: each text fades in, stays, and fades out in turn; then the
// scene fades away and its event runs. The texts are shown as given, untranslated.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Object;
class Text;
} // namespace platform

class YWSpeechScene : public platform::Component {
  public:
    static constexpr float kFadeIn = 2, kHold = 2.5f, kFadeOut = 0.5f, kGap = 0.5f, kEndWait = 2;
    static constexpr float kScrollDelay = 1.5f, kScrollSeconds = 5;

    std::vector<std::string> speeches;
    std::function<void()> eve;
    platform::Ref<platform::Text> speechText;
    bool isScroll = false;
    bool scrollDirIsUp = false;
    float scrollDistance = 30;
    platform::Ref<platform::Object> bgImage;
    bool isFade = true;

    void Start() override;
    void ShowSpeechScene(std::vector<std::string> sps, std::function<void()> e);
    platform::Sequence IEStartSpeech();
};
