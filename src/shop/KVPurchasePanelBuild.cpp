// The purchase panel as the top bar opens it, with the store component beside it on an
// object that is always active, so purchases left open by an earlier run arrive at start.
#include "platform/engine/engine.h"
#include "platform/ui/builder.h"
#include "shell/ZNGameManager.h"
#include "shop/KVPurchasePanel.h"
#include "shop/Purchaser.h"

namespace ui = platform::ui;

namespace {

// Ties a button to the panel method it runs through a member pointer, so one loop can build them
// all.
struct PackButton {
    const char* name;
    const char* term;
    void (KVPurchasePanel::*buy)();
};
// The order here is the order in which the buttons join the grid. The name becomes the object's
// name, and the term is translated for the caption.
constexpr PackButton kButtons[] = {
    {"Gem50Button", "Gem50", &KVPurchasePanel::buyGem50},
    {"Gem300Button", "Gem300", &KVPurchasePanel::buyGem300},
    {"Gem68Button", "Gem68", &KVPurchasePanel::buyGem68},
    {"Gem98Button", "Gem98", &KVPurchasePanel::buyGem98},
    {"Gem328Button", "Gem328", &KVPurchasePanel::buyGem328},
    {"Gem648Button", "Gem648", &KVPurchasePanel::buyGem648},
    {"Gem800Button", "Gem800", &KVPurchasePanel::buyGem800},
    {"SummonButton", "Summon", &KVPurchasePanel::buySummon},
    {"DoubleCoinButton", "DoubleCoin", &KVPurchasePanel::buyDoubleCoin},
    {"DailyGiftButton", "DailyPack", &KVPurchasePanel::buyDailyNoviceGift},
    {"VIPButton", "MonthCard", &KVPurchasePanel::VIPBtnTapped},
};

}  // namespace

// Links the panel and the purchaser both ways and publishes the panel to the game manager, all
// before it is closed, so code that looks it up there finds it while it is hidden.
KVPurchasePanel& KVPurchasePanel::build(platform::Object& canvas) {
    // A child of the canvas and not of root, so closing root at the end does not switch the
    // purchaser off.
    ui::Node store = ui::node(canvas, "Store");
    auto& purchaser = store.add<Purchaser>();

    ui::Node root = ui::panel(canvas, "InPurchaseStore", {1100, 1900});
    auto& panel = root.add<KVPurchasePanel>();
    panel.purchaser = purchaser;
    purchaser.ownPanel = panel;
    ZNGameManager::Instance().inPurchaseStorePanelGP = panel;
    // The buttons capture this Ref and test it on each tap, so a tap after the panel is gone does
    // nothing.
    platform::Ref<KVPurchasePanel> self(panel);

    auto& tickets = ui::text(root, "TicketText", "", 32, platform::TextAnchor::MiddleCenter, platform::Color::white(), {1000, 120});
    tickets.gameObject().transform.anchoredPosition = {0, 820};
    panel.ticketContentText = tickets;
    // Three 320-wide cells with two gaps of 20 take 1000 of the 1040 width, and a fourth would not
    // fit; the eleven buttons make four rows, 580 high.
    auto& grid = ui::grid(root, "Packs", {320, 130}, {20, 20}, {1040, 1300});
    grid.gameObject().transform.anchoredPosition = {0, 40};
    for (const auto& b : kButtons) {
        auto buy = b.buy;
        ui::button(grid.gameObject(), b.name, ZNGameManager::T(b.term), [self, buy] {
            if (auto* p = self.get()) (p->*buy)();
        });
    }
    auto& vip = ui::text(root, "VipText", "", 30);
    vip.gameObject().transform.anchoredPosition = {0, -700};
    panel.vipText = vip;
    auto& summons = ui::text(root, "SummonTimesText", "", 30);
    summons.gameObject().transform.anchoredPosition = {0, -780};
    panel.summonTimesText = summons;
    auto& close = ui::button(root, "CloseButton", "X", [self] {
        if (auto* p = self.get()) p->closeBtnTapped();
    }, {110, 110});
    // Measured from the panel's centre: half the button is 55, so its edges reach 535 of 550
    // across and 935 of 950 up.
    close.gameObject().transform.anchoredPosition = {480, 880};

    // The cover over everything while a purchase is in flight: it takes the taps.
    ui::Node cover = ui::panel(root, "LoadingPanel", {1100, 1900}, platform::Color::rgba8(0, 0, 0, 160));
    ui::text(cover, "Text", ZNGameManager::T("Loading"), 40);
    // Keep the cover as root's last child, since siblings added later would be drawn over it.
    cover.active(false);
    panel.loadingPanel = cover.object();

    root.active(false);
    return panel;
}
