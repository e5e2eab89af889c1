/*
 * Turns source text with anchor tags into coloured text and makes the labels clickable. setSource
 * parses the source into output and links, stores the output in the text, then measures boxes from
 * the resulting geometry; a click is converted to local space and matched against those boxes. The
 * boxes are a snapshot, so buildBoxes has to run again after the text's geometry changes.
 */
#include "shell/controls/UrlText.h"

#include "shell/controls/KVLinkText.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/services/services.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {
// Code points, as the text's geometry counts them.
int codePoints(const std::string& s) {
    int n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts
    // once.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
} // namespace

void UrlText::Awake() {
    if (!text) text = gameObject().getComponent<platform::Text>();
    // Addresses filled in beforehand are kept; the two defaults go only into an empty map.
    if (Urls.empty()) {
        Urls["TermOfUse"] = KVLinkText::pageUrl(engine(), true);
        Urls["PrivacyPolicy"] = KVLinkText::pageUrl(engine(), false);
    }
}

namespace {
struct Anchor {
    size_t begin = 0, end = 0; // the whole tag pair
    std::string name, label;
};

// The first <a href=NAME>label</a> at or after `from`: NAME holds no blank, line break
// or '>'; the label runs (over line breaks too) to the first "</a>".
bool findAnchor(const std::string& s, size_t from, Anchor& a) {
    static constexpr std::string_view open = "<a href=", close = "</a>";
    for (size_t at = s.find(open, from); at != std::string::npos; at = s.find(open, at + 1)) {
        size_t p = at + open.size();
        const size_t nameStart = p;
        while (p < s.size() && s[p] != '>' && !std::isspace(static_cast<unsigned char>(s[p]))) ++p;
        // A tag with an empty name, a blank in the name or no '>' is passed over and stays in the
        // output as plain text.
        if (p == nameStart || p >= s.size() || s[p] != '>') continue;
        const size_t labelEnd = s.find(close, p + 1);
        // With no closing tag after this point, no later anchor can be complete either.
        if (labelEnd == std::string::npos) return false;
        a = {at, labelEnd + close.size(), s.substr(nameStart, p - nameStart), s.substr(p + 1, labelEnd - p - 1)};
        return true;
    }
    return false;
}
} // namespace

std::string UrlText::outputOf(const std::string& source, std::vector<Link>& links) {
    links.clear();
    std::string out;
    size_t from = 0;
    for (Anchor a; findAnchor(source, from, a); from = a.end) {
        out.append(source, from, a.begin - from);
        out += std::string("<color=") + kLinkColor + ">";
        Link link;
        link.urlName = a.name;
        // Indexes count the colour markup too. For "See <a href=X>ab</a>" the output before the
        // label is 4 + 15 = 19 characters, so the link starts at vertex 76 and its last vertex is
        // 4 * 21 - 1 = 83.
        link.startIndex = 4 * codePoints(out);
        link.endIndex = 4 * (codePoints(out) + codePoints(a.label)) - 1;
        links.push_back(std::move(link));
        out += a.label + "</color>";
    }
    // Copies what follows the last link, or the whole source when it has none.
    out.append(source, from, std::string::npos);
    return out;
}

void UrlText::setSource(const std::string& source) {
    // Replaces the old links, whose indexes belong to the previous text.
    const std::string out = outputOf(source, links);
    if (text) text->text = out;
    buildBoxes();
}

void UrlText::buildBoxes() {
    if (!text) return;
    const std::vector<platform::Vec2>& v = text->geometry().vertices;
    const int count = int(v.size());
    for (Link& link : links) {
        // The geometry may hold fewer vertices than the output calls for; a link starting past its
        // end is skipped.
        if (link.startIndex >= count) continue;
        link.boxes.clear();
        const platform::Vec2 first = v[size_t(link.startIndex)];
        Box box(first.x, first.y, first.x, first.y);
        for (int i = link.startIndex; i < link.endIndex && i < count; ++i) {
            const platform::Vec2 p = v[size_t(i)];
            // Within a line x does not fall below the box's left edge, so a vertex further left
            // closes this box and starts the next.
            if (p.x < box.xMin) { // the label wrapped to a new line
                link.boxes.push_back(box);
                box = Box(p.x, p.y, p.x, p.y);
                continue;
            }
            box = Box(std::min(box.xMin, p.x), std::min(box.yMin, p.y), std::max(box.xMax, p.x),
                      std::max(box.yMax, p.y));
        }
        link.boxes.push_back(box);
    }
}

// The pointer refers into `links` and is invalid once setSource has run again. Where boxes
// overlap, the earlier link wins.
const UrlText::Link* UrlText::linkAt(platform::Vec2 local) const {
    for (const Link& link : links)
        for (const Box& box : link.boxes)
            if (box.contains(local)) return &link;
    return nullptr;
}

bool UrlText::clickAt(platform::Vec2 local) {
    const Link* link = linkAt(local);
    if (!link) return false;
    platform::logInfo("click!");
    if (auto it = Urls.find(link->urlName); it != Urls.end() && engine().services().device)
        engine().services().device->openUrl(it->second);
    // A hit counts as handled even when its name has no address or there is no device service to
    // open it.
    return true;
}

void UrlText::onPointerClick(platform::PointerEvent& e) {
    clickAt(platform::UiSystem::of(engine()).screenToLocal(gameObject(), e.position));
}
