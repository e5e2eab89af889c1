#pragma once
// The decisions of the great-chapter carousel, apart from its scroll view: three cards
// side by side at positions 0, 0.5 and 1; a swipe glides the view half a width toward
// the next or the last great chapter, and a view resting at either end re-centres the
// cards on the great chapter in view, so the carousel never runs out of cards.
#include <array>

class ChapterCarousel {
  public:
    static constexpr float kSwipeThreshold = 0.002f;
    static constexpr float kArrived = 0.001f;
    static constexpr float kRightEnd = 0.999f;
    static constexpr float kLeftEnd = 0.001f;

    int currChapterIndex = 0;                 // great chapter in view
    float currChapterHorNormalizedPos = 0;    // where the press began
    float targetPos = 0;                      // where the glide goes
    bool isDrag = false;                      // gliding toward targetPos
    bool isProcessingChapter = false;         // a re-centring is in progress
    float speed = 5;

    // What the three cards show and where the view rests once centred on k.
    struct Layout {
        std::array<int, 3> cards;
        float position;
    };
    static Layout layoutFor(int k);

    // A press that begins while the view rests: its start is the centred position.
    void pressBegan();
    // The press ended with the view at `position`: the glide starts toward the half
    // width on the side of the swipe, or back to the start.
    void pressEnded(float position);

    enum class Step { Rest, Glide, Recentre };
    // One frame: moves `position` while gliding, or says the view must re-centre.
    Step frame(float& position, float deltaTime) ;
};
