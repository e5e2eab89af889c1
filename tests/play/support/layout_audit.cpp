/*
 * Walks the laid-out UI and reports what a player would see as broken: cut or spilling texts, raw
 * term keys, missing pictures, blank buttons, elements off the screen and tap areas over each
 * other. auditLayout() picks the roots and hands them to an Auditor, which lays the UI out,
 * gathers the visible elements into one list, checks them one by one and then compares the
 * tappable ones in pairs. The findings are plain records, which LayoutAllowList matches against
 * '*' patterns to tell the accepted ones and the patterns that no longer match anything.
 */
#include "layout_audit.h"

#include "platform/engine/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

using namespace platform;

namespace {
// Pixels a box may run over before a player could tell: rounding, outlines, a shadow.
constexpr float kSlack = 3;

// Rounds to the nearest whole pixel, halves away from zero: 12.5 is reported as 13.
std::string px(float v) { return std::to_string(int(std::lround(v))); }
std::string box(const Rect& r) {
    return "(" + px(r.xMin) + "," + px(r.yMin) + ")-(" + px(r.xMax) + "," + px(r.yMax) + ")";
}

// A text as one line of the report.
std::string oneLine(const std::string& text) {
    std::string out = "\"";
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + "\"";
}

// Strict: an object is not its own ancestor, so callers that want to include it compare it
// themselves.
bool isAncestor(const Object& a, const Object& b) {
    for (const Object* p = b.parent(); p; p = p->parent())
        if (p == &a) return true;
    return false;
}

// The layer an element draws in: its nearest canvas group (a panel, a popout) or canvas.
// Elements of different layers lie over each other on purpose: a panel over the town.
const Object* layerOf(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (p->getComponent<CanvasGroup>() || p->getComponent<Canvas>()) return p;
    // Two elements with neither a group nor a canvas above them both get null and so count as one
    // layer in checkOverlaps().
    return nullptr;
}

// Looks at every scroll rect above the object, not just the nearest, and counts the content object
// itself. Text cut off there can be scrolled into view, so checkText() does not report its
// clipping.
bool inScrollContent(const Object& o) {
    for (const Object* p = o.parent(); p; p = p->parent())
        if (auto* s = p->getComponent<ScrollRect>(); s && s->content.get() && (s->content.get() == &o || isAncestor(*s->content.get(), o)))
            return true;
    return false;
}

// Every text the term table gives in a language: a text that is one of them is shown
// translated, even when it is also some other term's key ("Decompose").
const std::set<std::string>& translationsIn(Engine& e, const std::string& language) {
    // The table is parsed once per language and kept for the whole run. A missing table or column
    // leaves an empty set in the cache, and it is not tried again. Returned references stay valid
    // as languages are added, since std::map does not move its entries.
    static std::map<std::string, std::set<std::string>> byLanguage;
    auto [it, fresh] = byLanguage.try_emplace(language);
    if (!fresh) return it->second;
    auto text = e.resources().loadText("Localization");
    if (!text) return it->second;
    // A small CSV reader: the last cell of the last row is always the one being filled, so a row
    // and a cell must exist before the first character.
    std::vector<std::vector<std::string>> rows(1);
    std::string cell;
    bool quoted = false;
    rows.back().emplace_back();
    for (size_t i = 0; i < text->size(); ++i) {
        char c = (*text)[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one quote character, and the extra step
            // skips its second half. Commas and line breaks inside quotes stay part of the cell.
            if (c == '"' && i + 1 < text->size() && (*text)[i + 1] == '"') rows.back().back() += '"', ++i;
            else if (c == '"') quoted = false;
            else rows.back().back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().emplace_back();
        } else if (c == '\n') {
            rows.emplace_back(1);
        } else if (c != '\r') {
            rows.back().back() += c;
        }
    }
    const auto& header = rows.front();
    auto column = std::find(header.begin(), header.end(), language);
    if (column == header.end()) return it->second;
    const size_t k = size_t(column - header.begin());
    for (size_t r = 1; r < rows.size(); ++r)
        if (rows[r].size() > k) it->second.insert(rows[r][k]);
    return it->second;
}

// Borrows the object and its layout node, so an entry is good only while both exist and the layout
// it was taken from stands.
struct Shown {
    Object* object;
    const UiNode* node;
    Rect screen;  // the node's rect on the screen, y down
    Rect visible; // what of it the clips let through
};

// Meant for one run: run() moves the findings out but clears neither the gathered elements nor the
// keys already seen.
class Auditor {
  public:
    Auditor(Engine& e) : engine_(e), ui_(UiSystem::of(e)) {}

