/*
 * Converts text between the engine's UTF-8, the printer's Windows-1250 bytes and Qt strings, and
 * turns Windows file dialog filters into Qt's form.
 */
#include "shell/qt_text.h"

#include <QStringList>

#include "core/cp1250.h"

namespace fpservice {

QString FromEngine(std::string_view text) {
    QString result = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Only CRLF pairs become LF; a lone CR stays.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return result;
}

QString From1250(const std::string& bytes) {
    return FromEngine(fp::Cp1250ToUtf8(bytes));
}

std::string To1250(const QString& text) {
    return fp::Utf8ToCp1250(text.toStdString());
}

QStringList List1250(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& item : items) list << From1250(item);
    return list;
}

bool Fits1250(const QString& text) {
    return From1250(To1250(text)) == text;
}

QString QtFileFilter(const QString& windowsFilter) {
    const QStringList parts = windowsFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Items pair up as description and patterns, and a trailing unpaired item is dropped; for
    // example "Text|*.txt;*.log" gives "Text (*.txt *.log)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (patterns == QLatin1String("*.*")) {
            description.replace(QStringLiteral("(*.*)"), QStringLiteral("(*)"));
            patterns = QStringLiteral("*");
        }
        // A description already ending in a parenthesis is taken to list its patterns and is kept
        // as it is.
        if (!description.endsWith(QLatin1Char(')')))
            description += QStringLiteral(" (") + patterns + QLatin1Char(')');
        filters << description;
    }
    return filters.join(QStringLiteral(";;"));
}

}  // namespace fpservice
