// The texts item sheets, cards and rewards show: equipment names with their stage marks,
// potion and material names, potion descriptions with the values the player's magic
// bonus raises, and the list of an item's extra attributes. Every text is made of
// translation terms at the moment it is asked for.
#include "rules/ZNDataManager.h"

#include "foundations/ZNGameState.h"
#include "platform/engine/engine.h"

#include <climits>
#include <cmath>
#include <vector>

namespace {

constexpr std::string_view kStageMark = "⑩";
constexpr std::string_view kShownMark = "※";

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The translations carry "{0}" and "{1}" where the values go.
std::string format(std::string text, std::string_view first, std::string_view second = {}) {
    return replaceAll(replaceAll(std::move(text), "{0}", first), "{1}", second);
}

std::vector<std::string_view> split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(at, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The piece between the first colon and the next one: the value of "name:value". A
// part without a colon has no value, and reads as 0.
std::string_view valueOf(std::string_view part) {
    const auto parts = split(part, ':');
    return parts.size() > 1 ? parts[1] : std::string_view{};
}

const TableRow* rowById(const ResourceTable& table, int id) {
    for (const auto& row : table)
        if (ZNDataManager::getInteger(row["id"]) == id) return &row;
    return nullptr;
}

// The potion values as shown: raised by the factor, to the nearest integer (halves to
// even), with the stored value beside it on the bag's sheet.
class PotionValues {
public:
    PotionValues(int addMgDmgPerc, int allBuffPerc, bool showOriginData) {
        // 32-bit arithmetic that wraps, as the bonus always has.
        const auto b = int32_t(uint32_t(addMgDmgPerc) * (uint32_t(allBuffPerc) + 100u));
        factor_ = float(b / 100) / 100.0f + 1.0f;
        showStored_ = showOriginData && b >= 100;
    }

    int raise(int v) const {
        const double r = std::nearbyint(double(factor_ * float(v)));
        return r >= double(INT_MAX) ? INT_MAX : r <= double(INT_MIN) ? INT_MIN : int(r);
    }
    static std::string text(int v) { return Number(v).ToString(); }
    std::string textWithStored(int v, std::string_view stored) const {
        std::string t = text(v);
        if (showStored_ && v != 0) t += "(" + std::string(stored) + ")";
        return t;
    }

private:
    float factor_ = 1.0f;
    bool showStored_ = false;
};

}  // namespace

std::string ZNDataManager::getEquipNameTranslation(std::string_view name) {
    const std::string base = replaceAll(std::string(name), kStageMark, "");
    // A name of marks alone names nothing.
    if (base.empty()) return {};
    const std::string marks = replaceAll(replaceAll(std::string(name), base, ""), kStageMark, kShownMark);
    return ZNGameState::T(base) + " \n" + std::string(kShownMark) + marks;
}

std::string ZNDataManager::getPotionNameById(int id) {
    return rowById(ReadFromCSV("potion"), id) ? ZNGameState::T("POTION_NAME_" + std::to_string(id)) : std::string();
}

std::string ZNDataManager::getMaterialNameById(int id) {
    const ResourceTable table = ReadFromCSV("material");
    const TableRow* row = rowById(table, id);
    return row ? ZNGameState::T((*row)["name"]) : std::string();
}

std::string ZNDataManager::GetPotionDes(std::string_view des, std::string_view specialStr, bool showOriginData) const {
    const PotionValues values(playerData->addMgDmgPerc(), playerData->allBuffPerc(), showOriginData);
    const auto effects = split(specialStr, '|');

    if (effects.size() == 2) {  // both values raised
        const std::string_view s0 = valueOf(effects[0]), s1 = valueOf(effects[1]);
        return format(std::string(des), values.textWithStored(values.raise(getInteger(s0)), s0),
                      values.textWithStored(values.raise(getInteger(s1)), s1));
    }
    if (effects.size() != 1) return {};

    const size_t colon = effects[0].find(':');
    const std::string_view name = effects[0].substr(0, colon);
    const auto numbers = split(valueOf(effects[0]), ',');
    if (numbers.size() == 1) {
        int v = getInteger(numbers[0]);
        if (name != "addHPPercentage") v = values.raise(v);
        return format(std::string(des), values.textWithStored(v, numbers[0]));
    }
    // Two values: the second (a turn count or the like) is never raised, and a first
    // value of 9999 means "in full", so only the second is shown.
    int a = getInteger(numbers[0]);
    const int b = getInteger(numbers[1]);
    if (a == 9999) return format(std::string(des), PotionValues::text(b));
    if (name != "addDef" && name != "blind") a = values.raise(a);
    return format(std::string(des), values.textWithStored(a, numbers[0]), PotionValues::text(b));
}

std::string ZNDataManager::GetEquipDes(int CRI, int CRIDmg, int DODGE, int DmgReduction, int DmgReflection, int MGRate,
                                       const Number& HPRegenPerTurn) {
    std::string text;
    auto piece = [&text](std::string_view term, const std::string& value) {
        text += format(ZNGameState::T(term), value) + " ";
    };
    if (CRI != 0 || CRIDmg != 0) {
        piece("cri_DES", std::to_string(CRI));
        piece("criDamage_DES", std::to_string(CRIDmg));
    }
    if (DODGE != 0) piece("dodge_DES", std::to_string(DODGE));
    if (DmgReduction != 0) piece("dmgReduction_DES", std::to_string(DmgReduction));
    if (DmgReflection != 0) piece("dmgReflection_DES", std::to_string(DmgReflection));
    if (MGRate != 0) piece("mgRate_DES", std::to_string(MGRate));
    if (HPRegenPerTurn > 0) piece("hpRegenPerTurn_DES", HPRegenPerTurn.ToString());
    return text;
}

bool ZNDataManager::showPermanetPotion(std::string_view id) {
    const int potion = getInteger(id);
    if (potion < 10078 || potion > 10089) return true;
    return platform::Engine::current().random().value() >= 0.7f;
}
