#pragma once

#include "operations/frames/base/basic_frame.h"
#include "operations/frames/status/one_shot_read_frames.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTableWidget;

namespace fp::ops {
class TDateTimeSelector;
}

namespace fpservice::gfxwin {
class TRTFEditorFrame;
}

namespace fpservice {

// A grid sent as one packet: the rows whose first cell is filled.
class ConcessionGridFrame : public TSendFrame {
    Q_OBJECT

public:
    QTableWidget* Grid = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;

protected:
    ConcessionGridFrame(const char* gridName, const QStringList& titles, bool groups,
                        QWidget* parent);

private:
    bool groups_;
};

// "Programowanie ulg".
class TConcessionsFrame : public ConcessionGridFrame {
    Q_OBJECT

public:
    explicit TConcessionsFrame(QWidget* parent = nullptr);
};

// "Programowanie grup ulg".
class TConcessionGroupsFrame : public ConcessionGridFrame {
    Q_OBJECT

public:
    explicit TConcessionGroupsFrame(QWidget* parent = nullptr);
};

// A frame with the formatted-text editor. The editor detects the printer type through the
// program's engine, which the frame learns only when the dialog hands it over.
class TicketTextFrame : public TSendFrame {
    Q_OBJECT

public:
    gfxwin::TRTFEditorFrame* Editor = nullptr;

    void SetCommunicationObject(fp::ops::FrameEngine* engine) override;

protected:
    explicit TicketTextFrame(QWidget* parent);
    // The editor's printer text.
    std::string EditorText() const;
};

// "Pozycja paragonu biletowego": a standard or an extended ticket line.
class TTicketLineFrame : public TicketTextFrame {
    Q_OBJECT

public:
    explicit TTicketLineFrame(QWidget* parent = nullptr);

    QComboBox* CommandType = nullptr;
    QComboBox* TicketType = nullptr;
    QComboBox* TicketKind = nullptr;
    QLineEdit* Name = nullptr;
    QLineEdit* Quantity = nullptr;
    QLineEdit* Price = nullptr;
    QLineEdit* Amount = nullptr;
    QLineEdit* TaxRate = nullptr;
    QComboBox* DiscountType = nullptr;
    QLineEdit* Discount = nullptr;
    QCheckBox* ChargeCheckBox = nullptr;
    QLineEdit* Charge = nullptr;
    QLineEdit* ConcessionIndex = nullptr;
    fp::ops::TDateTimeSelector* ValidFrom = nullptr;
    fp::ops::TDateTimeSelector* ValidTo = nullptr;
    QLineEdit* Passenger = nullptr;
    QLineEdit* FromBusStop = nullptr;
    QLineEdit* AwayCourse = nullptr;
    QLineEdit* ToBusStop = nullptr;
    QLineEdit* ReturnCourse = nullptr;
    QCheckBox* ConcessionRefund = nullptr;
    QCheckBox* StornoFlag = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;

private:
    void CommandTypeChange();
};

// "Dodatkowe informacje do paragonu biletowego".
class TAdditionalTicketInformationsFrame : public TicketTextFrame {
    Q_OBJECT

public:
    explicit TAdditionalTicketInformationsFrame(QWidget* parent = nullptr);
    void GetPackets(fp::ops::TPackets& packets) override;
};

// "Zamknięcie pozycji biletowej".
class TTicketItemClosureFrame : public TicketTextFrame {
    Q_OBJECT

public:
    explicit TTicketItemClosureFrame(QWidget* parent = nullptr);
    void GetPackets(fp::ops::TPackets& packets) override;
};

// "Raporty biletowe".
class TTicketReprtsFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TTicketReprtsFrame(QWidget* parent = nullptr);

    fp::ops::TDateTimeSelector* FromDate = nullptr;
    fp::ops::TDateTimeSelector* ToDate = nullptr;
    QComboBox* ReportType = nullptr;
    QLineEdit* Cashier = nullptr;
    QLineEdit* CashDesk = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

// "Odczyt indeksów ulg".
class TConcessionsInfoFrame : public OneShotReadFrame {
    Q_OBJECT

public:
    explicit TConcessionsInfoFrame(QWidget* parent = nullptr);
};

// "Odczyt danych ulgi".
class TConcessionInfoFrame : public OneShotReadFrame {
    Q_OBJECT

public:
    explicit TConcessionInfoFrame(QWidget* parent = nullptr);
    QLineEdit* ConcessionIndex = nullptr;

protected:
    std::string Request() const override;
};

// "Odczyt danych grup ulg".
class TConcessionGroupsInfoFrame : public OneShotReadFrame {
    Q_OBJECT

public:
    explicit TConcessionGroupsInfoFrame(QWidget* parent = nullptr);
};

// "Odczyt wartości ulg dla danego raportu dobowego".
class TDailyReportConcessionsInfoFrame : public OneShotReadFrame {
    Q_OBJECT

public:
    explicit TDailyReportConcessionsInfoFrame(QWidget* parent = nullptr);
    QLineEdit* ReportNumber = nullptr;

protected:
    std::string Request() const override;
};

// "Odczyt wartości ulg z zakresu raportów dobowych": sets the range, then asks for one report
// after the other until the printer reports the end.
class TDailyReportsConcessionsInfoFrame : public TSendAndReadFrame {
    Q_OBJECT

public:
    explicit TDailyReportsConcessionsInfoFrame(QWidget* parent = nullptr);

    QRadioButton* ByDates = nullptr;
    QRadioButton* ByNumbers = nullptr;
    fp::ops::TDateTimeSelector* FromDate = nullptr;
    fp::ops::TDateTimeSelector* ToDate = nullptr;
    QLineEdit* FromNumber = nullptr;
    QLineEdit* ToNumber = nullptr;
    QPlainTextEdit* Memo = nullptr;

    void Execute() override;

private:
    void RangeChange();
};

}  // namespace fpservice
