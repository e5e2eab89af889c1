#pragma once
// One highlight sequence: its steps in order.
#include "shell/tutorial/YWPopoutIntro.h"

#include <vector>

class YWTutManager {
  public:
    std::vector<YWPopoutIntro::YWPopoutIntroSingleIntroEvent> events;
};
