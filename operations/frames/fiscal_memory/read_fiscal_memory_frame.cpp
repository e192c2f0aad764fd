/*
 * Reads the fiscal memory record by record, starting from a date and time or from a record number.
 * Execute resets the counters and builds the start command through GetPackets in phase 1. It then
 * switches to phase 2 and passes a plan (start body, next-record body, record cap) to
 * fm::ReadFiscalMemory, giving the frame itself as both link and host. Through its overrides the
 * frame sends and reads over its own exchange and converts printer text. Each decoded record is
 * appended to the Data memo, and ReadState and RecordNumber are updated.
 */
#include "operations/frames/fiscal_memory/read_fiscal_memory_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cstdio>

#include "engine/engine_errors.h"
#include "operations/datetime/datetime_selector.h"
#include "operations/datetime/datetime_value.h"
#include "operations/frames/status/memo_frame.h"
#include "operations/model/fiscal_memory/read_commands.h"
#include "shell/input_controls.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace fm = fp::ops::fm;

TReadFiscalMemoryFrame::TReadFiscalMemoryFrame(QWidget* parent) : TSendAndReadFrame(parent) {
    auto* grid = new QGridLayout;
    VersionLabel = new QLabel(QStringLiteral("Wersja"), this);
    VersionLabel->setObjectName(QStringLiteral("VersionLabel"));
    Version = new QComboBox(this);
    Version->setObjectName(QStringLiteral("Version"));
    for (int i = 0; i < fm::kVersionCount; ++i)
        Version->addItem(QString::fromUtf8(fm::VersionName(i).data(),
                                           static_cast<qsizetype>(fm::VersionName(i).size())));
    HexadecimalFormat = new QCheckBox(QStringLiteral("Format heksadecymalny"), this);
    HexadecimalFormat->setObjectName(QStringLiteral("HexadecimalFormat"));
    RangeTypeLabel = new QLabel(QStringLiteral("Poczatek odczytu"), this);
    RangeTypeLabel->setObjectName(QStringLiteral("RangeTypeLabel"));
    RangeType = new QComboBox(this);
    RangeType->setObjectName(QStringLiteral("RangeType"));
    RangeType->addItems({QStringLiteral("Od daty i godziny"), QStringLiteral("Od numeru")});
    FromDate = new fp::ops::TDateTimeSelector(this);
    FromDate->setObjectName(QStringLiteral("FromDate"));
    FromDate->SetDataType(fp::ops::TDateTimeSelector::dtDateTime);
    // The default start moment is the beginning of 2000-01-01.
    FromDate->SetDateTime(fp::ops::EncodeDate(2000, 1, 1));
    FromNumber = new QLineEdit(QStringLiteral("0"), this);
    FromNumber->setObjectName(QStringLiteral("FromNumber"));
    // The upper bound is the largest 32-bit int, matching the std::int32_t RecordNumber.
    FromNumber->setValidator(new QIntValidator(0, 2147483647, FromNumber));
    grid->addWidget(VersionLabel, 0, 0);
    grid->addWidget(Version, 0, 1);
    grid->addWidget(HexadecimalFormat, 1, 1);
    grid->addWidget(RangeTypeLabel, 2, 0, 1, 2);
    grid->addWidget(RangeType, 3, 0);
    // FromDate and FromNumber share grid cell (3, 1). RangeTypeChange gives them opposite states,
    // so only the one for the chosen range type is usable.
    grid->addWidget(FromDate, 3, 1);
    grid->addWidget(FromNumber, 3, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    Body()->addLayout(grid);
    DataLabel = new QLabel(QStringLiteral("Odczytane informacje"), this);
    DataLabel->setObjectName(QStringLiteral("DataLabel"));
    Body()->addWidget(DataLabel);
    Data = AddMemo(this, QStringLiteral("Data"));
    Body()->addWidget(Data, 1);
    connect(RangeType, &QComboBox::currentIndexChanged, this, [this] { RangeTypeChange(); });
    // Applies the starting index 0: the date selector is on and the number field off.
    RangeTypeChange();
}

void TReadFiscalMemoryFrame::RangeTypeChange() {
    SetControlState(FromDate, RangeType->currentIndex() == 0, RangeType->currentIndex() == 0);
    SetControlState(FromNumber, RangeType->currentIndex() == 1, RangeType->currentIndex() == 1);
}

std::string TReadFiscalMemoryFrame::BuildStartByDate() const {
    const double value = FromDate->DateTime();
    // A negative value from the selector is taken as no moment chosen.
    if (value < 0) throw fp::Error("Podaj datę i godzinę początku odczytu.");
    const auto date = fp::ops::DecodeDate(value);
    const auto time = fp::ops::DecodeTime(value);
    char text[40];
    // Builds fixed-width text, for example 2000-01-01 00:00:00 (19 characters), well inside the
    // 40-byte buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", date.year, date.month,
                  date.day, time.hour, time.minute, time.second);
    return fm::BuildStartByDate(Version->currentIndex(), text);
}

