#pragma once
// What taking a run-long ability does, and how its texts show its value. The kinds are
// made by name from the ability asset; the battle registers them at start-up.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Engine;
}
class AbilityItemData;

class AbilityEffectBase {
public:
    virtual ~AbilityEffectBase() = default;

    ::AbilityItemData* AbilityItemData = nullptr;  // the entry that owns the effect
    std::vector<int> EffectValues;

    virtual void GetEffect() = 0;
    virtual std::string GetShortDescription(const std::string& text, bool isDouble);
    virtual std::string GetDescription(const std::string& text);
    // False for a kind that acts without a value; an entry of any other kind without
    // values is refused when the asset is read.
    virtual bool needsValue() const { return true; }

    // A new effect of the same kind and values, owned by no entry yet.
    virtual std::unique_ptr<AbilityEffectBase> clone() const = 0;

    static std::string NumColor(const std::string& text);

    using Maker = std::function<std::unique_ptr<AbilityEffectBase>()>;
    static void registerKind(platform::Engine& engine, const std::string& name, Maker maker);
    // A new effect of that kind, or none when no kind has that name.
    static std::unique_ptr<AbilityEffectBase> make(const std::string& name);

protected:
    int value() const { return EffectValues.empty() ? 0 : EffectValues.front(); }
    bool isDouble() const;
    // v, or 2 v for a copy taken doubled.
    int doubledValue() const { return isDouble() ? 2 * value() : value(); }
    static std::string withValue(const std::string& text, int v);
};

// The base of every kind: copies itself.
template <class Kind> class AbilityEffect : public AbilityEffectBase {
public:
    std::unique_ptr<AbilityEffectBase> clone() const override {
        auto copy = std::make_unique<Kind>(static_cast<const Kind&>(*this));
        copy->AbilityItemData = nullptr;
        return copy;
    }
};
