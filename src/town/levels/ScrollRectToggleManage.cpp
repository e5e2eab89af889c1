/*
 * Drives a three-card carousel: the base class decides, and this code moves the scroll view and
 * fills the cards. Jumps end in gotoChapter, which sets the index, fills the cards from the
 * layout, places the view, refreshes the buttons and starts the short wait that clears
 * isProcessingChapter. Update passes drag edges and the view's position to the base class and
 * carries out the step it returns.
 */
#include "town/levels/ScrollRectToggleManage.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/scroll_rect.h"
#include "town/levels/KVChapterSelect.h"
#include "town/levels/KVSingleInfiniteChapter.h"

float ScrollRectToggleManage::position() const {
    auto* view = scrollRect.get();
    return view ? view->horizontalNormalizedPosition() : 0;
}

void ScrollRectToggleManage::setPosition(float p) {
    if (auto* view = scrollRect.get()) {
        // Movement left over from a swipe is stopped first, or it could carry the view off the
        // position set here.
        view->stopMovement();
        view->setHorizontalNormalizedPosition(p);
    }
}

void ScrollRectToggleManage::initChapter(int k) {
    currChapterIndex = k;
    gotoChapter(k);
}

void ScrollRectToggleManage::gotoChapter(int k) {
    platform::logInfo("chapter carousel: great chapter ", k);
    currChapterIndex = k;
    const Layout layout = layoutFor(k);
    KVSingleInfiniteChapter* cards[] = {chapter1.get(), chapter2.get(), chapter3.get()};
    for (int i = 0; i < 3; ++i)
        if (cards[i]) cards[i]->initChapter(layout.cards[size_t(i)]);
    setPosition(layout.position);
    refreshButtons();
    startCoroutine(IEEndProcessing());
}

void ScrollRectToggleManage::gotoLastChapter() {
    // At great chapter 0 there is nothing before, so the call does nothing; the left arrow is
    // hidden there by the same test.
    if (currChapterIndex > 0) gotoChapter(currChapterIndex - 1);
}

void ScrollRectToggleManage::gotoNextChapter() { gotoChapter(currChapterIndex + 1); }

void ScrollRectToggleManage::BackToStartChapter() {
    isProcessingChapter = true;
    const KVChapterSelect* chooser = chapterSelect.get();
    // Five chapters make one great chapter: chapter 7 in the chooser gives 7 / 5 = 1. Without a
    // chooser it falls back to 0.
    gotoChapter(chooser ? chooser->currChapterIndex / 5 : 0);
}

void ScrollRectToggleManage::BackToFirstChapter() {
    isProcessingChapter = true;
    gotoChapter(0);
}

platform::Sequence ScrollRectToggleManage::IEEndProcessing() {
    co_await platform::waitSeconds(0.1f);
    isProcessingChapter = false;
}

void ScrollRectToggleManage::refreshButtons() {
    const KVChapterSelect* chooser = chapterSelect.get();
    const int chosen = chooser ? chooser->currChapterIndex / 5 : 0;
    if (auto* back = backCurrChapter.get()) back->setActive(currChapterIndex != chosen);
    if (auto* left = leftArrow.get()) left->setActive(currChapterIndex > 0);
}

// A press is a drag of the view: its start and end are the press's.
void ScrollRectToggleManage::Update() {
    const bool dragging = scrollRect && scrollRect->dragging();
    // wasDragging_ holds the previous frame's state, so each drag reports one start and one end.
    // The end goes out before frame() runs in the same Update.
    if (dragging && !wasDragging_) pressBegan();
    if (!dragging && wasDragging_) pressEnded(position());
    wasDragging_ = dragging;
    if (dragging) return;
    float p = position();
    switch (frame(p, engine().time().deltaTime())) {
    case Step::Glide: setPosition(p); break;
    case Step::Recentre: gotoChapter(currChapterIndex); break;
    case Step::Rest: refreshButtons(); break;
    }
}
