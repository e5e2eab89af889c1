#include "platform/engine/log.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

// Every test sees the same local time zone, so date rules are reproducible.
int main(int argc, char** argv) {
    setenv("TZ", "UTC0", 1);
    tzset();
    const bool shown = std::getenv("VANTORELS_TEST_LOG") != nullptr;
    platform::setLogQuiet(!shown);
    platform::setLogVerbose(shown);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
