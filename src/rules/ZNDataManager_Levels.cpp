// A knight's level is never stored: it follows from its total experience through
// "knightLvUp" below level 60 and by a fixed step of experience above it. Its star
// caps both the level and the experience.
#include "rules/ZNDataManager.h"

#include "foundations/ZNGameState.h"
#include "platform/engine/log.h"
#include "rules/ZNOwnedLists.h"

namespace {

// The first total of level 60, where the table ends and the fixed step begins; the
// table's row 59 ends there.
constexpr int kLevel60Exp = 192450;
constexpr int kLevelAfterTable = 60;

// Rows must be in ascending order of allExp. The comparison is strict, so a total equal to a row's
// allExp already belongs to the next level.
const TableRow* firstRowAbove(const ResourceTable& table, const Number& exp) {
    for (const auto& row : table)
        if (Number(row["allExp"]) > exp) return &row;
    return nullptr;
}

// The record's lv is a star count, not the knight's level; upgrades are stored apart from it.
int starShown(const GDEHeroData& h) { return h.lv() + h.starNumUpgradeTimes(); }

}  // namespace

int ZNDataManager::getLevelByExp(const Number& exp) {
    if (exp < kLevel60Exp) {
        const TableRow* row = firstRowAbove(ReadFromCSV("knightLvUp"), exp);
        return row ? row->getInteger("lv") : kLevelAfterTable;
    }
    // Through the big number's float division, whose rounding puts each level's start
    // seven points before its nominal total.
    const float q = float(ZNConstants::reqExpAfterLv60 / 1000);
    // Counts thousandths of a step, then drops the fraction: two and a half steps past level 60
    // give about 2500, and so level 62.
    const int d = ((exp - kLevel60Exp) / q).ConvertNumberToInt();
    return kLevelAfterTable + d / 1000;
}

// Takes stars, not a level: five stars allow level 60, six allow 80.
int ZNDataManager::getMaxLvByRarity(int lv) { return lv < 6 ? 10 * lv + 10 : 20 * lv - 40; }

Number ZNDataManager::getMaxExpByLv(int lv) {
    // Matches getMaxLvByRarity: six stars give 20 steps past level 60, which is level 80. Up to
    // five stars the cap is the end of the row before the top level, row 59 for five stars.
    if (lv > 5) return Number(ZNConstants::reqExpAfterLv60) * float(20 * lv - 100) + kLevel60Exp;
    const TableRow* row = ReadFromCSV("knightLvUp").findRow("lv", std::to_string(10 * lv + 9));
    // With no such row the cap is zero, so addKnightExp would store zero and checkKnightsMaxExp
    // would report a full knight.
    return row ? Number((*row)["allExp"]) : Number::Zero;
}

void ZNDataManager::addKnightExp(int heroHashcode, const Number& expAdd) {
    auto hero = GetHeroOwnedByHashcode(heroHashcode);
    if (!hero) {
        platform::logWarning("addKnightExp: no knight has the hash code ", heroHashcode);
        return;
    }
    const Number total = Number(hero->n_exp()) + expAdd;
    hero->set_n_exp(total.ConvertNumberToString());
    const Number cap = getMaxExpByLv(starShown(*hero));
    // Experience above the cap is lost, not kept for a later star.
    if (total > cap) hero->set_n_exp(cap.ConvertNumberToString());
}

bool ZNDataManager::checkKnightsMaxExp(int heroHashcode) {
    auto hero = GetHeroOwnedByHashcode(heroHashcode);
    if (!hero) return false;
    return Number(hero->n_exp()) >= getMaxExpByLv(starShown(*hero));
}

// Experience gained within the current level; getNextLvExp gives the full size of that level, not
// what remains of it.
Number ZNDataManager::getCurrentLvExp(const Number& exp) {
    if (exp < kLevel60Exp) {
        const ResourceTable table = ReadFromCSV("knightLvUp");
        for (size_t i = 0; i < table.size(); ++i) {
            if (Number(table[i].getInteger("allExp")) > exp)
                return i == 0 ? exp : exp - Number(table[i - 1].getInteger("allExp"));
        }
        return Number::Zero;
    }
    const int level = getLevelByExp(exp);
    // This is the nominal start, while getLevelByExp changes level slightly earlier.
    const Number start = Number(ZNConstants::reqExpAfterLv60) * float(level - kLevelAfterTable) + kLevel60Exp;
    return exp - start;
}

Number ZNDataManager::getNextLvExp(const Number& exp) {
    if (!(exp < kLevel60Exp)) return Number(ZNConstants::reqExpAfterLv60);
    for (const auto& row : ReadFromCSV("knightLvUp"))
        if (Number(row.getInteger("allExp")) > exp) return Number(row.getInteger("reqExp"));
    return Number::Zero;
}

std::string ZNDataManager::getStarNumName(int lv) {
    if (lv <= 5) return ZNGameState::T("C7ShareText19") + std::to_string(lv);
    // Counting restarts after five under another text, so seven stars show as 2.
    return ZNGameState::T("C7ShareText18") + std::to_string(lv - 5);
}

int ZNDataManager::getCurrOwnHeroMaxStarNum() const {
    // A player without knights also gets 1.
    int best = 1;
    for (const auto& h : owned::heroes(*playerData))
        if (h) best = std::max(best, starShown(*h));
    return best;
}

int ZNDataManager::getStar5KnightsNum() const {
    int n = 0;
    for (const auto& h : owned::heroes(*playerData))
        if (h && starShown(*h) == 5) ++n;
    return n;
}

int ZNDataManager::getStar5MaxLvKnightsNum() {
    int n = 0;
    // Level 60 is the top level for five stars; knights with six or more are not counted.
    for (const auto& h : owned::heroes(*playerData))
        if (h && starShown(*h) == 5 && getLevelByExp(Number(h->n_exp())) >= kLevelAfterTable) ++n;
    return n;
}
