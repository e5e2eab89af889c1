#pragma once
// One stored value. Lists are held by shared pointer, so the store and the record that
// stored a list see one object and an in-place change is part of the next save without
// another call.
#include <cstdint>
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
