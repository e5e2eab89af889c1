// Lifetime achievement counters and the received marks of the achievement records.
#include "rules/HXCounter.h"
#include "rules/ZNDataManager.h"

#include <climits>

namespace {
using Counter = GDEAchievementDataData;

struct CountedType {
    std::string_view type;
    int (Counter::*get)() const;
    void (Counter::*set)(int);
};

// The counted types; "castleLv" and "passLv" are computed and have no counter.
constexpr CountedType kCounted[] = {
    {"login", &Counter::login, &Counter::set_login},
    {"killEnemy", &Counter::killEnemy, &Counter::set_killEnemy},
    {"killBoss", &Counter::killBoss, &Counter::set_killBoss},
    {"forgeEquip", &Counter::forgeEquip, &Counter::set_forgeEquip},
    {"forgePotion", &Counter::forgePotion, &Counter::set_forgePotion},
    {"usePotion", &Counter::usePotion, &Counter::set_usePotion},
    {"ownKnight", &Counter::ownKnight, &Counter::set_ownKnight},
    {"ownKnightFightForce", &Counter::ownKnightFightForce, &Counter::set_ownKnightFightForce},
    {"ownEquip", &Counter::ownEquip, &Counter::set_ownEquip},
    {"finishTarget", &Counter::finishTarget, &Counter::set_finishTarget},
    {"earnGold", &Counter::earnGold, &Counter::set_earnGold},
    {"earnGem", &Counter::earnGem, &Counter::set_earnGem},
};

const CountedType* counted(std::string_view type) {
    for (const auto& c : kCounted)
        if (c.type == type) return &c;
    return nullptr;
}
}  // namespace

GDERecordList<GDEAchievementData>& ZNDataManager::getAchievements() { return playerData->achievements; }

std::shared_ptr<GDEAchievementDataData> ZNDataManager::getAchievementData() const {
    return playerData->achievementDatas();
}

// Type texts match exactly: "Login" is no type and reads 0.
int ZNDataManager::getAchievementDataByType(std::string_view type) {
    if (type == "castleLv") return getMainCastleLevel();
    if (type == "passLv") return GetMaxPassLevel();
    const CountedType* c = counted(type);
    return c ? (*playerData->achievementDatas().*c->get)() : 0;
}

void ZNDataManager::addAchievementDataByType(std::string_view type, int num) {
    const CountedType* c = counted(type);
    if (!c) return;
    Counter& counters = *playerData->achievementDatas();
    const int held = (counters.*c->get)();
    if (type == "ownKnightFightForce") {
        // The strongest knight ever reported: the counter never goes down.
        if (num >= held) (counters.*c->set)(num);
    } else if (type == "earnGold") {
        // A gain that would pass the largest int is dropped whole. Taken in 64 bits so
        // that a negative counter from a damaged save cannot overflow the test.
        if (int64_t(INT_MAX) - held >= int64_t(num)) (counters.*c->set)(HXCounter::add(held, num));
    } else {
        (counters.*c->set)(HXCounter::add(held, num));
    }
}

void ZNDataManager::setAchievementReceived(int id) {
    auto& list = playerData->achievements;
    if (!list) return;
    for (auto& a : *list) {
        if (a && a->id() == id) {
            a->set_isRewardReceived(true);
            playerData->Set_achievements();
            return;
        }
    }
}
