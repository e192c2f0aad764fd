#pragma once

#include <array>

#include "operations/frames/base/basic_frame.h"
#include "operations/model/config/tax_rates.h"

class QComboBox;
class QLineEdit;

namespace fp::ops {
class TDateTimeSelector;
}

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
    void LoadSettings(fp::IniFile& settings) override;

private:
    fp::ops::RateChange Change() const;
    void ProtocolVersionChange();
    void CommandTypeChange();
};

// The rate change the printer makes by itself at a set time: sent, switched off or read back.
class TPreparePTUChangeFrame : public TSendOrReadFrame {
    Q_OBJECT

public:
    explicit TPreparePTUChangeFrame(QWidget* parent = nullptr);

    QComboBox* ProtocolVersion = nullptr;
    QComboBox* ActionType = nullptr;
    std::array<QLineEdit*, fp::ops::kRateCells> Rates{};
    fp::ops::TDateTimeSelector* DateAndTime = nullptr;
    QComboBox* ConfirmationType = nullptr;

    void GetSendPackets(fp::ops::TPackets& packets) override;
    void GetPackets(fp::ops::TPackets& packets) override;
    void ProcessReply(const std::string& reply) override;
    void LoadSettings(fp::IniFile& settings) override;

private:
    void ActionTypeChange();
};

}  // namespace fpservice
