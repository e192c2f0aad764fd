#pragma once

#include <QString>

class QWidget;

namespace fpservice {

// The program's file dialogs: they start in the working folder (FileDialogFolder) and keep
// the chosen file's folder as the next start. Filters are in the Windows form
// ("Opis (*.par)|*.par|..."). Empty when cancelled.
QString AskOpenFile(QWidget* parent, const QString& title, const QString& windowsFilter);
// A name typed without an extension gets the chosen filter's ("*.txt" gives ".txt"; none for
// "Wszystkie pliki").
QString AskSaveFile(QWidget* parent, const QString& title, const QString& windowsFilter,
                    const QString& currentName = {});
// The extension of a Qt name filter's first pattern ("Pliki (*.par *.fv)" gives "par"), or
// nothing for one that takes every file.
QString FilterExtension(const QString& qtFilter);

}  // namespace fpservice
