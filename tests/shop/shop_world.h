#pragma once
// A headless game in the castle town with the store's file in the data folder, so a
// test can restart the game on the same device and see what the store offers again.
#include "platform/engine/object.h"
#include "platform/services/fake_services.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"
#include "shop/purchases/KVPurchasePanel.h"
#include "support/play_world.h"

#include <filesystem>
#include <memory>
#include <string>

struct ShopWorld {
    std::unique_ptr<PlayWorld> world;
    std::filesystem::path dir;

    explicit ShopWorld(std::filesystem::path folder = {}) { start(std::move(folder)); }

    void start(std::filesystem::path folder) {
        world.reset();
        PlayWorld::Options o;
        o.dataDir = folder;
        o.makeServices = [folder](platform::Engine&) {
            auto s = platform::makeFakeServices();
            if (!folder.empty()) s->store = std::make_shared<platform::FakeStore>(folder / "store_sandbox.json");
            return s;
        };
        world = std::make_unique<PlayWorld>(std::move(o));
        dir = world->dataDir();
    }
    // The game again on the same device, then into the town.
    void restart() {
        auto folder = dir;
        start(folder);
        enter();
    }
    void enter() {
        world->load("HomeScene");
        settle();
    }
    // Lets the store's answers reach the main thread and be handled.
    void settle() {
        for (int i = 0; i < 4; ++i) {
            store().waitIdle();
            world->frames(2);
        }
    }
    void openStore() {
        world->tap("HomeCanvas/TopBar/StoreButton");
        world->advance(0.5f);
    }
    void tapBuy(const std::string& button) { world->tap("HomeCanvas/InPurchaseStore/PackList/Packs/" + button); }

    platform::FakeStore& store() { return *world->fakes().store; }
    KVPurchasePanel& panel() { return *ZNGameManager::Instance().inPurchaseStorePanelGP; }
    ZNDataManager& dm() { return ZNDataManager::Instance(); }
    void clockAt(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
        world->engine().testClock()->setLocal({y, mo, d, h, mi, s});
    }
};
