/*
 * Finds an enemy's row by its id and splits the skills cell at semicolons in written order,
 * dropping empty pieces, so "a;;b" gives a and b.
 */
#include "battle/units/BossSkills.h"

#include "rules/ZNDataManager.h"

#include <sstream>

std::vector<std::string> BossSkills::of(int enemyId) {
    const ResourceTable table = ZNDataManager::Instance().ReadFromCSV("bossSkills");
    std::vector<std::string> skills;
    const TableRow* row = table.findRow("id", std::to_string(enemyId));
    if (!row) return skills;
    std::istringstream list{std::string((*row)["skills"])};
    for (std::string key; std::getline(list, key, ';');)
        if (!key.empty()) skills.push_back(key);
    return skills;
}
