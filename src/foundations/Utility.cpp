#include "foundations/Utility.h"

std::string Utility::TimeFormat(int secs) {
    int s = secs % 60;
    return std::to_string(secs / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}
