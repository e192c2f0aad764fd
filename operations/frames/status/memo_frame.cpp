/*
 * Helpers shared by the reading frames: a read-only memo without line wrapping, appending of UTF-8
 * lines converted for display, and a record loop with an upper bound.
 */
#include "operations/frames/status/memo_frame.h"
#include "shell/qt_text.h"

namespace fpservice {

QPlainTextEdit* AddMemo(QWidget* parent, const QString& objectName) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(objectName);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    return memo;
}

void AppendLines(QPlainTextEdit* memo, const std::vector<std::string>& utf8Lines) {
    for (const auto& line : utf8Lines) memo->appendPlainText(FromEngine(line));
}

void ReadRecords(QPlainTextEdit* memo, int limit, const QString& what,
                 const std::function<bool(int index)>& step) {
    // When step returns false the function returns with no note. Only running all limit steps adds
    // the note; for example, with limit 1000 and a printer that always says more, 1000 steps run
    // and then the note is added.
    for (int i = 0; i < limit; ++i)
        if (!step(i)) return;
    memo->appendPlainText(QStringLiteral("Odczyt przerwany po %1 %2: drukarka nie zgłosiła końca.")
                              .arg(limit)
                              .arg(what));
}

}  // namespace fpservice
