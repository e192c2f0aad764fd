/*
 * Starts the demo either headless, running the commands named with --run and writing to the
 * console, or as the Qt main window with a real printer object. Arguments are parsed before any Qt
 * application exists, so bad arguments end with exit code 2 and the usage text.
 */
#include <QApplication>
#include <QCoreApplication>
#include <iostream>
#include <stdexcept>

#include "core/data_files.h"
#include "demo/demo_settings.h"
#include "demo/main_window.h"
#include "demo/run_mode.h"
#include "printerlib/axo_fiscal_printer.h"

namespace {

constexpr const char* kUsage = "usage: fpdemo [--run NAME... [--port STRING] [--driver NAME]]";

std::string SampleSourceFile() {
    return fp::FindDataFile("Source/AXOFiscalPrinterLibDemoForm.pas");
}

}  // namespace

int main(int argc, char* argv[]) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Help is recognised only as the sole argument.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << kUsage << "\n       fpdemo --help\n";
        return 0;
    }
    // An empty result selects the window below.
    std::optional<fpdemo::RunRequest> request;
    try {
        request = fpdemo::ParseRunArguments(args);
    } catch (const std::invalid_argument& e) {
        std::cerr << "fpdemo: " << e.what() << "\n" << kUsage << "\n";
        return 2;
    }
    if (request) {
        // No window: works without a display.
        QCoreApplication app(argc, argv);
        return fpdemo::RunHeadless(*request, std::cout, std::cerr);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("fpdemo");
    // The window gets the settings, sample source and port editor file paths resolved here.
    fpdemo::TAXOFiscalPrinterLibTest window(std::make_unique<fplib::TAXOFiscalPrinter>(),
                                            fpdemo::SettingsFileName(), SampleSourceFile(),
                                            fpdemo::PortEditorSettingsFileName());
    window.show();
    return app.exec();
}
