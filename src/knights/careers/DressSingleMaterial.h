#pragma once
// One requirement cell of the dancer quest: a material's picture, name and "have /
// need", masked while the requirement is not met.
#include "foundations/Number.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>

namespace platform {
class Image;
class Object;
class Text;
}  // namespace platform

class DressSingleMaterial : public platform::Component {
public:
    platform::Ref<platform::Object> mask;
    platform::Ref<platform::Text> countText, nameText;
    platform::Ref<platform::Image> icon_img;
    bool isFinish = false;  // once set it stays set while the cell lives

    void Init(int id, int haveCount, int needCount);
    // A hand-in cell of the second step: a name and counts of its own.
    void SpecialInit(const std::string& name, const Number& have, const Number& need, bool bigNumbers);
};
