#pragma once

namespace fpservice {

class ServiceProgram;
class TOperationsDlg;

// Gives the operations dialog its sequences window ("Zarejestrowane operacje") and the main
// window its sequence lists ("Sekwencje", a new window each time).
void InstallSequenceWindows(ServiceProgram& program, TOperationsDlg& operations);

}  // namespace fpservice
