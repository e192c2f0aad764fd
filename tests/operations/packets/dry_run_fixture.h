#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

namespace optest {

// Each test gets its own settings folder and no display: the dry run must need neither a
// printer nor a screen. The dry runs go through fpservice's own code in this process (the
// test's main makes the offscreen application), which spares a program start per case.
class DryRunFixture : public ::testing::Test {
protected:
    void SetUp() override;

    // `fpservice ARGS` for "--packets N" followed by "--set NAME=VALUE" and
    // "--option NAME=VALUE" pairs: the exit
    // code and what it printed on each stream.
    static fptest::ProcessResult DryRun(const std::vector<std::string>& args);

    fptest::TempDir config_;
};

}  // namespace optest
