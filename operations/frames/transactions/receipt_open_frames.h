/*
 * Declares TransactionOpenFrame, a TSendFrame whose Execute also restarts the line grids'
 * numbering, and the receipt and invoice opening frames built on it. Their public control pointers
 * are created in the constructors and read back by GetPackets.
 */
#pragma once

#include "operations/frames/base/basic_frame.h"

// Forward declarations are enough because the frames hold only pointers to these widgets.
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace fp::ops {
class TDateTimeSelector;
}

namespace fpservice {

// Opening a receipt or an invoice: the line frames count from 1 again once it is sent.
class TransactionOpenFrame : public TSendFrame {
    Q_OBJECT

public:
    using TSendFrame::TSendFrame;

    // After the base send, resets line numbering in the dialog unless the engine is a
    // CollectingEngine.
    void Execute() override;
};

// "Paragon": opens a receipt.
class TReceiptOpenFrame : public TransactionOpenFrame {
    Q_OBJECT

public:
    explicit TReceiptOpenFrame(QWidget* parent = nullptr);

    // Null until the constructor builds the form; GetPackets sends its index as the protocol
    // version.
    QComboBox* Protocol = nullptr;
    QComboBox* ReceiptType = nullptr;
    QLineEdit* LinesCount = nullptr;
    QPlainTextEdit* AdditionalLines = nullptr;
    QComboBox* CustomerIdType = nullptr;
    QLineEdit* CustomerId = nullptr;
    QCheckBox* PLInNIP = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;

private:
    // Connected to the Protocol, ReceiptType and CustomerIdType combos, and called once at
    // construction.
    void ProtocolChange();
};

// "Faktura": opens an invoice.
class TInvoiceOpenFrame : public TransactionOpenFrame {
    Q_OBJECT

public:
    explicit TInvoiceOpenFrame(QWidget* parent = nullptr);

    QComboBox* InvoiceType = nullptr;
    QLineEdit* Number = nullptr;
    QPlainTextEdit* AdditionalLines = nullptr;
    QCheckBox* AddMargin = nullptr;
    QCheckBox* AddPlaceForSigns = nullptr;
    QLineEdit* AdditionalCopyCount = nullptr;
    QLineEdit* Buyer = nullptr;
    QLineEdit* NIP = nullptr;
    QLineEdit* PaymentType = nullptr;
    QLineEdit* Customer = nullptr;
    QLineEdit* Seller = nullptr;
    QComboBox* Description = nullptr;
    QLineEdit* SystemNumber = nullptr;
    QComboBox* FormType = nullptr;
    QCheckBox* PLInNIP = nullptr;
    QCheckBox* UsePaymentDate = nullptr;
    // Not made by FrameForm; enabled only while UsePaymentDate is checked.
    fp::ops::TDateTimeSelector* PaymentDate = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

}  // namespace fpservice
