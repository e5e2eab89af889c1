// The hire panel's candidate slots, the store's goods and the congress NPC list. The
// panels choose what fills a slot and charge for it; these keep the slots.
#include "rules/ZNDataManager.h"
#include "rules/ZNOwnedLists.h"

#include <algorithm>
#include <cstdint>

namespace {
// The slot of an index is found by its key, never by position.
template <class R> std::shared_ptr<R> slot(const GDERecordList<R>& list, const char* word, int index) {
    const std::string key = word + std::to_string(int64_t(index) + 1);
    for (const auto& r : owned::view(list))
        if (r && r->Key() == key) return r;
    return nullptr;
}
}  // namespace

void ZNDataManager::setEmployer(int index, int id, int lv, const Number& exp, bool isHired) {
    auto e = slot(playerData->employers, "Employer", index);
    if (!e) return;
    e->set_employerId(id);
    e->set_employerLv(lv);
    e->set_n_employerExp(exp.ConvertNumberToString());
    e->set_isHired(isHired);
}

void ZNDataManager::setEmployerHired(int index) {
    if (auto e = slot(playerData->employers, "Employer", index)) e->set_isHired(true);
}

std::shared_ptr<GDEEmployerData> ZNDataManager::getEmployer(int index) const {
    return slot(playerData->employers, "Employer", index);
}

bool ZNDataManager::checkIfEmployersIsEmpty() const {
    const auto& employers = owned::view(playerData->employers);
    return std::all_of(employers.begin(), employers.end(), [](const auto& e) { return !e || e->isHired(); });
}

void ZNDataManager::setGood(int index, int id, int type, bool isSold) {
    auto g = slot(playerData->goods, "Good", index);
    if (!g) return;
    g->set_id(id);
    g->set_goodType(type);
    g->set_isSold(isSold);
}

void ZNDataManager::setGoodSold(int index) {
    if (auto g = slot(playerData->goods, "Good", index)) g->set_isSold(true);
}

std::shared_ptr<GDEGoodData> ZNDataManager::getGood(int index) const { return slot(playerData->goods, "Good", index); }

GDERecordList<GDENpcData>& ZNDataManager::getNpcs() { return playerData->npcs; }
