#pragma once
// Short display texts of an int: plain up to 9,999, then "K"/"M" (English) or the Chinese
// number words, with one decimal that is cut, never rounded.
#include "platform/engine/component.h"

#include <string>

namespace platform {
class Text;
}

class BigNumber : public platform::Component {
public:
    // By the current language: 12,345 is "12.3K", "1.2万" or "1.2萬".
    static std::string getBigNumber(int num);
    // "K" or "M" from 100,000 on, in every language.
    static std::string getUnitBigNumber(int num);
    // Puts getBigNumber(num) into the text.
    static void showBigNumber(platform::Text& text, int num);
};