    std::vector<LayoutFinding> run(const std::vector<Object*>& roots) {
        // The layout has to be brought up to date first, because the screen size, nodes and clips
        // read below come from it. All roots are gathered before any check, so that overlaps are
        // found across roots too.
        ui_.layout();
        screen_ = Rect{0, 0, ui_.screenSize().x, ui_.screenSize().y};
        for (Object* r : roots)
            collect(*r);
        for (auto& s : shown_) {
            if (auto* t = s.object->getComponent<Text>()) checkText(s, *t);
            if (auto* i = s.object->getComponent<Image>()) checkPicture(s, *i);
            if (auto* b = s.object->getComponent<Button>()) checkButton(s, *b);
            checkOnScreen(s);
        }
        checkOverlaps();
        return std::move(out_);
    }

  private:
    void add(std::string kind, const Object& o, std::string detail) {
        std::string path = o.path();
        // Keeps the first finding of a kind for each path. A text that is both truncated and
        // clipped gives one text-cut, and siblings with the same path share one entry.
        if (seen_.insert(kind + " " + path).second) out_.push_back({std::move(kind), std::move(path), std::move(detail)});
    }

    void collect(Object& o) {
        // An inactive object ends the walk for its whole branch. One that is merely clear, empty
        // or fully clipped is left out itself, but its children are still visited, as they have
        // nodes of their own.
        if (!o.activeInHierarchy()) return;
        const UiNode* n = ui_.node(o);
        if (n && n->inCanvas && n->alpha > 0.01f && !n->rect.empty()) {
            Rect screen = transformBounds(n->toScreen, n->rect);
            Rect visible = n->clipped ? screen.intersect(n->clip) : screen;
            if (!visible.empty()) shown_.push_back({&o, n, screen, visible});
        }
        for (auto& c : o.children())
            collect(*c);
    }

    // Own alpha and inherited alpha multiply: 0.2 × 0.04 = 0.008 counts as invisible.
    static bool draws(const Graphic& g, const UiNode& n) { return g.color.a * n.alpha > 0.01f; }

    void checkText(const Shown& s, Text& t) {
        if (!draws(t, *s.node) || t.text.empty()) return;
        const TextLayout& l = t.geometry();
        // With no line laid out there is nothing to measure, so the later checks are skipped.
        if (l.lineCount == 0 && !t.text.empty()) {
            add("text-cut", *s.object, "no line of " + oneLine(t.text) + " fits the box");
            return;
        }
        const Rect& r = s.node->rect;
        // A line box is taller than its letters by the leading: a one-line label in a box
        // as tall as its font is fine.
        float leading = std::max(0.0f, l.lineHeight - l.fontSize);
        // The determinant is the scale of an area, so its root is the scale of a length. At half
        // size it is 0.25, the root is 0.5, and 3 screen pixels become 6 units of the text's own
        // box. The lower bound keeps a node scaled to nothing from dividing by zero.
        float unit = std::max(1e-3f, std::fabs(s.node->toScreen.determinant()));
        float slack = kSlack / std::sqrt(unit);
        // Only the leading of one line is forgiven: two lines of 24 at font size 20 are 48 high
        // and need a box of 44, less the slack.
        if (l.width > r.width() + slack)
            add("text-out", *s.object,
                oneLine(t.text) + " is " + px(l.width) + " wide in a box of " + px(r.width()));
        else if (l.height - leading > r.height() + slack)
            add("text-out", *s.object,
                oneLine(t.text) + " takes " + std::to_string(l.lineCount) + " lines, " + px(l.height) +
                    " high in a box of " + px(r.height()));
        if (t.truncateVertical) {
            // A truncated layout no longer knows the lines it dropped, so the text is laid out
            // again without the limit and the counts are compared: 5 lines shown of 7 are reported
            // as 2 of 7.
            TextSettings whole = t.settings();
            whole.truncateVertical = false;
            TextLayout all = layoutText(t.text, whole, r, ui_.metrics());
            if (all.lineCount > l.lineCount)
                add("text-cut", *s.object,
                    std::to_string(all.lineCount - l.lineCount) + " of " + std::to_string(all.lineCount) +
                        " lines of " + oneLine(t.text) + " are not shown");
        }
        if (s.node->clipped && !inScrollContent(*s.object)) {
            // This compares the whole box of the text with the clip, not its letters, so a short
            // text in a wide box can be reported as well.
            Rect ink = s.screen;
            if (ink.xMin < s.node->clip.xMin - kSlack || ink.xMax > s.node->clip.xMax + kSlack ||
                ink.yMin < s.node->clip.yMin - kSlack || ink.yMax > s.node->clip.yMax + kSlack)
                add("text-cut", *s.object, oneLine(t.text) + " at " + box(ink) + " is clipped to " + box(s.node->clip));
        }
        // The text on show is looked up as if it were a key. If that gives something else, a key
        // has reached the screen, unless the text is itself a translation in the current language.
        std::string translated = engine_.localization().translate(t.text);
        if (translated != t.text && !translationsIn(engine_, engine_.localization().currentLanguage()).count(t.text))
            add("term-key", *s.object, "shows the key " + oneLine(t.text) + " for " + oneLine(translated));
    }

