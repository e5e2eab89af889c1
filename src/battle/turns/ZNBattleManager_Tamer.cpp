// The tamer dungeon's marked enemies: the HP and MP levels of a run, and which enemy of
// a wave becomes the core or the special one.
#include "battle/turns/ZNBattleManager.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>
#include <string>

// The list is built on the first call and shared by reference afterwards, so callers must not
// expect a copy of their own.
const std::vector<int>& ZNBattleManager::coreEnemyIdList() {
    static const std::vector<int> ids{10006, 10008, 10015, 10017, 10024, 10026, 10033, 10035, 10042, 10044,
                                      10051, 10053, 10060, 10061, 10068, 10071, 10080, 10087, 10089};
    return ids;
}

// True when lv lies less than 3 from a listed level. With 20 in the list, 18 to 22 clash and 23 is
// free. An empty list clashes with nothing.
bool ZNBattleManager::CompareLevel(int lv, const std::vector<int>& list) {
    return std::any_of(list.begin(), list.end(), [lv](int d) { return std::abs(d - lv) < 3; });
}

// The type is an index into specialEnemyLevelList, where CreateTamerSpecialLevelList puts HP
// levels at 0 and MP levels at 1. Before that list exists, or for an index outside it, the answer
// is false.
bool ZNBattleManager::CheckSpecialEnemy(int type) const {
    if (type < 0 || size_t(type) >= specialEnemyLevelList.size()) return false;
    const auto& list = specialEnemyLevelList[size_t(type)];
    return std::find(list.begin(), list.end(), ZNGameManager::Instance().currentLevel) != list.end();
}

bool ZNBattleManager::CheckEnemyCanBeCore(int id) {
    const auto& ids = coreEnemyIdList();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Draws up to count levels for HP and for MP, stores both lists for CheckSpecialEnemy and returns
// them in that order. Calling it again replaces the levels of the run.
std::vector<std::vector<int>> ZNBattleManager::CreateTamerSpecialLevelList(int count) {
    platform::Random& random = engine().random();
    std::vector<int> hp, mp;
    for (std::vector<int>* list : {&hp, &mp}) {
        for (int n = 0; n < count; ++n) {
            // Only levels 3 or more away from those drawn can be taken; a crowded list
            // stops short instead of drawing for ever.
            std::vector<int> admissible;
            for (int lv = kFirstSpecialLevel; lv <= kLastSpecialLevel; ++lv)
                if (!CompareLevel(lv, *list)) admissible.push_back(lv);
            if (admissible.empty()) {
                platform::logWarning("specialLevel: no level left after ", list->size(), "; no more are added");
                break;
            }
            // The upper bound of Range is exclusive here, so the size of the list is the right
            // limit and the index stays valid. The list was checked for being empty just above.
            const int level = admissible[size_t(random.Range(0, int(admissible.size())))];
            platform::logDetail("specialLevel true:", level);
            list->push_back(level);
        }
    }
    // A level drawn for both keeps HP; MP moves one level up.
    for (int h : hp) {
        auto it = std::find(mp.begin(), mp.end(), h);
        if (it == mp.end()) continue;
        mp.erase(it);
        // If both lists hold 37, HP keeps it and MP gets 38; a shared 100 becomes 99 for MP.
        // Levels within a list are at least 3 apart, so the moved value does not meet another one.
        // Order is lost, which is harmless because lookups search the whole list.
        mp.push_back(h + 1 > 100 ? h - 1 : h + 1);
    }
    auto line = [](const char* head, const std::vector<int>& list) {
        std::string text = head;
        for (int lv : list) text += " " + std::to_string(lv);
        platform::logDetail(text);
    };
    line("specialLevel hp:", hp);
    line("specialLevel mp:", mp);
    specialEnemyLevelList = {hp, mp};
    return specialEnemyLevelList;
}

// Chooses by enemy id which member of a wave is special and which is the core. A zero id is an
// empty seat and is left out of every choice, and a zero mark means that nobody was chosen.
ZNBattleManager::WaveMarks ZNBattleManager::pickWaveMarks(const std::vector<int>& ids, int level) {
    using Special = ZNConstants::SpecialEnemyType;
    platform::Random& random = engine().random();
    WaveMarks marks;
    // HP is tested first and wins if a level were in both lists. The test uses the game's current
    // level, while the core rule below uses the level argument.
    marks.type = CheckSpecialEnemy(0) ? Special::AddHp : CheckSpecialEnemy(1) ? Special::AddMp : Special::None;
    std::vector<int> specials, cores;
    int present = 0;
    for (int id : ids) present += id != 0;
    if (marks.type != Special::None) {
        for (int id : ids) {
            if (id == 0) continue;
            specials.push_back(id);
            if (CheckEnemyCanBeCore(id)) cores.push_back(id);
        }
        if (!specials.empty()) marks.special = specials[size_t(random.Range(0, int(specials.size())))];
    }
    // Early levels of each hundred have no core. Level 200 counts as 0 here, so it has none
    // either.
    if (level % 100 < kFirstSpecialLevel) return marks;
    for (int id : ids)
        if (id != 0 && CheckEnemyCanBeCore(id)) cores.push_back(id);
    // A core also needs at least three enemies in the wave and one whose id is on the core list.
    if (cores.empty() || present < 3) return marks;
    // As the dungeon always drew it: the last candidate is never the core unless alone.
    marks.core = cores[size_t(random.Range(0, int(cores.size()) - 1))];
    if (marks.type == Special::None || marks.core != marks.special) return marks;
    if (specials.size() == 1) {
        marks.special = 0;
        return marks;
    }
    // The core keeps its enemy and the special mark is drawn again from the others. At least three
    // enemies are present at this point, so removing one entry still leaves two or more to draw
    // from.
    specials.erase(std::find(specials.begin(), specials.end(), marks.special));
    marks.special = specials[size_t(random.Range(0, int(specials.size())))];
    return marks;
}
