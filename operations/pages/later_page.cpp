/*
 * Builds a placeholder page for an operation that cannot run yet: a bold caption from the caller,
 * a wrapped note saying the operation will come in a later version, and nothing else to act on.
 */
#include "operations/pages/later_page.h"

#include <QLabel>
#include <QVBoxLayout>

namespace fpservice {

LaterPage::LaterPage(const QString& caption, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(caption, this);
    title->setObjectName(QStringLiteral("Title"));
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    layout->addWidget(title);
    auto* note = new QLabel(
        QStringLiteral("Ta operacja będzie dostępna w jednej z kolejnych wersji programu."), this);
    note->setObjectName(QStringLiteral("LaterNote"));
    note->setWordWrap(true);
    layout->addWidget(note);
    // The stretch takes all spare height, so the caption and the note stay together at the top
    // however tall the page is.
    layout->addStretch(1);
}

}  // namespace fpservice
