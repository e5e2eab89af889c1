#pragma once
// The town with its sign-in panel reached by taps: the wall clock moved day by day, the
// pop-outs' messages read back, the last granted knight looked at.
#include "shell/popouts/YWPopoutController.h"
#include "shell/game/ZNGameManager.h"
#include "town/rewards/KVSignUpPanel.h"
#include "town_world.h"

#include <string>
#include <vector>

struct SignUpWorld : TownWorld {
    static constexpr const char* kPanel = "HomeCanvas/SignUpPanel/";

    SignUpWorld() {
        // The town's own binding, which the recorder of TownWorld took over.
        ZNHomeHooks::of(world.engine()).signUpBtnTappped.bind(
            [this](ZNHomeScene&) { KVSignUpPanel::open(world.engine()); });
        clockAt(2026, 3, 2, 10, 0, 0); // a Monday
        enter();
    }
    KVSignUpPanel& panel() { return *world.engine().findObjectOfType<KVSignUpPanel>(true); }
    void open() {
        KVSignUpPanel::open(world.engine());
        world.advance(0.6f);
    }
    void tab(int i) {
        dismissRewards(); world.tap(std::string(kPanel) + "Tab" + std::to_string(i)); }
    void claim() {
        dismissRewards();
        world.tap(std::string(kPanel) + "GetRewardButton");
    }
    // Taps away the alerts (the coin and gem pop-outs of the last claims among them).
    void dismissRewards() {
        for (int guard = 0; guard < 10; ++guard) {
            bool tapped = false;
            for (auto* p : world.engine().findObjectsOfType<YWPopoutController>())
                for (const char* b : {"/AlertWindow/OkayButton", "/AlertWindow/ConfirmButton"})
                    if (!tapped && world.shows(p->gameObject().name() + b)) {
                        world.tap(p->gameObject().name() + b);
                        tapped = true;
                    }
            if (!tapped) return;
            world.advance(0.6f);
        }
    }
    std::string cell(int page, int i) { return std::string(kPanel) + "Page" + std::to_string(page) + "/Day" + std::to_string(i); }
    bool received(int page, int i) { return world.shows(cell(page, i) + "/Received"); }
    // The day `n` days after 2 March 2026, at ten.
    void day(int n) {
        world.engine().testClock()->setLocal({2026, 3, 2 + n, 10, 0, 0});
    }
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (auto* p : world.engine().findObjectsOfType<YWPopoutController>()) out.push_back(p->message());
        return out;
    }
    bool said(const char* term) {
        for (const auto& m : messages())
            if (m == ZNGameManager::T(term)) return true;
        return false;
    }
    void settle() {
        dismissRewards();
        world.advance(5);
    }
    int knights() { return dm().getCurrentHireNum(); }
    void roomFor(int n) { dm().setMaxKnightHireNum(knights() + n); }
};
