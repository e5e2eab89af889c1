#pragma once
// The castle town with its tavern open: a headless game in the home scene, the hire
// panel reached by its opener, the wall clock settable and the pop-out messages read.
#include "knights/roster/KVHeroInfo.h"
#include "knights/hire/KVHirePanel.h"
#include "knights/hire/KVSingleHireItem.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNOwnedLists.h"
#include "shell/popouts/YWPopoutController.h"
#include "support/play_world.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Notes every self-dismissing message once, frame by frame: they leave within a second.
class MessageLog : public platform::Component {
public:
    std::vector<std::string> seen;
    void Update() override { scan(); }
    void scan() {
        for (auto* p : engine().findObjectsOfType<YWPopoutController>()) {
            if (p->alertType() != YWPopoutController::PopoutWindowAlertType::MessageDismissWithDelay) continue;
            bool known = false;
            for (auto& r : noted_) known = known || r.get() == p;
            if (known) continue;
            noted_.emplace_back(p);
            seen.push_back(p->message());
        }
    }

private:
    std::vector<platform::Ref<YWPopoutController>> noted_;
};

struct TavernWorld {
    static constexpr const char* kPanel = "HomeCanvas/HirePanel/";
    PlayWorld world;
    platform::Ref<MessageLog> log;

    TavernWorld() {
        clockAt(2026, 5, 4, 12, 0, 0);
        world.engine().scenes().loadScene("HomeScene");
        world.frames(2);
        auto& o = world.engine().createObject("MessageLog");
        world.engine().dontDestroyOnLoad(o);
        log = o.addComponent<MessageLog>();
    }
    ZNDataManager& dm() { return ZNDataManager::Instance(); }
    GDESettingData& settings() { return *dm().settingData; }
    GDEPlayerData& player() { return *dm().playerData; }
    KVHirePanel& panel() { return *world.engine().findObjectOfType<KVHirePanel>(true); }
    KVHeroInfo& card() { return *panel().heroInfo.get(); }
    void clockAt(int y, int mo, int d, int h, int mi, int s) {
        world.engine().testClock()->setLocal({y, mo, d, h, mi, s});
    }
    void open() {
        ASSERT_TRUE(KVHirePanel::open(world.engine()));
        world.frames(2);
    }
    void tap(const std::string& part) { world.tap(kPanel + part); }
    std::string text(const std::string& part) { return world.text(kPanel + part); }
    bool active(const std::string& part) {
        auto* o = panel().gameObject().find(part);
        return o && o->activeInHierarchy();
    }
    // The newest message, or "" when none is up.
    std::string lastMessage() {
        auto all = messages();
        return all.empty() ? std::string() : all.back();
    }
    // Every message shown since the town opened, oldest first.
    std::vector<std::string> messages() {
        log->scan();
        return log->seen;
    }
    // Answers the store offer with no.
    void declineStore() {
        world.tap("PopoutConfirmCon/AlertWindow/CancelButton");
        world.advance(0.5f);
    }
    // The store offer after a shortage: a confirm-or-cancel alert is up.
    bool storeOffered() {
        for (auto* p : world.engine().findObjectsOfType<YWPopoutController>())
            if (p->alertType() == YWPopoutController::PopoutWindowAlertType::ConfrimOrCancel) return true;
        return false;
    }
    const std::vector<std::shared_ptr<GDEHeroData>>& owned() { return owned::heroes(player()); }
    GDEHeroData& newest() { return *owned().back(); }
    int knights() { return dm().getCurrentHireNum(); }
    // Room for exactly `n` more knights.
    void roomFor(int n) { dm().setMaxKnightHireNum(knights() + n); }
    int seatId(int i) { return dm().getEmployer(i)->employerId(); }
};
