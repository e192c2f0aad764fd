#pragma once

#include "operations/frames/base/basic_frame.h"

class QComboBox;
class QPlainTextEdit;

namespace fpservice {

// "Informacje o urządzeniu": one information block of the printer at a time.
class TDeviceInformationsFrame : public TSendAndReadFrame {
    Q_OBJECT

public:
    explicit TDeviceInformationsFrame(QWidget* parent = nullptr);

    QComboBox* InfoTypeCB = nullptr;  // "Rodzaj informacji"
    QPlainTextEdit* Memo = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
    void ProcessReply(const std::string& reply) override;
};

}  // namespace fpservice
