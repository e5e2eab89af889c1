#pragma once
// The temple's detail panel. For now only what the data manager's temple tables use:
// the nine nodes of a temple, numbered as the temple lists store them.
#include "rules/ZNRecordKinds.h"

class KVTempleDetail {
public:
    using TempleType = ZNTempleType;
};
