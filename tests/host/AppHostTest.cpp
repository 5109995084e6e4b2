// The executable drives Main: a headless run of 30 steps reaches the set-up and 21 ticks.
#include <gtest/gtest.h>

#include <sstream>

#include "app/App.h"
#include "host/Main.h"
#include "support/Harness.h"

namespace {

TEST(AppHost, HeadlessRunDrivesMain) {
    tsupport::TempDir data("tessera-data");
    std::ostringstream out, err;
    const int status = app::runApp({"--headless", "--steps", "30", "--data-dir", data.path()}, out, err);
    ASSERT_EQ(status, 0) << err.str();
    ASSERT_NE(Main::main, nullptr);
    EXPECT_EQ(Main::main->stepCount, 30);
    EXPECT_EQ(Main::main->ticksRun, 21);
    EXPECT_EQ(Main::main->paintsMade, 21);   // one repaint per step, painted from the tenth on
}

}  // namespace
