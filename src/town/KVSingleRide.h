#pragma once
// A ride's cell in the elf store. For now only what the data manager's ride records use:
// the three rides, numbered as the cells name them.
#include "rules/ZNRecordKinds.h"

class KVSingleRide {
public:
    using RideType = ZNRideType;
};
