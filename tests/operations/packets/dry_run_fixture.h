#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/temp_dir.h"

namespace optest {

// Each run gets its own settings folder and no display: the dry run must need neither a
// printer nor a screen.
class DryRunFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_CONFIG_HOME", config_.Path().c_str(), 1);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("QT_QPA_PLATFORM");
    }

    fptest::TempDir config_;
};

}  // namespace optest
