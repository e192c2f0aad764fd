#pragma once

#include <QFont>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <deque>

#include "simview/model/answers.h"

namespace fpview {

// The paper roll as printed: each line in its font, size and colours, bar and QR codes drawn.
// It sits in a scroll area and keeps to the bottom while the reader is there.
class PaperView : public QWidget {
    Q_OBJECT

public:
    explicit PaperView(QWidget* parent = nullptr);

    void Append(const RollLine& line);
    // Lets go of the oldest lines.
    void DropFront(std::size_t count);
    void Clear();
    // The lines' texts, as the paper file has them.
    QStringList Texts() const;
    std::size_t Count() const { return rows_.size(); }
    const RollLine& Line(std::size_t i) const { return rows_.at(i).line; }
    // The picture of a bar or QR code line; null when it shows as text.
    const QImage& Code(std::size_t i) const { return rows_.at(i).code; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Row {
        RollLine line;
        int top = 0;
        int height = 0;
        QImage code;  // the drawn bar or QR code; null for text
    };
    void Resize();
    void PaintText(QPainter& painter, const Row& row) const;

    QFont font_;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    int paperWidth_ = 0;
    std::deque<Row> rows_;
    int height_ = 0;
};

}  // namespace fpview
