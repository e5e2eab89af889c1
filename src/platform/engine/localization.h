#pragma once
// The current language and term lookup. The game fills the term table at start-up;
// until then a term shows as itself.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Localization {
public:
    // "English", "Chinese (Simplified)" or "Chinese (Traditional)".
    const std::string& currentLanguage() const { return language_; }
    void setCurrentLanguage(std::string language) { language_ = std::move(language); }

    using Lookup = std::function<std::string(std::string_view term, const std::string& language)>;
    void setLookup(Lookup lookup) { lookup_ = std::move(lookup); }
    std::string translate(std::string_view term) const {
        return lookup_ ? lookup_(term, language_) : std::string(term);
    }

private:
    std::string language_ = "English";
    Lookup lookup_;
};

// The current engine's language, "English" when no engine runs.
const std::string& currentLanguage();

}  // namespace platform
