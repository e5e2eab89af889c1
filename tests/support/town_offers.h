#pragma once
// The town's offers that open by themselves on arrival, closed as a player would.
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/scroll_rect.h"
#include "shell/tutorial/KVTutsController.h"
#include "shell/popouts/YWPopoutController.h"
#include "shell/tutorial/YWPopoutIntro.h"
#include "support/play_world.h"

#include <algorithm>
#include <string>
#include <vector>

// The first-charge gift opens over the town on the first visit of a kingdom that has
// passed level 30; its close button puts it away, and the town is free once it has faded.
inline void closeFirstChargeGift(PlayWorld& w) {
    if (!w.shows("HomeCanvas/ChargeGiftPanel/CloseButton")) return;
    w.tap("HomeCanvas/ChargeGiftPanel/CloseButton");
    for (int frame = 0; frame < 120 && w.shows("HomeCanvas/ChargeGiftPanel"); ++frame) w.frames(1);
}

// What of the start-up offers is on screen now: "alert" (the compensations), "sign-in",
// "kingdom card", "gift" (first charge) and "tutorial" (a highlight with its pointer).
inline std::vector<std::string> townOffersShown(PlayWorld& w) {
    std::vector<std::string> shown;
    for (auto* alert : w.engine().findObjectsOfType<YWPopoutController>())
        if (alert->gameObject().activeInHierarchy()) {
            shown.push_back("alert");
            break;
        }
    if (w.shown("HomeCanvas/SignUpPanel")) shown.push_back("sign-in");
    if (w.shown("HomeCanvas/SharePanel")) shown.push_back("kingdom card");
    if (w.shown("HomeCanvas/ChargeGiftPanel")) shown.push_back("gift");
    if (auto* tuts = KVTutsController::Instance())
        if (auto* intro = tuts->popoutIntro.get(); intro && intro->gameObject().activeInHierarchy())
            shown.push_back("tutorial");
    return shown;
}

// Closes the one offer on screen as a player would; false when none is there.
inline bool closeTownOffer(PlayWorld& w) {
    const std::vector<std::string> shown = townOffersShown(w);
    if (shown.empty()) return false;
    const std::string& top = shown.front();
    if (top == "alert") {
        w.tap(w.shown("PopoutConfirmCon") ? "PopoutConfirmCon/AlertWindow/OkayButton"
                                          : "PopoutConfirm/AlertWindow/OkayButton");
    } else if (top == "sign-in") {
        w.tap("HomeCanvas/SignUpPanel/CloseButton");
    } else if (top == "kingdom card") {
        if (w.shown("HomeCanvas/SharePanel/UpgradePanel")) w.tap("HomeCanvas/SharePanel/UpgradePanel/CloseButton");
        w.frames(30);
        w.tap("HomeCanvas/SharePanel/CloseButton");
    } else if (top == "gift") {
        closeFirstChargeGift(w);
    } else {
        return false; // a tutorial is closed by following it
    }
    w.frames(30);
    return true;
}

// Scrolls the town's map, as a player's drag would, until the place at `path` (under the
// map's ground) stands in the middle of the map's window.
inline void scrollTownTo(PlayWorld& w, const std::string& path) {
    auto* view = w.engine().findObjectOfType<platform::ScrollRect>(true);
    platform::Object* map = w.engine().find("HomeCanvas/Map");
    if (map) view = map->getComponent<platform::ScrollRect>();
    platform::Object* ground = w.engine().find("HomeCanvas/Map/Content/Ground");
    platform::Object& place = w.object(path);
    if (!view || !ground || !map) return;
    const float half = ground->transform.sizeDelta.x / 2;
    const float window = map->transform.sizeDelta.x;
    // The place's x from the ground's left edge (a door stands in its holder), and the
    // content's x that centres it.
    float x = half;
    for (platform::Object* o = &place; o && o != ground; o = o->parent()) x += o->transform.anchoredPosition.x;
    const float range = 2 * half - window;
    if (range > 0) view->setHorizontalNormalizedPosition(std::clamp((x - window / 2) / range, 0.0f, 1.0f));
    w.frames(2);
}
