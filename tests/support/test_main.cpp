// Every test program starts the (headless) application first, so that tests of windows,
// canvases and fonts find it; logic tests do not use it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/app.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    platform::InitApplication(argc, argv);
    int rc = RUN_ALL_TESTS();
    platform::ShutdownApplication();
    return rc;
}
