#pragma once

#include <stdexcept>
#include <string>

namespace fpdemo {

// What a report says after a library call: Text + ": OK", or the failure text with the
// library's error lines.
std::string TestResultText(bool result, const std::string& text, int lastError,
                           const std::string& lastErrorMessage, int lastNativeError,
                           const std::string& lastNativeErrorMessage);

// A report with the raise flag set that failed: it ends the handler.
class ScenarioAbort : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A call timed out: the printer is not answering, and every further call would wait as long.
// It ends the handler and TestAll around it.
class ScenarioStopped : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace fpdemo
