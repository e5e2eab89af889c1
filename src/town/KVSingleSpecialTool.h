#pragma once
// A special tool's cell in the elf store. For now only what the data manager's tool
// flags use: the seven tools, numbered as the cells name them.
#include <cstdint>

class KVSingleSpecialTool {
public:
    enum class ToolType : int32_t { keepJob, keepForge, keepDeco, keepKnightsLv, keepCoin, upStarKey, addKnightNum };
};
