#pragma once
// Looks at what a screen shows, as laid out for the frame, and names what a player would
// see as broken: two tap targets over each other, a text running out of its box or cut,
// something off the screen, a picture that draws the placeholder or nothing, a term key
// shown as text, a button with neither label nor picture. The screen walkers in
// layout_audit_test.cpp open the scenes and panels and collect these.
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Engine;
class Object;
} // namespace platform

struct LayoutFinding {
    std::string kind;   // "overlap", "text-out", "text-cut", "off-screen", "picture", "term-key", "bare-button"
    std::string path;   // the object's path ("HomeCanvas/StorePanel/...")
    std::string detail; // what was measured, for the reader
    // The allow-list matches on this: kind and path, never the measures.
    std::string key() const { return kind + " " + path; }
    std::string line() const { return key() + ": " + detail; }
};

// Audits the shown objects under each of `roots` (all shown roots of every loaded scene
// when empty).
std::vector<LayoutFinding> auditLayout(platform::Engine& engine, const std::vector<platform::Object*>& roots = {});

// A list of allowed findings: one "kind path" a line, `*` standing for any run of
// characters; blank lines and lines starting with '#' are comments.
class LayoutAllowList {
  public:
    static LayoutAllowList parse(std::string_view text);
    bool allows(const LayoutFinding& f) const;
    // The entries no finding matched, to keep the list from going stale.
    std::vector<std::string> unused(const std::vector<LayoutFinding>& findings) const;
    size_t size() const { return patterns_.size(); }

  private:
    std::vector<std::string> patterns_;
};

bool globMatch(std::string_view pattern, std::string_view text);
