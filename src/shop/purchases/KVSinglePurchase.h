#pragma once
// One gem pack of the store's list: its first-purchase look (the doubled offer) until the
// pack has been bought once, then its repeat look with the bonus gems.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <array>
#include <string>

namespace platform {
class Image;
class Text;
}  // namespace platform

class KVSinglePurchase : public platform::Component {
public:
    int productIndex = 0;  // 0 to 5, the pack's place among the doubling packs
    platform::Ref<platform::Text> titleText, gemNumText, addNumText;
    platform::Ref<platform::Image> gemBg;
    std::array<std::string, 2> bgSps;  // 0 first purchase, 1 bought before
    int gemNum = 0;

    void initSinglePurchase();
};
