#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <string>

namespace fp {
class IniFile;
}

namespace fpservice {

// The labelled inputs of a frame, one row each, named by their code names.
class FrameForm {
public:
    explicit FrameForm(QWidget* owner);

    QFormLayout* Layout() const { return layout_; }
    QLineEdit* Edit(const char* name, const QString& caption, const QString& text = {});
    // An edit whose text is never shown nor kept in the frame settings.
    QLineEdit* PasswordEdit(const char* name, const QString& caption);
    QComboBox* Combo(const char* name, const QString& caption, const QStringList& items,
                     int current = 0);
    QCheckBox* Check(const char* name, const QString& caption, bool checked = false);
    // A check box that enables the edit beside it.
    QLineEdit* CheckedEdit(QCheckBox** check, const char* checkName, const char* editName,
                           const QString& caption, const QString& text = {});
    QPlainTextEdit* Memo(const char* name, const QString& caption, const QString& text = {});
    // A value the page shows (selectable, not editable).
    QLabel* Value(const char* name, const QString& caption,
                  const QString& text = QStringLiteral("..."));

private:
    QWidget* owner_;
    QFormLayout* layout_;
};

// The edit's text as the engine takes it (Windows-1250).
std::string Text1250(const QLineEdit* edit);

// The frame's inputs in its section of the frame settings file, one key per value as --set
// names it. Secrets are left out, so no password or key is ever written.
void SaveControls(QWidget* frame, fp::IniFile& settings, const std::string& section);
void LoadControls(QWidget* frame, const fp::IniFile& settings, const std::string& section);

}  // namespace fpservice
