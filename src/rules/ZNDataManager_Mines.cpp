// The three mines on the dispatch record: their stocks, levels and production rates.
// The dispatch panel charges, bounds and credits offline time; these only count.
#include "rules/HXCounter.h"
#include "rules/ZNDataManager.h"

#include <climits>
#include <cstdint>

namespace {
struct Mine {
    int (GDEDispatchData::*stock)() const;
    void (GDEDispatchData::*setStock)(int);
    int (GDEDispatchData::*level)() const;
    void (GDEDispatchData::*setLevel)(int);
    int passLevelNeeded;  // the best level of the mode at which the mine starts producing
};

constexpr Mine kWood{&GDEDispatchData::WoodNum, &GDEDispatchData::set_WoodNum, &GDEDispatchData::WoodMineLv,
                     &GDEDispatchData::set_WoodMineLv, 1};
constexpr Mine kStone{&GDEDispatchData::StoneNum, &GDEDispatchData::set_StoneNum, &GDEDispatchData::StoneMineLv,
                      &GDEDispatchData::set_StoneMineLv, 5};
constexpr Mine kCopper{&GDEDispatchData::CopperNum, &GDEDispatchData::set_CopperNum,
                       &GDEDispatchData::CopperMineLv, &GDEDispatchData::set_CopperMineLv, 10};

int stockOf(const GDEPlayerData& p, const Mine& m) {
    const auto& d = p.dispatch();
    return d ? ((*d).*m.stock)() : 0;
}

int levelOf(const GDEPlayerData& p, const Mine& m) {
    const auto& d = p.dispatch();
    return d ? ((*d).*m.level)() : 0;
}

// The headroom is taken in 64 bits: a stock that a spend drove below zero would make
// 2147483647 - stock wrap in 32 and refuse every later gain (or let one wrap round).
// A change that would leave the int range either way is dropped whole, not clamped.
void change(GDEPlayerData& p, const Mine& m, int val) {
    const auto& d = p.dispatch();
    if (!d) return;
    const int64_t stock = ((*d).*m.stock)();
    const int64_t next = stock + val;
    if (int64_t(INT_MAX) - stock < val || next < INT_MIN) return;
    ((*d).*m.setStock)(int(next));
}

void upgrade(GDEPlayerData& p, const Mine& m) {
    if (const auto& d = p.dispatch()) ((*d).*m.setLevel)(HXCounter::add(((*d).*m.level)(), 1));
}

int speed(const ZNDataManager& dm, const Mine& m) {
    const int lv = levelOf(*dm.playerData, m);
    if (lv <= 0 || dm.GetMaxPassLevel() < m.passLevelNeeded) return 0;
    return lv;
}
}  // namespace

int ZNDataManager::getWoodNum() const { return stockOf(*playerData, kWood); }
int ZNDataManager::getStoneNum() const { return stockOf(*playerData, kStone); }
int ZNDataManager::getCopperNum() const { return stockOf(*playerData, kCopper); }

void ZNDataManager::changeWoodNum(int val) { change(*playerData, kWood, val); }
void ZNDataManager::changeStoneNum(int val) { change(*playerData, kStone, val); }
void ZNDataManager::changeCopperNum(int val) { change(*playerData, kCopper, val); }

int ZNDataManager::getWoodMineLv() const { return levelOf(*playerData, kWood); }
int ZNDataManager::getStoneMineLv() const { return levelOf(*playerData, kStone); }
int ZNDataManager::getCopperMineLv() const { return levelOf(*playerData, kCopper); }

void ZNDataManager::upgradeWoodMineLv() { upgrade(*playerData, kWood); }
void ZNDataManager::upgradeStoneMineLv() { upgrade(*playerData, kStone); }
void ZNDataManager::upgradeCopperMineLv() { upgrade(*playerData, kCopper); }

int ZNDataManager::getWoodMineSpeed() const { return speed(*this, kWood); }
int ZNDataManager::getStoneMineSpeed() const { return speed(*this, kStone); }
int ZNDataManager::getCopperMineSpeed() const { return speed(*this, kCopper); }
