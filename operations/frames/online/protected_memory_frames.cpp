/*
 * Frames for the printer's protected memory and online services: each builds its request packets
 * after the base class's, and the reading frames turn the reply into lines in a memo. The printout
 * frame reads only the range controls that match `RangeType`, turns date-times into text with
 * `DateTimeText`, and packs the ticked document types into a bit mask that is also kept in the
 * settings file. `RangeTypeChange` keeps the enabled fields in step with the chosen range, and
 * runs after construction and again after settings are loaded.
 */
#include "operations/frames/online/protected_memory_frames.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/errors.h"
#include "core/ini_file.h"
#include "operations/datetime/datetime_selector.h"
#include "operations/datetime/datetime_value.h"
#include "operations/frames/base/check_list.h"
#include "operations/frames/base/frame_form.h"
#include "operations/frames/status/memo_frame.h"
#include "operations/model/online/protected_printout.h"
#include "operations/model/online/repository_transfers.h"
#include "operations/model/online/update_state.h"
#include "shell/input_controls.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace online = fp::ops::online;

// ---- TReadActualizationStateFrame

TReadActualizationStateFrame::TReadActualizationStateFrame(QWidget* parent)
    : TSendAndReadFrame(parent) {
    Memo = AddMemo(this);
    Body()->addWidget(Memo, 1);
}

void TReadActualizationStateFrame::GetPackets(fp::ops::TPackets& packets) {
    // The base packets go first, so the update-state request is the last packet this frame adds.
    TSendAndReadFrame::GetPackets(packets);
    fp::ops::AddPacket(packets, std::string(online::kUpdateStateRequest));
}

void TReadActualizationStateFrame::ProcessReply(const std::string& reply) {
    TSendAndReadFrame::ProcessReply(reply);
    // Clearing before appending makes each reply replace the previous lines instead of adding to
    // them.
    Memo->clear();
    AppendLines(Memo, online::DecodeUpdateState(reply));
}

// ---- TPrintProtectedMemoryDocumentFrame

namespace {

// Builds a selector in date-and-time mode starting at `value`, a number in the form that
// `EncodeDate` plus `EncodeTime` produce.
fp::ops::TDateTimeSelector* DateTimeInput(QWidget* owner, const char* name, double value) {
    auto* selector = new fp::ops::TDateTimeSelector(owner);
    selector->setObjectName(QString::fromLatin1(name));
    selector->SetDataType(fp::ops::TDateTimeSelector::dtDateTime);
    selector->SetDateTime(value);
    return selector;
}

}  // namespace

std::string DateTimeText(const fp::ops::TDateTimeSelector* selector) {
    const double value = selector->DateTime();
    // A negative value is taken as no date chosen; the thrown message stops packet building, so
    // nothing is sent with an empty end of the range.
    if (value < 0) throw fp::Error("Podaj datę i czas zakresu.");
    // Date and time come from the same value, so they describe one moment; seconds are dropped,
    // since only hour and minute reach the text.
    const fp::ops::DateParts d = fp::ops::DecodeDate(value);
    const fp::ops::TimeParts t = fp::ops::DecodeTime(value);
    return online::ProtectedMemoryDateTime(d.year, d.month, d.day, t.hour, t.minute);
}

