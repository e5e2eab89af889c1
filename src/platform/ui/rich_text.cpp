/*
 * Turns text with colour tags into one entry per code point, the tags' own characters included.
 * scanTags finds the candidates, parseRichText pairs them and marks or colours the entries, and
 * stripRichText keeps the unmarked ones. Nothing is removed while parsing, so an index in the
 * result matches the decoded text.
 */
#include "platform/ui/rich_text.h"

#include "platform/ui/utf8.h"

#include <algorithm>

namespace platform {
namespace {
constexpr std::u32string_view kOpen = U"<color=";
constexpr std::u32string_view kClose = U"</color>";

struct Tag {
    size_t begin, end; // [begin, end) in code points
    bool open;
    Color color;
};

// Finds every well-formed colour tag, opening or closing, in order.
std::vector<Tag> scanTags(const std::u32string& s) {
    std::vector<Tag> tags;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '<') continue;
        if (s.compare(i, kClose.size(), kClose) == 0) {
            tags.push_back({i, i + kClose.size(), false, {}});
            // One less than the tag's length, since the loop adds the last step.
            i += kClose.size() - 1;
            continue;
        }
        if (s.compare(i, kOpen.size(), kOpen) != 0) continue;
        size_t close = s.find('>', i + kOpen.size());
        if (close == std::u32string::npos) continue;
        std::u32string_view value(s.data() + i + kOpen.size(), close - i - kOpen.size());
        // The length check keeps a single quote mark from passing as both ends.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        bool ascii = true;
        for (char32_t c : value)
            ascii = ascii && c < 0x80 && c != '<' && c != '\n';
        // Checked before narrowing, so each code point fits in one char.
        if (!ascii) continue;
        std::string narrow(value.begin(), value.end());
        auto color = Color::parse(narrow);
        // A value that is no colour leaves the whole tag as ordinary text.
        if (!color) continue;
        tags.push_back({i, close + 1, true, *color});
        i = close;
    }
    return tags;
}
} // namespace

std::vector<RichChar> parseRichText(std::string_view text, bool richText) {
    std::u32string s = utf8::decode(text);
    std::vector<RichChar> out(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        out[i].cp = s[i];
    if (!richText) return out;

    // Pair openings with closings; only paired tags take effect.
    std::vector<Tag> tags = scanTags(s);
    // Indexes of openings still waiting; a closing tag takes the latest, and tags without a
    // partner stay visible.
    std::vector<size_t> stack;
    std::vector<std::pair<size_t, size_t>> pairs;
    for (size_t t = 0; t < tags.size(); ++t) {
        if (tags[t].open)
            stack.push_back(t);
        else if (!stack.empty()) {
            // Inner pairs close first and so are stored first: tags 0 and 1 opening, 2 and 3
            // closing, give (1, 2) then (0, 3), which the sort turns round.
            pairs.push_back({stack.back(), t});
            stack.pop_back();
        }
    }
    // Outer pairs first, so inner colours win over the characters they enclose.
    std::sort(pairs.begin(), pairs.end());
    for (auto [o, c] : pairs) {
        for (size_t i = tags[o].begin; i < tags[o].end; ++i)
            out[i].tag = true;
        for (size_t i = tags[c].begin; i < tags[c].end; ++i)
            out[i].tag = true;
        for (size_t i = tags[o].end; i < tags[c].begin; ++i)
            out[i].color = tags[o].color;
    }
    return out;
}

std::string stripRichText(std::string_view text) {
    std::string out;
    for (const auto& ch : parseRichText(text))
        if (!ch.tag) utf8::append(out, ch.cp);
    return out;
}

} // namespace platform
