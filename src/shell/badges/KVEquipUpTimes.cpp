/*
 * Keeps the count as given, even a negative one; image and text are updated independently, each
 * only if present.
 */
#include "shell/badges/KVEquipUpTimes.h"

#include "platform/engine/object.h"
#include "platform/ui/text.h"

#include <string>

void KVEquipUpTimes::initequipUpNum(int num) {
    equipUpNum = num;
    const bool shown = num > 0;
    if (auto* img = equipUpImg.get()) img->setActive(shown);
    if (auto* t = equipUpNumText.get()) t->text = shown ? std::to_string(num) : std::string();
}
