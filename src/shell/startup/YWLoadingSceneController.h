#pragma once
// Every change of scene goes through LoadScene: it opens the small scene "YWLoadScene"
// on top of the current one, whose controller fades to black, shows the loading screen
// (logo, hint, bar and percentage) or only black, loads the target held at 90%, lets it
// replace everything, fades back in and goes. One change runs at a time.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

#include <array>
#include <memory>
#include <string>

namespace platform {
class AsyncOperation;
class CanvasGroup;
class Engine;
class Image;
class Object;
class Text;
} // namespace platform

class YWLoadingSceneController : public platform::Component {
  public:
    static constexpr const char* kBlackLook = "black";
    static constexpr float kMaskWidth = 550.5f;

    // ---- class-wide state --------------------------------------------------------------
    static std::string& loadingSceneName(); // "YWLoadScene"
    // "black" before a change gives a plain black fade; anything else the loading screen.
    static std::string& loadingScenePreAnimationName();
    static std::string& sceneToLoad();
    static bool& isTransitingScene();

    // Clears the back-key stack and enables the back key, then starts the change unless
    // one is running (that request is refused, with a log line). Returns at once.
    static void LoadScene(const std::string& sceneName);

    // ---- parts of the loading scene ----------------------------------------------------
    platform::Ref<platform::Image> blackLayer;
    platform::Ref<platform::CanvasGroup> mainUI;
    platform::Ref<platform::Text> loadingText;
    platform::Ref<platform::Object> monster;
    platform::Ref<platform::Image> progressBar;
    platform::Ref<platform::Object> maskTrans;
    platform::Ref<platform::Text> loadingProgressText;
    platform::Ref<platform::Image> logoImg;
    std::array<std::string, 3> logoSps; // default, English, Chinese (Traditional)

    float fillamount = 0;
    float fillTarget() const { return _fillTarget; }

    void showFailHintText();
    void refreshLogo();

    void Start() override;
    void Update() override;
    // A change cut short (its scene unloaded under it) must not block every later one.
    void OnDestroy() override;

    // The loading scene's layout.
    static void registerScene(platform::Engine& engine);

  private:
    platform::Sequence IEChangeScene();
    void typeHint(const std::string& text, float seconds);

    std::shared_ptr<platform::AsyncOperation> _asyncOperation;
    float _fillTarget = 0;
};