    void checkPicture(const Shown& s, const Image& i) {
        if (i.sprite.empty()) return;
        // A missing picture is reported even when it is clear. A clear picture that exists is
        // reported only on a button, since elsewhere it may be hidden for now.
        if (!engine_.resources().locatePicture(i.sprite))
            add("picture", *s.object, i.sprite + " is missing: the placeholder stands in");
        else if (!draws(i, *s.node) && s.object->getComponent<Button>())
            add("picture", *s.object, i.sprite + " draws nothing: its colour is clear");
    }

    // A box that takes taps and says nothing looks dead.
    void checkButton(const Shown& s, const Button& b) {
        auto* g = s.object->getComponent<Graphic>();
        // A button that draws nothing itself or cannot be pressed is passed over. For the rest,
        // one visible label or picture among the children is enough.
        if (!g || !draws(*g, *s.node) || !b.isInteractable()) return;
        std::vector<Text*> texts = s.object->getComponentsInChildren<Text>();
        for (Text* t : texts)
            if (!t->text.empty() && t->color.a > 0.01f) return;
        for (Image* i : s.object->getComponentsInChildren<Image>())
            if (!i->sprite.empty() && i->color.a > 0.01f) return;
        add("bare-button", *s.object, "a button with neither label nor picture at " + box(s.screen));
    }

    void checkOnScreen(const Shown& s) {
        const Object& o = *s.object;
        bool matters = o.getComponent<Selectable>() || o.getComponent<Text>();
        if (auto* i = o.getComponent<Image>(); i && !i->sprite.empty()) matters = true;
        auto* g = o.getComponent<Graphic>();
        // Plain boxes without text, picture or input are ignored: nobody misses them at the edge.
        if (!matters || !g || !draws(*g, *s.node)) return;
        // Backgrounds and scenery wider or taller than the screen run off it by design.
        if (s.screen.width() > screen_.width() + kSlack || s.screen.height() > screen_.height() + kSlack) return;
        const Rect& v = s.visible;
        // Uses the part left by the clips, so list rows scrolled out of their window do not count.
        // On a screen 1080 wide a right edge at 1083 passes and one at 1084 is reported.
        if (v.xMin < -kSlack || v.yMin < -kSlack || v.xMax > screen_.xMax + kSlack || v.yMax > screen_.yMax + kSlack)
            add("off-screen", o, "at " + box(v) + " on a screen of " + px(screen_.xMax) + "x" + px(screen_.yMax));
    }

