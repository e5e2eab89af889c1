#pragma once
// A headless game with the castle town's hooks recorded: every later part's hook is
// bound to a recorder, so a test sees which ran and in what order.
#include "platform/engine/object.h"
#include "rules/ZNDataManager.h"
#include "support/play_world.h"
#include "town/scene/ZNHomeHooks.h"
#include "town/scene/ZNHomeScene.h"

#include <string>
#include <vector>

struct TownWorld {
    PlayWorld world;
    std::vector<std::string> calls;

    explicit TownWorld(std::string edition = {}) : world(std::move(edition)) {
        auto& h = ZNHomeHooks::of(world.engine());
        for (auto* hook : {&h.checkWatchVideoBtn, &h.checkWatchVideoCoinBtn, &h.initRebornInfoPanel,
                           &h.checkUserSubscribeState, &h.initChargeGiftState, &h.initManaGiftPanel,
                           &h.chargeGiftBtnTapped, &h.signUpBtnTappped})
            hook->bind([this, name = hook->name()](ZNHomeScene&) { calls.push_back(name); });
    }
    ZNDataManager& dm() { return ZNDataManager::Instance(); }
    GDEPlayerData& player() { return *dm().playerData; }
    GDESettingData& settings() { return *dm().settingData; }
    // Loads the town and runs its first frames; the recorded calls start afresh.
    ZNHomeScene& enter(int frames = 2) {
        calls.clear();
        world.engine().scenes().loadScene("HomeScene");
        world.frames(frames);
        return home();
    }
    ZNHomeScene& home() { return *world.engine().findObjectOfType<ZNHomeScene>(); }
    int logins() { return dm().getAchievementDataByType("login"); }
    // The test wall clock at that local time.
    void clockAt(int y, int mo, int d, int h, int mi, int s) {
        world.engine().testClock()->setLocal({y, mo, d, h, mi, s});
    }
};
