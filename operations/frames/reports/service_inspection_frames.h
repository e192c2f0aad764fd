#pragma once

#include "operations/frames/reports/report_frame.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace fpservice {

namespace gfxwin {
class TPrintingDeviceDetectorFrame;
}

// "Potwierdzenie wykonania przeglądu serwisowego" ("2$o").
class TServiceInspectionConfirmationFrame : public ReportFrame {
    Q_OBJECT

public:
    explicit TServiceInspectionConfirmationFrame(QWidget* parent = nullptr);

    QLineEdit* ServicemanId = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

// "Raport z przeglądów serwisowych": printed by the printer ("3$o"), or by the program as a
// non-fiscal printout centred at the printer's width.
class TServiceInspectionReportFrame : public ReportFrame {
    Q_OBJECT

public:
    explicit TServiceInspectionReportFrame(QWidget* parent = nullptr);

    QComboBox* ReportType = nullptr;
    QLineEdit* Service = nullptr;
    QLineEdit* Serviceman = nullptr;
    QLineEdit* ServicemanId = nullptr;
    QComboBox* InspectionResult = nullptr;
    QPlainTextEdit* Remarks = nullptr;
    gfxwin::TPrintingDeviceDetectorFrame* Detector = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;

protected:
    void ControlsLoaded() override;

private:
    void ReportTypeChange();
    // Asks the printer for its width; false where there is no printer (the dry run).
    bool Detect();
};

}  // namespace fpservice
