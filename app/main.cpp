// fpservice: the service program for the fiscal printers.
//
//   fpservice [--port NAME] [--screenshot FILE.png]
//   fpservice --packets N [--set NAME=VALUE]... [--option NAME=VALUE]...
//   fpservice --help
//
// --port NAME          open NAME (for example COM9, TCP/IP or "AXOCommHub PC2") as the
//                      printer's port instead of the one saved in ZE115Dg.Ini
// --screenshot FILE    save a picture of the main window once it is shown, then quit
// --help               print this usage and the folder of the help pages
// --packets N          print the packets operation page N would send, one "OPTIONS<TAB>BODY"
//                      line each, without a printer and without a window; --set fills a
//                      control of the page first, --option gives a program setting the
//                      bodies carry (CashName, CashierName, IgnoredParameter, Charset,
//                      ProtocolKind)

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string_view>

#include "core/data_files.h"
#include "documents/windows/document_windows.h"
#include "graphics/windows/graphics_windows.h"
#include "operations/operations_dialog.h"
#include "operations/operations_window.h"
#include "operations/packets_dry_run.h"
#include "sequences/windows/sequences_install.h"
#include "shell/main_window.h"
#include "shell/service_program.h"

namespace {

constexpr const char* kUsage =
    "usage: fpservice [--port NAME] [--screenshot FILE.png]\n"
    "       fpservice --packets N [--set NAME=VALUE]... [--option NAME=VALUE]...\n"
    "       fpservice --help\n";

struct Arguments {
    fpservice::ServiceOptions options;
    QString screenshot;
    QString packets;  // the page of a dry run
    QStringList assignments;
    QStringList programOptions;  // the dry run's program settings
    bool dryRun = false;
};

bool Parse(const QStringList& args, Arguments& parsed) {
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (i + 1 >= args.size()) return false;
        const QString& value = args[++i];
        if (arg == QLatin1String("--port")) {
            parsed.options.port = value;
        } else if (arg == QLatin1String("--screenshot")) {
            parsed.screenshot = value;
        } else if (arg == QLatin1String("--packets")) {
            parsed.packets = value;
            parsed.dryRun = true;
        } else if (arg == QLatin1String("--set")) {
            parsed.assignments << value;
        } else if (arg == QLatin1String("--option")) {
            parsed.programOptions << value;
        } else {
            return false;
        }
    }
    // A dry run opens nothing: it takes no port and shows no window.
    if (parsed.dryRun) return parsed.options.port.isEmpty() && parsed.screenshot.isEmpty();
    return parsed.assignments.isEmpty() && parsed.programOptions.isEmpty();
}

// The dry run's error stream is its own: one line per failure, without Qt's notes.
void KeepQtNotesQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
    // Needs no display; the folder line tells where an install looks for its help pages.
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        const std::string help = fp::FindDataFile("help");
        std::cout << kUsage << "help pages: " << (help.empty() ? "none found" : help) << "\n";
        return 0;
    }
    // Without a display even the usage of a dry run must be told.
    const bool dryRun = std::any_of(argv + 1, argv + argc, [](const char* a) {
        return std::string_view(a) == "--packets" || std::string_view(a) == "--set" ||
               std::string_view(a) == "--option";
    });
    if (dryRun) {
        // Chosen before the application object exists: a dry run needs no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(KeepQtNotesQuiet);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("fpservice"));
    Arguments parsed;
    if (!Parse(QCoreApplication::arguments(), parsed)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (parsed.dryRun)
        return fpservice::RunPacketsDryRun(parsed.packets, parsed.assignments,
                                           parsed.programOptions, std::cout, std::cerr);

    // The picture is taken even when a message box waits for an answer: a box of the start-up
    // is closed so that the start goes on, one on the shown window after the picture.
    fpservice::ServiceProgram* shown = nullptr;
    std::optional<int> taken;
    const auto closeModal = [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else if (modal)
            modal->close();
        return modal != nullptr;
    };
    if (!parsed.screenshot.isEmpty()) {
        auto* timer = new QTimer(&app);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, &app, [&, timer] {
            if (!shown) {
                closeModal();
                return timer->start(200);
            }
            const bool saved = shown->MainWindow().grab().save(parsed.screenshot, "PNG");
            if (!saved) std::fprintf(stderr, "fpservice: cannot save the screenshot\n");
            taken = saved ? 0 : 1;
            for (int boxes = 0; boxes < 20 && closeModal(); ++boxes) {
            }
            QCoreApplication::exit(*taken);
        });
        timer->start(800);
    }
    fpservice::ServiceProgram program(parsed.options);
    // The operations dialog edits the sequences window's steps; its Show opens that window.
    fpservice::TOperationsDlg* operations = fpservice::InstallOperationsDialog(program);
    operations->Recorder().SetSequencesWindow(
        fpservice::InstallSequenceWindows(program, operations->Recorder(), operations));
    fpservice::InstallGraphicsWindows(program);
    fpdocs::InstallDocumentWindows(program);
    shown = &program;
    program.Show();
    const int code = taken ? *taken : app.exec();
    program.Shutdown();
    return code;
}
