#pragma once

#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace fpdemo {

// Highlights the sample source (Pascal): comments teal, keywords navy, numbers green bold,
// strings and characters blue bold.
class SourceHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    explicit SourceHighlighter(QTextDocument* document);

protected:
    void highlightBlock(const QString& text) override;

private:
    QTextCharFormat comment_, keyword_, number_, string_;
    QRegularExpression keywords_, numbers_, strings_;
};

}  // namespace fpdemo
