/*
 * Writes each event as one log line, its label after a colon.
 */
#include "data/GDEAnalyticsBridge.h"

#include "platform/engine/log.h"

void GDEAnalyticsBridge::SendEvent(std::string_view name, std::string_view label) {
    platform::logInfo("analytics event ", name, label.empty() ? "" : ": ", label);
}
