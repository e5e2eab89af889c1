#pragma once
// A ride's cell in the elf store. For now only what the data manager's ride records use:
// the three rides, numbered as the cells name them.
#include <cstdint>

class KVSingleRide {
public:
    enum class RideType : int32_t { ride1, ride2, ride3 };
};
