#pragma once

namespace fpservice {

// Qt's own texts (the standard file dialogs, message box buttons) and its dates (month and
// day names, the date edits' form) in Polish, as the rest of the program, whatever the user's
// locale. Without Qt's Polish translations installed the texts stay as Qt has them. The
// translations are installed once per application.
void InstallQtPolishTexts();

}  // namespace fpservice
