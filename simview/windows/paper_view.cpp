/*
 * Lays out and paints the printed roll. Append turns each RollLine into a Row whose top and height
 * are fixed once; bar and QR lines carry a pre-drawn image, and text lines get a height scaled
 * from the fixed-font cell. Rows stay sorted by top and packed without gaps, and DropFront keeps
 * this by shifting the remaining rows up. After every change the widget is fixed to the paper
 * width and to the summed row heights plus margins, and paintEvent visits only the rows that reach
 * the exposed area.
 */
#include "simview/windows/paper_view.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "simview/windows/code_images.h"

namespace fpview {

namespace {

// The paper is this many 'M' cells wide, plus a margin on each side.
constexpr int kColumns = 40;  // fpsim's paper
constexpr int kMargin = 12;
constexpr int kBarHeight = 48;
constexpr int kQrModule = 3;
constexpr int kCodeGap = 6;

// A quad width wins over a double one; the other flags multiply, for example double width with
// header font and small gives 2 × 2 × 0.7 = 2.8.
double ScaleX(const LineStyle& style) {
    double scale = style.quadWidth ? 4 : style.doubleWidth ? 2 : 1;
    if (style.headerFont) scale *= 2;
    if (style.thin) scale *= 0.8;
    if (style.small) scale *= 0.7;
    return scale;
}

// Only height flags and small change the height; header font and thin do not.
double ScaleY(const LineStyle& style) {
    double scale = style.quadHeight ? 4 : style.doubleHeight ? 2 : 1;
    if (style.small) scale *= 0.7;
    return scale;
}

}  // namespace

PaperView::PaperView(QWidget* parent)
    : QWidget(parent), font_(QFontDatabase::systemFont(QFontDatabase::FixedFont)) {
    font_.setPointSize(10);
    const QFontMetrics metrics(font_);
    // The cell width comes from the advance of 'M', and this fixed font gives every character the
    // same advance.
    cellWidth_ = metrics.horizontalAdvance(QLatin1Char('M'));
    cellHeight_ = metrics.height();
    paperWidth_ = kColumns * cellWidth_ + 2 * kMargin;
    setAutoFillBackground(true);
    QPalette paper = palette();
    paper.setColor(QPalette::Window, QColor(0xFB, 0xF9, 0xF1));
    setPalette(paper);
    Resize();
}

void PaperView::Append(const RollLine& line) {
    // A new row starts at the current total height, so rows stack in order.
    Row row{line, height_, 0, {}};
    if (line.style.kind == LineStyle::Kind::BarCode) {
        row.code = BarCodeImage(line.style.code, kBarHeight);
    } else if (line.style.kind == LineStyle::Kind::QrCode) {
        row.code = QrCodeImage(line.style.code, kQrModule);
    }
    // A code row is its image plus a gap above and below, plus one text cell under a bar code for
    // the caption paintEvent prints there; for example a 48-pixel bar code gives 48 + 12 +
    // cellHeight_. A text row's scaled height is truncated to whole pixels.
    row.height = row.code.isNull()
                     ? static_cast<int>(cellHeight_ * ScaleY(line.style))
                     : row.code.height() + 2 * kCodeGap +
                           (line.style.kind == LineStyle::Kind::BarCode ? cellHeight_ : 0);
    height_ += row.height;
    rows_.push_back(std::move(row));
    Resize();
}

void PaperView::DropFront(std::size_t count) {
    // The count is clamped to the number of rows; a zero count returns without resizing.
    count = std::min(count, rows_.size());
    if (count == 0) return;
    rows_.erase(rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(count));
    // The new first row's top becomes 0; when every row is gone the shift is the whole height, so
    // height_ ends at 0.
    const int shift = rows_.empty() ? height_ : rows_.front().top;
    for (Row& row : rows_) row.top -= shift;
    height_ -= shift;
    Resize();
}

void PaperView::Clear() {
    rows_.clear();
    height_ = 0;
    Resize();
}

QStringList PaperView::Texts() const {
    QStringList texts;
    for (const Row& row : rows_) texts << QString::fromStdString(row.line.text);
    return texts;
}

QSize PaperView::sizeHint() const {
    // sizeHint never asks for less than 200 pixels of height, but Resize fixes the actual size
    // regardless.
    return {paperWidth_, std::max(height_ + 2 * kMargin, 200)};
}

void PaperView::Resize() {
    setFixedSize(paperWidth_, height_ + 2 * kMargin);
    update();
}

void PaperView::PaintText(QPainter& painter, const Row& row) const {
    const LineStyle& style = row.line.style;
    const double sx = ScaleX(style);
    const double sy = ScaleY(style);
    QString text = QString::fromStdString(row.line.text);
    // The paper file centres with blanks for the plain font; the view places the line itself.
    if (style.align != LineStyle::Align::Left) text = text.trimmed();
    const double width = text.size() * cellWidth_ * sx;
    const int room = paperWidth_ - 2 * kMargin;
    double x = kMargin;
    // Both offsets are clamped at 0, so a line wider than the room starts at the left margin and
    // the clip rectangle cuts off its end.
    if (style.align == LineStyle::Align::Centre) x += std::max(0.0, (room - width) / 2);
    if (style.align == LineStyle::Align::Right) x += std::max(0.0, room - width);
    const int top = kMargin + row.top;
    if (style.inverse) painter.fillRect(kMargin, top, room, row.height, Qt::black);
    QFont font = font_;
    font.setBold(style.headerFont);
    if (style.thin) font.setWeight(QFont::Light);
    painter.save();
    // The clip keeps scaled glyphs inside this row's band so they cannot spill over neighbouring
    // rows.
    painter.setClipRect(kMargin, top, room, row.height);
    painter.setFont(font);
    painter.setPen(style.inverse ? Qt::white : Qt::black);
    // The painter translates before it scales, so the scaling is anchored at the line's top-left
    // corner; the baseline at ascent is then stretched by sy as well.
    painter.translate(x, top);
    painter.scale(sx, sy);
    painter.drawText(QPointF(0, QFontMetrics(font).ascent()), text);
    painter.restore();
}

void PaperView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    // The rows are in order of their tops: start at the first one the area reaches.
    auto row = std::upper_bound(rows_.begin(), rows_.end(), area.top() - kMargin,
                                [](int y, const Row& r) { return y < r.top + r.height; });
    // The loop stops at the first row whose top is past the exposed area.
    for (; row != rows_.end() && kMargin + row->top <= area.bottom(); ++row) {
        if (row->code.isNull()) {
            PaintText(painter, *row);
            continue;
        }
        const int top = kMargin + row->top + kCodeGap;
        // Codes are centred across the whole paper width rather than aligned like text.
        painter.drawImage((paperWidth_ - row->code.width()) / 2, top, row->code);
        if (row->line.style.kind == LineStyle::Kind::BarCode) {
            painter.setFont(font_);
            painter.drawText(
                QRect(kMargin, top + row->code.height(), paperWidth_ - 2 * kMargin, cellHeight_),
                Qt::AlignHCenter, QString::fromStdString(row->line.style.code));
        }
    }
}

}  // namespace fpview
