#pragma once

#include "operations/frames/base/basic_frame.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace fp::ops {
class TDateTimeSelector;
}

namespace fpservice {

// "Odczyt zdarzeń": the printer's event log for a range of dates or record numbers.
class TEventsFrame : public TSendAndReadFrame {
    Q_OBJECT

public:
    explicit TEventsFrame(QWidget* parent = nullptr);

    // Past this many records the read stops even if the printer has not said "end".
    static constexpr int kMaxRecords = 100000;

    QComboBox* RangeTypeCB = nullptr;
    fp::ops::TDateTimeSelector* FromDate = nullptr;
    fp::ops::TDateTimeSelector* ToDate = nullptr;
    QLineEdit* FromNumber = nullptr;
    QLineEdit* ToNumber = nullptr;
    QPlainTextEdit* Memo = nullptr;

    void Execute() override;

private:
    std::string OpeningRequest() const;
    void RangeTypeChange();
};

}  // namespace fpservice
