/*
 * Builds ability entries from JSON, copies them, and supplies their localized texts and icon
 * colour. An entry holds its effect and the effect points back to the entry, so fromJson and Clone
 * both set that pointer after the effect is in place. Descriptions pass through the effect, which
 * fills in its value.
 */
#include "data/AbilityItemData.h"

#include "data/AbilityEffectBase.h"
#include "platform/engine/engine.h"
#include "platform/engine/localization.h"
#include "platform/engine/log.h"
#include "platform/ui/pixel_reader.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

using Lang = AbilityItemData::Lang;

std::shared_ptr<AbilityItemData> AbilityItemData::Clone() {
    auto copy = std::make_shared<AbilityItemData>(*this);
    if (Effect) {
        copy->Effect = Effect->clone();
        // A cloned effect comes without an owner. Left that way, isDouble() would be false for it
        // and a doubled copy would act with the single value.
        copy->Effect->AbilityItemData = copy.get();
    }
    return copy;
}

// The match is exact; any other language name counts as English.
Lang AbilityItemData::GetLang(const std::string& language) {
    if (language == "Chinese (Simplified)") return Lang::Chinese_Simplified;
    if (language == "Chinese (Traditional)") return Lang::Chinese_Traditional;
    return Lang::English;
}

Lang AbilityItemData::GetLang() { return GetLang(platform::currentLanguage()); }

const std::string& AbilityItemData::text(const Texts& texts) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    auto it = texts.find(GetLang());
    return it == texts.end() ? none : it->second;
}

std::string AbilityItemData::GetName() const { return text(Name); }

std::string AbilityItemData::GetDescription() const {
    return Effect ? Effect->GetDescription(text(Description)) : text(Description);
}

std::string AbilityItemData::GetShortDescription(bool isDouble) const {
    return Effect ? Effect->GetShortDescription(text(ShortDescription), isDouble) : text(ShortDescription);
}

platform::Color AbilityItemData::darker(platform::Color c) {
    // Through hue, saturation and value: the value goes down by 0.1, the hue stays.
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    // For (1, 0.5, 0.5), d is 0.5, hue 0 and saturation 0.5; the value drops to 0.9 and the result
    // is (0.9, 0.45, 0.45). A grey has d = 0, so it keeps hue 0 and stays grey.
    const float d = mx - mn;
    float h = 0;
    if (d > 0) {
        if (mx == c.r) h = std::fmod((c.g - c.b) / d, 6.0f);
        else if (mx == c.g) h = (c.b - c.r) / d + 2;
        else h = (c.r - c.g) / d + 4;
        h /= 6;
        // A red with more blue than green gives a negative hue: (1, 0, 0.5) yields -0.083, which
        // wraps to 0.917.
        if (h < 0) h += 1;
    }
    // Black has mx = 0, so the test avoids dividing by zero.
    const float s = mx > 0 ? d / mx : 0;
    // Colours with a maximum below 0.1 stop at black instead of going negative.
    const float v = std::max(0.0f, mx - 0.1f);
    const float i = std::floor(h * 6), f = h * 6 - i;
    const float p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
    // Each case is one sixth of the hue circle: v goes to the strongest channel, p to the weakest,
    // and q or t to the one between. The modulo brings a hue rounded up to exactly 1 back to
    // sector 0.
    switch (int(i) % 6) {
    case 0: return {v, t, p, c.a};
    case 1: return {q, v, p, c.a};
    case 2: return {p, v, t, c.a};
    case 3: return {p, q, v, c.a};
    case 4: return {t, p, v, c.a};
    default: return {v, p, q, c.a};
    }
}

platform::Color AbilityItemData::LightColor() const {
    auto& reader = platform::PixelReader::of(platform::Engine::current());
    // Without a reader or a readable pixel the result is plain white, not darkened.
    auto pixel = reader.pixelAt ? reader.pixelAt(Icon, 13, 2) : std::nullopt;
    return pixel ? darker(*pixel) : platform::Color::white();
}

namespace {
AbilityItemData::Texts textsOf(const nlohmann::json& entry, const char* name) {
    // All three languages start as empty text, so a missing translation shows as blank.
    AbilityItemData::Texts out{{Lang::Chinese_Simplified, ""}, {Lang::Chinese_Traditional, ""}, {Lang::English, ""}};
    auto it = entry.find(name);
    if (it == entry.end() || !it->is_object()) return out;
    for (auto& [language, text] : it->items())
        if (text.is_string()) out[AbilityItemData::GetLang(language)] = text.get<std::string>();
    return out;
}
}  // namespace

std::shared_ptr<AbilityItemData> AbilityItemData::fromJson(const nlohmann::json& entry, const std::string& where) {
    if (!entry.is_object()) {
        platform::logWarning("Data/AbilityData ", where, ": not an object; left out");
        return nullptr;
    }
    const nlohmann::json effect = entry.value("Effect", nlohmann::json::object());
    // The type is checked first because value() throws on anything but an object. An entry without
    // a usable Effect ends with an empty kind name and is refused below when no maker matches.
    const std::string kind = effect.is_object() ? effect.value("Kind", std::string()) : std::string();
    auto made = AbilityEffectBase::make(kind);
    if (!made) {
        platform::logWarning("Data/AbilityData ", where, ": no effect named \"", kind, "\"; left out");
        return nullptr;
    }
    // Values that are not whole numbers are skipped: [10, 2.5, 20] becomes 10 and 20.
    if (auto values = effect.find("EffectValues"); values != effect.end() && values->is_array())
        for (auto& v : *values)
            if (v.is_number_integer()) made->EffectValues.push_back(v.get<int>());
    if (made->needsValue() && made->EffectValues.empty()) {
        platform::logWarning("Data/AbilityData ", where, ": ", kind, " has no value; left out");
        return nullptr;
    }
    auto item = std::make_shared<AbilityItemData>();
    item->Icon = entry.value("Icon", std::string());
    item->Weight = entry.value("Weight", 0);
    item->IconChar = entry.value("IconChar", std::string());
    item->CanDouble = entry.value("CanDouble", false);
    item->AnalyticsId = entry.value("AnalyticsId", std::string());
    item->Name = textsOf(entry, "Name");
    item->Description = textsOf(entry, "Description");
    item->ShortDescription = textsOf(entry, "ShortDescription");
    item->Effect = std::move(made);
    // Set through item->Effect because the move has emptied made. The raw pointer needs no
    // release, since the entry holds the effect.
    item->Effect->AbilityItemData = item.get();
    return item;
}
