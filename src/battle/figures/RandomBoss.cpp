/*
 * Sets the boss picture on the object's own image: outside the circus a seeded pick from sps, in
 * the circus a fixed picture with its own scale and position. Without an image nothing happens.
 */
#include "battle/figures/RandomBoss.h"

#include "battle/units/ZNBattleUnit.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

void RandomBoss::randomBoss() {
    auto* image = gameObject().getComponent<platform::Image>();
    if (!image) return;
    if (ZNGameManager::Instance().gameType != ZNConstants::GameType::Circus) {
        if (sps.empty()) return;
        // Seeded by the chapter count: the pick stays put and leaves the run's draws alone.
        const int k = ZNDataManager::Rand(0, int(sps.size()), ZNDataManager::Instance().getUnlockedChapter(), 0);
        image->sprite = sps[size_t(k)];
        return;
    }
    image->sprite = kCircusBoss;
    platform::Transform& t = gameObject().transform;
    t.localScale = {70, 70};
    t.anchoredPosition = {5, 50};
    // Looks exactly four parents up, stopping early at the root. If a battle unit sits there, the
    // height drops from 50 to 0.
    platform::Object* ancestor = &gameObject();
    for (int i = 0; i < 4 && ancestor; ++i) ancestor = ancestor->parent();
    if (ancestor && ancestor->getComponent<ZNBattleUnit>()) t.anchoredPosition.y -= 50;
}