std::string TReadFiscalMemoryFrame::BuildStartByNumber() const {
    // The validator allows an empty field, so emptiness is checked here.
    if (FromNumber->text().isEmpty()) throw fp::Error("Podaj numer rekordu początku odczytu.");
    return fm::BuildStartByNumber(Version->currentIndex(), To1250(FromNumber->text()));
}

std::string TReadFiscalMemoryFrame::BuildReadNext() const {
    return fm::BuildReadNext(Version->currentIndex(), HexadecimalFormat->isChecked());
}

void TReadFiscalMemoryFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendAndReadFrame::GetPackets(packets);
    // In phase 1, a range-type index other than 0 or 1 (such as -1 with no selection) adds no
    // start body. Execute turns that into an error.
    if (Phase == 1) {
        if (RangeType->currentIndex() == 0) fp::ops::AddPacket(packets, BuildStartByDate());
        if (RangeType->currentIndex() == 1) fp::ops::AddPacket(packets, BuildStartByNumber());
    } else if (Phase == 2) {
        fp::ops::AddPacket(packets, BuildReadNext());
    }
}

void TReadFiscalMemoryFrame::Execute() {
    Engine();  // none assigned: nothing is built or shown
    Data->clear();
    // The counters are reset and Phase is set to 1 before GetPackets, so that call builds the
    // start command and not the next-record one.
    RecordNumber = 0;
    ReadState = 0;
    Phase = 1;
    fp::ops::TPackets packets;
    GetPackets(packets);
    // Nothing to start from: an empty body would reach the printer as a command of its own.
    if (packets.empty()) throw fp::Error(std::string(fm::kNoRangeTypeMessage));
    // The next-record body is built here as well, so the loop can repeat it without calling back
    // into the frame.
    const fm::ReadPlan plan{
        .start = packets.front(), .next = BuildReadNext(), .maxRecords = MaxRecords};
    // From now on, any GetPackets call builds the next-record command.
    Phase = 2;
    // Only a Silent end is reported as an error here.
    if (fm::ReadFiscalMemory(*this, plan, *this).end == fm::ReadEnd::Silent)
        throw fp::Error(fp::kPrinterSilentMessage);
}

// One record outside a read: numbered as the first of one.
void TReadFiscalMemoryFrame::ProcessReply(const std::string& reply) {
    // Text fields of the record are converted from the printer charset by the current engine.
    fm::RecordDecoder decoder(
        [this](std::string_view text) { return Engine().FromPrinterCharset(text); });
    Record(decoder.Decode(reply));
}

void TReadFiscalMemoryFrame::Prepare() {
    BeginExchange();
}

bool TReadFiscalMemoryFrame::SendStart(const std::string& body) {
    SendPacket(body);
    return true;
}

std::optional<std::string> TReadFiscalMemoryFrame::Request(const std::string& body) {
    SendRequest(body);
    return ReadPacket();
}

fp::ProtocolKind TReadFiscalMemoryFrame::Kind() const {
    return Engine().Kind();
}

std::string TReadFiscalMemoryFrame::ToWindows(std::string_view text) const {
    return Engine().FromPrinterCharset(text);
}

bool TReadFiscalMemoryFrame::Record(const fm::FiscalRecord& record) {
    // 3 marks the end-of-data record; any other record leaves the read in state 2.
    ReadState = record.last ? 3 : 2;
    RecordNumber = record.number;
    AppendLines(Data, record.lines);
    return true;
}

}  // namespace fpservice
