#pragma once

namespace fpservice {

// Qt's own texts (the standard file dialogs, message box buttons) in Polish, as the rest of
// the program, whatever the user's locale. Without Qt's Polish translations installed they
// stay as Qt has them. Once per application; later calls do nothing.
void InstallQtPolishTexts();

}  // namespace fpservice
