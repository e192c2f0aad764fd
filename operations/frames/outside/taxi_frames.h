/*
 * Declares the taxi receipt frames for opening, lines, closing and cancelling, with their input
 * widgets public.
 */
#pragma once

#include "operations/frames/base/basic_frame.h"
#include "operations/frames/transactions/receipt_lines_frames.h"

// Only pointers are held, so forward declarations are enough.
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace fp::ops {
class TDateTimeSelector;
}

namespace fpservice {

// "Rozpoczęcie paragonu taxi".
class TTaxiReceiptOpenFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TTaxiReceiptOpenFrame(QWidget* parent = nullptr);

    // Index 1 means an OFF-LINE receipt, which also switches LinesCount on.
    QComboBox* ReceiptType = nullptr;
    QLineEdit* LinesCount = nullptr;
    QPlainTextEdit* AdditionalLines = nullptr;
    QComboBox* CustomerIdType = nullptr;
    QLineEdit* CustomerId = nullptr;
    QCheckBox* PLPrefix = nullptr;
    QLineEdit* RegistrationNumber = nullptr;
    QLineEdit* TaxiNumber = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;

private:
    // Switches LinesCount and CustomerId on or off to follow the two combos.
    void ControlsChange();
};

// "Pozycje paragonu taxi": a packet per row up to the first without a service; the rows are
// kept in ".tpr" files.
class TTaxiReceiptLinesFrame : public LineGridFrame {
    Q_OBJECT

public:
    explicit TTaxiReceiptLinesFrame(QWidget* parent = nullptr);

protected:
    // Called for each row sent; the line number is not used.
    std::string LineBody(int lineNumber, int row) override;
};

// "Zakończenie paragonu taxi".
class TTaxiReceiptCloseFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TTaxiReceiptCloseFrame(QWidget* parent = nullptr);

    QLineEdit* Cashier = nullptr;
    QLineEdit* CashDesk = nullptr;
    QLineEdit* SystemNumber = nullptr;
    QPlainTextEdit* AdditionalLines = nullptr;
    // The raw index goes into the close body.
    QComboBox* DiscountType = nullptr;
    QLineEdit* Paid = nullptr;
    QLineEdit* Total = nullptr;
    QLineEdit* Discount = nullptr;
    // Read to the minute only.
    fp::ops::TDateTimeSelector* TripStart = nullptr;
    fp::ops::TDateTimeSelector* TripEnd = nullptr;
    QLineEdit* Distance = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

// "Anulowanie paragonu taxi".
class TTaxiReceiptCancelFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TTaxiReceiptCancelFrame(QWidget* parent = nullptr);

    QLineEdit* Cashier = nullptr;
    QLineEdit* CashDesk = nullptr;
    QLineEdit* SystemNumber = nullptr;
    QLineEdit* TripTime = nullptr;
    QLineEdit* Distance = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

}  // namespace fpservice
