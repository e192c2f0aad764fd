#pragma once

#include "operations/frames/base/basic_frame.h"

class QComboBox;
class QPlainTextEdit;
class QTabWidget;

namespace fpservice {

// "Dane ostatniego paragonu": the summary, lines, deposits, payment forms and the payment
// transaction of the last receipt, record by record.
class TLastReceiptFrame : public TSendAndReadFrame {
    Q_OBJECT

public:
    explicit TLastReceiptFrame(QWidget* parent = nullptr);

    // A receipt has far fewer records; a printer that never says "no more" is cut off here.
    static constexpr int kMaxRecords = 1000;

    QComboBox* SummaryTypeCB = nullptr;
    QComboBox* LinesTypeCB = nullptr;
    QTabWidget* Pages = nullptr;
    QPlainTextEdit* SummaryME = nullptr;
    QPlainTextEdit* LinesME = nullptr;
    QPlainTextEdit* DepositsME = nullptr;
    QPlainTextEdit* PaymentFormsME = nullptr;
    QPlainTextEdit* TransactionME = nullptr;

    void Execute() override;

private:
    std::string Exchange(const std::string& request);
    void ReadRecords(int kind, QPlainTextEdit* memo);
};

}  // namespace fpservice
