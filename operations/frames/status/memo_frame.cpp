#include "memo_frame.h"

#include <QFontDatabase>

namespace fpservice {

QPlainTextEdit* AddMemo(QWidget* parent, const QString& objectName) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(objectName);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    return memo;
}

void AppendLines(QPlainTextEdit* memo, const std::vector<std::string>& utf8Lines) {
    for (const auto& line : utf8Lines)
        memo->appendPlainText(QString::fromUtf8(line.data(), qsizetype(line.size())));
}

}  // namespace fpservice
