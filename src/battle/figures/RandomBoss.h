#pragma once
// A boss picture in an interface image: the same one for a given number of unlocked
// chapters, or the circus boss in circus runs.
#include "platform/engine/component.h"

#include <string>
#include <vector>

class RandomBoss : public platform::Component {
public:
    static constexpr const char* kCircusBoss = "Sprites/EnemyAnimImage/MonsterAnimImage/Circus/final";

    std::vector<std::string> sps;
    bool isDimensionBoss = false;

    void Start() override { randomBoss(); }
    void randomBoss();
};
