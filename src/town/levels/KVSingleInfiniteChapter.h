#pragma once
// One card of the chapter carousel: great chapter k, its name, story and five chapter
// buttons (chapters 5k to 5k + 4), open or closed by the dimension and the great
// chapters unlocked, the current chapter marked.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <array>
#include <string>
#include <vector>

namespace platform {
class Button;
class Image;
class Object;
class Text;
} // namespace platform
class KVChapterSelect;

class KVSingleInfiniteChapter : public platform::Component {
  public:
    static constexpr int kButtons = 5;
    enum class ButtonState { Open, Closed, Current };

    int chapterIndex = 0;
    platform::Ref<platform::Text> title, subtitle, des;
    platform::Ref<platform::Image> storyBg;
    std::vector<std::string> storySps;
    std::array<platform::Ref<platform::Button>, kButtons> btns;
    std::array<platform::Ref<platform::Image>, kButtons> btnImgs;
    std::array<std::string, 3> btnBgSps; // 0 open, 1 closed, 2 current
    std::array<platform::Ref<platform::Image>, kButtons> numImgs;
    std::array<std::string, kButtons> numSps, numGraySps;
    std::array<bool, kButtons> enbleFlags{};
    platform::Ref<platform::Object> selectedAnim;
    platform::Ref<KVChapterSelect> chapterSelect;

    // Button i of great chapter k, for the maximum passed level p, dimension d and
    // unlocked great chapters u.
    static ButtonState buttonState(int k, int i, int p, int d, int u);
    // The great chapter's name: seven titles, then the same seven under numbered
    // sub-series.
    static std::string getChapterNameByIndex(int k);

    void initChapter(int k);
    void chapterSelectBtnTapped(int i);

  private:
    KVChapterSelect* chooser();
};
