/*
 * Declares the display, menu and paper-feed frames. Each is a send-only frame whose GetPackets
 * builds its one command from the public widget pointers created in its constructor.
 */
#pragma once

#include "operations/frames/base/basic_frame.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace fpservice {

// "Wyświetlacz": the customer and operator displays.
class TDisplayFrame : public TSendFrame {
    Q_OBJECT
public:
    explicit TDisplayFrame(QWidget* parent = nullptr);
    void GetPackets(fp::ops::TPackets& packets) override;
    // The index of this combo selects the display command, and it also decides which of Contents
    // and Lines is enabled.
    QComboBox* Command = nullptr;
    QLineEdit* Contents = nullptr;
    QPlainTextEdit* Lines = nullptr;
};

// "Menu": the printer's own menu.
class TMenuFrame : public TSendFrame {
    Q_OBJECT
public:
    explicit TMenuFrame(QWidget* parent = nullptr);
    void GetPackets(fp::ops::TPackets& packets) override;
};

// "Wysuw papieru".
class TPaperFeedFrame : public TSendFrame {
    Q_OBJECT
public:
    explicit TPaperFeedFrame(QWidget* parent = nullptr);
    void GetPackets(fp::ops::TPackets& packets) override;
    QLineEdit* LinesCount = nullptr;
    QCheckBox* CutAfterFeed = nullptr;
};

}  // namespace fpservice
