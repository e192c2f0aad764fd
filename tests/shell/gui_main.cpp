// Offscreen GUI tests: one application for the run, settings and port announcements in a
// folder of the run's own (fpsim inherits it, so the ports it announces are found).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <cstdlib>

#include "tests/support/temp_dir.h"

int main(int argc, char** argv) {
    fptest::TempDir home;
    const std::string runtime = home / "run";
    ::mkdir(runtime.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("fpservice"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
