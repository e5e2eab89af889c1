#pragma once
// The elf-stone calculator: what a rebirth would pay now, line by line, in elf stones
// or in crystals. Its parts, factor, total and crystals are the rebirth's own.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>
#include <string_view>

namespace platform {
class Text;
}

class KVElfInfoPanel : public platform::Component {
  public:
    platform::Ref<platform::Text> titleText, elfStoneCalcuText, currStoneText;

    void initElfInfoPanel(bool crystalMode);
    static std::string getTextColor(std::string_view color, const std::string& text);
    void closeBtnTapped();
};
