// The forge's level and the progress within it, derived at every call from its total
// experience and "forgeLvUp"; nothing but the experience is stored.
#include "rules/HXCounter.h"
#include "rules/LevelTableRow.h"
#include "rules/ZNDataManager.h"

namespace {
constexpr int kTopForgeLevel = 10;

using ForgeRow = LevelTableRow;
ForgeRow forgeRow(const ResourceTable& table, int exp) { return levelRowForExp(table, exp); }

int forgeExp(const GDEPlayerData& p) {
    const auto& forge = p.forge();
    return forge ? forge->forgeExp() : 0;
}
}  // namespace

// Pinned at the largest int rather than wrapping round to a forge of no experience.
void ZNDataManager::addForgeExp(int addExp) {
    if (const auto& forge = playerData->forge()) forge->set_forgeExp(HXCounter::add(forge->forgeExp(), addExp));
}

int ZNDataManager::getForgeLevel() {
    const ResourceTable table = ReadFromCSV("forgeLvUp");
    ForgeRow r = forgeRow(table, forgeExp(*playerData));
    return r.row ? r.row->getInteger("lv") : kTopForgeLevel;
}

int ZNDataManager::getNextForgeLvExp() {
    const ResourceTable table = ReadFromCSV("forgeLvUp");
    ForgeRow r = forgeRow(table, forgeExp(*playerData));
    return r.row ? r.row->getInteger("reqExp") : 0;
}

int ZNDataManager::getCurrentForgeLvExp() {
    const int exp = forgeExp(*playerData);
    const ResourceTable table = ReadFromCSV("forgeLvUp");
    ForgeRow r = forgeRow(table, exp);
    if (!r.row) return 0;
    return r.previous ? HXCounter::add(exp, -int64_t(r.previous->getInteger("allExp"))) : exp;
}

int ZNDataManager::getNextForgeLvLackExp() {
    return HXCounter::add(getNextForgeLvExp(), -int64_t(getCurrentForgeLvExp()));
}
