#include "town/TownRegistry.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "shell/ZNPageController.h"
#include "town/HomeSceneParts.h"
#include "town/KVSharePanel.h"
#include "town/ZNHomeHooks.h"

void registerTown(platform::Engine& engine) {
    engine.scenes().registerScene("HomeScene", buildHomeScene);
    // The kingdom card's line-up: the battle team by seat.
    ZNHomeHooks::of(engine).showHeroesToShare.bind([](KVSharePanel& card) {
        if (platform::Object* list = card.heroList.get())
            if (auto* page = list->getComponent<ZNPageController>()) page->showHeroesToShare();
    });
}
