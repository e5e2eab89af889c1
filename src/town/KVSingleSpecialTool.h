#pragma once
// A special tool's cell in the elf store. For now only what the data manager's tool
// flags use: the seven tools, numbered as the cells name them.
#include "rules/ZNRecordKinds.h"

class KVSingleSpecialTool {
public:
    using ToolType = ZNToolType;
};
