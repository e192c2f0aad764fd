#pragma once

#include <array>

#include "operations/frames/cash/cashier_frames.h"
#include "operations/model/config/config_bodies.h"

class QAbstractSlider;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace fp::ops {
class TDateTimeSelector;
}

namespace fpservice {

// The selector's value as the clock bodies take it.
fp::ops::ClockValue ClockOf(const fp::ops::TDateTimeSelector* selector);
// A date-and-time selector set to now.
fp::ops::TDateTimeSelector* AddDateTime(QWidget* owner, const char* name);

// The printer's clock.
class TSetDateAndTimeFrame : public RememberingSendFrame {
    Q_OBJECT

public:
    explicit TSetDateAndTimeFrame(QWidget* parent = nullptr);

    fp::ops::TDateTimeSelector* DateAndTime = nullptr;
    QPushButton* NowButton = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

// "Kurs waluty": the exchange rate of a foreign currency.
class TExchangeRateFrame : public RememberingSendFrame {
    Q_OBJECT

public:
    explicit TExchangeRateFrame(QWidget* parent = nullptr);

    QLineEdit* CurrencyName = nullptr;
    QLineEdit* ExchangeRate = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

// How the printer works out a discount on a receipt.
class TDiscountCalculationMethodFrame : public RememberingSendFrame {
    Q_OBJECT

public:
    explicit TDiscountCalculationMethodFrame(QWidget* parent = nullptr);

    QComboBox* CalculationMethod = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

// Programs the printer's serial number.
class TSerialNumberFrame : public RememberingSendFrame {
    Q_OBJECT

public:
    explicit TSerialNumberFrame(QWidget* parent = nullptr);

    QLineEdit* SerialNumber = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

// Four track bars, each with its edit; the device type says which are there and how far
// they go. With "SendOnChange" every move is sent at once.
class TContrastAndBacklightFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TContrastAndBacklightFrame(QWidget* parent = nullptr);

    QComboBox* DeviceType = nullptr;
    QCheckBox* SendOnChange = nullptr;
    std::array<QAbstractSlider*, 4> Bars{};
    std::array<QLineEdit*, 4> Edits{};

    void GetPackets(fp::ops::TPackets& packets) override;
    void SaveSettings(fp::IniFile& settings) override;
    void LoadSettings(fp::IniFile& settings) override;

private:
    void DeviceTypeChange();
    void Changed();

    bool busy_ = false;
};

// "Zmiana waluty": the change of the accounting currency planned for a date.
class TCurrencyChangeFrame : public RememberingSendFrame {
    Q_OBJECT

public:
    explicit TCurrencyChangeFrame(QWidget* parent = nullptr);

    fp::ops::TDateTimeSelector* DateAndTime = nullptr;
    QLineEdit* CurrencyName = nullptr;
    QLineEdit* ExchangeRate = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

// "Tryb wydruku przeliczenia": how a receipt prints its total in the other currency.
class TCurrencyExchangeRatePrintModeFrame : public RememberingSendFrame {
    Q_OBJECT

public:
    explicit TCurrencyExchangeRatePrintModeFrame(QWidget* parent = nullptr);

    QSpinBox* Mode = nullptr;
    std::array<QCheckBox*, 5> Flags{};
    QLineEdit* CurrencyName = nullptr;
    QLineEdit* ExchangeRate = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

}  // namespace fpservice
