/*
 * Two service inspection report pages. The confirmation page sends a single packet built from the
 * serviceman id. The report page has two modes. In the first it sends a fixed request and the
 * printer produces the report itself. In the second the program builds a whole non-fiscal
 * printout: it gathers the form fields into a ServiceInspection value and replaces the packet list
 * with the printout's packets, sized to the printer's characters per line from the detector frame.
 * The report type combo enables the form fields and the detector only for the program-built
 * printout, both when it changes and after settings are loaded.
 */
#include "operations/frames/reports/service_inspection_frames.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "frameio/tfs115_frame_engine.h"
#include "graphics/windows/printer_link.h"
#include "graphics/windows/printing_device_detector.h"
#include "operations/frames/base/frame_form.h"
#include "operations/frames/transactions/frame_inputs.h"
#include "operations/model/reports/report_bodies.h"
#include "shell/input_controls.h"
#include "shell/qt_text.h"

namespace fpservice {

using fp::ops::AddPacket;
using fp::ops::BodyContext;

// ---- confirmation

TServiceInspectionConfirmationFrame::TServiceInspectionConfirmationFrame(QWidget* parent)
    : ReportFrame(parent) {
    FrameForm form(this);
    ServicemanId = form.Edit("ServicemanId", QStringLiteral("Identyfikator serwisanta"));
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
}

void TServiceInspectionConfirmationFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    AddPacket(packets, fp::ops::ServiceInspectionConfirmationBody(BodyContext(Engine()),
                                                                  Text1250(ServicemanId)));
}

// ---- report

TServiceInspectionReportFrame::TServiceInspectionReportFrame(QWidget* parent)
    : ReportFrame(parent) {
    FrameForm form(this);
    ReportType = form.Combo("ReportType", QStringLiteral("Rodzaj raportu"),
                            {QStringLiteral("Raport wygenerowany przez urządzenie"),
                             QStringLiteral("Raport wydrukowany jako wydruk niefiskalny")});
    Service = form.Edit("Service", QStringLiteral("Serwis wykonujący"));
    Serviceman = form.Edit("Serviceman", QStringLiteral("Serwisant"));
    ServicemanId = form.Edit("ServicemanId", QStringLiteral("Uprawnienia"));
    InspectionResult = form.Combo("InspectionResult", QStringLiteral("Wynik przeglądu"),
                                  {QStringLiteral("Pozytywny"), QStringLiteral("Negatywny")});
    Remarks = form.Memo("Remarks", QStringLiteral("Zalecenia"));
    Detector = new gfxwin::TPrintingDeviceDetectorFrame(fp::gfx::TypeList::Classic, this);
    form.Layout()->addRow(Detector);
    Body()->addLayout(form.Layout(), 1);
    // Detection runs through RunAction, so a click goes through the frame's common action handling
    // rather than calling Detect directly.
    connect(Detector->DetectButton, &QPushButton::clicked, this,
            [this] { RunAction([this] { Detect(); }); });
    connect(ReportType, &QComboBox::currentIndexChanged, this, [this] { ReportTypeChange(); });
    ReportTypeChange();
}

// Index 1 is the program-built printout. For index 0 every field below is disabled, because the
// printer fills the report itself.
void TServiceInspectionReportFrame::ReportTypeChange() {
    const bool printout = ReportType->currentIndex() == 1;
    for (QWidget* control :
         {static_cast<QWidget*>(Service), static_cast<QWidget*>(Serviceman),
          static_cast<QWidget*>(ServicemanId), static_cast<QWidget*>(InspectionResult),
          static_cast<QWidget*>(Remarks), static_cast<QWidget*>(Detector)})
        SetControlState(control, printout);
}

bool TServiceInspectionReportFrame::Detect() {
    // Detection needs the frame engine type. Any other communication object gets no detection and
    // a false result.
    auto* frames = dynamic_cast<fp::ops::Tfs115FrameEngine*>(CommunicationObject());
    if (!frames) return false;
    gfxwin::PrinterLink link(frames->Engine());
    Detector->Detect(link);
    return true;
}

void TServiceInspectionReportFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    // Index 0 only asks the printer, so the form fields are not read.
    if (ReportType->currentIndex() == 0)
        return AddPacket(packets, fp::ops::kServiceInspectionReport);
    // The printout is centred at the printer's own width, asked for once.
    if (!Detector->Detected()) Detect();
    fp::ops::ServiceInspection v;
    v.service = Text1250(Service);
    v.serviceman = Text1250(Serviceman);
    v.servicemanId = Text1250(ServicemanId);
    v.positive = InspectionResult->currentIndex() == 0;
    v.remarks = MemoLines(Remarks);
    // The printout carries the local date at the moment the packets are built.
    const QDate today = QDate::currentDate();
    v.today = {today.year(), today.month(), today.day()};
    // Assigns rather than appends, so any packets added by TSendFrame::GetPackets above are
    // replaced by the printout's packets.
    packets = fp::ops::ServiceInspectionPrintout(BodyContext(Engine()),
                                                 Detector->Current().charsPerLine, v);
}

void TServiceInspectionReportFrame::ControlsLoaded() {
    ReportTypeChange();
}

}  // namespace fpservice
