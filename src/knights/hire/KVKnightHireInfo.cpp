/*
 * Builds the rich text that tells the player which careers can be hired and what unlocks or
 * improves the rest. InitKnightHireInfoPanel joins three lists: unlocked careers, careers still
 * locked, and unlocked ones that can go higher. The nine basic careers come from a table of level
 * getters and take their building requirements from the CareerUnlock table, while Assassin and
 * Pugilist are handled separately because their levels are counted differently. The text is
 * computed when the panel opens and does not follow later changes.
 */
#include "knights/hire/KVKnightHireInfo.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"
#include "shell/game/ZNGameManager.h"

#include <array>
#include <string_view>

namespace {
std::string knightHireInfoTerm(std::string_view term) { return ZNGameManager::T(std::string(term)); }
std::string blue(const std::string& s) { return KVKnightHireInfo::getTextColor("blue", s); }

// Ties a career's translation term to its word in the unlock table and to the getter of its level.
// A level of 0 means that the career is still locked.
struct BasicCareer {
    std::string_view term;  // translation term
    std::string_view word;  // the table's "职业" cell
    int (ZNDataManager::*level)() const;
};
// Soldier to Angel, in career order.
constexpr std::array<BasicCareer, 9> kCareers = {{
    {"Soldier", "战士", &ZNDataManager::getUnlockedSoldierLv},
    {"Mage", "法师", &ZNDataManager::getUnlockedMageLv},
    {"Priest", "牧师", &ZNDataManager::getUnlockedPriestLv},
    {"Archer", "弓箭手", &ZNDataManager::getUnlockedArcherLv},
    {"Paladin", "圣骑士", &ZNDataManager::getUnlockedPaladinLv},
    {"Theft", "盗贼", &ZNDataManager::getUnlockedThiefLv},
    {"Vagrant", "流浪汉", &ZNDataManager::getUnlockedTrampLv},
    {"Elf", "精灵", &ZNDataManager::getUnlockedElfLv},
    {"Angel", "天使", &ZNDataManager::getUnlockedAngelLv},
}};

// One building requirement: `column` is the heading read from an unlock row, `term` the name
// shown, and `level` the getter that the required number is compared with.
struct Building {
    std::string_view column, term;
    int (ZNDataManager::*level)() const;
};
constexpr std::array<Building, 10> kBuildings = {{
    {"城墙", "Walls", &ZNDataManager::getDecoWallLv},
    {"花园", "Garden", &ZNDataManager::getDecoGardenLv},
    {"议会大厅", "Concil", &ZNDataManager::getDecoCongressHallLv},
    {"骑士住所", "KnightsRooms", &ZNDataManager::getDecoKnightResidenceLv},
    {"骑士餐厅", "DiningHall", &ZNDataManager::getDecoKnightRestaurantLv},
    {"祭坛", "Altar", &ZNDataManager::getDecoAltarLv},
    {"马厩", "Stable", &ZNDataManager::getDecoStableLv},
    {"杂物室", "LumberRoom", &ZNDataManager::getDecoUtilityRoomLv},
    {"魔法师大厅", "MagicianHall", &ZNDataManager::getDecoMageHallLv},
    {"剧院", "Theater", &ZNDataManager::getDecoTheaterLv},
}};

// The table's row of a career word at a level, or none.
const TableRow* unlockRow(const ResourceTable& table, std::string_view word, int level) {
    // Levels are compared as text, so the cell must hold the plain decimal form. The result points
    // into `table`, which is why the callers keep their table in a local variable while they use
    // the row.
    for (const auto& row : table)
        if (row.getString("职业") == word && row.getString("等级") == std::to_string(level)) return &row;
    return nullptr;
}
}  // namespace

// An unknown colour name returns an empty string, so the text itself is lost and not just its
// colour.
std::string KVKnightHireInfo::getTextColor(const std::string& color, const std::string& text) {
    if (color == "blue") return "<color=#3485FFFF>" + text + "</color>";
    if (color == "red") return "<color=#FF0000FF>" + text + "</color>";
    if (color == "green") return "<color=#68C26CFF>" + text + "</color>";
    return "";
}

