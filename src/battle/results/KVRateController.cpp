/*
 * Decides after a run whether to ask for a rating, and turns the stars tapped into either the
 * store page or a feedback button. One saved state records that the player has answered and stops
 * later prompts. It is written as soon as a star is tapped, before any page opens. The prompt is
 * built in code and starts hidden, with its buttons calling back into the controller.
 */
#include "battle/results/KVRateController.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/services/services.h"
#include "platform/ui/builder.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"

namespace ui = platform::ui;

namespace {
GDESettingData& settings() { return *ZNDataManager::Instance().settingData; }
} // namespace

KVRateController* KVRateController::of(platform::Engine& engine) { return engine.findObjectOfType<KVRateController>(); }

// With no answer saved, run 4 passes, while run 5 is odd and run 12 is past the limit. A count of
// 0 would pass too, so battleTimes has to be raised before this is asked.
bool KVRateController::checkRateState() const {
    int runs = settings().battleTimes();
    return settings().VantorellRateState() == 0 && runs <= kLastPromptRun && runs % 2 == 0;
}

void KVRateController::checkIfShowRate() {
    if (ZNGameManager::Instance().isOfficialPeltoVersion || !checkRateState()) return;
    if (auto* p = Panel.get()) UIEffectManager::Instance().showAnimFadeIn(*p);
}

void KVRateController::StarBtnTapped(int index) {
    // A visible feedback button means a low rating was already given, so further star taps are
    // ignored.
    if (auto* f = FeedbackBtn.get(); f && f->activeSelf()) return;
    // `index` counts from 1 and the list from 0: a tap on star 3 lights entries 0, 1 and 2.
    for (int i = 0; i < static_cast<int>(Stars.size()) && i < index; ++i)
        if (auto* star = Stars[size_t(i)].get()) star->sprite = Star;
    settings().set_VantorellRateState(1);
    if (index >= 4) {
        startCoroutine(IEgoToRate());
    } else if (auto* f = FeedbackBtn.get()) {
        f->setActive(true);
    }
}

void KVRateController::goToRate() { startCoroutine(IEgoToRate()); }

platform::Sequence KVRateController::IEgoToRate() {
    // Set here as well, because goToRate gets here without a star tap.
    settings().set_VantorellRateState(1);
    auto& e = engine();
    e.services().device->openUrl(e.settings().getString(kStorePageKey, kStorePageDefault));
    co_await platform::waitRealSeconds(1.0f); // a pause for the player, whatever the battle speed
    CloseBtnTapped();
}

// Leaves the prompt open; the player closes it with its own button.
void KVRateController::goToSendFeedBack() {
    auto& e = engine();
    e.services().device->openUrl("mailto:" + e.settings().getString(kFeedbackMailKey, kFeedbackMailDefault));
}

void KVRateController::CloseBtnTapped() {
    if (auto* p = Panel.get()) UIEffectManager::Instance().hideAnimFadeOut(*p);
}

KVRateController& KVRateController::build(platform::Object& canvas) {
    // The controller sits on a node beside the panel, not inside it, so hiding the panel does not
    // deactivate the controller.
    ui::Node holder = ui::node(canvas, "RateController");
    auto& rate = holder.add<KVRateController>();
    ui::Node panel = ui::panel(canvas, "RatePanel", {900, 700});
    panel.add<platform::CanvasGroup>();
    rate.Panel = panel.object();
    auto& title = ui::text(panel, "Title", ZNGameManager::T("RATE_TITLE"), 40, platform::TextAnchor::MiddleCenter,
                           platform::Color::white(), {820, 160});
    ui::Node(title.gameObject()).at(0, 220);
    // The button callbacks hold this reference and test it, so a tap after the controller is gone
    // does nothing.
    platform::Ref<KVRateController> self(rate);
    for (int i = 1; i <= 5; ++i) {
        auto& star = ui::button(panel, "Star" + std::to_string(i), "", [self, i] {
            if (auto* r = self.get()) r->StarBtnTapped(i);
        }, {130, 130});
        // Star centres lie 160 apart around the middle: -320, -160, 0, 160 and 320.
        ui::Node(star.gameObject()).at(-320.0f + 160.0f * float(i - 1), 40);
        auto* image = star.gameObject().getComponent<platform::Image>();
        image->sprite = "Sprites/UI/star_off";
        rate.Stars.push_back(*image);
    }
    auto& feedback = ui::button(panel, "FeedbackBtn", ZNGameManager::T("RATE_FEEDBACK"), [self] {
        if (auto* r = self.get()) r->goToSendFeedBack();
    }, {420, 100});
    ui::Node(feedback.gameObject()).at(0, -140);
    // Must start hidden, since StarBtnTapped reads a visible button as an answer already given.
    feedback.gameObject().setActive(false);
    rate.FeedbackBtn = feedback.gameObject();
    auto& close = ui::button(panel, "CloseBtn", ZNGameManager::T("ac_close"), [self] {
        if (auto* r = self.get()) r->CloseBtnTapped();
    }, {300, 100});
    ui::Node(close.gameObject()).at(0, -270);
    rate.CloseBtn = close.gameObject();
    panel.active(false);
    return rate;
}
