/*
 * Folds and unfolds a panel by tweening the viewport's size, then swaps the button image and the
 * red dot through a delayed settle. A panel that begins with showState true is folded at Start.
 */
#include "battle/KVShowTopDownAnim.h"

#include "platform/engine/object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"

void KVShowTopDownAnim::Start() {
    if (showState) hideAnim();
}

void KVShowTopDownAnim::TopDownBtnTapped() {
    if (showState)
        hideAnim();
    else
        showAnim();
}

void KVShowTopDownAnim::hideAnim() {
    showState = false;
    if (auto* v = viewport.get()) {
        platform::tween::kill(*v);
        platform::tween::size(*v, kFoldedSize, kDuration).ease(platform::Ease::InBack);
    }
    // A quick second tap must not let the first tap's look win afterwards.
    cancelInvoke("settle");
    // Folding changes the look halfway through the tween, while opening waits for its full length.
    invoke("settle", [this] { settle(false); }, kDuration / 2);
}

void KVShowTopDownAnim::showAnim() {
    showState = true;
    if (auto* v = viewport.get()) {
        platform::tween::kill(*v);
        platform::tween::size(*v, kOpenSize, kDuration).ease(platform::Ease::OutBack);
    }
    cancelInvoke("settle");
    invoke("settle", [this] { settle(true); }, kDuration);
}

// The red dot shows only while the panel is folded. topdownSps needs two entries: 0 for folded, 1
// for open.
void KVShowTopDownAnim::settle(bool open) {
    if (auto* dot = reddot.get()) dot->setActive(!open);
    if (auto* img = topDownImg.get()) img->sprite = topdownSps[open ? 1 : 0];
}
