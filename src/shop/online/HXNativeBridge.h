#pragma once
// Calls a function of the host by name with one text parameter and gives its text
// answer; the empty text where there is no host or the host has no such function.
// Kept for the whole run.
#include "platform/engine/singleton.h"

#include <string>

class HXNativeBridge : public platform::Singleton<HXNativeBridge> {
public:
    std::string call(const std::string& function, const std::string& parameter);
};
