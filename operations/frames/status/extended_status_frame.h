#pragma once

#include "operations/frames/base/basic_frame.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace fpservice {

// "Rozszerzony status": the "@s" answer to SUB, repeated while "Ponawiaj" stays ticked.
class TExtendedStatusFrame : public TSendAndReadFrame {
    Q_OBJECT

public:
    explicit TExtendedStatusFrame(QWidget* parent = nullptr);

    QLineEdit* TimeED = nullptr;    // "Czas odpowiedzi [ms]"
    QCheckBox* RepeatCB = nullptr;  // "Ponawiaj"
    QListWidget* StatusCLB = nullptr;
    QPlainTextEdit* Memo = nullptr;

    void Execute() override;
    void ProcessReply(const std::string& reply) override;
};

}  // namespace fpservice
