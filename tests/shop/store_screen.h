/*
 * Drives the store panel by its object paths: a test opens it, taps a part by name and reads back
 * its text, sprite or visibility. The clock is set when the fixture is built, before the town
 * loads. A MessageLog component notes the town's messages so that a test can ask for the latest
 * one, and opening the store enters the town first if nothing has done so yet.
 */
#pragma once
// The store screen opened from the top bar of a town with the test store, with the
// town's self-dismissing messages noted as they come.
#include "../knights/tavern_world.h"
#include "foundations/DateTime.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "shell/game/YWPlayerInfoController.h"
#include "shop_world.h"

#include <string>

struct StoreScreen : ::testing::Test {
    static constexpr const char* kPanel = "HomeCanvas/InPurchaseStore/";
    ShopWorld w;
    platform::Ref<MessageLog> log;

    StoreScreen() { w.clockAt(2026, 5, 4, 10, 0, 0); }
    void enter() {
        w.enter();
        auto& o = w.world->engine().createObject("MessageLog");
        // The log is made once the town has loaded and survives later scene changes, so messages
        // it has already noted are not lost with a scene.
        w.world->engine().dontDestroyOnLoad(o);
        log = o.addComponent<MessageLog>();
    }
    void open() {
        if (!log) enter();
        w.openStore();
    }
    void close() {
        tap("CloseButton");
        w.world->advance(1.0f);
    }
    void tap(const std::string& part) {
        w.world->tap(kPanel + part);
        w.world->frames(1);
    }
    bool active(const std::string& part) {
        auto* o = w.world->engine().find(std::string(kPanel) + part);
        return o && o->activeInHierarchy();
    }
    std::string text(const std::string& part) { return w.world->text(kPanel + part); }
    std::string sprite(const std::string& part) {
        return w.world->object(kPanel + part).getComponent<platform::Image>()->sprite;
    }
    std::string lastMessage() {
        log->scan();
        return log->seen.empty() ? std::string() : log->seen.back();
    }
    // Lets a ready rewarded advert play out and its reward arrive.
    void watched() {
        w.world->fakes().adverts->waitIdle();
        w.world->frames(3);
    }
    void advertReady() { w.world->fakes().adverts->setReady(platform::AdKind::Rewarded); }
    void okay() {
        // Only the first visible okay button is tapped: the tap can change what is on screen, and
        // this list was gathered before it.
        for (auto* p : w.world->engine().findObjectsOfType<YWPopoutController>())
            if (auto* b = p->okayButton.get(); b && b->gameObject().activeInHierarchy()) {
                w.world->tap(b->gameObject().path());
                break;
            }
        w.world->advance(1.0f);
    }
    std::string now() { return ZNDataManager::getMyCurrTime().momentText(); }
};
