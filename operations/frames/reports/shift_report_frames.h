/*
 * Declares the plain shift report, extended shift report and daily report pages. All three are
 * ReportFrame subclasses whose public controls are read by their GetPackets. The two pages with
 * dependent controls override ControlsLoaded to resync them after settings load.
 */
#pragma once

#include "operations/frames/reports/report_frame.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableWidget;

namespace fp::ops {
class TDateTimeSelector;
}

namespace fpservice {

// "Raport zmiany": "#k", zeroing the shift or not.
class TShiftReportFrame : public ReportFrame {
    Q_OBJECT

public:
    explicit TShiftReportFrame(QWidget* parent = nullptr);

    QComboBox* ReportType = nullptr;
    QLineEdit* Shift = nullptr;
    QLineEdit* Cashier = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

// The shift report with payment forms and deposits ("#m").
class TShiftReport3Frame : public ReportFrame {
    Q_OBJECT

public:
    explicit TShiftReport3Frame(QWidget* parent = nullptr);

    QLineEdit* Shift = nullptr;
    QLineEdit* CashDesk = nullptr;
    QLineEdit* Cashier = nullptr;
    QLineEdit* ShiftBeg = nullptr;
    QLineEdit* ShiftEnd = nullptr;
    QLineEdit* Income = nullptr;
    QLineEdit* Outcome = nullptr;
    // Its state decides whether Cash is enabled after load, and it is sent as the useCash flag.
    QCheckBox* UseCash = nullptr;
    QLineEdit* Cash = nullptr;
    QLineEdit* CashInDrawer = nullptr;
    QLineEdit* PayIn = nullptr;
    QLineEdit* PayOut = nullptr;
    QLineEdit* DepositIn = nullptr;
    // Rows with a text or an amount become deposits taken; DepositOutGrid holds the deposits
    // returned, read the same way.
    QTableWidget* DepositInGrid = nullptr;
    QLineEdit* DepositOut = nullptr;
    QTableWidget* DepositOutGrid = nullptr;
    QLineEdit* ReceiptCount = nullptr;
    QLineEdit* CancelledCount = nullptr;
    QLineEdit* StornoCount = nullptr;
    // Kind, amount and name columns. Only rows with a non-blank kind are sent, and each kind must
    // resolve by name or number.
    QTableWidget* PaymentForms = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;

protected:
    void ControlsLoaded() override;
};

// "Raport dobowy": confirmed on the printer's keyboard, or sent with its date.
class TDailyReportFrame : public ReportFrame {
    Q_OBJECT

public:
    explicit TDailyReportFrame(QWidget* parent = nullptr);

    QComboBox* CommandType = nullptr;
    fp::ops::TDateTimeSelector* Date = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;

protected:
    void ControlsLoaded() override;

private:
    // Enables Date only when the dated command is chosen.
    void CommandTypeChange();
};

}  // namespace fpservice
