#pragma once
// The back key, with one meaning throughout the game: close the panel on top, or, with
// no panel open, leave the scene or quit. It keeps the stack of open panels that the
// panel animations push and pop, saves when the title or the first-run story is sent to
// the background, and runs the TORVEN edition's exit, which uploads the publisher
// account's save before the game quits.
#include "platform/engine/ref.h"
#include "platform/engine/singleton.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class HostActivity;
class Object;
} // namespace platform

class KVAndroidBackController : public platform::Singleton<KVAndroidBackController> {
  public:
    static constexpr float kCoolDown = 0.3f; // game seconds between two presses

    std::vector<platform::Ref<platform::Object>> popStacks; // top last
    bool enableBackBtn = true;
    float cdTime = kCoolDown;
    platform::Ref<platform::Object> loadingPanel;
    bool isExiting = false;
    bool uploadDataSuccessFlag = false;

    void addToStack(platform::Object& panel);
    // Takes the entry at the top and removes the first entry of that panel.
    void removeFromStack();
    // Removes the panel's own topmost entry; nothing when it has none. Closing a panel
    // must not take another panel's entry.
    void removeFromStack(platform::Object& panel);
    void clearStack() { popStacks.clear(); }
    size_t stackCount() const { return popStacks.size(); }

    void showLoading();
    void hideLoading();

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    // The TORVEN exit steps.
    void saveDataBeforeExit();
    void uploadData();
    void exitWQ();
    void popOutMsg(const std::string& text);
    bool InitGP();

  protected:
    void SingletonAwake() override;

  private:
    void changeScene();
    void resumeGame();
    void askBeforeExit(const std::string& scene);
    void exitAnswer(const std::string& scene, bool confirmed);
    void reportUploadFailure();
    void saveInTitleScenes();
    bool backReleased() const;

    std::shared_ptr<platform::HostActivity> host_;
    // Set by the cloud completions (through the main-thread inbox), read by Update.
    bool uploadFailed_ = false;
};
