/*
 * Builds a frame's labelled input rows and stores the frame's non-secret input values in an ini
 * section. Each builder parents its widget to owner_, gives it its code name as object name and
 * adds one row to layout_. That object name is the key that SaveControls writes and that
 * SetNamedValue and --set look up. SaveControls writes each control's NamedValues converted to
 * Windows-1250. LoadControls reads back only the keys present, then applies them in
 * InSettingOrder, skipping values a control refuses.
 */
#include "operations/frames/base/frame_form.h"

#include <QHBoxLayout>

#include "core/ini_file.h"
#include "operations/frames/base/control_codec.h"
#include "shell/input_controls.h"
#include "shell/qt_text.h"

namespace fpservice {

// The layout is created without a parent, so the caller must install it, as the cash frame does
// with Body()->addLayout. A FrameForm can then be a short-lived local, because its widgets belong
// to owner_.
FrameForm::FrameForm(QWidget* owner) : owner_(owner), layout_(new QFormLayout) {}

QLineEdit* FrameForm::Edit(const char* name, const QString& caption, const QString& text) {
    auto* edit = new QLineEdit(text, owner_);
    // Must be unique within the frame: lookups by name take the first match.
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
    // The edit starts disabled whatever the box's state, and from then on follows only the box's
    // toggled signal. `check` may be null when the caller does not need the box.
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
    // Without this a typed tab would be saved as is and come back from the settings file as a line
    // break.
    memo->setTabChangesFocus(true);
    layout_->addRow(caption, memo);
    return memo;
}

QLabel* FrameForm::Value(const char* name, const QString& caption, const QString& text) {
    auto* value = new QLabel(text, owner_);
    value->setObjectName(QString::fromLatin1(name));
    // Selectable but not editable; labels hold no value in the codec, so this text is never saved
    // or loaded.
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout_->addRow(caption, value);
    return value;
}

std::string Text1250(const QLineEdit* edit) {
    return To1250(edit->text());
}

namespace {

// A settings value is one line: a memo keeps its lines separated by tabs (Tab moves on from a
// memo, so none is typed into it).
constexpr QChar kLineSeparator = QLatin1Char('\t');

// Secrets are never written, so none is ever read back either.
QList<QWidget*> StoredControls(QWidget* frame) {
    QList<QWidget*> controls;
    for (QWidget* control : InputControls(frame))
        if (!IsSecret(control)) controls << control;
    return controls;
}

}  // namespace

void SaveControls(QWidget* frame, fp::IniFile& settings, const std::string& section) {
    for (QWidget* control : StoredControls(frame)) {
        // For example the memo text "a\nb" is written as "a\tb" and turned back into "a\nb" by
        // LoadControls.
        const bool memo = KindOf(control) == ValueKind::Memo;
        for (const NamedValue& value : NamedValues(control))
            settings.WriteString(
                section, value.key.toStdString(),
                To1250(memo ? QString(value.text).replace(QLatin1Char('\n'), kLineSeparator)
                            : value.text));
    }
}

void LoadControls(QWidget* frame, const fp::IniFile& settings, const std::string& section) {
    std::vector<NamedValue> stored;
    for (QWidget* control : StoredControls(frame)) {
        const bool memo = KindOf(control) == ValueKind::Memo;
        for (NamedValue& value : NamedValues(control)) {
            const std::string key = value.key.toStdString();
            // A key missing from the file, for instance for a control added since it was written,
            // leaves that control with the value the frame built it with.
            if (!settings.ValueExists(section, key)) continue;
            value.text = From1250(settings.ReadString(section, key, {}));
            if (memo) value.text.replace(kLineSeparator, QLatin1Char('\n'));
            stored.push_back(std::move(value));
        }
    }
    // InSettingOrder applies choices that may reshape the page before the values that depend on
    // them. Each value is tried on its own, so one refused value does not stop the rest.
    for (const NamedValue& value : InSettingOrder(frame, std::move(stored))) {
        try {
            SetNamedValue(frame, value.key, value.text);
        } catch (const ControlValueError&) {
            // A value the control no longer takes (an older or edited file) keeps the control
            // as the frame made it.
        }
    }
}

}  // namespace fpservice
