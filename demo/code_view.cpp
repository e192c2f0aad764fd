/*
 * A read-only, unwrapped, fixed-font text view with a line-number margin drawn by a child widget.
 * The view reserves the margin's width as a viewport margin whenever the block count changes. On
 * updateRequest it scrolls the margin along with the text or repaints the changed strip. Each
 * resize places the margin over the reserved strip. Painting numbers the blocks that fall within
 * the repainted rectangle.
 */
#include "demo/code_view.h"

#include <QFontDatabase>
#include <QPainter>
#include <QTextBlock>

#include "demo/source_highlighter.h"

namespace fpdemo {

namespace {

// Forwards its size hint and painting to the view, which holds all the geometry.
class LineNumberArea : public QWidget {
public:
    explicit LineNumberArea(CodeView* view) : QWidget(view), view_(view) {}
    QSize sizeHint() const override { return {view_->LineNumberAreaWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { view_->PaintLineNumbers(event); }

private:
    CodeView* view_;
};

}  // namespace

CodeView::CodeView(QWidget* parent)
    : QPlainTextEdit(parent), lineNumbers_(new LineNumberArea(this)) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    new SourceHighlighter(document());
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { UpdateMargin(); });
    connect(this, &QPlainTextEdit::updateRequest, this, &CodeView::UpdateLineNumberArea);
    // Sets the first margin, since blockCountChanged fires only on a later change.
    UpdateMargin();
}

int CodeView::LineNumberAreaWidth() const {
    int digits = 1;
    // Counts the digits of the block count, e.g. 1234 blocks gives 4. At least three digit widths
    // plus 8 pixels are reserved, so the margin keeps one width up to 999 lines.
    for (int max = std::max(1, blockCount()); max >= 10; max /= 10) ++digits;
    return 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(digits, 3);
}

void CodeView::UpdateMargin() {
    setViewportMargins(LineNumberAreaWidth(), 0, 0, 0);
}

void CodeView::UpdateLineNumberArea(const QRect& rect, int dy) {
    // A nonzero dy means the text scrolled, so the margin's pixels shift by the same amount;
    // otherwise only the strip that changed is repainted.
    if (dy != 0) {
        lineNumbers_->scroll(0, dy);
    } else {
        lineNumbers_->update(0, rect.y(), lineNumbers_->width(), rect.height());
    }
}

void CodeView::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    const QRect area = contentsRect();
    lineNumbers_->setGeometry(QRect(area.left(), area.top(), LineNumberAreaWidth(), area.height()));
}

void CodeView::PaintLineNumbers(QPaintEvent* event) {
    QPainter painter(lineNumbers_);
    painter.fillRect(event->rect(), palette().color(QPalette::AlternateBase));
    painter.setPen(palette().color(QPalette::PlaceholderText));
    QTextBlock block = firstVisibleBlock();
    // The top of the first visible block in viewport coordinates, the same as the margin's.
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    while (block.isValid() && top <= event->rect().bottom()) {
        const int height = qRound(blockBoundingRect(block).height());
        // Skips hidden blocks and blocks wholly above the repainted rectangle; the loop stops once
        // a block starts below it.
        if (block.isVisible() && top + height >= event->rect().top()) {
            // Numbers are right-aligned with a 4-pixel gap, and zero-based block numbers are shown
            // from 1.
            painter.drawText(0, top, lineNumbers_->width() - 4, fontMetrics().height(),
                             Qt::AlignRight, QString::number(block.blockNumber() + 1));
        }
        block = block.next();
        top += height;
    }
}

}  // namespace fpdemo
