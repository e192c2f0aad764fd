#pragma once

#include <QColor>
#include <QString>

class QLineEdit;
class QWidget;

namespace fpservice {

// Input controls as the windows share them: shown, enabled and coloured by their content,
// with the NIP checks and their questions.

// Shows or hides, enables or greys out a control; inputs get the window colour when enabled
// and their parent's when not. With `focus` a usable control becomes the active one.
void SetControlState(QWidget* control, bool enabled, bool visible = true, bool focus = false);

inline QString Choose(bool flag, const QString& ifFalse, const QString& ifTrue) {
    return flag ? ifTrue : ifFalse;
}

// Colours an edit by its content: an empty text is bad unless allowed; with `allowedChars`,
// the last character outside them is removed (and named in a warning with `warn`).
void CheckEditChars(QLineEdit* edit, bool allowEmpty, const QString& allowedChars, bool upperCase,
                    bool warn, const QColor& badColour);

// Ten characters; with `ask`, a zero first digit or zero second and third digits must be
// confirmed.
bool NipPrefixCheck(const QString& nip, bool ask, QWidget* parent = nullptr);
// The check digit; with `ask`, a mismatch may be confirmed.
bool NipCheckDigit(const QString& nip, bool ask, QWidget* parent = nullptr);
// Digits and "-" only; the edit is coloured by whether the NIP passes both checks.
void CheckNipEdit(QLineEdit* edit, const QColor& badColour, bool warn);

}  // namespace fpservice
