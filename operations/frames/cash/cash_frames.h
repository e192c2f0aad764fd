#pragma once

#include "operations/frames/base/basic_frame.h"
#include "operations/model/transactions/cash_bodies.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace fpservice {

// Cash paid in or out of the till: the Polish layout with an optional signature place,
// receipt number and person, or the Macedonian one with a second amount and currency.
class CashTransferFrame : public TSendFrame {
    Q_OBJECT

public:
    QComboBox* ProtocolVersion = nullptr;
    QLineEdit* Value1 = nullptr;
    QComboBox* Currency1 = nullptr;
    QLineEdit* Value2 = nullptr;
    QComboBox* Currency2 = nullptr;
    QCheckBox* SignaturePlace = nullptr;
    QCheckBox* ConfirmationNumberEnabled = nullptr;
    QLineEdit* ConfirmationNumber = nullptr;
    QCheckBox* PersonEnabled = nullptr;
    QLineEdit* Person = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
    void LoadSettings(fp::IniFile& settings) override;

protected:
    // `in`: cash paid in ("#i"), else paid out ("#d").
    CashTransferFrame(bool in, QWidget* parent);

private:
    void ProtocolVersionChange();

    bool in_;
};

// Cash paid into the till.
class TContributionFrame : public CashTransferFrame {
    Q_OBJECT

public:
    explicit TContributionFrame(QWidget* parent = nullptr) : CashTransferFrame(true, parent) {}
};

// Cash paid out of the till.
class TDisbursementFrame : public CashTransferFrame {
    Q_OBJECT

public:
    explicit TDisbursementFrame(QWidget* parent = nullptr) : CashTransferFrame(false, parent) {}
};

// "Stan gotówki": the printer prints the cash in the till.
class TCashFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TCashFrame(QWidget* parent = nullptr);

    void GetPackets(fp::ops::TPackets& packets) override;
};

}  // namespace fpservice
