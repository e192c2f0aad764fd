#pragma once

#include "operations/frames/base/basic_frame.h"

class QLabel;

namespace fpservice {

// "Ostatni błąd": the code of the printer's last error and its description.
class TReadLastErrorFrame : public TSendAndReadFrame {
    Q_OBJECT

public:
    explicit TReadLastErrorFrame(QWidget* parent = nullptr);

    QLabel* CodeLB = nullptr;         // after "Odesłany kod błędu:"
    QLabel* DescriptionLB = nullptr;  // after "Opis:"

    void GetPackets(fp::ops::TPackets& packets) override;
    // The reply is not checked: its code is taken as it comes.
    void ProcessReply(const std::string& reply) override;
};

}  // namespace fpservice
