/*
 * Confirmation question with the fixed title "Potwierdź", built on AskWarning.
 */
#include "operations/frames/online/confirm_box.h"

#include "shell/warning_question.h"

namespace fpservice {

bool Confirm(QWidget* parent, const QString& text) {
    return AskWarning(parent, QStringLiteral("Potwierdź"), text);
}

}  // namespace fpservice
