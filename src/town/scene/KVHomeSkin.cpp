/*
 * Repaints the town for a dimension through Refs that the scene's builder filled in, skipping
 * those whose object is gone. Start applies the player's dimension if asked to, and
 * changeSkinByDimension does the work: tiles first, then tint and chickens.
 */
#include "town/scene/KVHomeSkin.h"

#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/graphic.h"
#include "rules/ZNDataManager.h"

#include <algorithm>
#include <string>

// Dimension 4 gives 60; from 17 on (15 × 17 = 255) the alpha stays at 255.
int KVHomeSkin::alphaOf(int dimension) { return std::min(15 * dimension, 255); }

std::string KVHomeSkin::scenerySprite(int dimension) {
    // Negative dimensions count as 0, which keeps the remainder from going negative.
    const int d = dimension < 0 ? 0 : dimension;
    return "Sprites/HomeSkin/ground_" + std::to_string(d % kSceneries);
}

void KVHomeSkin::Start() {
    if (applyOnStart) changeSkinByDimension(ZNDataManager::Instance().GetDimension());
}

void KVHomeSkin::changeSkinByDimension(int d) {
    platform::logInfo("Home skin for dimension ", d);
    // The scenery first: the first dimension's is the one the town is built with, and a
    // town that showed another dimension must get it back.
    for (auto& tile : sceneryTiles)
        if (platform::Image* t = tile.get()) t->sprite = scenerySprite(d);
    // Dimension 0 changes only the tiles; tint and chickens stay as they are.
    if (d == 0) return;
    const auto tint = platform::Color::rgba8(255, 255, 255, alphaOf(d));
    for (auto& img : townImages)
        if (platform::Image* i = img.get()) i->color = tint;
    for (auto& chicken : allChickens)
        if (platform::Object* c = chicken.get()) c->setActive(false);
    showChikenGroup(ZNDataManager::Rand(0, kGroups, d, 0));
}

void KVHomeSkin::showChikenGroup(int index) {
    if (index < 0) return;
    for (auto& chicken : chickenGroups[size_t(index % kGroups)])
        if (platform::Object* c = chicken.get()) c->setActive(true);
}

void KVHomeSkin::TestHomeSkin() {
    changeSkinByDimension(testIndex);
    ++testIndex;
}
