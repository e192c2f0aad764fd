/*
 * Declares the three closing frames. Each holds public pointers to the controls its constructor
 * creates, null until then, and its GetPackets reads them to build the packet.
 */
#pragma once

#include "operations/frames/base/basic_frame.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTableWidget;

namespace fpservice {

// Cancels the open receipt or invoice.
class TReceiptCancelFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TReceiptCancelFrame(QWidget* parent = nullptr);

    // Enables EndType; the end type's index is still sent when this box is unticked, with this
    // flag beside it.
    QCheckBox* UseEndType = nullptr;
    QComboBox* EndType = nullptr;
    QCheckBox* UseSystemNumber = nullptr;
    QLineEdit* SystemNumber = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

// "Akceptacja transakcji": the closing of a receipt, pharmacy receipt or invoice.
class TTransactionEnd1Frame : public TSendFrame {
    Q_OBJECT

public:
    explicit TTransactionEnd1Frame(QWidget* parent = nullptr);

    // Its index is cast to End1Version, so the entry order must follow that enum.
    QComboBox* Protocol = nullptr;
    QLineEdit* CashierCode = nullptr;
    QComboBox* DiscountType = nullptr;
    QLineEdit* Discount = nullptr;
    QLineEdit* Total = nullptr;
    QLineEdit* Cash = nullptr;
    QLineEdit* Cash2 = nullptr;
    QLineEdit* Charge = nullptr;
    QCheckBox* SendFooterLines = nullptr;
    QPlainTextEdit* FooterLines = nullptr;
    // Seven checkable items; item i sets options[i] of the transaction.
    QListWidget* Options = nullptr;
    QComboBox* EndType = nullptr;
    QLineEdit* PayIn = nullptr;
    QLineEdit* Buyer = nullptr;
    QLineEdit* Seller = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;

private:
    // Enables each control for the chosen protocol, discount type and footer box. GetPackets reads
    // these enabled states to pick what it sends.
    void ProtocolChange();
};

// "Akceptacja transakcji z formami płatności (2)".
class TTransactionEnd3Frame : public TSendFrame {
    Q_OBJECT

public:
    explicit TTransactionEnd3Frame(QWidget* parent = nullptr);

    QLineEdit* CashDesk = nullptr;
    QLineEdit* Cashier = nullptr;
    QLineEdit* Total = nullptr;
    QLineEdit* Displayed = nullptr;
    QCheckBox* UseCash = nullptr;
    QLineEdit* Cash = nullptr;
    QCheckBox* UseChange = nullptr;
    QLineEdit* Change = nullptr;
    QComboBox* DiscountType = nullptr;
    QLineEdit* Discount = nullptr;
    QCheckBox* UseDiscountDescription = nullptr;
    QLineEdit* DiscountDescription = nullptr;
    QLineEdit* SystemNumber = nullptr;
    QComboBox* EndType = nullptr;
    QCheckBox* ShortEnd = nullptr;
    QCheckBox* UseFooterLines = nullptr;
    QPlainTextEdit* FooterLines = nullptr;
    // Eight rows of kind, amount and name; rows with a blank amount are not sent.
    QTableWidget* PaymentForms = nullptr;
    // Five rows each of amount, number and quantity, read like the payment grid.
    QTableWidget* TakenDeposits = nullptr;
    QTableWidget* ReturnedDeposits = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

}  // namespace fpservice
