#pragma once
// One run-long ability: what the offer draws and shows, and the effect it carries.
// The battle manager keeps the ones taken in this run.
#include "platform/ui/color.h"

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

class AbilityEffectBase;

class AbilityItemData {
public:
    enum class Lang { Chinese_Simplified = 0, Chinese_Traditional = 1, English = 2 };
    using Texts = std::map<Lang, std::string>;

    std::string Icon;
    int Weight = 0;
    std::string IconChar;
    bool CanDouble = false;
    std::string AnalyticsId;
    bool IsDouble = false;  // set on the offered copy taken doubled
    Texts Name = emptyTexts(), Description = emptyTexts(), ShortDescription = emptyTexts();
    std::shared_ptr<AbilityEffectBase> Effect;

    // A copy of every field, with its own copy of the effect pointing back at it: the
    // effect of a taken copy reads that copy's IsDouble, and the table stays untouched.
    std::shared_ptr<AbilityItemData> Clone();

    std::string GetName() const;
    std::string GetDescription() const;
    std::string GetShortDescription(bool isDouble) const;
    // The glow of the card: the icon's pixel (13, 2), a little darker; white when the
    // picture cannot be read.
    platform::Color LightColor() const;
    static Lang GetLang(const std::string& language);
    static Lang GetLang();  // the current language's
    static platform::Color darker(platform::Color c);

    // The entry from the asset, or none (logged) when it has no effect this game knows or
    // its effect lacks the value it needs.
    static std::shared_ptr<AbilityItemData> fromJson(const nlohmann::json& entry, const std::string& where);

private:
    static Texts emptyTexts() { return {{Lang::Chinese_Simplified, ""}, {Lang::Chinese_Traditional, ""}, {Lang::English, ""}}; }
    const std::string& text(const Texts& texts) const;
};
