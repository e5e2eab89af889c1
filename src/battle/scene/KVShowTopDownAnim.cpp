/*
 * Folds and unfolds a list by tweening its viewport's size. Both directions go through slide,
 * which flips showState at once, so a tap during the movement reverses it.
 */
#include "battle/scene/KVShowTopDownAnim.h"

#include "platform/engine/object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"

void KVShowTopDownAnim::Start() {
    // showState begins as true, so this first call does the folding.
    if (showState) hideAnim();
}

void KVShowTopDownAnim::TopDownBtnTapped() {
    if (showState)
        hideAnim();
    else
        showAnim();
}

void KVShowTopDownAnim::hideAnim() { slide(false); }
void KVShowTopDownAnim::showAnim() { slide(true); }

void KVShowTopDownAnim::slide(bool open) {
    showState = open;
    if (auto* v = viewport.get()) {
        platform::tween::kill(*v);
        platform::tween::size(*v, open ? kOpenSize : kFoldedSize, kDuration)
            .ease(open ? platform::Ease::OutBack : platform::Ease::InBack);
    }
    // A quick second tap must not let the first tap's look win afterwards.
    cancelInvoke("settle");
    // Folding changes the dot and picture halfway, after 0.075 s; opening waits the full 0.15 s.
    invoke("settle", [this, open] { settle(open); }, open ? kDuration : kDuration / 2);
}

void KVShowTopDownAnim::settle(bool open) {
    if (auto* dot = reddot.get()) dot->setActive(!open);
    if (auto* img = topDownImg.get()) img->sprite = topdownSps[open ? 1 : 0];
}
