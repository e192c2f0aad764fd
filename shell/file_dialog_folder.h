#pragma once

#include <QString>

namespace fpservice {

// Where the program's file dialogs start: the folder the settings name ("CurrDir") at start,
// then the folder of the last file chosen in any of them, as a working folder follows the
// user's choices.
QString FileDialogFolder();
void SetFileDialogFolder(const QString& folder);
// After a dialog: its file's folder becomes the next start (nothing for an empty path).
void RememberChosenFile(const QString& path);

}  // namespace fpservice
