#pragma once
// Role reports to the publisher edition's host: entering the game, creating the role,
// crossing into another dimension and leaving. Every other edition sends nothing, and a
// role without an account or a kingdom name is not reported.
#include "platform/engine/singleton.h"

#include <string>

class KVSubmitController : public platform::Singleton<KVSubmitController> {
public:
    void enterGameSubmit() { summbit("enterGameSubmit"); }
    void createRoleSubmit();
    void crossDimensionSubmit() { summbit("crossDimensionSubmit"); }
    void exitGameSubmit() { summbit("exitGameSubmit"); }

    std::string getCurrUnixTime();
    bool InitGP();

private:
    void summbit(const std::string& type);
    bool hasActivity_ = false;
};
