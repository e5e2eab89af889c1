/*
 * Gives the growth tests one world object that drives the knights-up panel by simulated taps and
 * text lookups. A test opens a tab, picks a knight in the picker, taps inside the panel, then
 * reads the outcome from the panel texts, the pop-outs or the message log. Panel paths are
 * relative to kPanel, while the picker and the confirm window have their own roots. Frames are run
 * after opening and picking, so the next lookup sees the updated screen.
 */
#pragma once
// The castle town with the growth panel reachable: knights chosen in the picker by
// tapping their cell, alerts read by their text.
#include "knight_world.h"
#include "knights/growth/KVKnightsUpPanel.h"
#include "knights/growth/KVPromote.h"
#include "knights/growth/KVStarUpPanel.h"
#include "knights/growth/KVTrainPanel.h"
#include "knights/growth/KVWakePanel.h"
#include "shell/pages/ZNSingleItem.h"

struct GrowthWorld : KnightWorld {
    static constexpr const char* kPanel = "HomeCanvas/KnightsUpPanel/";

    KVKnightsUpPanel& growth() { return *KVKnightsUpPanel::find(world.engine()); }
    bool openTab(int tab) {
        const bool ok = KVKnightsUpPanel::open(world.engine(), tab);
        world.frames(2);
        return ok;
    }
    void tapIn(const std::string& path) { world.tap(std::string(kPanel) + path); }
    std::string textIn(const std::string& path) { return world.text(std::string(kPanel) + path); }
    // Taps the picker's cell of the knight; fails the test when it is not listed.
    void pick(int hash) {
        world.frames(2);
        auto* page = picker().pageController.get();
        ASSERT_NE(page, nullptr);
        for (size_t i = 0; i < page->items.size(); ++i) {
            auto* cell = page->items[i].get();
            if (!cell || cell->itemHashcode != hash || !cell->gameObject().activeInHierarchy()) continue;
            // Cell numbers run on across rows of three instead of restarting: index 7 is
            // Row2/Cell7.
            world.tap("HomeCanvas/HeroesSelect/Grid/Content/Row" + std::to_string(i / 3) + "/Cell" + std::to_string(i));
            world.frames(2);
            return;
        }
        FAIL() << "knight " << hash << " is not in the picker";
    }
    bool listed(int hash) {
        // Unlike pick, this doesn't check the page, so the picker must already be up.
        auto* page = picker().pageController.get();
        for (auto& c : page->items)
            if (c.get() && c->itemHashcode == hash && c->gameObject().activeInHierarchy()) return true;
        return false;
    }
    // Any pop-out up with this text.
    bool showing(const std::string& text) {
        for (auto* p : world.engine().findObjectsOfType<YWPopoutController>())
            if (p->message() == text) return true;
        return false;
    }
    bool said(const std::string& term) {
        // Messages raised since the last scan are not in seen yet, so the scan has to come first.
        log->scan();
        for (auto& m : log->seen)
            if (m == ZNGameManager::T(term)) return true;
        return false;
    }
    int starOf(int hash) {
        auto h = dm().GetHeroOwnedByHashcode(hash);
        // Level plus star upgrades: level 3 upgraded twice gives 5, and a knight not owned gives
        // 0.
        return h ? h->lv() + h->starNumUpgradeTimes() : 0;
    }
    void atMaxLevel(int hash) {
        // The knight must be owned, since the pointer is used unchecked. The cap is looked up by
        // starOf, so star upgrades raise it too.
        auto h = dm().GetHeroOwnedByHashcode(hash);
        h->set_n_exp(dm().getMaxExpByLv(starOf(hash)).ConvertNumberToString());
    }
    void confirm() { world.tap("PopoutConfirmCon/AlertWindow/ConfirmButton"); }
    void cancel() { world.tap("PopoutConfirmCon/AlertWindow/CancelButton"); }
};
