// The enemy's stat block and the choice of its drops: the candidates of a level, one
// ordinary drop with the circus bias and the quest items, the badge of a boss level
// and the Dancer's boss items.
#include "battle/units/ZNEnemyController.h"

#include "platform/engine/engine.h"
#include "rules/ZNDataManager.h"
#include "shell/game/ZNGameManager.h"

#include <algorithm>

using GameType = ZNConstants::GameType;

namespace {
platform::Random& rng() { return platform::Engine::current().random(); }
bool holds(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }
int owned(int id) { return ZNDataManager::Instance().getMaterialNum(id); }
// The run's count of one material; an id outside the counted range counts nothing.
int droppedThisRun(int id) {
    // The vector may still be empty or short before the first credit() of a run has sized it,
    // hence the bounds test. Id 10104 reads index 103. An id below 10001 would wrap to a huge
    // index, but the range test comes before the access.
    const auto& counts = ZNGameManager::Instance().dropMaterials;
    const size_t i = size_t(id - 10001);
    return id >= 10001 && i < counts.size() ? counts[i] : 0;
}
// The gap from 10021 to 10047 keeps the badges, 10021 to 10035, out of the ordinary candidates;
// GetBadgeIdByLevel picks those.
bool ordinaryMaterial(int id) { return id < 10021 || (id >= 10048 && id <= 10067); }
}  // namespace

void ZNEnemyController::InitEnemyBasicProperties() {
    const ZNEnemy* e = _enemy.get();
    // Without a stat block the fields keep their earlier values.
    if (!e) return;
    HP = e->HP;
    STR = e->STR;
    DEF = e->DEF;
    SPEED = e->SPEED;
    CRI = e->CRI;
    CRIDmg = e->CRIDmg;
    DODGE = e->DODGE;
    DmgReduction = e->DmgReduction;
    DmgReflection = e->DmgReflection;
    GoldRate = e->GoldRate;
    MGDamage = e->MGDamage;
    MGRate = e->MGRate;
    MP = e->MP;
    HPRegenPerTurn = e->HPRegenPerTurn;
    ID = e->ID;
    Name = e->Name;
}

std::vector<int> ZNEnemyController::tableCandidates(const ResourceTable& material, int level) {
    std::vector<int> list;
    for (const TableRow& row : material) {
        const int id = ZNDataManager::getInteger(row["id"]);
        const int weight = ZNDataManager::getInteger(row["weight"]);
        const bool inBand = ZNDataManager::getInteger(row["minLV"]) <= level &&
                            level <= ZNDataManager::getInteger(row["maxLV"]);
        // Repeating an id makes a uniform draw from the list a weighted one: weight 35 gives three
        // entries, weight 10 gives one. The test for 10 also stops a negative weight from turning
        // into an enormous count.
        if (inBand && ordinaryMaterial(id) && weight >= 10) list.insert(list.end(), size_t(weight / 10), id);
    }
    return list;
}

std::vector<int> ZNEnemyController::getDropItemsId() {
    ZNDataManager& dm = ZNDataManager::Instance();
    ZNGameManager& gm = ZNGameManager::Instance();
    const GDEPlayerData& p = *dm.playerData;
    const GDESettingData& s = *dm.settingData;
    const int L = gm.currentLevel;
    std::vector<int> list = tableCandidates(dm.ReadFromCSV("material"), L);
    // Adds a single entry, as much as a table weight of 10, and stops offering an item once the
    // player owns the limit.
    auto addBelow = [&](int id, int limit) {
        if (owned(id) < limit) list.push_back(id);
    };
    if (p.AssassinLv() == 0) {
        // The bands share their end levels, so level 100 can list both 10080 and 10081, and level
        // 300 both 10081 and 10082.
        if (40 <= L && L <= 100) addBelow(10080, 40);
        if (100 <= L && L <= 300) addBelow(10081, 40);
        if (300 <= L && L <= 500) addBelow(10082, 40);
    }
    if (p.PugilistLv() == 0) {
        addBelow(10075, 100);
        addBelow(10076, 100);
    }
    if (gm.gameType == GameType::Circus && L > 50) {
        if (p.DancerLv() > 0 && s.DancerVersion()) addBelow(10104, 50);
        if (p.TamerLv() > 0 && s.TamerVersion()) addBelow(10105, 50);
    }
    const bool questsOpen = p.kingdomLv() + 1 >= 6 && L > 500;
    if (questsOpen && s.DancerVersion() && p.DancerUnlock() <= 1) {
        // One roll from 1 to 19, as the upper bound is exclusive, serves all six items. A 16
        // passes the tests for 10083 to 10087 but not for 10088; a roll up to 4 adds none.
        const int r = rng().Range(1, 20);
        if (r > 4) addBelow(10083, 150);
        if (r > 10) addBelow(10084, 150);
        if (r > 15) addBelow(10085, 150);
        if (r > 8) addBelow(10086, 50);
        if (r > 14) addBelow(10087, 50);
        if (r > 17) addBelow(10088, 50);
    }
    // The roll stands last, so it is drawn just when the other conditions hold; 13 to 19 pass. The
    // item then follows from the place within 500 levels: level 750 gives 250 and so 10101.
    if (questsOpen && s.TamerVersion() && p.TamerUnlock() <= 1 && rng().Range(1, 20) > 12) {
        const int m = L % 500;
        if (m < 100) addBelow(10099, 100);
        if (100 < m && m < 200) addBelow(10100, 100);
        if (200 < m && m < 300) addBelow(10101, 200);
        if (300 < m && m < 400) addBelow(10102, 300);
        if (m > 400) addBelow(10103, 300);
    }
    return list;
}

