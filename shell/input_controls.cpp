/*
 * Shared helpers for input widgets: enabling and colouring controls, filtering the characters an
 * edit may hold, and checking a NIP with questions that let the user accept a doubtful one.
 * Colours go into the palette's Base role, the input background, and the good colour is the
 * style's standard one, so painting it undoes an earlier bad colour.
 */
#include "shell/input_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "core/nip.h"
#include "shell/program_title.h"
#include "shell/qt_text.h"
#include "shell/warning_question.h"

namespace fpservice {

namespace {

void Paint(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
}

QColor WindowColour(const QWidget* widget) {
    // The style's standard palette, not the widget's own, so earlier Paint calls don't feed back.
    return widget->style()->standardPalette().color(QPalette::Base);
}

bool AskNip(QWidget* parent, const QString& text) {
    return AskWarning(parent, QStringLiteral("Nieprawidłowy NIP"), text);
}

const QString kAskToContinue = QStringLiteral("\nCzy pomimo to chcesz wprowadzić taki NIP?");

// Removes the last character outside `allowed`; true when the text was clean.
bool DropBadCharacter(QLineEdit* edit, const QString& allowed, bool warn, const QColor& badColour) {
    QString text = edit->text();
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (allowed.contains(text[i])) continue;
        Paint(edit, badColour);
        if (warn) {
            QMessageBox::warning(
                edit, ProgramTitle(),
                QStringLiteral("Pole to może zawierać jedynie następujące znaki: %1").arg(allowed));
        }
        text.remove(i, 1);
        edit->setText(text);
        return false;
    }
    return true;
}

}  // namespace

void SetControlState(QWidget* control, bool enabled, bool visible, bool focus) {
    control->setVisible(visible);
    control->setEnabled(enabled);
    // Labels, check boxes, radio buttons and group boxes keep their palette; only input-like
    // controls get a background.
    const bool plain = qobject_cast<QLabel*>(control) || qobject_cast<QCheckBox*>(control) ||
                       qobject_cast<QRadioButton*>(control) || qobject_cast<QGroupBox*>(control);
    if (!plain) {
        const QWidget* parent = control->parentWidget();
        Paint(control, enabled ? WindowColour(control)
                               : (parent ? parent->palette().color(QPalette::Window)
                                         : control->palette().color(QPalette::Window)));
    }
    // Focus goes only to a control that is visible, enabled and accepts focus.
    if (focus && visible && enabled && control->focusPolicy() != Qt::NoFocus) control->setFocus();
}

void CheckEditChars(QLineEdit* edit, bool allowEmpty, const QString& allowedChars, bool upperCase,
                    bool warn, const QColor& badColour) {
    if (upperCase) {
        edit->setText(edit->text().toUpper());
        edit->setCursorPosition(edit->text().size());
    }
    // After a removal the bad colour stays and the empty check is skipped.
    if (!allowedChars.isEmpty() && !DropBadCharacter(edit, allowedChars, warn, badColour)) return;
    Paint(edit, edit->text().isEmpty() && !allowEmpty ? badColour : WindowColour(edit));
}

bool NipPrefixCheck(const QString& nip, bool ask, QWidget* parent) {
    const std::string text = To1250(nip);
    // The fp checks take the text as To1250 gives it; anything but ten characters fails at once.
    if (!fp::NipHasTenCharacters(text)) return false;
    // Without ask the prefix rules are not applied at all, only the length.
    if (!ask) return true;
    if (fp::NipFirstDigitZero(text) &&
        !AskNip(parent, QStringLiteral("Pierwsza cyfra NIP nie może być zerowa.") + kAskToContinue))
        return false;
    if (fp::NipSecondAndThirdDigitsZero(text) &&
        !AskNip(parent, QStringLiteral("Druga i trzecia cyfra NIP nie mogą jednocześnie być "
                                       "zerowe.") +
                            kAskToContinue))
        return false;
    return true;
}

bool NipCheckDigit(const QString& nip, bool ask, QWidget* parent) {
    const std::string text = To1250(nip);
    if (!fp::NipHasTenCharacters(text)) return false;
    if (fp::NipCheckDigitValid(text)) return true;
    // Without ask a bad check digit fails; with it the user may accept it.
    return ask &&
           AskNip(parent, QStringLiteral("Cyfra kontrolna NIP %1 nie jest prawidłowa.").arg(nip) +
                              kAskToContinue);
}

void CheckNipEdit(QLineEdit* edit, const QColor& badColour, bool warn) {
    if (!DropBadCharacter(edit, QStringLiteral("01234567890-"), warn, badColour)) return;
    QString digits = edit->text();
    digits.remove(QLatin1Char('-'));
    // "123-456-32-18" loses its dashes to "1234563218", ten digits, and only then are the checks
    // and their questions run, the check digit only when the prefix passed.
    const bool good = digits.size() == 10 && NipPrefixCheck(digits, true, edit) &&
                      NipCheckDigit(digits, true, edit);
    Paint(edit, good ? WindowColour(edit) : badColour);
}

}  // namespace fpservice
