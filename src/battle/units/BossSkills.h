#pragma once
// The boss templates ("Data/bossSkills"): the skills a boss carries on its action panel,
// its default action first. A boss without a row carries the enemies' basic attack alone.
#include <string>
#include <vector>

namespace BossSkills {
std::vector<std::string> of(int enemyId);
} // namespace BossSkills
