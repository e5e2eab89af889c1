#pragma once
// The look of a reward cell's claim button, which the timed rewards, the fund and the
// rebates share: enabled with the first sprite while the reward can be taken, disabled
// with the second otherwise, labelled "C5_Got" once taken.
#include "platform/engine/ref.h"

#include <string>
#include <vector>

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

void showClaimLook(const platform::Ref<platform::Button>& button, const platform::Ref<platform::Image>& image,
                   const std::vector<std::string>& sprites, const platform::Ref<platform::Text>& label, bool claimable,
                   bool claimed);
