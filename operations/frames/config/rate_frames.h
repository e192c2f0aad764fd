#pragma once

#include <array>

#include "operations/frames/base/basic_frame.h"
#include "operations/model/config/tax_rates.h"

class QComboBox;
class QLineEdit;

namespace fpservice {

// "Zmiana stawek PTU": the rates A..G for one protocol version and command type.
class TSetPTUFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TSetPTUFrame(QWidget* parent = nullptr);

    QComboBox* ProtocolVersion = nullptr;
    QComboBox* CommandType = nullptr;
    QComboBox* PTUCount = nullptr;
    QComboBox* CurrencyPrecision = nullptr;
    std::array<QLineEdit*, fp::ops::kRateCells> Rates{};

    void GetPackets(fp::ops::TPackets& packets) override;
    void SaveSettings(fp::IniFile& settings) override;
    void LoadSettings(fp::IniFile& settings) override;

private:
    fp::ops::RateChange Change() const;
    void ProtocolVersionChange();
    void CommandTypeChange();
};

}  // namespace fpservice