    void checkOverlaps() {
        std::vector<const Shown*> taps;
        for (auto& s : shown_) {
            auto* sel = s.object->getComponent<Selectable>();
            auto* g = s.object->getComponent<Graphic>();
            // Only elements that can really take a tap are compared: interactable, a raycast
            // target, and not in a group that lets taps through.
            if (sel && sel->isInteractable() && g && g->raycastTarget && s.node->blocksRaycasts) taps.push_back(&s);
        }
        for (size_t i = 0; i < taps.size(); ++i)
            for (size_t j = i + 1; j < taps.size(); ++j) {
                const Shown& a = *taps[i];
                const Shown& b = *taps[j];
                if (layerOf(*a.object) != layerOf(*b.object)) continue;
                // A button inside another tappable element lies over it by its place in the tree,
                // so such pairs are skipped.
                if (isAncestor(*a.object, *b.object) || isAncestor(*b.object, *a.object)) continue;
                Rect both = a.visible.intersect(b.visible);
                // The shared area must exceed the slack both ways: a strip 3 wide and 50 high
                // passes.
                if (both.width() <= kSlack || both.height() <= kSlack) continue;
                // The finding goes to the element gathered later. As add() keeps one per path, an
                // element lying over several others names only the first.
                add("overlap", *b.object, "over " + a.object->path() + " on " + box(both));
            }
    }

    Engine& engine_;
    UiSystem& ui_;
    Rect screen_;
    std::vector<Shown> shown_;
    std::vector<LayoutFinding> out_;
    std::set<std::string> seen_;
};
} // namespace

std::vector<LayoutFinding> auditLayout(Engine& engine, const std::vector<Object*>& roots) {
    std::vector<Object*> all = roots;
    // No roots means everything: the roots of all loaded scenes and the objects that survive a
    // scene change.
    if (all.empty()) {
        for (Scene* s : engine.scenes().loadedScenes())
            for (Object* r : s->rootObjects())
                all.push_back(r);
        for (Object* r : engine.scenes().survivors().rootObjects())
            all.push_back(r);
    }
    return Auditor(engine).run(all);
}

// The whole text has to match, and '*' stands for any run of characters, even an empty one.
// Everything else is literal.
bool globMatch(std::string_view p, std::string_view t) {
    // Iterative with one back-track point: enough for '*' alone.
    size_t pi = 0, ti = 0, star = std::string_view::npos, mark = 0;
    while (ti < t.size()) {
        if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = ti;
        } else if (pi < p.size() && p[pi] == t[ti]) {
            ++pi;
            ++ti;
        } else if (star != std::string_view::npos) {
            // On a mismatch the latest star swallows one more character and matching resumes
            // behind it. For "a*c" on "abcc" the star takes "b", the first "c" matches too early,
            // and the star then takes "bc" so that the last "c" ends the pattern.
            pi = star + 1;
            ti = ++mark;
        } else {
            return false;
        }
    }
    // The text is used up, so what remains of the pattern may only be stars, which match nothing
    // at all.
    while (pi < p.size() && p[pi] == '*')
        ++pi;
    return pi == p.size();
}

LayoutAllowList LayoutAllowList::parse(std::string_view text) {
    LayoutAllowList list;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        // Stripping the carriage return lets files with Windows line ends work, and trailing
        // blanks would otherwise become part of the pattern.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        size_t start = line.find_first_not_of(" \t");
        // '#' starts a comment only as the first character after the indent. Further along it
        // belongs to the pattern.
        if (start == std::string::npos || line[start] == '#') continue;
        list.patterns_.push_back(line.substr(start));
    }
    return list;
}

bool LayoutAllowList::allows(const LayoutFinding& f) const {
    const std::string key = f.key();
    return std::any_of(patterns_.begin(), patterns_.end(), [&](const std::string& p) { return globMatch(p, key); });
}

// Needs the full findings, before the allowed ones are taken out, or patterns that did their work
// would be listed here. With no findings at all, every pattern is returned.
std::vector<std::string> LayoutAllowList::unused(const std::vector<LayoutFinding>& findings) const {
    std::vector<std::string> out;
    for (const auto& p : patterns_)
        if (std::none_of(findings.begin(), findings.end(), [&](const LayoutFinding& f) { return globMatch(p, f.key()); }))
            out.push_back(p);
    return out;
}
