#pragma once
// The carousel of great-chapter cards in the chapter chooser: three cards in a
// horizontal scroll view, swiped half a width at a time, re-centred at either end. The
// decisions are ChapterCarousel's; this part moves the view and fills the cards.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/sequence.h"
#include "town/levels/ChapterCarousel.h"

namespace platform {
class Object;
class ScrollRect;
} // namespace platform
class KVChapterSelect;
class KVSingleInfiniteChapter;

class ScrollRectToggleManage : public platform::Component, public ChapterCarousel {
  public:
    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Ref<KVSingleInfiniteChapter> chapter1, chapter2, chapter3;
    platform::Ref<KVChapterSelect> chapterSelect;
    platform::Ref<platform::Object> backCurrChapter, leftArrow, rightArrow;

    void initChapter(int k);
    void gotoChapter(int k);
    void gotoLastChapter();
    void gotoNextChapter();
    // Back to the great chapter of the chapter chosen in the chooser.
    void BackToStartChapter();
    void BackToFirstChapter();

    void Update() override;

  private:
    platform::Sequence IEEndProcessing();
    float position() const;
    void setPosition(float p);
    void refreshButtons();
    bool wasDragging_ = false;
};
