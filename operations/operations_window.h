#pragma once

#include <QString>

namespace fpservice {

class ServiceProgram;
class TOperationsDlg;

// The frame settings file: the program's name with ".ini", in the settings folder.
QString FrameSettingsFilePath();

// Creates the operations dialog of the running program (owned by its main window) and lets the
// main window and the error dialog open it.
TOperationsDlg* InstallOperationsDialog(ServiceProgram& program);

}  // namespace fpservice
