// fpsim-view: a window on a running fpsim, through its control socket.
//
//   fpsim-view --control SOCKET
//
// It shows the paper roll as printed, the customer display and the printer's state, and has
// buttons for the cover, the paper and the common faults. It can be opened and closed at any
// time; when fpsim is not there it says so and keeps trying. Exit code 2: bad command line.

#include <QApplication>
#include <iostream>
#include <string>

#include "simview/windows/viewer_window.h"

namespace {

constexpr const char* kUsage = "usage: fpsim-view --control SOCKET\n";

}  // namespace

int main(int argc, char** argv) {
    std::string control;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--control" && i + 1 < argc && control.empty()) {
            control = argv[++i];
            continue;
        }
        std::cerr << "fpsim-view: unexpected \"" << arg << "\"\n" << kUsage;
        return 2;
    }
    if (control.empty()) {
        std::cerr << "fpsim-view: --control SOCKET is needed\n" << kUsage;
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("fpsim-view"));
    fpview::ViewerWindow window(QString::fromStdString(control));
    window.show();
    return app.exec();
}
