#pragma once
// The table of stored values: item key -> field name -> value. Items are nodes of a map,
// so a reference to one item's fields lasts while other items come and go.
#include "data/GDEFields.h"

#include <map>

using GDETable = std::map<std::string, GDEFields, std::less<>>;

// Deep comparison: lists by content, floats by bit pattern (so NaN equals itself and
// -0 differs from 0), as a round trip through the save must keep them.
bool GDESameValue(const GDEValue& a, const GDEValue& b);
bool GDESameTable(const GDETable& a, const GDETable& b);
