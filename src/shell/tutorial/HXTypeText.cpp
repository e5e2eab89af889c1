/*
 * Types rich text by preparing every visible prefix first and then letting a linear tween pick one
 * of them. steps closes open colour tags in each prefix, so each is valid markup by itself, and
 * type keeps the list alive inside the tween's setter.
 */
#include "shell/tutorial/HXTypeText.h"

#include "platform/tween/tweens.h"
#include "platform/ui/text.h"

#include <memory>

namespace {
size_t codePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    // A stray byte counts as one character, so the loop in steps still moves on.
    return 1;
}

bool isTagAt(const std::string& s, size_t i) {
    if (s[i] != '<') return false;
    const size_t end = s.find('>', i);
    if (end == std::string::npos) return false;
    // Other tags, and a "<" with no ">" after it, are typed out as plain text.
    return s.compare(i, 7, "<color=") == 0 || s.compare(i, 8, "</color>") == 0;
}
} // namespace

std::vector<std::string> HXTypeText::steps(const std::string& rich) {
    std::vector<std::string> out;
    std::vector<std::string> closers;
    size_t i = 0;
    while (i < rich.size()) {
        if (isTagAt(rich, i)) {
            const size_t end = rich.find('>', i) + 1;
            if (rich[i + 1] == '/') {
                if (!closers.empty()) closers.pop_back();
            } else {
                closers.push_back("</color>");
            }
            i = end;
            continue;
        }
        i += codePointLength(static_cast<unsigned char>(rich[i]));
        if (i > rich.size()) i = rich.size();
        std::string shown = rich.substr(0, i);
        // "<color=red>Hi</color>" gives two steps: "<color=red>H</color>" and the whole text.
        for (const auto& c : closers) shown += c;
        out.push_back(std::move(shown));
    }
    // Covers text that ends in a bare tag and empty input, so the list has at least one entry.
    if (out.empty() || out.back() != rich) out.push_back(rich);
    return out;
}

platform::Tween HXTypeText::type(platform::Text& text, const std::string& rich, float seconds) {
    auto shown = std::make_shared<std::vector<std::string>>(steps(rich));
    auto progress = std::make_shared<float>(0.0f);
    text.text.clear();
    platform::Ref<platform::Text> target(text);
    return platform::tween::to(
        shown.get(), &text.lifeToken(), [progress] { return *progress; },
        [progress, shown, target](float p) {
            *progress = p;
            auto* t = target.get();
            if (!t) return;
            const size_t n = shown->size();
            // Rounds to the nearest step: with 4 steps, 0.3 gives 1. Zero means nothing is shown
            // yet.
            size_t k = size_t(p * float(n) + 0.5f);
            if (k > n) k = n;
            t->text = k == 0 ? std::string() : (*shown)[k - 1];
        },
        1.0f, seconds).ease(platform::Ease::Linear);
}
