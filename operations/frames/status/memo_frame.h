#pragma once

#include <QPlainTextEdit>
#include <string>
#include <vector>

class QWidget;

namespace fpservice {

// The read-only memo in which reading frames show a reply, one labelled field per line.
QPlainTextEdit* AddMemo(QWidget* parent, const QString& objectName = QStringLiteral("Memo"));
void AppendLines(QPlainTextEdit* memo, const std::vector<std::string>& utf8Lines);

}  // namespace fpservice
