// fpservice: the service program for the fiscal printers.
//
//   fpservice [--port NAME] [--screenshot FILE.png]
//
// --port NAME          open NAME (for example COM9 or TCP/IP) as the printer's port instead of
//                      the one saved in ZE115Dg.Ini
// --screenshot FILE    save a picture of the main window once it is shown, then quit

#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "shell/main_window.h"
#include "operations/operations_window.h"
#include "shell/service_program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("fpservice"));
    fpservice::ServiceOptions options;
    QString screenshot;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        if ((arg == QLatin1String("--port") || arg == QLatin1String("--screenshot")) &&
            i + 1 < args.size()) {
            (arg == QLatin1String("--port") ? options.port : screenshot) = args[++i];
        } else {
            std::fprintf(stderr, "usage: fpservice [--port NAME] [--screenshot FILE.png]\n");
            return 2;
        }
    }
    fpservice::ServiceProgram program(options);
    fpservice::InstallOperationsDialog(program);
    program.Show();
    if (!screenshot.isEmpty()) {
        QTimer::singleShot(800, &app, [&] {
            const bool saved = program.MainWindow().grab().save(screenshot, "PNG");
            if (!saved) std::fprintf(stderr, "fpservice: cannot save the screenshot\n");
            program.MainWindow().close();
        });
    }
    const int code = app.exec();
    program.Shutdown();
    return code;
}
