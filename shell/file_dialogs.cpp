/*
 * Open and save dialogs that start in the shared working folder, convert Windows-style filters
 * with QtFileFilter into a Qt filter list, and record the chosen file's folder on acceptance. The
 * save dialog keeps its default suffix in step with the selected filter.
 */
#include "shell/file_dialogs.h"

#include <QFileDialog>
#include <QRegularExpression>

#include "shell/file_dialog_folder.h"
#include "shell/qt_text.h"

namespace fpservice {

QString FilterExtension(const QString& qtFilter) {
    // "Text (*.txt)" and "Pliki (*.par *.fv)" give "txt" and "par"; in "(*.*)" the star is no word
    // character, so nothing matches and the result is empty.
    static const QRegularExpression pattern(QStringLiteral(R"(\(\*\.(\w+)[ )])"));
    return pattern.match(qtFilter).captured(1);
}

QString AskOpenFile(QWidget* parent, const QString& title, const QString& windowsFilter) {
    QFileDialog dialog(parent, title, FileDialogFolder());
    dialog.setObjectName(QStringLiteral("OpenDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(QtFileFilter(windowsFilter).split(QStringLiteral(";;")));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().constFirst();
    RememberChosenFile(path);
    return path;
}

QString AskSaveFile(QWidget* parent, const QString& title, const QString& windowsFilter,
                    const QString& currentName) {
    QFileDialog dialog(parent, title, FileDialogFolder());
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filters = QtFileFilter(windowsFilter).split(QStringLiteral(";;"));
    dialog.setNameFilters(filters);
    // value(0) gives an empty filter, and so no suffix, when the list is empty.
    dialog.setDefaultSuffix(FilterExtension(filters.value(0)));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(FilterExtension(filter)); });
    if (!currentName.isEmpty()) dialog.selectFile(currentName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().constFirst();
    RememberChosenFile(path);
    return path;
}

}  // namespace fpservice
