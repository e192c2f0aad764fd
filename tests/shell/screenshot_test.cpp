// fpservice --screenshot as a script runs it: on a first start with no settings the links
// it would open are missing and boxes say so; the picture is still taken and the program
// ends.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <cstdlib>
#include <string>

#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(Screenshot, TakenAndTheProgramEndsEvenBehindAStartUpBox) {
    fptest::TempDir home;
    const std::string config = home / "config";
    ::mkdir(config.c_str(), 0700);
    const std::string picture = home / "main.png";
    // A settings folder of its own: the first start of a new user.
    const std::string before = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    const fptest::ProcessResult r =
        fptest::RunProcess("/usr/bin/timeout", {"60", FPSERVICE_PATH, "--screenshot", picture});
    ::setenv("XDG_CONFIG_HOME", before.c_str(), 1);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const QImage image(QString::fromStdString(picture));
    EXPECT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 100);
}

}  // namespace
