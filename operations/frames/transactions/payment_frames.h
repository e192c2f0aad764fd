#pragma once

#include "operations/frames/base/basic_frame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace fpservice {

// "Kaucja pobrana / zwrócona": one packet a row; a negative amount is the storno.
class TDepositsFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TDepositsFrame(QWidget* parent = nullptr);

    QTableWidget* Deposits = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

// "Obsługa form platności": one packet a row with a kind.
class TPaymentFormsFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TPaymentFormsFrame(QWidget* parent = nullptr);

    QComboBox* Protocol = nullptr;
    QComboBox* Operation = nullptr;
    QComboBox* PaymentType = nullptr;  // the kind put into the current row
    QTableWidget* PaymentForms = nullptr;
    QLabel* Sum = nullptr;
    QLabel* ChangeSum = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
    // "Zsumuj": the payments' total and the change rows' total.
    void Summarize();
    // "Przelicz": the amount of each currency row from its currency amount and rate.
    void Recalculate();
};

// "Obsługa form płatności z autoryzacją": payment forms that need an authorisation.
class TPaymentFormsWithAuthorizationFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TPaymentFormsWithAuthorizationFrame(QWidget* parent = nullptr);

    QComboBox* PaymentType = nullptr;
    QComboBox* Operation = nullptr;
    QComboBox* ValueType = nullptr;
    QLineEdit* Amount = nullptr;
    QLineEdit* CurrencyName = nullptr;
    QComboBox* ExchangeRatePrecision = nullptr;
    QLineEdit* ExchangeRate = nullptr;
    QLineEdit* CurrencyAmount = nullptr;
    QComboBox* EFT = nullptr;
    QLineEdit* CashbackAmount = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;

private:
    void PaymentTypeChange();
};

}  // namespace fpservice
