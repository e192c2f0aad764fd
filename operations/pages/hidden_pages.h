#pragma once

#include "operations/pages/dialog_page.h"

class QCheckBox;
class QPlainTextEdit;

namespace fpservice {

// A hidden page whose command has no fixed field layout: the parameters and the text after
// the command code are typed (printable notation, "<CR>" and the like), and the reply can be
// read and shown.
class ServiceCommandPage : public DialogPage {
    Q_OBJECT
public:
    ServiceCommandPage(std::string code, const QString& params, const QString& fields,
                       QWidget* parent = nullptr);
    void Execute() override;
    std::string Body() const;
    QLineEdit* ParamsED = nullptr;
    QLabel* CodeLB = nullptr;
    QLineEdit* FieldsED = nullptr;
    QCheckBox* ReadReplyCB = nullptr;
    QPlainTextEdit* ReplyME = nullptr;

private:
    std::string code_;
};

// "Wysłanie pliku tekstowego": command lines of a text file. What a loaded file will send is
// shown, and the user is asked before it goes.
class SendTextFilePage : public DialogPage {
    Q_OBJECT
public:
    explicit SendTextFilePage(QWidget* parent = nullptr);
    void Execute() override;
    void LoadFile(const QString& path);
    // The lines that go to the printer, as bytes.
    std::vector<std::string> Packets() const;
    QLineEdit* TextFileED = nullptr;
    QPlainTextEdit* TextFileME = nullptr;
    QPlainTextEdit* ToSendME = nullptr;

protected:
    void DryRun(const fp::ops::CollectingEngine& collector) override;

private:
    void ShowToSend();
    bool fromFile_ = false;
};

// "Zwrot towaru".
class GoodsReturnPage : public DialogPage {
    Q_OBJECT
public:
    explicit GoodsReturnPage(QWidget* parent = nullptr);
    void Execute() override;
    QLineEdit* StoCshAmountED = nullptr;
};

// "Raport deskryptorów": the report, then the ENQ status and the time it took.
class DescriptorReportPage : public DialogPage {
    Q_OBJECT
public:
    explicit DescriptorReportPage(QWidget* parent = nullptr);
    void Execute() override;
    QComboBox* DscrpRepProtocolCO = nullptr;
    QLabel* DscrpRepResultLB = nullptr;
};

// "Pomiary czasu": what the engine measures; nothing is sent.
class TimeMeasurePage : public DialogPage {
    Q_OBJECT
public:
    explicit TimeMeasurePage(QWidget* parent = nullptr);
    void Execute() override;
    QComboBox* MesureTimeCO = nullptr;
};

// "Pokwitowanie sprzedaży" and "Transakcja uznania".
class CardTransactionPage : public DialogPage {
    Q_OBJECT
public:
    CardTransactionPage(bool credit, QWidget* parent = nullptr);
    void Execute() override;
    QCheckBox* CardFlagCB = nullptr;
    QLineEdit* CardNumberED = nullptr;
    QPlainTextEdit* CardLinesME = nullptr;
    QLineEdit* CardAmountED = nullptr;

private:
    bool credit_;
};

// "Weryfikacja faktury": the three forms of the check.
class InvoiceCheckPage : public DialogPage {
    Q_OBJECT
public:
    explicit InvoiceCheckPage(QWidget* parent = nullptr);
    void Execute() override;
    QComboBox* CheckInvoiceFormCO = nullptr;
    QLineEdit *CheckInvoiceText1ED = nullptr, *CheckInvoiceText2ED = nullptr,
              *CheckInvoiceText3ED = nullptr, *CheckInvoiceAmount1ED = nullptr,
              *CheckInvoiceAmount2ED = nullptr, *CheckInvoiceNumberED = nullptr,
              *CheckInvoiceDateED = nullptr;
};

// "Kopia elektroniczna".
class ElectronicCopyPage : public DialogPage {
    Q_OBJECT
public:
    explicit ElectronicCopyPage(QWidget* parent = nullptr);
    void Execute() override;
    QCheckBox* ECopyFlagCB = nullptr;
    QLineEdit *ECopyNumberED = nullptr, *ECopyCountED = nullptr, *ECopyText1ED = nullptr,
              *ECopyText2ED = nullptr, *ECopyText3ED = nullptr;
};

}  // namespace fpservice
