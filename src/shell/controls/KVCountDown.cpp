/*
 * Rebuilds a cool-down from the stored time of the last use and counts it down frame by frame.
 * saveRefreshTime only writes that time, so initState must follow it to start the countdown.
 * remainT drives Update, and a negative value stops it.
 */
#include "shell/controls/KVCountDown.h"

#include "foundations/DateTime.h"
#include "foundations/GameClock.h"
#include "platform/engine/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

#include <cstdio>

void KVCountDown::initState() {
    if (refreshDuration <= 0) return;
    std::string stored = engine().settings().getString(storageKey(), DateTime::emptyMoment);
    DateTime now = GameClock::now();
    DateTime last = now; // an empty text counts as a use just now
    if (!stored.empty()) last = DateTime::parseMoment(stored).value_or(DateTime()); // unreadable: long ago
    auto elapsed = static_cast<long long>((now - last).totalSeconds());
    if (elapsed >= refreshDuration) {
        refreshBtnState(true);
        remainT = -1;
    } else {
        refreshBtnState(false);
        // With a duration of 1200 and 300 seconds gone, 900 remain, shown as 00:15:00.
        remainT = static_cast<float>(refreshDuration - elapsed);
    }
}

void KVCountDown::refreshBtnState(bool showBtn) {
    auto* label = cdTimeText.get();
    if (!label) return;
    if (auto* group = cg.get()) group->alpha = showBtn ? 1.0f : 0.5f;
    if (auto* button = cdBtn.get()) button->interactable = showBtn;
    label->text.clear();
}

void KVCountDown::saveRefreshTime() {
    engine().settings().setString(storageKey(), GameClock::now().momentText());
}

bool KVCountDown::usable() const {
    auto* button = cdBtn.get();
    // A missing button counts as usable.
    return !button || button->interactable;
}

void KVCountDown::Update() {
    if (remainT < 0) return;
    remainT -= engine().time().deltaTime();
    showRemaining();
    if (remainT <= 0) {
        // Ends the countdown, so the button is enabled once and not again in each frame.
        remainT = -1;
        refreshBtnState(true);
    }
}

void KVCountDown::showRemaining() {
    auto* label = cdTimeText.get();
    if (!label) return;
    // Fractions are dropped: 3725.9 shows as 01:02:05.
    int s = remainT > 0 ? static_cast<int>(remainT) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s % 3600 / 60, s % 60);
    label->text = text;
}
