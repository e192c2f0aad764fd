#pragma once

#include <QStringList>
#include <QWidget>

#include "simview/model/answers.h"

namespace fpview {

// The customer display as fpsim keeps it: its text lines (some in negative), its picture, or
// what it shows in its other modes.
class DisplayView : public QWidget {
    Q_OBJECT

public:
    explicit DisplayView(QWidget* parent = nullptr);

    void Show(const CustomerDisplay& display);
    void Blank();
    // The lines it shows now, as text.
    QStringList Lines() const { return lines_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList lines_;
    unsigned negative_ = 0;
    QImage picture_;
};

}  // namespace fpview
