#include "operations/frames/base/frame_form.h"

#include <QHBoxLayout>

#include "core/ini_file.h"
#include "shell/input_controls.h"
#include "shell/qt_text.h"

namespace fpservice {

FrameForm::FrameForm(QWidget* owner) : owner_(owner), layout_(new QFormLayout) {}

QLineEdit* FrameForm::Edit(const char* name, const QString& caption, const QString& text) {
    auto* edit = new QLineEdit(text, owner_);
    edit->setObjectName(QString::fromLatin1(name));
    layout_->addRow(caption, edit);
    return edit;
}

QLineEdit* FrameForm::PasswordEdit(const char* name, const QString& caption) {
    QLineEdit* edit = Edit(name, caption);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QComboBox* FrameForm::Combo(const char* name, const QString& caption, const QStringList& items,
                            int current) {
    auto* combo = new QComboBox(owner_);
    combo->setObjectName(QString::fromLatin1(name));
    combo->addItems(items);
    combo->setCurrentIndex(current);
    layout_->addRow(caption, combo);
    return combo;
}

QCheckBox* FrameForm::Check(const char* name, const QString& caption, bool checked) {
    auto* check = new QCheckBox(caption, owner_);
    check->setObjectName(QString::fromLatin1(name));
    check->setChecked(checked);
    layout_->addRow(check);
    return check;
}

QLineEdit* FrameForm::CheckedEdit(QCheckBox** check, const char* checkName, const char* editName,
                                  const QString& caption, const QString& text) {
    auto* box = new QCheckBox(caption, owner_);
    box->setObjectName(QString::fromLatin1(checkName));
    auto* edit = new QLineEdit(text, owner_);
    edit->setObjectName(QString::fromLatin1(editName));
    // Enabled and painted as an edit only while ticked.
    SetControlState(edit, false);
    QObject::connect(box, &QCheckBox::toggled, edit,
                     [edit](bool on) { SetControlState(edit, on); });
    layout_->addRow(box, edit);
    if (check) *check = box;
    return edit;
}

QPlainTextEdit* FrameForm::Memo(const char* name, const QString& caption, const QString& text) {
    auto* memo = new QPlainTextEdit(text, owner_);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setTabChangesFocus(true);
    layout_->addRow(caption, memo);
    return memo;
}

QLabel* FrameForm::Value(const char* name, const QString& caption, const QString& text) {
    auto* value = new QLabel(text, owner_);
    value->setObjectName(QString::fromLatin1(name));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout_->addRow(caption, value);
    return value;
}

std::string Text1250(const QLineEdit* edit) {
    return To1250(edit->text());
}

namespace {

std::string Key(const QObject* control) {
    return control->objectName().toStdString();
}

template <typename Control>
QList<Control*> Named(const QWidget* frame) {
    QList<Control*> named;
    for (Control* control : frame->findChildren<Control*>())
        if (!control->objectName().isEmpty() && !control->objectName().startsWith("qt_"))
            named << control;
    return named;
}

}  // namespace

void SaveControls(const QWidget* frame, fp::IniFile& settings, const std::string& section) {
    for (const QLineEdit* edit : Named<QLineEdit>(frame)) {
        if (edit->echoMode() != QLineEdit::Normal) continue;
        settings.WriteString(section, Key(edit), To1250(edit->text()));
    }
    for (const QComboBox* combo : Named<QComboBox>(frame))
        settings.WriteInteger(section, Key(combo), combo->currentIndex());
    for (const QCheckBox* check : Named<QCheckBox>(frame))
        settings.WriteBool(section, Key(check), check->isChecked());
}

void LoadControls(QWidget* frame, const fp::IniFile& settings, const std::string& section) {
    for (QLineEdit* edit : Named<QLineEdit>(frame)) {
        if (edit->echoMode() != QLineEdit::Normal) continue;
        edit->setText(From1250(settings.ReadString(section, Key(edit), To1250(edit->text()))));
    }
    for (QComboBox* combo : Named<QComboBox>(frame)) {
        const long index = settings.ReadInteger(section, Key(combo), combo->currentIndex());
        if (index >= 0 && index < combo->count()) combo->setCurrentIndex(static_cast<int>(index));
    }
    for (QCheckBox* check : Named<QCheckBox>(frame))
        check->setChecked(settings.ReadBool(section, Key(check), check->isChecked()));
}

}  // namespace fpservice
