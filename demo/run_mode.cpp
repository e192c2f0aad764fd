/*
 * Turns command-line arguments into a RunRequest and runs the named demo commands without the
 * window. ParseRunArguments decides between window and headless mode. RunHeadless checks every
 * name against the command catalogue, loads the stored settings, then hands each name to one
 * CommandRunner over a single printer object, writing results to out and problems to err.
 */
#include "demo/run_mode.h"

#include <ostream>
#include <stdexcept>

#include "core/errors.h"
#include "demo/command_catalogue.h"
#include "demo/command_runner.h"
#include "demo/demo_settings.h"
#include "demo/scenarios.h"
#include "printerlib/axo_fiscal_printer.h"

namespace fpdemo {

// Options may come anywhere, but a command name is taken only after --run: "Beep --run" throws for
// Beep. A later --port replaces an earlier one; --driver has no = form, so "--driver=x" is an
// unknown option.
std::optional<RunRequest> ParseRunArguments(const std::vector<std::string>& args) {
    bool run = false;
    RunRequest request;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--run") {
            run = true;
        } else if (arg == "--port") {
            if (i + 1 >= args.size()) throw std::invalid_argument("--port needs a port string");
            request.port = args[++i];
        } else if (arg.starts_with("--port=")) {
            // 7 is the length of "--port="; "--port=" alone gives an empty port text.
            request.port = arg.substr(7);
        } else if (arg == "--driver") {
            if (i + 1 >= args.size()) throw std::invalid_argument("--driver needs a driver name");
            request.driver = args[++i];
        } else if (arg.starts_with("-")) {
            throw std::invalid_argument("unknown option " + arg);
        } else if (run) {
            request.names.push_back(arg);
        } else {
            throw std::invalid_argument("unexpected argument " + arg);
        }
    }
    if (!run) {
        if (request.port) throw std::invalid_argument("--port goes with --run");
        if (request.driver) throw std::invalid_argument("--driver goes with --run");
        return std::nullopt;
    }
    if (request.names.empty()) throw std::invalid_argument("--run needs at least one command");
    return request;
}

int RunHeadless(const RunRequest& request, std::ostream& out, std::ostream& err) {
    TCommands catalogue;
    BuildCommandCatalogue(catalogue);
    for (const std::string& name : request.names) {
        // Every name is checked before any runs, so one unknown name runs nothing.
        if (!catalogue.FindMethod(name)) {
            err << "fpdemo: unknown command \"" << name << "\"\n";
            return 2;
        }
    }

    StoredSettings defaults;
    defaults.portConfigString = kDefaultPortConfigString;
    defaults.logFolderName = ProgramDataFolder();
    defaults.logTransmission = true;
    StoredSettings stored = defaults;
    // Only fp::Error is caught here; the defaults stay in place when it is thrown.
    try {
        stored = ReadStoredSettings(SettingsFileName(), defaults);
    } catch (const fp::Error& e) {
        // As the window does: the defaults serve.
        err << "fpdemo: " << e.what() << "\n";
    }

    fplib::TAXOFiscalPrinter fp;
    StreamOutput output(out);
    DemoScenarios scenarios(fp, output);
    CommandRunner runner(fp, scenarios);
    for (const std::string& name : request.names) {
        // The printer properties are set again before each command, so each one starts from the
        // stored settings and the overrides.
        if (stored.driverIndex >= 0)
            fp.PrinterDriver = PrinterDrivers()[static_cast<std::size_t>(stored.driverIndex)];
        if (request.driver) fp.PrinterDriver = *request.driver;
        fp.PortConfigString = request.port.value_or(stored.portConfigString);
        fp.LogTransmission = stored.logTransmission;
        fp.LogFolderName = stored.logFolderName;
        try {
            runner.Execute(name);
        } catch (const std::exception& e) {
            err << "fpdemo: " << name << ": " << e.what() << "\n";
        }
    }
    return 0;
}

}  // namespace fpdemo
