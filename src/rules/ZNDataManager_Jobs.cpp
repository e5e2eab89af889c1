// The six jobs: each keeps its level, the gold gathered and not yet collected, and the
// moment from which gold is being added. The job cells do the sums.
#include "rules/HXCounter.h"
#include "rules/ZNDataManager.h"
#include "rules/ZNOwnedLists.h"

#include <cstdint>

namespace {
// By key, not by position: a save may hold the jobs in any order.
std::shared_ptr<GDEJobsData> job(const GDEPlayerData& p, int index) {
    const std::string key = "Jobs" + std::to_string(int64_t(index) + 1);
    for (const auto& j : owned::view(p.jobs))
        if (j && j->Key() == key) return j;
    return nullptr;
}
}  // namespace

int ZNDataManager::getJobsUnlockLv(int index) const {
    auto j = job(*playerData, index);
    return j ? j->jobUnlockLv() : 0;
}

void ZNDataManager::addJobsUnlockLv(int index) {
    if (auto j = job(*playerData, index)) j->set_jobUnlockLv(HXCounter::add(j->jobUnlockLv(), 1));
}

Number ZNDataManager::getJobsCurrGoldNum(int index) const {
    auto j = job(*playerData, index);
    return j ? Number(j->n_goldCurrNum()) : Number::Zero;
}

// A Number is never below zero, so its text is always what is stored.
int ZNDataManager::setJobsCurrGoldNum(int index, const Number& val) {
    if (auto j = job(*playerData, index)) j->set_n_goldCurrNum(val.ConvertNumberToString());
    return 0;
}

std::string ZNDataManager::getJobsStartTime(int index) const {
    auto j = job(*playerData, index);
    return j ? j->goldAddStartTime() : std::string();
}

std::string ZNDataManager::setJobsStartTime(int index, const std::string& time) {
    if (auto j = job(*playerData, index)) j->set_goldAddStartTime(time);
    return {};
}
