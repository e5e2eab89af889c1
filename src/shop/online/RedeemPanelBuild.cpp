// The gift-code panel's layout in the town: its opening button and the panel
// ("HomeCanvas/RedeemPanel/CodeInput", ".../RedeemButton", ".../Status", ".../Loading").
#include "platform/engine/object.h"
#include "platform/ui/builder.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/placed.h"
#include "shell/game/ZNGameManager.h"
#include "shop/online/KVRedeem.h"

namespace ui = platform::ui;
using platform::Color;
using ui::Node;

KVRedeem& KVRedeem::build(platform::Object& canvasObject) {
    Node canvas(canvasObject);
    Node holder = canvas.child(KVRedeem::kObjectName);
    auto& redeem = holder.add<KVRedeem>();
    Node panel = ui::panel(canvas, "RedeemPanel", {1000, 800});
    redeem.redeemPanel = panel.object();
    ui::labelAt(panel, "Title", 0, 320, 48, 800).text = ZNGameManager::T("RedeemTitle");
    ui::buttonAt(panel, "CloseButton", "X", 440, 340, ui::call(redeem, [](KVRedeem& r) { r.hideRedeemPanel(); }),
                 {100, 100});
    auto& input = ui::inputField(panel, "CodeInput", ZNGameManager::T("RedeemHint"), {760, 110});
    // One over the longest code: a longer paste stays too long and is refused, never cut
    // down to a code and sent.
    input.characterLimit = int(KVRedeem::kMaxCodeLength) + 1;
    input.gameObject().transform.anchoredPosition = {0, 120};
    redeem.inputField = input;
    redeem.text = ui::labelAt(panel, "Status", 0, -30, 36, 860);
    ui::buttonAt(panel, "RedeemButton", ZNGameManager::T("RedeemButton"), 0, -220,
                 ui::call(redeem, [](KVRedeem& r) { r.redeemBtnTapped(); }), {400, 130});
    // The waiting cover takes every tap on the panel.
    Node cover = panel.child("Loading").stretch();
    cover.image({}, Color::rgba8(0, 0, 0, 160));
    ui::labelAt(cover, "Text", 0, 0, 40, 800).text = ZNGameManager::T("RedeemWaiting");
    redeem.LoadingPanel = cover.object();
    cover.active(false);
    panel.active(false);

    auto& open = ui::buttonAt(canvas, "RedeemOpenButton", "", 0, 0,
                              ui::call(redeem, [](KVRedeem& r) { r.showRedeemPanel(); }), {160, 160});
    Node o(open.gameObject());
    o.anchor(1, 0).at(-120, 640);  // above the video buttons
    o.object().getComponent<platform::Image>()->sprite = "Sprites/Redeem/open_button";
    if (platform::Object* video = canvasObject.find("VideoCoinButton")) o.object().setSiblingIndex(video->siblingIndex() + 1);
    return redeem;
}
