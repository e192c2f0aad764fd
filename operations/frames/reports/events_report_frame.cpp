/*
 * Builds the events report form and turns it into one report packet. The range combo enables only
 * the pair of inputs for its kind, and the report kind refills the option list with unticked
 * checkable entries from EventsReportOptions. GetPackets copies the controls into an EventsReport
 * and adds the body EventsReportBody makes from it.
 */
#include "operations/frames/reports/events_report_frame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>

#include "operations/frames/base/frame_form.h"
#include "operations/frames/reports/report_inputs.h"
#include "shell/input_controls.h"

namespace fpservice {

using fp::ops::TDateTimeSelector;

TEventsReportFrame::TEventsReportFrame(QWidget* parent) : ReportFrame(parent) {
    FrameForm form(this);
    // GetPackets casts combo indices straight to EventsRange, so this order must follow that enum;
    // RangeTypeChange reads 0 as numbers, 1 as dates and 2 as date-times.
    RangeType =
        form.Combo("RangeType", QStringLiteral("Zakres"),
                   {QStringLiteral("Numerów"), QStringLiteral("Dat"), QStringLiteral("Czasu")});
    FromNumber = form.Edit("FromNumber", QStringLiteral("Od numeru"), QStringLiteral("0"));
    ToNumber = form.Edit("ToNumber", QStringLiteral("Do numeru"), QStringLiteral("1000000"));
    FromDate = AddDateSelector(this, "FromDate");
    form.Layout()->addRow(QStringLiteral("Od dnia"), FromDate);
    ToDate = AddDateSelector(this, "ToDate");
    form.Layout()->addRow(QStringLiteral("Do dnia"), ToDate);
    FromDateTime = AddDateSelector(this, "FromDateTime", TDateTimeSelector::dtDateTime);
    form.Layout()->addRow(QStringLiteral("Od czasu"), FromDateTime);
    ToDateTime = AddDateSelector(this, "ToDateTime", TDateTimeSelector::dtDateTime);
    form.Layout()->addRow(QStringLiteral("Do czasu"), ToDateTime);
    ReportType = form.Combo("ReportType", QStringLiteral("Rodzaj raportu"),
                            {QStringLiteral("Szczegółowy dla kas online"),
                             QStringLiteral("Podsumowanie dla kas online"),
                             QStringLiteral("Dla kas mających postać oprogramowania")});
    Options = new QListWidget(this);
    Options->setObjectName(QStringLiteral("Options"));
    form.Layout()->addRow(QStringLiteral("Opcje"), Options);
    Body()->addLayout(form.Layout(), 1);
    connect(RangeType, &QComboBox::currentIndexChanged, this, [this] { RangeTypeChange(); });
    connect(ReportType, &QComboBox::currentIndexChanged, this, [this] { ReportTypeChange(); });
    // Applied once by hand so the initial state matches the combos before any index change fires.
    ReportTypeChange();
    RangeTypeChange();
}

// Re-applies the enabled pairs after the controls are loaded, since their range index may have
// changed.
void TEventsReportFrame::ControlsLoaded() {
    RangeTypeChange();
}

// One pair is enabled for indices 0 to 2: index 1, for example, enables FromDate and ToDate and
// disables the other four; any other index disables all six.
void TEventsReportFrame::RangeTypeChange() {
    const int range = RangeType->currentIndex();
    SetControlState(FromNumber, range == 0);
    SetControlState(ToNumber, range == 0);
    SetControlState(FromDate, range == 1);
    SetControlState(ToDate, range == 1);
    SetControlState(FromDateTime, range == 2);
    SetControlState(ToDateTime, range == 2);
}

void TEventsReportFrame::ReportTypeChange() {
    const auto type = static_cast<fp::ops::EventsReportType>(ReportType->currentIndex());
    // Clearing drops every tick, so a change of report type starts with all options unticked.
    Options->clear();
    for (const QString& text : Items(fp::ops::EventsReportOptions(type))) {
        auto* item = new QListWidgetItem(text, Options);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void TEventsReportFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    fp::ops::EventsReport v;
    v.range = static_cast<fp::ops::EventsRange>(RangeType->currentIndex());
    v.type = static_cast<fp::ops::EventsReportType>(ReportType->currentIndex());
    v.fromNumber = Text1250(FromNumber);
    // The number bounds are copied for every range kind; the date fields are set only for the
    // matching kind.
    v.toNumber = Text1250(ToNumber);
    if (v.range == fp::ops::EventsRange::Dates) {
        v.from.date = DateOf(FromDate);
        v.to.date = DateOf(ToDate);
    } else if (v.range == fp::ops::EventsRange::DateTimes) {
        v.from = DateTimeOf(FromDateTime);
        v.to = DateTimeOf(ToDateTime);
    }
    for (int i = 0; i < Options->count(); ++i)
        v.ticked.push_back(Options->item(i)->checkState() == Qt::Checked);
    fp::ops::AddPacket(packets, fp::ops::EventsReportBody(v));
}

}  // namespace fpservice
