#pragma once
// A one-line text input: focus by tap, typed text through text-input events, a
// character limit in code points, content types that refuse what does not belong, and
// onEndEdit when focus leaves or Return is pressed.
#include "platform/engine/ref.h"
#include "platform/ui/selectable.h"

#include <string>

namespace platform {

class Text;

class InputField : public Selectable, public KeyboardFocusHandler, public PointerClickHandler {
  public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, Password, Pin };
    int characterLimit = 0; // 0: no limit
    ContentType contentType = ContentType::Standard;
    Ref<Text> textComponent;
    Ref<Object> placeholder; // shown while empty
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(const std::string& text); // cut to the limit; notifies a change
    void setTextWithoutNotify(const std::string& text);
    bool isFocused() const { return focused_; }
    void activateInputField();
    void deactivateInputField();

    // Typed text, filtered and cut to the limit. Returns what was taken.
    std::string insert(const std::string& typed);

    void Start() override { refresh(); }
    void OnDisable() override;
    void onFocus(bool focused) override;
    void onKey(Key key) override;
    void onText(const std::string& text) override { insert(text); }
    void onPointerClick(PointerEvent&) override {}

  private:
    bool accepts(char32_t cp, const std::u32string& sofar) const;
    void refresh();
    std::string text_;
    bool focused_ = false;
};

} // namespace platform