float ZNEnemyController::dropChance(int level) {
    // The end of the hundred that holds the level: 1 to 100 give 100, 101 gives 200. The chance
    // grows with level / a, so level 1 has 1.05 %, level 50 has 3.5 % and level 100 has 6 %, while
    // level 101 falls back to about 3.5 %, not to 1 %.
    const int a = ((level - 1) / 100) * 100 + 100;
    return (1.0f - float(a - level) / float(a)) * 0.05f + 0.01f;
}

int ZNEnemyController::getDropItemId() {
    ZNGameManager& gm = ZNGameManager::Instance();
    const int L = gm.currentLevel;
    const std::vector<int> list = getDropItemsId();
    if (list.empty()) {
        platform::logWarning("enemy drops: no candidate on level ", L, "; nothing drops");
        // Zero means no drop, and showDropItem tests for it before crediting.
        return 0;
    }
    // The ordinary pick is drawn first and stands unless one of the branches below replaces it.
    int id = list[size_t(rng().Range(0, int(list.size())))];
    const bool circusListed = holds(list, 10104) || holds(list, 10105);
    // The last two digits of the level are the percentage: 75 on level 175, none on level 200. If
    // this roll fails, the quest branch still gets its own.
    if (gm.gameType == GameType::Circus && circusListed && rng().Range(0, 100) < L % 100) {
        for (int circus : {10104, 10105}) {
            if (!holds(list, circus) || droppedThisRun(circus) > 6) continue;
            // Both rolls must pass, and both get harder as the item piles up. With 20 owned, 30
            // must reach a roll of 0 to 50; with 3 dropped this run, 3 must reach a roll of 0 to
            // 5. If both items pass, 10105 wins as the later one.
            if (50 - owned(circus) >= rng().Range(0, 51) && 6 - droppedThisRun(circus) >= rng().Range(0, 6))
                id = circus;
        }
    } else if (ZNDataManager::Instance().GetMaxPassLevel() > 500 && rng().Range(0, 100) < L % 100) {
        bool exists = false;
        const int quest = GetNewClassQuestItem(list, exists);
        if (exists) id = quest;
    }
    return id;
}

// Walks the quest list rather than idList, so an id repeated in idList does not gain weight. The
// −1 comes with exists set to false, which is what the caller tests.
int ZNEnemyController::GetNewClassQuestItem(const std::vector<int>& idList, bool& exists) {
    std::vector<int> found;
    for (int id : NewClassNormalDropItemIdList)
        if (holds(idList, id)) found.push_back(id);
    exists = !found.empty();
    if (!exists) return -1;
    return found[size_t(rng().Range(0, int(found.size())))];
}

// Above level 300 the badge is fixed and the table is not read. Below that the last matching row
// wins, and 0 tells showDropItems that the level has no badge.
int ZNEnemyController::GetBadgeIdByLevel() {
    const int L = ZNGameManager::Instance().currentLevel;
    if (L > 300) return 10073;
    int badge = 0;
    for (const TableRow& row : ZNDataManager::Instance().ReadFromCSV("material")) {
        const int id = ZNDataManager::getInteger(row["id"]);
        if (id >= 10021 && id <= 10035 && ZNDataManager::getInteger(row["minLV"]) <= L &&
            L <= ZNDataManager::getInteger(row["maxLV"]))
            badge = id;
    }
    return badge;
}

int ZNEnemyController::getDancerDropItemId() {
    const int L = ZNGameManager::Instance().currentLevel;
    if (L < 500 || ZNDataManager::Instance().GetMaxPassLevel() < 500) return -1;
    const int r = rng().Range(1, 10);
    struct Item {
        int id, limit, needs;
        bool hundred;
    };
    // The first three need a level divisible by 10, the others one divisible by 100: level 550
    // offers three items, level 600 all six while the limits allow.
    static constexpr Item kItems[] = {{10089, 50, 5, false}, {10090, 50, 6, false}, {10091, 50, 8, false},
                                      {10092, 10, 5, true},  {10093, 10, 6, true},  {10094, 10, 8, true}};
    std::vector<const Item*> candidates;
    for (const Item& item : kItems)
        if (L % (item.hundred ? 100 : 10) == 0 && owned(item.id) < item.limit) candidates.push_back(&item);
    if (candidates.empty()) return -1;
    const Item* pick = candidates[size_t(rng().Range(0, int(candidates.size())))];
    // The roll runs from 1 to 9, so needs 5 passes on five values and needs 8 on two. A failed
    // roll gives nothing; no second item is tried.
    return r >= pick->needs ? pick->id : -1;
}
