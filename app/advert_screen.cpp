#include "advert_screen.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/services/local_adverts.h"
#include "platform/services/services.h"
#include "platform/ui/builder.h"
#include "platform/ui/placed.h"
#include "platform/ui/text.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace {
constexpr float kAdvertSeconds = 5;

// Counts the advert down in real time and ends it once, either way.
class AdvertCountdown : public platform::Component {
public:
    std::function<void(bool)> closed;
    platform::Ref<platform::Text> countDown;
    platform::Ref<platform::Object> closeButton;
    float left = kAdvertSeconds;

    void end(bool watched) {
        if (closed) std::exchange(closed, nullptr)(watched);
        engine().destroy(gameObject());
    }

protected:
    void Update() override {
        if (left <= 0) return;
        left -= engine().time().unscaledDeltaTime();
        if (auto* t = countDown.get()) t->text = left > 0 ? std::to_string(int(std::ceil(left))) : "";
        if (left <= 0)
            if (auto* b = closeButton.get()) b->setActive(true);
    }
};

void showAdvert(platform::Engine& engine, platform::AdKind kind, const std::string& placement,
                std::function<void(bool)> closed) {
    namespace ui = platform::ui;
    ui::Node canvas = ui::canvas(engine, "AdvertScreen", 10000);
    engine.dontDestroyOnLoad(canvas.object());
    ui::Node window = ui::panel(canvas, "Window", {1000, 1400}).stretch();
    auto& ad = window.add<AdvertCountdown>();
    ad.closed = std::move(closed);
    ui::labelAt(window, "Title", 0, 300, 56, 900).text =
        kind == platform::AdKind::Rewarded ? "Test advert (rewarded)" : "Test advert";
    ui::labelAt(window, "Placement", 0, 200, 32, 900).text = placement;
    ad.countDown = ui::labelAt(window, "CountDown", 0, 0, 120, 400);
    platform::Ref<AdvertCountdown> self(ad);
    auto& done = ui::buttonAt(window, "CloseButton", "Close", 0, -300, [self] {
        if (auto* a = self.get()) a->end(true);
    });
    ad.closeButton = done.gameObject();
    done.gameObject().setActive(false);
    ui::buttonAt(window, "SkipButton", "Skip", 380, 560, [self] {
        if (auto* a = self.get()) a->end(false);
    }, {180, 90});
}
}  // namespace

void useAdvertScreen(platform::Engine& engine) {
    auto* local = dynamic_cast<platform::LocalAdverts*>(engine.services().adverts.get());
    if (!local) return;
    platform::Engine* e = &engine;
    local->setAdvertScreen([e](platform::AdKind kind, const std::string& placement, std::function<void(bool)> closed) {
        showAdvert(*e, kind, placement, std::move(closed));
    });
}

void dropAdvertScreen(platform::Engine& engine) {
    if (auto* local = dynamic_cast<platform::LocalAdverts*>(engine.services().adverts.get())) local->setAdvertScreen({});
}
