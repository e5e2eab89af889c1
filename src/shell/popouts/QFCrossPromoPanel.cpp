/*
 * Builds the promo dialog in code and ties its two buttons to opening the store link and to
 * closing. The shared fade, pause and back-key handling comes from the base class. build fills in
 * the references while the root is inactive, because Awake needs them to add the listeners and to
 * prepare the window.
 */
#include "shell/popouts/QFCrossPromoPanel.h"

#include "platform/engine/engine.h"
#include "platform/services/services.h"
#include "platform/ui/builder.h"
#include "shell/game/ZNGameManager.h"

namespace ui = platform::ui;

platform::Ref<QFCrossPromoPanel>& QFCrossPromoPanel::instance(platform::Engine& engine) {
    struct Current {
        platform::Ref<QFCrossPromoPanel> panel;
    };
    return engine.state<Current>().panel;
}

void QFCrossPromoPanel::Awake() {
    instance(engine()) = *this;
    // The listeners hold a Ref, so a click that comes after the panel has been destroyed does
    // nothing.
    platform::Ref<QFCrossPromoPanel> self(this);
    if (auto* b = confirmButton.get()) b->onClick.addListener([self] {
        if (auto* p = self.get()) p->OnConfirm();
    });
    if (auto* b = closeButton.get()) b->onClick.addListener([self] {
        if (auto* p = self.get()) p->OnClose();
    });
    showWithPause = true;
    // The base runs Init here, which reads background and window, so both have to be set by now.
    FullScreenDialogBase::Awake();
}

// A link in the settings takes precedence over the built-in one. The dialog stays open and the
// clock stays stopped until the player closes it.
void QFCrossPromoPanel::OnConfirm() {
    auto& e = engine();
    e.services().device->openUrl(e.settings().getString(kMarketLinkKey, kMarketLinkDefault));
}

void QFCrossPromoPanel::OnClose() { Hide(); }

QFCrossPromoPanel& QFCrossPromoPanel::build(platform::Object& parent) {
    ui::Node root = ui::node(parent, "CrossPromo").stretch();
    ui::Node bg = ui::panel(root, "Background", {1242, 2280}, platform::Color::rgba8(0, 0, 0, 160));
    ui::Node win = ui::panel(root, "Window", {900, 700});
    auto& text = ui::text(win, "Text", ZNGameManager::T("CROSS_PROMO_TEXT"), 40, platform::TextAnchor::MiddleCenter,
                          platform::Color::white(), {800, 300});
    ui::Node(text.gameObject()).at(0, 120);
    auto& confirm = ui::button(win, "ConfirmButton", ZNGameManager::T("CROSS_PROMO_GO"), {}, {360, 110});
    ui::Node(confirm.gameObject()).at(-200, -220);
    auto& close = ui::button(win, "CloseButton", ZNGameManager::T("ac_close"), {}, {300, 110});
    ui::Node(close.gameObject()).at(200, -220);
    // Were the component added to an active root, Awake could run with empty button references,
    // and no listener would be added. Activating the root at the end lets it run with the fields
    // filled.
    root.active(false);
    auto& panel = root.add<QFCrossPromoPanel>();
    panel.background = *bg.object().getComponent<platform::CanvasGroup>();
    panel.window = win.object();
    panel.confirmButton = confirm;
    panel.closeButton = close;
    root.active(true);
    return panel;
}
