#pragma once
// The temple's detail panel. For now only what the data manager's temple tables use:
// the nine nodes of a temple, numbered as the temple lists store them.
#include <cstdint>

class KVTempleDetail {
public:
    enum class TempleType : int32_t { Dodge, CriDmg, Cri, Hp, Str, MgDmg, Skill1, Skill2, Skill3, NONE };
};