TPrintProtectedMemoryDocumentFrame::TPrintProtectedMemoryDocumentFrame(QWidget* parent)
    : TSendFrame(parent) {
    RememberInputs();
    FrameForm form(this);
    RangeType =
        form.Combo("RangeType", QStringLiteral("Zakres"),
                   {QStringLiteral("Według numerów wydruku"), QStringLiteral("Według daty i czasu"),
                    QStringLiteral("Według numerów JPK")});
    FromNumber = form.Edit("FromNumber", QStringLiteral("Od numeru"), QStringLiteral("0"));
    ToNumber = form.Edit("ToNumber", QStringLiteral("Do numeru"), QStringLiteral("10000"));
    FromJPK = form.Edit("FromJPK", QStringLiteral("Od numeru JPK"), QStringLiteral("1"));
    ToJPK = form.Edit("ToJPK", QStringLiteral("Do numeru JPK"), QStringLiteral("1"));
    // Both ends default to today: from midnight (`day` alone) to 23:59 (`day` plus the encoded
    // 23:59:00), so a fresh frame covers one whole day.
    const QDate today = QDate::currentDate();
    const double day = fp::ops::EncodeDate(today.year(), today.month(), today.day());
    FromDateAndTime = DateTimeInput(this, "FromDateAndTime", day);
    ToDateAndTime = DateTimeInput(this, "ToDateAndTime", day + fp::ops::EncodeTime(23, 59, 0));
    form.Layout()->addRow(QStringLiteral("Od daty i czasu"), FromDateAndTime);
    form.Layout()->addRow(QStringLiteral("Do daty i czasu"), ToDateAndTime);
    // Item order follows `kDocumentTypes`, which fixes the bit each type takes in the saved mask.
    DocumentType = NewCheckList(this, "DocumentType", online::kDocumentTypes);
    form.Layout()->addRow(QStringLiteral("Rodzaj dokumentu"), DocumentType);
    auto* all = new QPushButton(QStringLiteral("Zaznacz wszystkie"), this);
    all->setObjectName(QStringLiteral("SelectAll"));
    auto* none = new QPushButton(QStringLiteral("Odznacz wszystkie"), this);
    none->setObjectName(QStringLiteral("SelectNone"));
    auto* ticks = new QHBoxLayout;
    ticks->addWidget(all);
    ticks->addWidget(none);
    ticks->addStretch(1);
    form.Layout()->addRow(QString(), ticks);
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
    connect(all, &QPushButton::clicked, this, [this] { TickAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { TickAll(false); });
    connect(RangeType, &QComboBox::currentIndexChanged, this, [this] { RangeTypeChange(); });
    // Run once so the enabled fields match the combo's starting index before any change by the
    // user.
    RangeTypeChange();
}

void TPrintProtectedMemoryDocumentFrame::TickAll(bool on) {
    // All bits set ticks every item; zero clears them all.
    SetCheckedMask(DocumentType, on ? 0xFFFFFFFFu : 0u);
}

void TPrintProtectedMemoryDocumentFrame::RangeTypeChange() {
    // One pair of range fields gets true and the other two pairs get false: index 0 numbers, 1
    // date-times, 2 JPK numbers.
    const int range = RangeType->currentIndex();
    SetControlState(FromNumber, range == 0);
    SetControlState(ToNumber, range == 0);
    SetControlState(FromDateAndTime, range == 1);
    SetControlState(ToDateAndTime, range == 1);
    SetControlState(FromJPK, range == 2);
    SetControlState(ToJPK, range == 2);
}

unsigned TPrintProtectedMemoryDocumentFrame::DocumentMask() const {
    return CheckedMask(DocumentType);
}

void TPrintProtectedMemoryDocumentFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    // The index is cast straight to the enum, so the order of the combo items must match the
    // values of `PrintoutRange`; `from` and `to` stay empty for an index that matches no case.
    const auto range = online::PrintoutRange(RangeType->currentIndex());
    std::string from, to;
    switch (range) {
        case online::PrintoutRange::Numbers:
            from = Text1250(FromNumber);
            to = Text1250(ToNumber);
            break;
        case online::PrintoutRange::DateTimes:
            // Either call can throw, and then this frame adds no body to `packets`.
            from = DateTimeText(FromDateAndTime);
            to = DateTimeText(ToDateAndTime);
            break;
        case online::PrintoutRange::JpkNumbers:
            from = Text1250(FromJPK);
            to = Text1250(ToJPK);
            break;
    }
    fp::ops::AddPacket(packets, online::ProtectedMemoryPrintBody(range, DocumentMask(), from, to));
}

void TPrintProtectedMemoryDocumentFrame::SaveSettings(fp::IniFile& settings) {
    TBasicFrame::SaveSettings(settings);
    // The mask is stored as an integer in the frame's section, next to what the base class writes.
    settings.WriteInteger(SettingsSection(), "DocumentTypeMask", DocumentMask());
}

void TPrintProtectedMemoryDocumentFrame::LoadSettings(fp::IniFile& settings) {
    TBasicFrame::LoadSettings(settings);
    // The current mask is the default, so a file without the key leaves the ticks as they are.
    const long mask = settings.ReadInteger(SettingsSection(), "DocumentTypeMask", DocumentMask());
    SetCheckedMask(DocumentType, static_cast<std::uint32_t>(mask));
    // Re-run so the enabled fields follow whatever range index the combo holds after loading.
    RangeTypeChange();
}

TRepositoryInformationsFrame::TRepositoryInformationsFrame(QWidget* parent)
    : OneShotReadFrame(std::string(fp::ops::online::kRepositoryTransfersRequest),
                       fp::ops::online::DecodeRepositoryTransfers, false, parent) {}

TVerifyDailyReportsChainFrame::TVerifyDailyReportsChainFrame(QWidget* parent) : TSendFrame(parent) {
    // The frame has no inputs; the stretch alone fills the body.
    Body()->addStretch(1);
}

void TVerifyDailyReportsChainFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    // One fixed body without parameters follows the base packets.
    fp::ops::AddPacket(packets, std::string(fp::ops::online::kVerifyReportChainBody));
}

}  // namespace fpservice
