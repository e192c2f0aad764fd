/*
 * Draws a header line as the printer would: the model's preview supplies the text, glyph sheet
 * size, scale factors, image width and inverse flag. Each character gets a cell of glyph size
 * times scale and is drawn in a monospace font stretched to fill that cell, bold when the line
 * carries the header font attribute, with black and white swapped for inverse print.
 */
#include "graphics/windows/header_line_preview.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "graphics/model/header_preview.h"
#include "shell/qt_text.h"

namespace fpservice::gfxwin {

QImage RenderHeaderLine(const fp::gfx::TPrintoutHeaderLine& line) {
    const fp::gfx::LinePreview preview = fp::gfx::PreviewOf(line);
    const int cellWidth = preview.sheet.glyphWidth * preview.scaleX;
    const int cellHeight = preview.sheet.glyphHeight * preview.scaleY;
    // Width and height are held to at least 1 so an empty or zero-sized line still yields a valid
    // image.
    QImage image(std::max(1, preview.imageWidth), std::max(1, cellHeight), QImage::Format_RGB32);
    const QColor paper = preview.inverse ? Qt::black : Qt::white;
    const QColor ink = preview.inverse ? Qt::white : Qt::black;
    image.fill(paper);

    QPainter painter(&image);
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    // The font is sized to three quarters of the glyph height, e.g. a 24-pixel glyph gives an
    // 18-pixel font.
    font.setPixelSize(preview.sheet.glyphHeight * 3 / 4);
    font.setBold((line.attributes & fp::gfx::attr::HeaderFont) != 0);
    painter.setFont(font);
    painter.setPen(ink);
    const QFontMetrics metrics(font);
    const QString text = From1250(preview.text);
    for (int i = 0; i < text.size(); ++i) {
        const QRect cell(i * cellWidth, 0, cellWidth, cellHeight);
        // The advance is kept at least 1 so the horizontal scale below never divides by zero.
        const int advance = std::max(1, metrics.horizontalAdvance(text[i]));
        painter.save();
        // Each glyph fills its cell as the printer's own glyph sheets do.
        painter.translate(cell.left(), 0);
        // For example, a 24-pixel cell and a 12-pixel advance give a horizontal scale of 2.
        painter.scale(double(cellWidth) / advance, double(cellHeight) / metrics.height());
        painter.drawText(QRect(0, 0, advance, metrics.height()), Qt::AlignCenter, QString(text[i]));
        painter.restore();
    }
    return image;
}

}  // namespace fpservice::gfxwin
