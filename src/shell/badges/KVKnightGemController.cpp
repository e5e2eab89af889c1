/*
 * Keeps the full star count but prints the excess: 7 stars give "2", 5 give an empty text.
 */
#include "shell/badges/KVKnightGemController.h"

#include "platform/ui/text.h"

#include <string>

void KVKnightGemController::initDiaNum(int num) {
    diaNum = num;
    const bool shown = num > 5;
    if (auto* img = diaImg.get()) img->setActive(shown);
    if (auto* t = diaNumText.get()) t->text = shown ? std::to_string(num - 5) : std::string();
}
