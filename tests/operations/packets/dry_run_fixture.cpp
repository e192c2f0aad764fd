/*
 * Runs fpservice's dry run inside the test process. SetUp gives each test a fresh settings folder
 * and removes the display variables. DryRun turns argument pairs into the page, assignments and
 * options, and captures both streams.
 */
#include "tests/operations/packets/dry_run_fixture.h"

#include <QString>
#include <QStringList>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "operations/packets_dry_run.h"

namespace optest {

void DryRunFixture::SetUp() {
    setenv("XDG_CONFIG_HOME", config_.Path().c_str(), 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // For the program started by a test; this process has made its application already.
    unsetenv("QT_QPA_PLATFORM");
}

fptest::ProcessResult DryRunFixture::DryRun(const std::vector<std::string>& args) {
    QString page;
    QStringList assignments, options;
    // The loop reads only whole pairs, so a lone trailing item is skipped here and refused just
    // after.
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        const QString value = QString::fromStdString(args[i + 1]);
        if (args[i] == "--packets") {
            page = value;
        } else if (args[i] == "--set") {
            assignments << value;
        } else if (args[i] == "--option") {
            options << value;
        } else {
            throw std::invalid_argument("not a dry run's option: " + args[i]);
        }
    }
    if (args.size() % 2 != 0) throw std::invalid_argument("an option without its value");
    std::ostringstream out, err;
    fptest::ProcessResult result;
    result.exitCode = fpservice::RunPacketsDryRun(page, assignments, options, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

}  // namespace optest
