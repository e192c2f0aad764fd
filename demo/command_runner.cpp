/*
 * Runs a named demo handler between opening and closing the printer's port, with the transmission
 * log cleared first and refreshed around the handler.
 */
#include "demo/command_runner.h"

namespace fpdemo {

bool CommandRunner::RunCommand(const std::string& method) {
    if (!scenarios_.Has(method)) return false;
    // Cleared before the handler, so the log holds only this command's traffic.
    fp_.ClearTransmissionLog();
    if (refreshLog) refreshLog();
    scenarios_.Run(method);
    if (refreshLog) refreshLog();
    return true;
}

void CommandRunner::Execute(const std::string& method) {
    fp_.SetActive(true);
    try {
        RunCommand(method);
    } catch (...) {
        fp_.SetActive(false);
        if (refreshLog) refreshLog();
        throw;
    }
    fp_.SetActive(false);
}

}  // namespace fpdemo
