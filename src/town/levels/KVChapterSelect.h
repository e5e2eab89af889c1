#pragma once
// The chapter chooser over the level select: the great-chapter carousel and, offered
// beside it, a flat list of every playable chapter. Its `currChapterIndex` is the
// chapter chosen, which the level list and the cards' marker follow.
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <functional>

namespace platform {
class Object;
class ScrollRect;
class Text;
} // namespace platform
class ZNLevelSelect;
class ScrollRectToggleManage;

class KVChapterSelect : public platform::Component {
  public:
    // A flat list longer than this is cut there (logged): every cell is a live object.
    static constexpr int kMaxChapterCells = 1000;

    int currChapterIndex = 0;
    platform::Ref<ZNLevelSelect> levelSelect;
    platform::Ref<ScrollRectToggleManage> scrollRectToggleManage;
    // The flat list: its cells are made by `makeCell` under `chapterParent`.
    std::function<platform::Object&(platform::Object& parent)> makeCell;
    platform::Ref<platform::Object> chapterParent;
    platform::Ref<platform::ScrollRect> scrollRect;
    int singlePrefHeight = 70;

    // How many cells the flat list makes for dimension d.
    static int chapterCellCount(int d);

    void initInfiniteChapter();
    void refreshLevels();
    void closeBtnTapped();
    void resetScollViewPosition();
    void initChapter();
};

// One cell of the flat chapter list: chapter c, levels 100c + 1 to 100c + 100.
class KVSingleChapter : public platform::Component {
  public:
    int chapterIndex = 0;
    platform::Ref<platform::Text> chapterText;
    platform::Ref<KVChapterSelect> chapterSelect;

    void initSingleChapterItem();
    void chapterBtnTapped();
};