std::string KVKnightHireInfo::getUnlockedCareerText() {
    auto& dm = ZNDataManager::Instance();
    const auto& p = *dm.playerData;
    std::string s;
    int count = 0, nextBreak = 3;
    // Stops before Angel, the ninth entry, which is appended after the loop and so takes no part
    // in the line breaks.
    for (size_t i = 0; i < 8; ++i) {
        if ((dm.*kCareers[i].level)() != 0) {
            s += blue(knightHireInfoTerm(kCareers[i].term)) + " ";
            ++count;
        }
        // Breaks the line after every third unlocked career. Moving nextBreak on keeps locked
        // careers from repeating the break: with the first, second and fourth unlocked, it comes
        // once, after the fourth, and the next waits for a count of 6.
        if (i >= 2 && count == nextBreak) {
            s += "\n";
            nextBreak += 3;
        }
    }
    if (dm.getUnlockedAngelLv() != 0) s += blue(knightHireInfoTerm("Angel")) + " ";
    // For Assassin and Pugilist the stored level runs two ahead, so 2 still means locked and 3 is
    // the first usable level.
    if (p.AssassinLv() > 2) s += blue(knightHireInfoTerm("Assassin")) + " ";
    if (p.PugilistLv() > 2) s += blue(knightHireInfoTerm("Pugilist")) + " ";
    return s + "\n";
}

// Lists only the buildings that still fall short. A need of 3 shows as Lv.3 while the building is
// at 2 and vanishes once it reaches 3, so a row with everything met gives an empty string.
std::string KVKnightHireInfo::getUnlockConditionText(const TableRow& row) {
    auto& dm = ZNDataManager::Instance();
    std::string s;
    for (const auto& b : kBuildings) {
        const int need = row.getInteger(b.column);
        if (need > 0 && (dm.*b.level)() < need)
            s += getTextColor("green", knightHireInfoTerm(b.term)) + getTextColor("red", "Lv." + std::to_string(need)) + " ";
    }
    return s;
}

std::string KVKnightHireInfo::getNewCareerUnlockText() {
    auto& dm = ZNDataManager::Instance();
    const auto& p = *dm.playerData;
    const ResourceTable table = dm.ReadFromCSV("CareerUnlock");
    std::string s;
    bool listed = false;
    for (const auto& c : kCareers) {
        if ((dm.*c.level)() != 0) continue;
        listed = true;
        s += blue(knightHireInfoTerm(c.term) + ":");
        // A locked career needs the row of level 1, the first it can reach.
        if (const TableRow* row = unlockRow(table, c.word, 1)) s += getUnlockConditionText(*row) + "\n";
    }
    if (p.AssassinLv() <= 2) {
        listed = true;
        s += blue(knightHireInfoTerm("Assassin")) + ": " + knightHireInfoTerm("UnlockAssassin") + "\n";
    }
    if (p.PugilistLv() <= 2) {
        listed = true;
        s += blue(knightHireInfoTerm("Pugilist")) + ": " + knightHireInfoTerm("UnlockPugilist");
    }
    // NONE appears only if no career was listed. The flag is separate from the text, which already
    // holds something as soon as one career is found.
    return listed ? s : s + knightHireInfoTerm("NONE");
}

std::string KVKnightHireInfo::getLockedCareerText() {
    auto& dm = ZNDataManager::Instance();
    const auto& p = *dm.playerData;
    const ResourceTable table = dm.ReadFromCSV("CareerUnlock");
    std::string s;
    bool listed = false;
    for (const auto& c : kCareers) {
        const int level = (dm.*c.level)();
        // Level 0 belongs to the list of new careers, and from 5 on there is no next step to
        // describe. A career at level 2 shows the range for 3, \"10-15\", and the requirements
        // from the row of level 3.
        if (level < 1 || level > 4) continue;
        listed = true;
        s += blue(knightHireInfoTerm(c.term)) + " " + getStarText(level + 1) + "\xE2\x80\x94";
        if (const TableRow* row = unlockRow(table, c.word, level + 1)) s += getUnlockConditionText(*row) + "\n";
    }
    using Career = ZNConstants::CareerType;
    // Two is subtracted to get the level that getElfStarText expects, so a stored 7 is looked up
    // as 5 and falls in the 5-10 band. At 32 the result would be 30, which lies past the last
    // band, so the line is left out.
    if (p.AssassinLv() - 2 >= 1 && p.AssassinLv() != 32) {
        listed = true;
        s += blue(knightHireInfoTerm("Assassin")) + " " + getElfStarText(p.AssassinLv() - 2, int(Career::Assassin)) + "\n";
    }
    if (p.PugilistLv() - 2 >= 1 && p.PugilistLv() != 32) {
        listed = true;
        s += blue(knightHireInfoTerm("Pugilist")) + " " + getElfStarText(p.PugilistLv() - 2, int(Career::Pugilist));
    }
    return listed ? s : s + knightHireInfoTerm("NONE");
}

