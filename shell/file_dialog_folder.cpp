/*
 * One process-wide folder shared by all file dialogs, held in a function-local static and empty
 * until set.
 */
#include "shell/file_dialog_folder.h"

#include <QFileInfo>

namespace fpservice {

namespace {

QString& Folder() {
    static QString folder;
    return folder;
}

}  // namespace

QString FileDialogFolder() {
    return Folder();
}

void SetFileDialogFolder(const QString& folder) {
    Folder() = folder;
}

void RememberChosenFile(const QString& path) {
    if (!path.isEmpty()) Folder() = QFileInfo(path).absolutePath();
}

}  // namespace fpservice
