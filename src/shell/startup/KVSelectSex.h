#pragma once
// The choice of the ruler's look on the first run: male or female, shown with a frame
// that turns edge-on and back while the head changes. Only the confirm writes the save.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/sequence.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"

#include <array>
#include <string>

namespace platform {
class Engine;
}

class KVSelectSex : public platform::Component {
public:
    platform::Ref<platform::Image> headImg, maleImg, femaleImg, frameImg;
    std::array<std::string, 2> headSps;  // male, female
    std::array<std::string, 2> maleSps, femaleSps;  // element 1 is the chosen look
    platform::Ref<platform::Button> maleBtn, femaleBtn;
    bool isMale = true;
    float ANIMTIME = 0.2f;

    void Start() override { initSelectPanel(); }
    void initSelectPanel();
    void maleBtnTapped();
    void femaleBtnTapped();
    void confirmBtnTapped();

    platform::Sequence IEChangeToMale();
    platform::Sequence IEChangeToFemale();

    // The panel "SexPanel" under the parent, wired to a new KVSelectSex; starts hidden.
    static KVSelectSex& build(platform::Object& parent);

private:
    platform::Sequence change(bool male);
    void showChoice(bool male);
    void turnFrame(float degrees);
};
