#pragma once

#include "operations/frames/base/basic_frame.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTableWidget;

namespace fp::ops {
class TDateTimeSelector;
}

namespace fpservice {

// "Linie dodatkowe na paragonie": deposits, footer lines with their keywords, info lines.
class TReceiptAdditionalLinesFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TReceiptAdditionalLinesFrame(QWidget* parent = nullptr);

    QComboBox* LineType = nullptr;
    QComboBox* FooterType = nullptr;
    QLineEdit* FooterTypeId = nullptr;
    QLineEdit* Text = nullptr;
    QLineEdit* Quantity = nullptr;
    QLineEdit* Amount = nullptr;
    QTableWidget* DefinedLines = nullptr;
    QComboBox* EndType = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;

private:
    void LineTypeChange();
};

// "Opcje faktury": the options an open invoice is printed with.
class TInvoiceOptionsFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TInvoiceOptionsFrame(QWidget* parent = nullptr);

    QComboBox* Protocol = nullptr;
    QLineEdit* Buyer = nullptr;
    QComboBox* IdentifierType = nullptr;
    QLineEdit* AdditionalCopyCount = nullptr;
    QComboBox* BuyerOptions = nullptr;
    QComboBox* PurchaserLabelOptions = nullptr;
    QComboBox* SellerOptions = nullptr;
    fp::ops::TDateTimeSelector* SaleDate = nullptr;
    QCheckBox* UsePaymentDate = nullptr;
    fp::ops::TDateTimeSelector* PaymentDate = nullptr;
    QLineEdit* PaymentForm = nullptr;
    QLineEdit* Customer = nullptr;
    QLineEdit* Seller = nullptr;
    QLineEdit* Paid = nullptr;
    QLineEdit* SystemNumber = nullptr;
    QListWidget* PrintingOptions = nullptr;
    QPlainTextEdit* AdditionalInfo = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;

private:
    void ProtocolChange();
};

// "Zaliczka": an advance payment taken or settled on the open receipt.
class TAdvanceFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TAdvanceFrame(QWidget* parent = nullptr);

    QComboBox* Action = nullptr;
    QLineEdit* ArticleName = nullptr;
    QLineEdit* TaxRate = nullptr;
    QLineEdit* Amount = nullptr;
    QLineEdit* ExtraCharge = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

// "Identyfikator transakcji": the sales program's own identifier of the open transaction.
class TTransactionIdFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TTransactionIdFrame(QWidget* parent = nullptr);

    QComboBox* Mode = nullptr;
    QLineEdit* Id = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

// "Paragon jednopozycyjny": a whole receipt of one line in one command, answered by its
// number.
class TSingleLineReceiptFrame : public TSendAndReadFrame_ {
    Q_OBJECT

public:
    explicit TSingleLineReceiptFrame(QWidget* parent = nullptr);

    QComboBox* PaymentType = nullptr;
    QLineEdit* Name = nullptr;
    QLineEdit* PTU = nullptr;
    QLineEdit* Quantity = nullptr;
    QLineEdit* Price = nullptr;
    QLineEdit* Amount = nullptr;
    QLineEdit* PaymentAmount = nullptr;
    QLineEdit* PaymentDescription = nullptr;
    QLineEdit* ReceiptNumber = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
    void ProcessReply(const std::string& reply) override;
    void Execute() override;
};

}  // namespace fpservice
