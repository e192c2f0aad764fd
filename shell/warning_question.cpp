/*
 * Shows a blocking Yes/No warning box with Polish button labels and reports whether Yes was
 * chosen.
 */
#include "shell/warning_question.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace fpservice {

bool AskWarning(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Tak"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nie"));
    // Enter alone therefore declines.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace fpservice
