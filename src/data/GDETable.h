#pragma once
// The table of stored values: item key -> field name -> value. Lists are held by
// shared pointer, so the store and the record that stored a list see one object and an
// in-place change is part of the next save without another call.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

using GDEIntList = std::vector<int32_t>;
using GDEBoolList = std::vector<bool>;
using GDEStringList = std::vector<std::string>;
using GDEIntListRef = std::shared_ptr<GDEIntList>;
using GDEBoolListRef = std::shared_ptr<GDEBoolList>;
using GDEStringListRef = std::shared_ptr<GDEStringList>;

// The only kinds a save can hold. A list value is never null: setters refuse one.
using GDEValue = std::variant<bool, int32_t, float, std::string, GDEIntListRef, GDEBoolListRef, GDEStringListRef>;

using GDEFields = std::map<std::string, GDEValue, std::less<>>;
using GDETable = std::map<std::string, GDEFields, std::less<>>;

// Deep comparison: lists by content, floats by bit pattern (so NaN equals itself and
// -0 differs from 0), as a round trip through the save must keep them.
bool GDESameValue(const GDEValue& a, const GDEValue& b);
bool GDESameTable(const GDETable& a, const GDETable& b);
