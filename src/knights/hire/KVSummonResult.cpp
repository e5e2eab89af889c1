/*
 * Draws summon and new-career packages, shows them on the cards and adds them to the player's
 * goods through ZNDataManager. The static draw functions return ids and counts and grant nothing;
 * initSummonStone and initNewClassSummonPackage call them, then fill the cards and grant the
 * goods. A grant does not depend on its card, so a missing card loses the picture but not the
 * item.
 */
#include "knights/hire/KVSummonResult.h"

#include "knights/roster/KVSingleDrop.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "rules/ZNDataManager.h"
#include "shell/popouts/UIEffectManager.h"

#include <numeric>
#include <string>

using Career = ZNConstants::CareerType;

namespace {
// Range leaves out its upper end, hence the + 1: uniform(5, 6) draws 5 or 6.
int uniform(int a, int b) { return platform::Engine::current().random().Range(a, b + 1); }  // [a, b]
// One id of a..b, from a fresh seed.
int oneOf(int a, int b) { return ZNDataManager::Rand(a, b + 1, uniform(1, 999), 1); }
}  // namespace

KVSingleDrop* KVSummonResult::card(size_t i) const { return i < drops.size() ? drops[i].get() : nullptr; }

// Both draws use the same seed, so a given s fixes the pair: an id from 10068 to 10072 and a count
// from 1 to 3.
std::pair<int, int> KVSummonResult::summonMaterial(int s) {
    return {ZNDataManager::Rand(10068, 10073, s, 1), ZNDataManager::Rand(1, 4, s, 1)};
}

int KVSummonResult::permanentPotion() {
    static constexpr int kWeights[] = {5, 3, 1};
    std::vector<int> list;
    // Each id goes in as often as its weight. The twelve ids form four groups of three with 9
    // entries per group, 36 in total, so 10078 has 5 chances in 36, 10079 has 3 and 10080 has 1.
    for (int id = 10078; id <= 10089; ++id) list.insert(list.end(), size_t(kWeights[(id - 10078) % 3]), id);
    return list[size_t(platform::Engine::current().random().Range(0, int(list.size())))];
}

std::pair<int, int> KVSummonResult::drawEquip(std::string_view table) {
    const int rarity = ZNDataManager::getRandomRarityByProb(0, 0, 0.5f, 0.3f, 0.1f);
    const ResourceTable rows = ZNDataManager::Instance().ReadFromCSV(table);
    std::vector<const TableRow*> pool;
    for (const auto& row : rows)
        if (row.getInteger("rarity") == rarity && row.getString("id") != "9999") pool.push_back(&row);
    if (pool.empty()) {
        platform::logWarning("summon: table ", table, " has no item of rarity ", rarity, "; none given");
        return {0, 0};
    }
    const TableRow& row = *pool[size_t(platform::Engine::current().random().Range(0, int(pool.size())))];
    return {row.getInteger("id"), row.getInteger("level")};
}

void KVSummonResult::initSummonStone() {
    auto& dm = ZNDataManager::Instance();
    const auto [materialId, count] = summonMaterial(ZNDataManager::getMyCurrTime().millisecond());
    if (auto* t = numText.get()) t->text = "X" + std::to_string(count);
    const int potion = permanentPotion();
    const auto hand = drawEquip("handheld");
    const auto armor = drawEquip("armor");
    const auto stone = drawEquip("stone");
    rand_level3 = hand.second ? hand.second : 1;
    rand_level4 = armor.second ? armor.second : 1;
    rand_level5 = stone.second ? stone.second : 1;
    // A career package may have hidden cards it had no entry for, so they are shown again.
    for (size_t i = 0; i < drops.size(); ++i)
        if (auto* c = card(i)) c->gameObject().setActive(true);
    if (auto* c = card(0)) c->itemId = materialId, c->InitDropMaterial(false, false);
    dm.addMaterial(materialId, count);
    if (auto* c = card(1)) c->itemId = potion, c->InitDropPotion(false);
    dm.addPotion(potion, false, 1);
    if (auto* c = card(2)) c->itemId = kBattlePotion, c->InitDropPotion(false);
    dm.addPotion(kBattlePotion, true, 1);
    auto typeOf = [&](std::string_view table, int id, int (*byWord)(std::string_view)) {
        const ResourceTable rows = dm.ReadFromCSV(table);
        const TableRow* row = rows.findRow("id", std::to_string(id));
        return row ? byWord(row->getString("type")) : 0;
    };
    // Id 0 means drawEquip found no row of the drawn rarity, so there is nothing to show or add.
    if (hand.first) {
        if (auto* c = card(3)) c->itemId = hand.first, c->InitDropHandheld(false);
        dm.addHandheld(hand.first, hand.second, 0, typeOf("handheld", hand.first, ZNDataManager::getHandheldTypeByString), 1);
    }
    if (armor.first) {
        if (auto* c = card(4)) c->itemId = armor.first, c->InitDropArmor(false);
        dm.addArmor(armor.first, armor.second, 0, typeOf("armor", armor.first, ZNDataManager::getArmorTypeByString), 1);
    }
    if (stone.first) {
        if (auto* c = card(5)) c->itemId = stone.first, c->InitDropStone(false);
        dm.addStone(stone.first, stone.second, 0, typeOf("stone", stone.first, ZNDataManager::getStoneTypeByString), 1);
    }
}

