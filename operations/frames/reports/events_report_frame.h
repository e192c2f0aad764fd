/*
 * Declares the events report frame, whose public controls hold the range kind, its number, date
 * and date-time bounds, the report kind and the tickable options.
 */
#pragma once

#include "operations/frames/reports/report_frame.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace fp::ops {
class TDateTimeSelector;
}

namespace fpservice {

// "Raport zdarzeń": events by numbers, dates or date-times, with what to report on.
class TEventsReportFrame : public ReportFrame {
    Q_OBJECT

public:
    explicit TEventsReportFrame(QWidget* parent = nullptr);

    QComboBox* RangeType = nullptr;
    QLineEdit* FromNumber = nullptr;
    QLineEdit* ToNumber = nullptr;
    fp::ops::TDateTimeSelector* FromDate = nullptr;
    fp::ops::TDateTimeSelector* ToDate = nullptr;
    fp::ops::TDateTimeSelector* FromDateTime = nullptr;
    fp::ops::TDateTimeSelector* ToDateTime = nullptr;
    QComboBox* ReportType = nullptr;
    QListWidget* Options = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;

protected:
    // Called after the controls are loaded; re-applies which range inputs are enabled.
    void ControlsLoaded() override;

private:
    void RangeTypeChange();
    void ReportTypeChange();
};

}  // namespace fpservice
