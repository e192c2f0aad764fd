/*
 * Colours Pascal-style source in a Qt text document. Keywords match case-insensitively, alongside
 * decimal and $-hex numbers, quoted strings and #-character codes, and comments are coloured on
 * top of these. Qt calls highlightBlock once per line. The block state carries an unclosed { } or
 * (* *) comment into the next line, which resumes by searching for the closing mark.
 */
#include "demo/source_highlighter.h"

namespace fpdemo {

namespace {

// Block states: inside a { } comment, inside a (* *) comment.
constexpr int kInBrace = 1, kInParenStar = 2;

}  // namespace

SourceHighlighter::SourceHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
    comment_.setForeground(Qt::darkCyan);
    keyword_.setForeground(QColor(0, 0, 128));
    keyword_.setFontWeight(QFont::Bold);
    number_.setForeground(Qt::darkGreen);
    number_.setFontWeight(QFont::Bold);
    string_.setForeground(Qt::blue);
    string_.setFontWeight(QFont::Bold);
    keywords_ = QRegularExpression(
        "\\b(and|array|as|begin|case|class|const|constructor|destructor|div|do|downto|else|end|"
        "except|exit|false|finally|for|function|if|implementation|in|inherited|interface|is|mod|"
        "nil|not|of|or|out|procedure|program|property|raise|record|repeat|set|shl|shr|then|to|"
        "true|try|type|unit|until|uses|var|while|with|xor)\\b",
        QRegularExpression::CaseInsensitiveOption);
    numbers_ = QRegularExpression("\\b\\d+(\\.\\d+)?\\b|\\$[0-9A-Fa-f]+\\b");
    strings_ = QRegularExpression("'[^']*'|#\\d+|#\\$[0-9A-Fa-f]+");
}

void SourceHighlighter::highlightBlock(const QString& text) {
    auto apply = [&](const QRegularExpression& re, const QTextCharFormat& format) {
        for (auto it = re.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            setFormat(static_cast<int>(m.capturedStart()), static_cast<int>(m.capturedLength()),
                      format);
        }
    };
    apply(keywords_, keyword_);
    apply(numbers_, number_);
    apply(strings_, string_);

    // Comments last, so that they win; a string hides comment starts inside it.
    setCurrentBlockState(0);
    int i = 0;
    // previousBlockState is -1 for a block without state, so only the two comment states carry
    // over; any other value starts the line as code.
    int state = previousBlockState() > 0 ? previousBlockState() : 0;
    while (i < text.size()) {
        if (state == kInBrace || state == kInParenStar) {
            const QString close = state == kInBrace ? "}" : "*)";
            // An unfound close colours the rest of the line and stores the state, so the next line
            // keeps searching for the same mark.
            const int end = static_cast<int>(text.indexOf(close, i));
            if (end < 0) {
                setFormat(i, static_cast<int>(text.size()) - i, comment_);
                setCurrentBlockState(state);
                return;
            }
            setFormat(i, end + static_cast<int>(close.size()) - i, comment_);
            i = end + static_cast<int>(close.size());
            state = 0;
            continue;
        }
        const QChar c = text[i];
        // A quoted string is skipped whole, so a { or // inside it opens no comment; an
        // unterminated string runs to the line end.
        if (c == '\'') {
            const int end = static_cast<int>(text.indexOf('\'', i + 1));
            i = end < 0 ? static_cast<int>(text.size()) : end + 1;
        } else if (c == '{') {
            // i stays on the opening mark, so the next pass colours the comment starting from the
            // mark itself.
            state = kInBrace;
        } else if (c == '(' && i + 1 < text.size() && text[i + 1] == '*') {
            state = kInParenStar;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            setFormat(i, static_cast<int>(text.size()) - i, comment_);
            return;
        } else {
            ++i;
        }
    }
}

}  // namespace fpdemo
