// The lucky wheel's layout in the town: its opening button beside the video buttons and
// the panel ("HomeCanvas/LuckyPanel/GemButton", ".../AdsButton", ".../Wheel").
#include "battle/KVAdsController.h"
#include "platform/engine/object.h"
#include "platform/ui/builder.h"
#include "platform/ui/graphic.h"
#include "shell/ZNGameManager.h"
#include "shop/ShopAdvertsRegistry.h"
#include "shop/KVLuckyPanel.h"

namespace ui = platform::ui;
using platform::Color;
using ui::Node;

namespace {
// Wraps a panel action as a tap handler. It holds a Ref and not the reference passed in, so a
// handler that outlives the panel does nothing.
template <class F> std::function<void()> call(KVLuckyPanel& target, F fn) {
    platform::Ref<KVLuckyPanel> self(target);
    return [self, fn] {
        if (auto* t = self.get()) fn(*t);
    };
}

platform::Button& button(Node parent, const std::string& name, const std::string& text, float x, float y,
                         std::function<void()> onTap, platform::Vec2 size) {
    auto& b = ui::button(parent, name, text, std::move(onTap), size);
    Node(b.gameObject()).at(x, y);
    return b;
}

// The text starts empty for the caller or the panel to fill; the box is 50 high whatever the font
// size.
platform::Text& label(Node parent, const std::string& name, float x, float y, float size, float w) {
    auto& t = ui::text(parent, name, "", size, platform::TextAnchor::MiddleCenter, Color::white(), {w, 50});
    t.gameObject().transform.anchoredPosition = {x, y};
    return t;
}
}  // namespace

// Fills the KVLuckyPanel fields as the parts are made, then closes the panel. Child order matters:
// parts added later lie over earlier ones.
void buildLuckyPanel(platform::Object& canvasObject) {
    Node canvas(canvasObject);
    Node panel = ui::panel(canvas, "LuckyPanel", {1100, 1700});
    auto& lucky = panel.add<KVLuckyPanel>();
    lucky.luckPanel = panel.object();
    // Relies on ui::panel having put a CanvasGroup on the object.
    lucky.canvasGroup = *panel.object().getComponent<platform::CanvasGroup>();
    label(panel, "Title", 0, 780, 48, 800).text = ZNGameManager::T("LuckyWheel");
    button(panel, "CloseButton", "X", 490, 790, call(lucky, [](KVLuckyPanel& l) { l.closeBtnTapped(); }), {110, 110});
    Node wheel = panel.child("Wheel").size(900, 900).at(0, 200);
    wheel.image("Sprites/Lucky/wheel");
    lucky.wheelPanel = wheel.object();
    // Degrees counted anticlockwise from the top, 120 apart.
    static const float coinAngles[] = {60, 180, 300};
    for (int i = 0; i < 3; ++i) {
        const float a = coinAngles[i] * 3.14159265f / 180.0f;
        // With x as minus sine and y as cosine, 60 lands at about (-260, 150), 180 at (0, -300)
        // and 300 at (260, 150). The labels are children of the wheel, so they turn with it.
        lucky.coinList[size_t(i)] = label(wheel, "Coin" + std::to_string(i), -std::sin(a) * 300, std::cos(a) * 300, 34, 260);
    }
    // A child of the panel, so it stays still while the wheel turns. The wheel's top edge is at
    // 200 + 450 = 650, and the pointer spans 620 to 780, overlapping the rim by 30.
    Node pointer = panel.child("Pointer").size(120, 160).at(0, 700);
    pointer.image("Sprites/Lucky/pointer");
    // Stands 300 above the wheel's centre, the same radius as the coin labels, so it frames the
    // place under the pointer.
    Node selected = panel.child("Selected").size(300, 300).at(0, 500);
    selected.image("Sprites/Lucky/selected");
    lucky.selectedAnim = selected.object();
    selected.active(false);
    lucky.MaxTimesText = label(panel, "TimesLeft", 0, -380, 36, 800);
    auto& gem = button(panel, "GemButton", ZNGameManager::T("LuckySpinByGem"), -250, -560,
                       call(lucky, [](KVLuckyPanel& l) { l.getRewardByGem(); }), {400, 140});
    lucky.GemBtn = *gem.gameObject().getComponent<platform::Image>();
    // Goes straight to the advert controller, so this handler needs no Ref to the panel.
    auto& ads = button(panel, "AdsButton", ZNGameManager::T("LuckySpinByAds"), 250, -560,
                       [] { KVAdsController::Instance().watchAdsForLuckyWheel(); }, {400, 140});
    lucky.AdsBtn = *ads.gameObject().getComponent<platform::Image>();
    // Taps are blocked while the wheel turns.
    Node block = panel.child("Block").stretch();
    // Alpha 1 of 255 is all but invisible, yet leaves an image there to catch the taps. Added
    // last, it covers the close button too.
    block.image({}, Color::rgba8(0, 0, 0, 1));
    lucky.blockImg = block.object();
    block.active(false);
    panel.active(false);

    // Hangs from the canvas and not from the panel, so it stays visible while the panel is closed.
    auto& open = button(canvas, "LuckyButton", "", 0, 0, call(lucky, [](KVLuckyPanel& l) { l.luckBtnTapped(); }),
                        {180, 180});
    Node o(open.gameObject());
    // Replaces the (0, 0) position passed above with an offset from the canvas's lower left
    // corner.
    o.anchor(0, 0).at(120, 640);
    o.object().getComponent<platform::Image>()->sprite = "Sprites/Lucky/wheel_button";
}