std::vector<int> KVSummonResult::GetTamerMaterialNumber() {
    std::vector<int> counts(5);
    // The starting sum lies between 25 and 30, so at least 12 more are left to share out.
    for (auto& c : counts) c = uniform(5, 6);
    int sum = std::accumulate(counts.begin(), counts.end(), 0);
    while (sum < kTamerMaterialTotal) {
        // Adds to the counts in turn. A draw that overshoots is redrawn from below itself: at sum
        // 40 a draw of 4 is replaced by 1 to 3, until it is 2 or less. As the sum is below 42
        // here, 1 fits and the redraw ends.
        for (auto& c : counts) {
            // A count at 10 or more draws from an empty range, which gives 1.
            int v = platform::Engine::current().random().Range(1, 11 - c);
            while (sum + v > kTamerMaterialTotal) v = platform::Engine::current().random().Range(1, v);
            c += v;
            sum += v;
            // Stopping here is needed: at 42 not even 1 fits, so the redraw for the next count
            // would not end.
            if (sum == kTamerMaterialTotal) break;
        }
    }
    return counts;
}

std::vector<std::pair<int, int>> KVSummonResult::newClassPackage(Career type) {
    std::vector<std::pair<int, int>> list;
    switch (type) {
    case Career::Assassin:
        list = {{10079, 5}, {oneOf(10080, 10082), uniform(4, 6)}};
        // Each number opens a run of three ids, of which one is drawn: 10048 stands for 10048 to
        // 10050.
        for (int first : {10048, 10053, 10058, 10063}) list.emplace_back(oneOf(first, first + 2), uniform(10, 19));
        break;
    case Career::Pugilist:
        list = {{10074, 5}, {10075, uniform(2, 3)}, {10076, uniform(2, 3)}, {10077, uniform(1, 2)}, {10078, 1}};
        break;
    case Career::Dancer: {
        list = {{10104, 5}};
        static constexpr std::pair<int, int> kCounts[] = {{18, 21}, {8, 11}, {4, 6}, {1, 3}};
        for (size_t kind = 0; kind < 4; ++kind) {
            const int r = uniform(0, 99);
            const auto& ids = DancerMaiterialIdList[kind];
            // r runs from 0 to 99: 0 to 10 gives the third grade (11 in 100), 11 to 50 the second
            // (40), the rest the first (49).
            const int id = r <= 10 ? ids[2] : r <= 50 ? ids[1] : ids[0];
            list.emplace_back(id, uniform(kCounts[kind].first, kCounts[kind].second));
        }
        break;
    }
    case Career::Tamer: {
        list = {{10105, 5}};
        const auto counts = GetTamerMaterialNumber();
        const int ids[] = {10100, 10099, 10101, 10102, 10103};
        for (size_t i = 0; i < 5; ++i) list.emplace_back(ids[i], counts[i]);
        break;
    }
    default: break;
    }
    return list;
}

void KVSummonResult::initNewClassSummonPackage(Career type) {
    auto& dm = ZNDataManager::Instance();
    const auto list = newClassPackage(type);
    if (list.empty()) platform::logWarning("new-career package: career ", int(type), " has none; nothing given");
    for (size_t i = 0; i < drops.size(); ++i) {
        auto* c = card(i);
        if (!c) continue;
        // Cards beyond the list are hidden: Pugilist has five entries, so the sixth card goes
        // away.
        c->gameObject().setActive(i < list.size());
        if (i >= list.size()) continue;
        c->itemId = list[i].first;
        c->itemNum = list[i].second;
        c->InitDropMaterial(true, false);
    }
    for (const auto& [id, count] : list) dm.addMaterial(id, count);
}

void KVSummonResult::closeBtnTapped() { UIEffectManager::Instance().hideAnimFadeOut(gameObject()); }
