#pragma once
// A carousel on a horizontal scroll view: after a drag, or a next, previous or go-to
// request, the content glides so the chosen child stands in the middle; that child is
// full size and opaque, the others smaller and faded. A change of the middle child is
// announced as "REC_ScrollRectChangeToIndex" with the index.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/ui/scroll_rect.h"

#include <vector>

class ScrollRectSnap : public platform::Component {
public:
    std::vector<float> points;  // content x that centres each child
    platform::ScrollRect* scroll = nullptr;
    bool LerpH = false;
    float targetH = 0;
    int tarIndex = 0;
    bool isMovingByButton = false;
    int lastIndex = -1;  // so the first frame always announces
    platform::Ref<platform::Object> target;  // null: up the hierarchy

    static constexpr float kSelectedScale = 1.0f, kOtherScale = 0.7f;
    static constexpr float kSelectedAlpha = 1.0f, kOtherAlpha = 0.2f;

    void Start() override;
    void Update() override;

    void RefreshPoints();
    void OnDrag();
    void DragEnd();
    void EndLerp() { LerpH = false; }
    void MoveNext();
    void MovePrevious();
    void MoveTo(int index);
    static int FindNearest(float f, const std::vector<float>& array);
    void UpdateIndex();
    void UpdateChildren();
    void UpdateChildrenScaleInstant();

    float contentX() const;

private:
    platform::Object* content() const;
    void setContentX(float x);
    void applyLook(bool instant);
};
