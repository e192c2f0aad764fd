/*
 * Creates the operations dialog, parented to the main window, with the frame settings file's path,
 * and registers it under "FPOperations" as a window that the program can open.
 */
#include "operations/operations_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

#include "operations/operations_dialog.h"
#include "shell/main_window.h"
#include "shell/service_program.h"
#include "shell/settings_paths.h"

namespace fpservice {

QString FrameSettingsFilePath() {
    // For example an application named "fpservice" gives "fpservice.ini" in the settings folder.
    return QDir(SettingsFolder()).filePath(QCoreApplication::applicationName() + ".ini");
}

TOperationsDlg* InstallOperationsDialog(ServiceProgram& program) {
    auto* dialog = new TOperationsDlg(program.Engine(), program.Host(), &program.Options(),
                                      FrameSettingsFilePath(), &program.MainWindow());
    // The guarded pointer becomes null once the dialog is destroyed, so the opener then does
    // nothing.
    QPointer<TOperationsDlg> guarded = dialog;
    program.SetWindowOpener(QStringLiteral("FPOperations"), [guarded] {
        if (!guarded) return;
        guarded->show();
        guarded->raise();
        guarded->activateWindow();
    });
    return dialog;
}

}  // namespace fpservice
