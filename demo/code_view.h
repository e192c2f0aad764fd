#pragma once

#include <QPlainTextEdit>

namespace fpdemo {

// A read-only code view with line numbers in a margin and the sample source's highlighting.
class CodeView : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit CodeView(QWidget* parent = nullptr);

    int LineNumberAreaWidth() const;
    void PaintLineNumbers(QPaintEvent* event);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateMargin();
    void UpdateLineNumberArea(const QRect& rect, int dy);

    QWidget* lineNumbers_;
};

}  // namespace fpdemo
