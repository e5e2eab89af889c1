#pragma once
// One career button, on the replacement panel and on the skill temple. The panel that
// owns the buttons sits among their parents and takes the chosen career through one of
// the two targets below; the button finds it on the first tap and keeps it.
#include "foundations/ZNConstants.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"

#include <string>
#include <vector>

namespace platform {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace platform

class KVSingleCareer : public platform::Component {
public:
    using CareerType = ZNConstants::CareerType;

    // The replacement panel's side.
    class ReplaceTarget {
    public:
        virtual ~ReplaceTarget() = default;
        virtual void selectCareer(CareerType career) = 0;
    };
    // The temple's side: choose the career, rebuild the nodes, tap the first node.
    class TempleTarget {
    public:
        virtual ~TempleTarget() = default;
        virtual void selectCareer(CareerType career) = 0;
        virtual void initTemple() = 0;
        virtual void tapFirstTemple() = 0;
    };

    CareerType career = CareerType::Soldier;
    platform::Ref<platform::Image> icon;
    std::vector<std::string> iconSps;  // by career
    platform::Ref<platform::Text> careerText;
    platform::Ref<platform::Button> selectBtn;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::Object> selectAnim;

    void initCareer();
    void selectBtnTapped();
    void selectSkillTempleBtnTapped();
    void initSelectState();
    void initUnSelectState();

    // The panel components that implement the targets, once found.
    platform::Ref<platform::Component> replaceKnight, skillTemple;

private:
    template <class T> platform::Component* findAbove() const;
};
