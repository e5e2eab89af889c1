/*
 * Keeps the number as given, then updates image and text independently, each only if present.
 */
#include "shell/badges/KVKnightWakeNum.h"

#include "platform/ui/text.h"

#include <string>

void KVKnightWakeNum::initWakeNum(int num) {
    wakeNum = num;
    const bool shown = num > 0;
    if (auto* img = wakeImg.get()) img->setActive(shown);
    if (auto* t = wakeNumText.get()) t->text = shown ? std::to_string(num) : std::string();
}
