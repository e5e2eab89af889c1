/*
 * Holds the text as UTF-8 but edits it as code points, so the limit and Backspace never split a
 * character's bytes. Typed text passes a filter chosen by content type, while text set from code
 * is only cut to the limit. After a change the label is refreshed first and onValueChanged, where
 * it is raised, comes second, so listeners find the label up to date. Focus belongs to the event
 * system: activating or deactivating asks it, and the field's own flag changes in onFocus.
 */
#include "platform/ui/input_field.h"

#include "platform/engine/engine.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/utf8.h"

namespace platform {

// `sofar` includes code points accepted earlier in the same insertion, so typing 1.2.3 into an
// empty DecimalNumber field leaves 1.23.
bool InputField::accepts(char32_t cp, const std::u32string& sofar) const {
    if (cp < 0x20 || cp == 0x7F) return false; // control characters never go in
    auto digit = cp >= '0' && cp <= '9';
    auto letter = (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    switch (contentType) {
    case ContentType::Standard:
    case ContentType::Password:
        return true;
    case ContentType::Pin:
        return digit;
    case ContentType::IntegerNumber:
        return digit || (cp == '-' && sofar.empty());
    case ContentType::DecimalNumber:
        return digit || (cp == '-' && sofar.empty()) ||
               (cp == '.' && sofar.find('.') == std::u32string::npos);
    case ContentType::Alphanumeric:
        return digit || letter;
    case ContentType::Name:
        return letter || cp == ' ' || cp == '\'' || cp == '-' || cp >= 0x80;
    }
    return true;
}

std::string InputField::insert(const std::string& typed) {
    std::u32string now = utf8::decode(text_);
    std::u32string taken;
    for (char32_t cp : utf8::decode(typed)) {
        // Reaching the limit ends the loop, whereas a refused code point is just skipped: 1a2
        // becomes 12 in an empty Pin field.
        if (characterLimit > 0 && now.size() >= size_t(characterLimit)) break;
        if (!accepts(cp, now)) continue;
        now.push_back(cp);
        taken.push_back(cp);
    }
    if (!taken.empty()) {
        text_ = utf8::encode(now);
        refresh();
        onValueChanged.invoke(text_);
    }
    return utf8::encode(taken);
}

void InputField::setTextWithoutNotify(const std::string& text) {
    std::u32string s = utf8::decode(text);
    if (characterLimit > 0 && s.size() > size_t(characterLimit)) s.resize(size_t(characterLimit));
    text_ = utf8::encode(s);
    refresh();
}

void InputField::setText(const std::string& text) {
    std::string before = text_;
    setTextWithoutNotify(text);
    // Compared after the cut: with a limit of 3, setting abcd over abc notifies nobody.
    if (text_ != before) onValueChanged.invoke(text_);
}

void InputField::activateInputField() {
    if (isInteractable()) UiSystem::of(engine()).events().setFocus(this);
}

void InputField::deactivateInputField() {
    auto& ev = UiSystem::of(engine()).events();
    // Clears focus only if this field holds it, so disabling one field does not take focus from
    // another.
    if (ev.focused() == this) ev.setFocus(nullptr);
}

void InputField::OnDisable() {
    deactivateInputField();
}

void InputField::onFocus(bool focused) {
    if (focused && !isInteractable()) return;
    bool was = focused_;
    focused_ = focused;
    refresh();
    // Raised only on the step from focused to unfocused, so repeated focus losses end the edit
    // once.
    if (was && !focused) onEndEdit.invoke(text_);
}

void InputField::onKey(Key key) {
    if (!focused_) return;
    if (key == Key::Backspace && !text_.empty()) {
        std::u32string s = utf8::decode(text_);
        s.pop_back();
        text_ = utf8::encode(s);
        refresh();
        onValueChanged.invoke(text_);
    } else if (key == Key::Return || key == Key::Escape || key == Key::Back) {
        // onEndEdit is not raised here; it follows from onFocus.
        deactivateInputField();
    }
}

void InputField::refresh() {
    if (auto* t = textComponent.get()) {
        std::string shown = text_;
        if (contentType == ContentType::Password || contentType == ContentType::Pin)
            shown = std::string(utf8::length(text_), '*');
        // The caret goes into the shown string only, never into text_.
        if (focused_) shown += "|";
        t->text = shown;
    }
    if (auto* p = placeholder.get()) p->setActive(text_.empty() && !focused_);
}

} // namespace platform
