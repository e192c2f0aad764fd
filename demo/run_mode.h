#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace fpdemo {

struct RunRequest {
    std::vector<std::string> names;
    std::optional<std::string> port;
    std::optional<std::string> driver;
};

// Reads "--run NAME... [--port STRING] [--driver NAME]". Nullopt when the arguments ask for the
// window; throws std::invalid_argument with the usage problem otherwise.
std::optional<RunRequest> ParseRunArguments(const std::vector<std::string>& args);

// Runs the commands as clicks would (port opened, handler, port closed) with the stored
// settings, --port replacing the port text and --driver the printer driver, and prints each Output
// pane. Returns the exit code: 0, or 2 for an unknown command (nothing is run then).
int RunHeadless(const RunRequest& request, std::ostream& out, std::ostream& err);

}  // namespace fpdemo
