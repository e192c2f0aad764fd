/*
 * Builds the periodical report page and turns its choices into one packet. The protocol version
 * combo drives the rest: changing it refills the range list and the report type list from the
 * model for that version. The range choice then enables either the two date selectors or the two
 * number edits. GetPackets reads the same indices back into a PeriodicalReport and lets the model
 * build the body, adding no packet when that body is empty. LoadSettings restores the version
 * before the base loads the other inputs, so the saved range and type indices land on lists
 * already filled for that version.
 */
#include "operations/frames/reports/periodical_reports_frame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSignalBlocker>

#include "core/ini_file.h"
#include "operations/frames/base/frame_form.h"
#include "operations/frames/reports/report_inputs.h"
#include "operations/model/reports/periodical_reports.h"
#include "shell/input_controls.h"

namespace fpservice {

namespace {

// Index 1 picks the second version. Every other index maps to the first, including -1 when nothing
// is selected.
fp::ops::PeriodicalVersion VersionOf(const QComboBox* combo) {
    return combo->currentIndex() == 1 ? fp::ops::PeriodicalVersion::Vormena
                                      : fp::ops::PeriodicalVersion::PosNet;
}

}  // namespace

TPeriodicalReportsFrame::TPeriodicalReportsFrame(QWidget* parent) : ReportFrame(parent) {
    FrameForm form(this);
    ProtocolVersion = form.Combo("ProtocolVersion", QStringLiteral("Wersja protokołu"),
                                 {QStringLiteral("PosNet"), QStringLiteral("VORMENA")});
    // Created empty; ProtocolVersionChange at the end of the constructor fills it for the default
    // version.
    RangeType = form.Combo("RangeType", QStringLiteral("Zakres określony"), {});
    FromDate = AddDateSelector(this, "FromDate");
    form.Layout()->addRow(QStringLiteral("Od dnia"), FromDate);
    ToDate = AddDateSelector(this, "ToDate");
    form.Layout()->addRow(QStringLiteral("Do dnia"), ToDate);
    FromNumber = form.Edit("FromNumber", QStringLiteral("Od numeru"), QStringLiteral("0"));
    ToNumber = form.Edit("ToNumber", QStringLiteral("Do numeru"), QStringLiteral("10000"));
    ReportType = form.Combo("ReportType", QStringLiteral("Rodzaj raportu"), {});
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
    // The lists are filled before the signals are connected, so this first fill triggers no slot.
    // ProtocolVersionChange ends by calling RangeTypeChange itself.
    ProtocolVersionChange();
    connect(ProtocolVersion, &QComboBox::currentIndexChanged, this,
            [this] { ProtocolVersionChange(); });
    connect(RangeType, &QComboBox::currentIndexChanged, this, [this] { RangeTypeChange(); });
}

void TPeriodicalReportsFrame::ProtocolVersionChange() {
    const fp::ops::PeriodicalVersion version = VersionOf(ProtocolVersion);
    QStringList types;
    for (const auto& type : fp::ops::PeriodicalReportTypes(version))
        types << QString::fromUtf8(type.name);
    {
        // Blocks RangeType's signals while it is cleared and refilled, so RangeTypeChange does not
        // run on the intermediate empty list. It runs once at the end, with index 0 selected.
        const QSignalBlocker blockRange(RangeType);
        RangeType->clear();
        RangeType->addItems(Items(fp::ops::PeriodicalRanges(version)));
        RangeType->setCurrentIndex(0);
    }
    ReportType->clear();
    ReportType->addItems(types);
    ReportType->setCurrentIndex(0);
    RangeTypeChange();
}

void TPeriodicalReportsFrame::RangeTypeChange() {
    // Any index other than 1 counts as a date range, including -1 on an empty list. GetPackets
    // makes the same choice.
    const bool byDates = RangeType->currentIndex() != 1;
    SetControlState(FromDate, byDates);
    SetControlState(ToDate, byDates);
    SetControlState(FromNumber, !byDates);
    SetControlState(ToNumber, !byDates);
}

void TPeriodicalReportsFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    fp::ops::PeriodicalReport v;
    v.version = VersionOf(ProtocolVersion);
    // The combo index is sent as the type. It lines up with the model's list because
    // ProtocolVersionChange filled the combo from PeriodicalReportTypes in order.
    v.type = ReportType->currentIndex();
    v.range = RangeType->currentIndex() == 1 ? fp::ops::PeriodicalRange::Numbers
                                             : fp::ops::PeriodicalRange::Dates;
    // Dates are read only for a date range, so an invalid date selector raises fp::Error only
    // then. The number edits are copied either way.
    if (v.range == fp::ops::PeriodicalRange::Dates) {
        v.from = DateOf(FromDate);
        v.to = DateOf(ToDate);
    }
    v.fromNumber = Text1250(FromNumber);
    v.toNumber = Text1250(ToNumber);
    // A report the version does not offer over this range sends nothing.
    if (std::string body = fp::ops::PeriodicalReportBody(fp::ops::BodyContext(Engine()), v);
        !body.empty())
        fp::ops::AddPacket(packets, std::move(body));
}

void TPeriodicalReportsFrame::LoadSettings(fp::IniFile& settings) {
    // The version first: it decides what the other two lists hold.
    const std::string section = SettingsSection();
    // A value outside the list, such as 5 with two entries, is ignored and the current version
    // stays. When the index does change, setCurrentIndex fires currentIndexChanged, which refills
    // both lists before ReportFrame::LoadSettings restores them.
    const long version = settings.ReadInteger(section, "ProtocolVersion", 0);
    if (version >= 0 && version < ProtocolVersion->count())
        ProtocolVersion->setCurrentIndex(static_cast<int>(version));
    ReportFrame::LoadSettings(settings);
}

void TPeriodicalReportsFrame::ControlsLoaded() {
    RangeTypeChange();
}

}  // namespace fpservice
