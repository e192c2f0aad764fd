#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace fpservice {

// The read-only memo in which reading frames show a reply, one labelled field per line.
QPlainTextEdit* AddMemo(QWidget* parent, const QString& objectName = QStringLiteral("Memo"));
void AppendLines(QPlainTextEdit* memo, const std::vector<std::string>& utf8Lines);

// Runs `step` (0, 1, 2, ...) while it says there is more, but at most `limit` times: a
// printer that never reports the end is cut off with a note in the memo naming `what`.
void ReadRecords(QPlainTextEdit* memo, int limit, const QString& what,
                 const std::function<bool(int index)>& step);

}  // namespace fpservice
