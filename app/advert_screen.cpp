/*
 * Builds the card shown in place of an advert and reports how the player left it. useAdvertScreen
 * gives the local advert service a hook, and each call of that hook runs showAdvert, which lays
 * out a canvas and puts an AdvertCountdown on it. The countdown swaps Skip for Close when the time
 * is up. Either button calls end, which passes the outcome to the caller's callback and destroys
 * the canvas.
 */
#include "advert_screen.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/random.h"
#include "platform/services/local_adverts.h"
#include "platform/services/services.h"
#include "platform/ui/builder.h"
#include "platform/ui/graphic.h"
#include "platform/ui/placed.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "shell/game/ZNGameManager.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace {
// Both the countdown's start and the first label come from this. The label cuts it to an int while
// Update rounds up, so keep it whole: 5.5 would show 5 and then jump to 6.
constexpr float kAdvertSeconds = 5;

// The desktop has no advert network: the pause shows a card of the game itself, a tip
// with a picture of what it speaks of.
struct Card {
    const char* picture;
    const char* tip;
};
constexpr std::array<Card, 6> kCards{{{"Sprites/AdvertCard/forge", "FAIL_HINT_TEXT_1"},
                                      {"Sprites/AdvertCard/training", "FAIL_HINT_TEXT_2"},
                                      {"Sprites/AdvertCard/priest", "FAIL_HINT_TEXT_3"},
                                      {"Sprites/AdvertCard/potion", "FAIL_HINT_TEXT_4"},
                                      {"Sprites/AdvertCard/stars", "FAIL_HINT_TEXT_5"},
                                      {"Sprites/AdvertCard/town", "FAIL_HINT_TEXT_6"}}};

// Counts the card down in real time and ends it once, either way. While it counts, Skip
// is the way out; once it has run, Close takes its place.
class AdvertCountdown : public platform::Component {
public:
    std::function<void(bool)> closed;
    platform::Ref<platform::Text> countDown, title;
    bool rewarded = false;
    platform::Ref<platform::Object> closeButton, skipButton, skipNote;
    float left = kAdvertSeconds;

    // The callback is emptied before it is called, so a second call to end, even from inside the
    // callback, cannot report twice. It runs while the card still exists; the destroy comes after.
    void end(bool watched) {
        if (closed) std::exchange(closed, nullptr)(watched);
        engine().destroy(gameObject());
    }

protected:
    void Update() override {
        // Once the time has run out, later frames stop here, so the button swap below happens a
        // single time.
        if (left <= 0) return;
        // Unscaled time keeps the card counting even when the game's time scale is 0.
        left -= engine().time().unscaledDeltaTime();
        // Rounded up, so 4.2 seconds left reads 5 and 0.3 reads 1; the label goes blank at zero.
        if (auto* t = countDown.get()) t->text = left > 0 ? std::to_string(int(std::ceil(left))) : "";
        if (left > 0) return;
        // skipNote is set only for a rewarded advert, hence the null test.
        for (auto* o : {skipButton.get(), skipNote.get()})
            if (o) o->setActive(false);
        if (auto* b = closeButton.get()) b->setActive(true);
        if (auto* t = title.get(); t && rewarded) t->text = ZNGameManager::T("AdCard_RewardReady");
    }
};

platform::Text& cardText(platform::Object& parent, const std::string& name, const std::string& text, float y,
                         float size, platform::Vec2 box) {
    platform::Text& t = platform::ui::text(parent, name, text, size, platform::TextAnchor::MiddleCenter,
                                           platform::Color::white(), box);
    platform::ui::Node(t.gameObject()).at(0, y);
    return t;
}

void showAdvert(platform::Engine& engine, platform::AdKind kind, std::function<void(bool)> closed) {
    namespace ui = platform::ui;
    using T = ZNGameManager;
    const bool rewarded = kind == platform::AdKind::Rewarded;
    const Card& card = kCards[size_t(engine.random().Range(0, int(kCards.size())))];

    ui::Node canvas = ui::canvas(engine, "AdvertScreen", 10000);
    // A scene change while the card is up must not take it away, or the callback would never be
    // called.
    engine.dontDestroyOnLoad(canvas.object());
    // The shade takes every tap that misses the card: the game waits under it.
    ui::Node shade = ui::node(canvas, "Shade").stretch();
    shade.image({}, platform::Color::rgba8(5, 8, 20, 235));
    auto& ad = canvas.add<AdvertCountdown>();  // its end takes the whole screen away
    ad.closed = std::move(closed);
    ui::Node window = ui::panel(shade, "Card", {1000, 1320});
    ad.rewarded = rewarded;
    ad.title = cardText(window, "Title", T::T(rewarded ? "AdCard_RewardTitle" : "AdCard_Title"), 540, 52, {900, 90});
    // The picture is decoration, so it is kept from catching taps.
    ui::node(window, "Picture").size(380, 380).at(0, 260).image(card.picture).raycastTarget = false;
    cardText(window, "Tip", T::T(card.tip), -20, 40, {880, 160});
    ad.countDown = cardText(window, "CountDown", std::to_string(int(kAdvertSeconds)), -210, 96, {400, 130});
    if (rewarded) ad.skipNote = cardText(window, "SkipNote", T::T("AdCard_SkipNoReward"), -320, 30, {880, 60}).gameObject();

    // The buttons hold a Ref and test it at the tap instead of keeping a bare pointer to the
    // component.
    platform::Ref<AdvertCountdown> self(ad);
    auto& close = ui::buttonAt(window, "CloseButton", T::T("Btn_Close"), 0, -480, [self] {
        if (auto* a = self.get()) a->end(true);
    }, {360, 120});
    ad.closeButton = close.gameObject();
    // Close sits on the same spot and has the same size as Skip, so it stays inactive until Update
    // hides Skip.
    close.gameObject().setActive(false);
    auto& skip = ui::buttonAt(window, "SkipButton", T::T("AdCard_Skip"), 0, -480, [self] {
        if (auto* a = self.get()) a->end(false);
    }, {360, 120});
    ad.skipButton = skip.gameObject();
}
}  // namespace

void useAdvertScreen(platform::Engine& engine) {
    auto* local = dynamic_cast<platform::LocalAdverts*>(engine.services().adverts.get());
    if (!local) return;
    // The hook keeps this pointer, so the engine has to outlive it or dropAdvertScreen has to
    // clear it first.
    platform::Engine* e = &engine;
    local->setAdvertScreen([e](platform::AdKind kind, const std::string&, std::function<void(bool)> closed) {
        showAdvert(*e, kind, std::move(closed));
    });
}

void dropAdvertScreen(platform::Engine& engine) {
    if (auto* local = dynamic_cast<platform::LocalAdverts*>(engine.services().adverts.get())) local->setAdvertScreen({});
}
