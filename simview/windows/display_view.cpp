/*
 * Draws the customer display as a dark panel at kPoint screen pixels per display point. Show turns
 * a CustomerDisplay into exactly one of three things: text lines with a bitmask of negative lines,
 * a picture image, or a one-line caption for any other mode. It clears what was there before, then
 * asks for a repaint. paintEvent draws the picture when there is one, otherwise the lines.
 */
#include "simview/windows/display_view.h"

#include <QFontDatabase>
#include <QPainter>

namespace fpview {

namespace {

// Used by sizeHint and by the screen rectangle in paintEvent; the extra 8 pixels in sizeHint leave
// a 4-pixel border around the screen.
constexpr int kPoint = 3;  // screen pixels per point of the display
const QColor kLit(0x7C, 0xF0, 0x9C);
const QColor kDark(0x10, 0x20, 0x18);

// Known modes get a fixed caption and unknown ones are shown in parentheses as named; "off" yields
// an empty string, which Show then leaves undrawn.
QString ModeText(const std::string& mode) {
    if (mode == "cash") return QStringLiteral("(cash register mode)");
    if (mode == "clock") return QStringLiteral("(clock)");
    if (mode == "price-name-subtotal") return QStringLiteral("(price, name, subtotal)");
    if (mode == "name-subtotal") return QStringLiteral("(name, subtotal)");
    if (mode == "off") return {};
    return QString::fromStdString("(" + mode + ")");
}

}  // namespace

DisplayView::DisplayView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(sizeHint());
}

QSize DisplayView::sizeHint() const {
    return {kDisplayWidth * kPoint + 8, kDisplayHeight * kPoint + 8};
}

void DisplayView::Show(const CustomerDisplay& display) {
    // All three kinds of content are reset first, so after any call at most one of lines, picture
    // or caption is set.
    lines_.clear();
    negative_ = 0;
    picture_ = QImage();
    if (display.mode == "text") {
        for (const std::string& line : display.lines) lines_ << QString::fromStdString(line);
        while (!lines_.isEmpty() && lines_.back().isEmpty()) lines_.removeLast();
        negative_ = display.negative;
    } else if (display.mode == "picture" && !display.picture.empty()) {
        picture_ = QImage(kDisplayWidth, kDisplayHeight, QImage::Format_RGB32);
        for (int x = 0; x < kDisplayWidth; ++x) {
            for (int y = 0; y < kDisplayHeight; ++y) {
                // Picture bytes go column by column, 4 bytes per column, each byte covering 8 rows
                // from its low bit; for example x=2, y=13 reads byte 9, bit 5.
                const std::uint8_t byte = display.picture[std::size_t(x * 4 + y / 8)];
                // A set bit is drawn dark and a clear bit lit.
                const bool dark = (byte >> (y % 8)) & 1;
                picture_.setPixelColor(x, y, dark ? kDark : kLit);
            }
        }
    } else if (const QString text = ModeText(display.mode); !text.isEmpty()) {
        lines_ << text;
    }
    update();
}

void DisplayView::Blank() {
    Show({});
}

void DisplayView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect screen(4, 4, kDisplayWidth * kPoint, kDisplayHeight * kPoint);
    painter.fillRect(rect(), palette().window());
    painter.fillRect(screen, kDark);
    if (!picture_.isNull()) {
        painter.drawImage(screen, picture_);
        return;
    }
    if (lines_.isEmpty()) return;
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The height is divided by at least 2, so a single line takes half the screen; for example a
    // 96-pixel screen with 3 lines gives 32-pixel rows and a 28-pixel font.
    const int lineHeight = screen.height() / std::max<int>(2, lines_.size());
    font.setPixelSize(std::max(8, lineHeight - 4));
    painter.setFont(font);
    for (int i = 0; i < lines_.size(); ++i) {
        const QRect line(screen.left(), screen.top() + i * lineHeight, screen.width(), lineHeight);
        // Bit i of negative_ inverts line i: a lit band with dark text.
        const bool negative = (negative_ >> i) & 1;
        if (negative) painter.fillRect(line, kLit);
        painter.setPen(negative ? kDark : kLit);
        painter.drawText(line.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, lines_[i]);
    }
}

}  // namespace fpview
