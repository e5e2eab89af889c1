#pragma once
// The guild hall hub of the town's first tab: shortcuts to hiring, the buildings, the
// congress, the knight list, the bag and training, the hall's badges, and a hint for a
// kingdom still in its first chapter.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"

namespace platform {
class Object;
class Text;
} // namespace platform
class KVBasicRedDotController;
class ZNHomeScene;

class KVLeague : public platform::Component {
  public:
    static constexpr float kCloseBtnDelay = 0.5f;
    // Hints are for a young kingdom: no rebirth yet and at most this level passed.
    static constexpr int kHintMaxPassLevel = 60;

    platform::Ref<KVBasicRedDotController> reddotController, achievementReddot, congressReddot;
    platform::Ref<platform::Object> closeBtn;
    platform::Ref<ZNHomeScene> homeScene;
    platform::Ref<platform::Object> HintParent;
    platform::Ref<platform::Text> HintText1, HintText2, HintText3;

    // Which hint the hall shows now: 0 none, else 1 to 3 (draws from the shared generator).
    static int chooseHint();

    void hireBtnTapped();
    void upgradeBtnTapped();
    void congressBtnTapped();
    void knightBtnTapped();
    void bagBtnTapped();
    void trainBtnTapped();
    void targetBtnTapped() {}
    void closeBtnTapped();

    void showEmployers();
    void checkShowHint();
    void showCloseBtn();

  private:
    platform::Sequence IEshowCloseBtn();
    void click(const char* label);
};
