/*
 * Paints the program's logo into a new pixmap of the given size. It fills a vertical gradient
 * background, then draws a receipt with four printed lines and a rounded printer body with a slot
 * and a round light, and, when asked, adds a bold two-line title to the right. Every coordinate is
 * a multiple of unit, so the drawing scales with the pixmap.
 */
#include "shell/logo_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace fpservice {

QPixmap LogoPicture(int width, int height, bool withTitle) {
    QPixmap pixmap(width, height);
    QLinearGradient background(0, 0, 0, height);
    background.setColorAt(0, QColor(0x1f, 0x4e, 0x79));
    background.setColorAt(1, QColor(0x0b, 0x25, 0x3d));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(pixmap.rect(), background);

    // unit is a tenth of the shorter side. For a 500 by 300 pixmap it is 30, so the 7-unit-wide
    // drawing takes 210 px.
    const qreal unit = std::min(width, height) / 10.0;
    // Without a title the drawing is centred across the pixmap. With one it starts 1.2 units from
    // the left, which leaves room for the text placed 8 units past origin.
    const QPointF origin(withTitle ? unit * 1.2 : (width - unit * 7) / 2, (height - unit * 7) / 2);
    // Receipt coming out of the printer.
    QPainterPath receipt;
    receipt.addRect(QRectF(origin + QPointF(unit * 1.8, 0), QSizeF(unit * 3.4, unit * 3.6)));
    p.fillPath(receipt, Qt::white);
    p.setPen(QPen(QColor(0x8a, 0x9b, 0xab), unit * 0.18));
    // The four lines are 0.6 units apart, starting 0.7 units below the receipt's top. The last one
    // stops at 3.6 units instead of 4.7, so it is shorter.
    for (int i = 0; i < 4; ++i) {
        const qreal y = origin.y() + unit * (0.7 + 0.6 * i);
        p.drawLine(QPointF(origin.x() + unit * 2.3, y),
                   QPointF(origin.x() + unit * (i == 3 ? 3.6 : 4.7), y));
    }
    // Printer body.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe8, 0xa3, 0x3d));
    // The body starts at 3.2 units, inside the receipt's 3.6-unit height. Because it is painted
    // afterwards, it covers the receipt's lower edge.
    p.drawRoundedRect(QRectF(origin + QPointF(0, unit * 3.2), QSizeF(unit * 7, unit * 3.0)),
                      unit * 0.5, unit * 0.5);
    p.setBrush(QColor(0x33, 0x33, 0x33));
    p.drawRect(QRectF(origin + QPointF(unit * 1.5, unit * 3.4), QSizeF(unit * 4, unit * 0.4)));
    p.setBrush(QColor(0x4c, 0xd1, 0x37));
    p.drawEllipse(QRectF(origin + QPointF(unit * 5.6, unit * 5.0), QSizeF(unit * 0.7, unit * 0.7)));

    if (withTitle) {
        p.setPen(Qt::white);
        QFont font = p.font();
        font.setPixelSize(static_cast<int>(unit * 1.1));
        font.setBold(true);
        p.setFont(font);
        // The text box runs from 8 units past origin to half a unit short of the right edge, at
        // full pixmap height. Vertical centring therefore uses the whole picture.
        const QRectF text(origin.x() + unit * 8, 0, width - origin.x() - unit * 8.5, height);
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
                   QStringLiteral("fpservice\nProgram serwisowy do drukarek fiskalnych"));
    }
    return pixmap;
}

}  // namespace fpservice
