/*
 * Splits a number's box in two: takeLeft shrinks the number and returns the centre of the freed
 * strip, and sibling puts a new object there under the same parent. Both public functions follow
 * that order and return the new component. Each call narrows the number again, so a number should
 * be labelled once.
 */
#include "shell/controls/NumberCaption.h"

#include "platform/engine/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace {
// Takes `width` off the left of the number's box; returns the centre of the part taken.
platform::Vec2 takeLeft(platform::Text& value, float width) {
    platform::Transform& t = value.gameObject().transform;
    // At x 100, 200 wide and pivot 0.5, the left edge is 0. Taking 60 leaves a width of 140 at x
    // 130, so the right edge stays at 200 and the strip's centre is 30.
    const float left = t.anchoredPosition.x - t.sizeDelta.x * t.pivot.x;
    t.sizeDelta.x -= width;
    t.anchoredPosition.x += width * (1 - t.pivot.x);
    value.alignment = platform::TextAnchor::MiddleLeft;
    return {left + width / 2, t.anchoredPosition.y + t.sizeDelta.y * (0.5f - t.pivot.y)};
}

platform::Object& sibling(platform::Text& value, const std::string& name, platform::Vec2 at, platform::Vec2 size) {
    platform::Object& number = value.gameObject();
    platform::Object& o = number.engine().createObject(name, number.parent());
    o.transform.isRect = true;
    // With the number's own anchors, `at` is measured from the same point of the parent as the
    // number's position.
    o.transform.anchorMin = number.transform.anchorMin;
    o.transform.anchorMax = number.transform.anchorMax;
    o.transform.anchoredPosition = at;
    o.transform.sizeDelta = size;
    o.setSiblingIndex(number.siblingIndex());
    return o;
}
} // namespace

platform::Text& captionNumber(platform::Text& value, const std::string& caption, float width) {
    const float height = value.gameObject().transform.sizeDelta.y;
    platform::Vec2 at = takeLeft(value, width);
    // The caption is 12 narrower than its strip, which leaves 6 free on either side.
    platform::Object& o = sibling(value, value.gameObject().name() + "Name", at, {width - 12, height});
    auto& t = o.addComponent<platform::Text>();
    t.text = caption;
    t.font = value.font;
    t.fontSize = value.fontSize * 0.9f;
    t.alignment = platform::TextAnchor::MiddleRight;
    t.wrap = false;
    t.bestFit = true;
    t.minSize = 14;
    t.maxSize = t.fontSize;
    t.color = platform::Color{0.72f, 0.78f, 0.9f, 1};
    t.raycastTarget = false;
    return t;
}

platform::Image& pictureNumber(platform::Text& value, const std::string& sprite, float size) {
    platform::Vec2 at = takeLeft(value, size + 10);
    // For size 40 the strip is 50 wide with its centre at 25; moving to 30 puts the picture over
    // 10 to 50, against the number.
    at.x += 5;
    platform::Object& o = sibling(value, value.gameObject().name() + "Icon", at, {size, size});
    auto& i = o.addComponent<platform::Image>();
    i.sprite = sprite;
    i.preserveAspect = true;
    i.raycastTarget = false;
    return i;
}
