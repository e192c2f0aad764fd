#pragma once

#include <string>
#include <vector>

namespace fptest {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a program to its end with the given arguments and collects both output streams.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args);
// The same with `input` written to its stdin, then closed.
ProcessResult RunProcessWithInput(const std::string& program, const std::vector<std::string>& args,
                                  const std::string& input);

}  // namespace fptest
