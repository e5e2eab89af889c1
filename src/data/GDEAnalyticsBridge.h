#pragma once
// Analytics events of the record store ("GDEClearSaved", "GDELoadException").
// TODO: goes once the analytics service (platform/services/analytics.h) is on main;
// the two callers then send their events through it directly.
#include <string_view>

class GDEAnalyticsBridge {
public:
    static void SendEvent(std::string_view name, std::string_view label = {});
};
