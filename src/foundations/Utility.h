#pragma once
// Assorted small utilities.
#include <string>

class Utility {
public:
    // Minutes as they are, then ":" and two-digit seconds: 65 gives "1:05".
    static std::string TimeFormat(int secs);
};
