// The lucky wheel's layout in the town: its opening button beside the video buttons and
// the panel ("HomeCanvas/LuckyPanel/GemButton", ".../AdsButton", ".../Wheel").
#include "battle/adverts/KVAdsController.h"
#include "platform/engine/object.h"
#include "platform/ui/builder.h"
#include "platform/ui/graphic.h"
#include "platform/ui/placed.h"
#include "shell/game/ZNGameManager.h"
#include "shop/adverts/ShopAdvertsRegistry.h"
#include "shop/adverts/KVLuckyPanel.h"

namespace ui = platform::ui;
using platform::Color;
using ui::Node;

// The KVLuckyPanel component lives on the panel itself, and each part built here is handed to it
// through its public fields, so the component never has to look its children up by name. The
// opening button hangs on the canvas instead of the panel, which lets it stay visible while the
// panel is closed.
void buildLuckyPanel(platform::Object& canvasObject) {
    Node canvas(canvasObject);
    Node panel = ui::panel(canvas, "LuckyPanel", {1100, 1700});
    auto& lucky = panel.add<KVLuckyPanel>();
    lucky.luckPanel = panel.object();
    // ui::panel must already have put a CanvasGroup on the object, since the result is
    // dereferenced at once.
    lucky.canvasGroup = *panel.object().getComponent<platform::CanvasGroup>();
    ui::labelAt(panel, "Title", 0, 780, 48, 800).text = ZNGameManager::T("LuckyWheel");
    ui::buttonAt(panel, "CloseButton", "X", 490, 790, ui::call(lucky, [](KVLuckyPanel& l) { l.closeBtnTapped(); }), {110, 110});
    Node wheel = panel.child("Wheel").size(900, 900).at(0, 200);
    wheel.image("Sprites/Lucky/wheel");
    lucky.wheelPanel = wheel.object();
    static const float coinAngles[] = {60, 180, 300};
    for (int i = 0; i < 3; ++i) {
        // Angles run counter-clockwise from the top of the wheel, hence the minus before the sine.
        // 60 degrees gives about (-260, 150), 180 gives (0, -300) and 300 gives (260, 150).
        const float a = coinAngles[i] * 3.14159265f / 180.0f;
        lucky.coinList[size_t(i)] = ui::labelAt(wheel, "Coin" + std::to_string(i), -std::sin(a) * 300, std::cos(a) * 300, 34, 260);
    }
    // The pointer is a child of the panel, not of the wheel, so it stands still while the coin
    // labels turn with their parent.
    Node pointer = panel.child("Pointer").size(120, 160).at(0, 700);
    pointer.image("Sprites/Lucky/pointer");
    Node selected = panel.child("Selected").size(300, 300).at(0, 500);
    selected.image("Sprites/Lucky/selected");
    lucky.selectedAnim = selected.object();
    selected.active(false);
    lucky.MaxTimesText = ui::labelAt(panel, "TimesLeft", 0, -380, 36, 800);
    auto& gem = ui::buttonAt(panel, "GemButton", ZNGameManager::T("LuckySpinByGem"), -250, -560,
                       ui::call(lucky, [](KVLuckyPanel& l) { l.getRewardByGem(); }), {400, 140});
    lucky.GemBtn = *gem.gameObject().getComponent<platform::Image>();
    auto& ads = ui::buttonAt(panel, "AdsButton", ZNGameManager::T("LuckySpinByAds"), 250, -560,
                       [] { KVAdsController::Instance().watchAdsForLuckyWheel(); }, {400, 140});
    lucky.AdsBtn = *ads.gameObject().getComponent<platform::Image>();
    // Taps are blocked while the wheel turns.
    Node block = panel.child("Block").stretch();
    // An alpha of 1 out of 255 is practically invisible, yet leaves an image to catch the taps.
    // Being added last, it lies over the panel's buttons, the close button included.
    block.image({}, Color::rgba8(0, 0, 0, 1));
    lucky.blockImg = block.object();
    block.active(false);
    panel.active(false);

    auto& open = ui::buttonAt(canvas, "LuckyButton", "", 0, 0, ui::call(lucky, [](KVLuckyPanel& l) { l.luckBtnTapped(); }),
                        {180, 180});
    Node o(open.gameObject());
    o.anchor(0, 0).at(120, 640);
    o.object().getComponent<platform::Image>()->sprite = "Sprites/Lucky/wheel_button";
    // With the town's own buttons, under every panel that opens over them.
    if (platform::Object* video = canvasObject.find("VideoCoinButton")) o.object().setSiblingIndex(video->siblingIndex() + 1);
}
