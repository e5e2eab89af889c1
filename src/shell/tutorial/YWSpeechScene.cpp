/*
 * Plays a list of lines as one coroutine: ShowSpeechScene stores the lines and the closing event,
 * then IEStartSpeech puts them one after another on a single text. Tweens are started and not
 * awaited, so the waits alone set the pace, and each wait has to cover the tween before it.
 */
#include "shell/tutorial/YWSpeechScene.h"

#include "platform/engine/object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

void YWSpeechScene::Start() {
    if (auto* t = speechText.get()) t->text.clear();
}

void YWSpeechScene::ShowSpeechScene(std::vector<std::string> sps, std::function<void()> e) {
    speeches = std::move(sps);
    eve = std::move(e);
    startCoroutine(IEStartSpeech());
}

platform::Sequence YWSpeechScene::IEStartSpeech() {
    if (auto* t = speechText.get()) t->color.a = 0;
    if (isScroll) {
        co_await platform::waitSeconds(kScrollDelay);
        if (auto* bg = bgImage.get()) {
            const platform::Vec2 from = platform::localPositionOf(*bg);
            const float dy = scrollDirIsUp ? scrollDistance : -scrollDistance;
            platform::tween::localMove(*bg, {from.x, from.y + dy}, kScrollSeconds);
        }
    }
    // Walks a copy, because the coroutine suspends inside the loop and another ShowSpeechScene
    // call would replace speeches meanwhile.
    for (const std::string& line : std::vector<std::string>(speeches)) {
        if (auto* t = speechText.get()) {
            t->text = line;
            platform::tween::alpha(*t, 1, kFadeIn);
        }
        // Counted from the start of the fade-in: 2 of the 2.5 seconds go to fading in, which
        // leaves the full text 0.5 seconds.
        co_await platform::waitSeconds(kHold);
        if (auto* t = speechText.get()) platform::tween::alpha(*t, 0, kFadeOut);
        co_await platform::waitSeconds(kGap);
    }
    co_await platform::waitSeconds(kEndWait);
    auto* group = gameObject().getComponent<platform::CanvasGroup>();
    if (isFade && group) platform::tween::alpha(*group, 0, kEndWait);
    // Runs as the group's fade starts, kEndWait before the object goes inactive.
    if (eve) eve();
    co_await platform::waitSeconds(kEndWait);
    if (isFade) gameObject().setActive(false);
}
