#pragma once
// The town with the rebate and sale panels reached by taps, the bags' free places set
// exactly, and the pop-outs' messages read back.
#include "items/KVForgePanel.h"
#include "platform/ui/selectable.h"
#include "shell/popouts/YWPopoutController.h"
#include "shop/offers/KVRebatePanel.h"
#include "shop_world.h"

#include <string>
#include <vector>

struct RebateWorld : ShopWorld {
    static constexpr const char* kRebate = "HomeCanvas/RebatePanel/";
    static constexpr const char* kSale = "HomeCanvas/SalePanel/";

    RebateWorld() {
        clockAt(2026, 5, 4, 12, 0, 0);
        enter();
    }
    GDEPlayerData& player() { return *dm().playerData; }
    GDESettingData& settings() { return *dm().settingData; }

    // By its town button; an open panel is drawn again as an opening does. It opens on
    // the charge list; `spending` then taps the spending tab.
    void openRebate(bool spending = false) {
        if (world->shows("HomeCanvas/RebatePanel")) KVRebatePanel::open(world->engine());
        else world->tap("HomeCanvas/RebateButton");
        world->advance(0.6f);
        if (spending) world->tap(std::string(kRebate) + "ConsumeTab");
    }
    // The sale opens from the forge's get-material button.
    void openSale() {
        KVForgePanel::hooks(world->engine()).salePanel();
        world->advance(0.6f);
    }
    std::string charge(int i) { return std::string(kRebate) + "ChargeList/Charge" + std::to_string(i); }
    std::string consume(int i) { return std::string(kRebate) + "ConsumeList/Consume" + std::to_string(i); }
    std::string sale(int i) { return std::string(kSale) + "Sale" + std::to_string(i); }
    bool enabled(const std::string& cell, const char* button = "/RewardButton") {
        return world->object(cell + button).getComponent<platform::Button>()->interactable;
    }
    // Taps a cell's button and lets its messages go.
    void claim(const std::string& cell) {
        world->tap(cell + "/RewardButton");
        world->advance(3.0f);
    }
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (auto* p : world->engine().findObjectsOfType<YWPopoutController>()) out.push_back(p->message());
        return out;
    }
    bool said(const std::string& text) {
        for (const auto& m : messages())
            if (m == text) return true;
        return false;
    }
    // Exactly `n` free places in the potion bag and in each of the three equipment bags.
    void leavePotionPlaces(int n) {
        for (int u = 0; u < 1000 && !(!dm().checkPotionUpToMaxNum(n) && dm().checkPotionUpToMaxNum(n + 1)); ++u)
            player().set_potionUnlockedNum(u);
    }
    void leaveEquipmentPlaces(int n) {
        auto& d = dm();
        auto& p = player();
        for (int u = 0; u < 1000 && !(!d.checkHandheldUnequipedUpToMaxNum(n) && d.checkHandheldUnequipedUpToMaxNum(n + 1)); ++u)
            p.set_handheldUnlockedNum(u);
        for (int u = 0; u < 1000 && !(!d.checkArmorUnequipedUpToMaxNum(n) && d.checkArmorUnequipedUpToMaxNum(n + 1)); ++u)
            p.set_armorUnlockedNum(u);
        for (int u = 0; u < 1000 && !(!d.checkStoneUnequipedUpToMaxNum(n) && d.checkStoneUnequipedUpToMaxNum(n + 1)); ++u)
            p.set_stoneUnlockedNum(u);
    }
};