std::string KVKnightHireInfo::getStarText(int level) {
    switch (level) {
    case 1: return "\xE2\x80\xBB";  // ※
    case 2: return knightHireInfoTerm("LV.") + "5-10";
    case 3: return knightHireInfoTerm("LV.") + "10-15";
    case 4: return knightHireInfoTerm("LV.") + "15-25";
    case 5: return knightHireInfoTerm("LV.") + "25-30";
    default: return "";
    }
}

// Picks the level band and the altar level to reach for it: level 12 gives the band 10-15 and the
// target 15. Levels outside 1 to 29 return an empty string.
std::string KVKnightHireInfo::getElfStarText(int level, int career) {
    const char *band = nullptr, *target = nullptr;
    if (level >= 1 && level <= 4) band = "1-5 ", target = "5";
    else if (level >= 5 && level <= 9) band = "5-10 ", target = "10";
    else if (level >= 10 && level <= 14) band = "10-15 ", target = "15";
    else if (level >= 15 && level <= 24) band = "15-20 ", target = "20";
    else if (level >= 25 && level <= 29) band = "25-30 ", target = "30";
    if (!band) return "";
    // Indexed by the numeric career value, so the order here has to follow
    // ZNConstants::CareerType. A number outside the list leaves the name empty but keeps the rest
    // of the text.
    static constexpr std::array<std::string_view, 13> kEnumNames = {
        "Soldier", "Mage", "Priest", "Archer", "Paladin", "Thief", "Tramp",
        "Elf", "Angel", "Assassin", "Pugilist", "Dancer", "Tamer"};
    const std::string name = career >= 0 && career < 13 ? knightHireInfoTerm(kEnumNames[size_t(career)]) : std::string();
    return knightHireInfoTerm("LV.") + band + knightHireInfoTerm("勇士祭坛") + "-" + name + knightHireInfoTerm("LV.") + target;
}

void KVKnightHireInfo::InitKnightHireInfoPanel() {
    auto& dm = ZNDataManager::Instance();
    if (auto* t = guildLevelText.get())
        t->text = knightHireInfoTerm("Guild") + ":" + knightHireInfoTerm("Level") + std::to_string(dm.getMainCastleLevel());
    if (auto* t = unlockedKnightText.get())
        t->text = knightHireInfoTerm("CareerAvailable") + "\n" + getUnlockedCareerText() + "\n" + knightHireInfoTerm("NewCareerUnlockCondition") + "\n" +
                  getNewCareerUnlockText() + "\n" + knightHireInfoTerm("AddHighLvKnigtProb") + "\n" + getLockedCareerText() + "\n" +
                  knightHireInfoTerm("AddHighLvKnigtProbHint");
}

void KVKnightHireInfo::closeBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }

bool KVKnightHireInfo::open(platform::Engine& engine) {
    // The argument true also finds an inactive panel, which is the state a closed one is in. If
    // the scene has none, false tells the caller that nothing was opened.
    auto* info = engine.findObjectOfType<KVKnightHireInfo>(true);
    if (!info) return false;
    info->gameObject().setActive(true);
    info->gameObject().transform.localScale = {1, 1};
    UIEffectManager::Instance().showAnimFadeIn(info->gameObject());
    info->InitKnightHireInfoPanel();
    return true;
}
