#pragma once

#include "operations/frames/base/basic_frame.h"

class QLabel;

namespace fpservice {

// "Numer unikatowy i protokół komunikacyjny": the printer's unique number, from its full
// status, and the protocol the program speaks to it. The page only reads: a unique number is
// the maker's to program once, and a wrong one written to a fiscal printer cannot be undone.
class TProducerDataFrame : public TSendAndReadFrame {
    Q_OBJECT

public:
    explicit TProducerDataFrame(QWidget* parent = nullptr);

    QLabel* UniqueNumberLB = nullptr;  // "Numer unikatowy = ..."
    QLabel* ProtocolLB = nullptr;      // "Protokół komunikacyjny: ..."
    QLabel* ProtocolKindLB = nullptr;  // "Rodzaj protokołu: ..."

    void Execute() override;
    void GetPackets(fp::ops::TPackets& packets) override;
    // A status reply has no frame checksum of its own (only version "2" carries one inside),
    // so the status decoding judges it, not the frame check.
    void ProcessReply(const std::string& reply) override;
};

}  // namespace fpservice
