#pragma once

#include "operations/frames/base/basic_frame.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace fpservice {

class TrafficView;

// "Sekwencja odebrana": reads whatever the printer sends, up to a count of bytes or an end
// character, and shows it unchecked. The engine also shows every reply here.
class TReadSequenceFrame : public TReadFrame {
    Q_OBJECT

public:
    explicit TReadSequenceFrame(QWidget* parent = nullptr);

    QComboBox* EndType = nullptr;
    QLineEdit* Count = nullptr;
    QLineEdit* Char = nullptr;
    QPlainTextEdit* Sequence = nullptr;
    // Every reply read in the series, with its times.
    TrafficView* Traffic = nullptr;

    std::string ReadPacket() override;
    void ProcessReply(const std::string& reply) override;
};

}  // namespace fpservice
