#pragma once
// Names for bare numbers: a caption or a picture takes the left part of the number's box
// and the number the rest, so a stat reads "HP 22" and a price shows its currency where
// the number stood alone. The number's own text is left as its panel fills it.
#include <string>

namespace platform {
class Image;
class Text;
} // namespace platform

// The caption is named after the number ("Hp" gets "HpName") and is `width` units wide.
platform::Text& captionNumber(platform::Text& value, const std::string& caption, float width);
// The picture is named after the number ("Price" gets "PriceIcon"), `size` units square.
platform::Image& pictureNumber(platform::Text& value, const std::string& sprite, float size);
