/*
 * A 5 ms timer checks for the active modal window. It records that window's text and dismisses it,
 * so a run with nobody to answer can carry on.
 */
#include "operations/unanswered_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace fpservice {

UnansweredBoxes::UnansweredBoxes() {
    // Runs inside the box's own event loop.
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &UnansweredBoxes::Poll);
    timer_.start();
}

QStringList UnansweredBoxes::Take() {
    return std::exchange(texts_, {});
}

void UnansweredBoxes::Poll() {
    QWidget* window = QApplication::activeModalWidget();
    if (!window || !window->isVisible()) return;
    if (auto* box = qobject_cast<QMessageBox*>(window)) {
        // A multi-line message is joined with spaces so that each box becomes one entry.
        texts_ << box->text().split(QLatin1Char('\n')).join(QLatin1Char(' '));
        // The default button is clicked if there is one; otherwise the box is rejected.
        if (QAbstractButton* answer = box->defaultButton()) return answer->click();
        return box->reject();
    }
    // Modal windows that are not message boxes are recorded by their title.
    texts_ << window->windowTitle();
    if (auto* dialog = qobject_cast<QDialog*>(window)) return dialog->reject();
    window->close();
}

}  // namespace fpservice
