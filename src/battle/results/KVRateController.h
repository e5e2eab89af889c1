#pragma once
// The rating prompt of a level: after runs 2, 4, 6, 8 and 10 it asks for stars until
// the player answers once; four or five stars open the store page, fewer offer the
// feedback mail.
//
// The result panels call it right after they raise battleTimes:
//     if (auto* rate = KVRateController::of(engine)) rate->checkIfShowRate();
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>
#include <vector>

namespace platform {
class Engine;
class Image;
class Object;
} // namespace platform

class KVRateController : public platform::Component {
  public:
    static constexpr int kLastPromptRun = 10;
    static constexpr const char* kStorePageKey = "store.pageUrl";
    static constexpr const char* kStorePageDefault = "https://play.google.com/store/apps/details?id=com.quillfen.vantorels";
    static constexpr const char* kFeedbackMailKey = "shell.feedbackMail";
    static constexpr const char* kFeedbackMailDefault = "feedback@quillfen.example";

    std::vector<platform::Ref<platform::Image>> Stars; // the five star buttons
    std::string Star = "Sprites/UI/star_on";          // a chosen star's picture
    platform::Ref<platform::Object> FeedbackBtn, CloseBtn, Panel;

    void checkIfShowRate();
    bool checkRateState() const;
    void StarBtnTapped(int index);
    void goToRate();
    void goToSendFeedBack();
    void CloseBtnTapped();

    // The prompt of the running scene, if it has one.
    static KVRateController* of(platform::Engine& engine);
    // The prompt under `canvas`, closed.
    static KVRateController& build(platform::Object& canvas);

  private:
    platform::Sequence IEgoToRate();
};
