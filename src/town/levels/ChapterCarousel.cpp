/*
 * Turns presses, releases and frame times into moves of a three-card view. A press records the
 * start, the release picks a target, and frame glides there before it may ask for re-centring.
 */
#include "town/levels/ChapterCarousel.h"

#include "platform/engine/log.h"

#include <cmath>

ChapterCarousel::Layout ChapterCarousel::layoutFor(int k) {
    if (k > 0) return {{k - 1, k, k + 1}, 0.5f};
    return {{0, 1, 2}, 0};
}

void ChapterCarousel::pressBegan() {
    if (isDrag) return;
    currChapterHorNormalizedPos = currChapterIndex > 0 ? 0.5f : 0;
}

void ChapterCarousel::pressEnded(float position) {
    if (isDrag) return;
    isDrag = true;
    const float start = currChapterHorNormalizedPos;
    const float delta = position - start;
    platform::logInfo("chapter carousel: swipe ", delta);
    targetPos = start;
    if (delta > kSwipeThreshold) {
        ++currChapterIndex;
        targetPos = start + 0.5f;
    } else if (delta < -kSwipeThreshold && currChapterIndex > 0) {
        --currChapterIndex;
        targetPos = start - 0.5f;
    }
}

ChapterCarousel::Step ChapterCarousel::frame(float& position, float deltaTime) {
    if (isDrag) {
        if (std::fabs(position - targetPos) < kArrived) {
            isDrag = false;
            return Step::Rest;
        }
        // The step is capped at the whole distance, so a long frame cannot overshoot: at speed 5,
        // 0.1 s covers half the remaining way and 0.2 s all of it.
        const float t = deltaTime * speed;
        position = position + (targetPos - position) * (t < 1 ? t : 1);
        return Step::Glide;
    }
    if (isProcessingChapter) return Step::Rest;
    // Great chapter 0 rests at position 0, so the left end asks for nothing there.
    if (position > kRightEnd || (position < kLeftEnd && currChapterIndex > 0)) return Step::Recentre;
    return Step::Rest;
}
