#pragma once
// Kinds the player's records number by position: the nine nodes of a temple, the three
// rides and the seven special tools. The panels that show them name them after their
// own classes (KVTempleDetail::TempleType, KVSingleRide::RideType,
// KVSingleSpecialTool::ToolType); the values are these.
#include <cstdint>

enum class ZNTempleType : int32_t { Dodge, CriDmg, Cri, Hp, Str, MgDmg, Skill1, Skill2, Skill3, NONE };
enum class ZNRideType : int32_t { ride1, ride2, ride3 };
enum class ZNToolType : int32_t { keepJob, keepForge, keepDeco, keepKnightsLv, keepCoin, upStarKey, addKnightNum };
