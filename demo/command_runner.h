#pragma once

#include <functional>
#include <string>

#include "demo/scenarios.h"
#include "printerlib/fiscal_printer.h"

namespace fpdemo {

// What a click on a command does once the window has handed its settings to the library.
class CommandRunner {
public:
    CommandRunner(fplib::IAXOFiscalPrinter& fp, DemoScenarios& scenarios)
        : fp_(fp), scenarios_(scenarios) {}

    // Called before and after the handler to show the fresh transmission log.
    std::function<void()> refreshLog;

    // Clears the transmission log and runs the handler; false for an unknown name.
    bool RunCommand(const std::string& method);
    // Opens the port, runs the handler and closes the port again, also when the handler ends
    // with an error (which then passes on).
    void Execute(const std::string& method);

private:
    fplib::IAXOFiscalPrinter& fp_;
    DemoScenarios& scenarios_;
};

}  // namespace fpdemo
