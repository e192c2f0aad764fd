/*
 * Declares the periodical report page, its public controls and the two private handlers that
 * refill the dependent lists and switch which range inputs are enabled.
 */
#pragma once

#include "operations/frames/reports/report_frame.h"

class QComboBox;
class QLineEdit;

namespace fp::ops {
class TDateTimeSelector;
}

namespace fpservice {

// "Raporty okresowe": the report types and ranges of the chosen protocol version.
class TPeriodicalReportsFrame : public ReportFrame {
    Q_OBJECT

public:
    explicit TPeriodicalReportsFrame(QWidget* parent = nullptr);

    QComboBox* ProtocolVersion = nullptr;
    QComboBox* RangeType = nullptr;
    fp::ops::TDateTimeSelector* FromDate = nullptr;
    fp::ops::TDateTimeSelector* ToDate = nullptr;
    QLineEdit* FromNumber = nullptr;
    QLineEdit* ToNumber = nullptr;
    QComboBox* ReportType = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
    void LoadSettings(fp::IniFile& settings) override;

protected:
    void ControlsLoaded() override;

private:
    // Refills the range and report type lists for the current version, then finishes by calling
    // RangeTypeChange.
    void ProtocolVersionChange();
    void RangeTypeChange();
};

}  // namespace fpservice
