/*
 * Draws a count against its target as text, bar and done mark, skipping any part that is not set.
 */
#include "town/quests/FightingTavernItem.h"

#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "shell/game/ZNGameManager.h"
#include "town/rewards/KVRewardReveal.h"

#include <algorithm>

void FightingTavernItem::InitWidth(int a, int b, const std::string& format) {
    if (auto* t = progressText.get()) t->text = ZNGameManager::T("PROGRESS") + ": " + rewardgrants::fill(format, {a, b});
    // A target of 0 gives a full bar instead of a division by zero; 150 of 100 stops at 1.0.
    if (auto* bar = progressImage.get()) bar->fillAmount = b > 0 ? std::min(1.0f, float(a) / float(b)) : 1.0f;
    if (auto* done = finishImage.get()) done->setActive(a >= b);
}
