/*
 * Frames that read longer data as a series of request and reply exchanges: JPK records, module
 * logs, upgrade logs, plus a frame that forces or reads the e-receipt queue. Each read sends a
 * first request and then a fixed next request until the printer signals the end, capped by a
 * maximum number of exchanges. Whatever arrived is shown in the memo even when the read fails on a
 * malformed reply or on reaching the cap.
 */
#include "operations/frames/online/hidden_read_frames.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/cp1250.h"
#include "core/errors.h"
#include "core/ini_file.h"
#include "operations/datetime/datetime_selector.h"
#include "operations/datetime/datetime_value.h"
#include "operations/frames/base/frame_form.h"
#include "operations/frames/outside/outside_inputs.h"
#include "operations/frames/status/memo_frame.h"
#include "operations/model/online/device_logs.h"
#include "operations/model/online/ereceipt_status.h"
#include "operations/model/online/jpk_records.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace online = fp::ops::online;

namespace {

// Converts a selector's moment into the log date text; a negative value means no moment was
// entered.
std::string LogMoment(const fp::ops::TDateTimeSelector* selector) {
    const double value = selector->DateTime();
    if (value < 0) throw fp::Error("Podaj datę i czas zakresu.");
    const fp::ops::DateParts d = fp::ops::DecodeDate(value);
    const fp::ops::TimeParts t = fp::ops::DecodeTime(value);
    return online::LogDateTime(d.year, d.month, d.day, t.hour, t.minute, t.second);
}

// Reads a log line by line until its end line: `next` asks for each further line, `cancel`
// (when there is one) tells the printer a read that goes on without end is given up. Shows
// what came, also when the read fails.
void ReadLogLines(TSendAndReadFrame& frame, QPlainTextEdit* memo, std::string_view code,
                  std::string_view first, std::string_view next, std::string_view cancel) {
    memo->clear();
    std::vector<std::string> lines;
    auto show = [&] { AppendLines(memo, lines); };
    // The cap kMaxLogLines stops a printer that never sends the end line.
    for (int i = 0; i < online::kMaxLogLines; ++i) {
        frame.SendRequest(std::string(i == 0 ? first : next));
        const auto line = online::DecodeLogLine(frame.ReadPacket(), code);
        // A malformed reply shows the lines gathered so far, then fails.
        if (!line) {
            show();
            throw fp::Error("Odpowiedź drukarki na odczyt logu ma nieprawidłową postać.");
        }
        if (*line == online::kLogReadEnd) return show();
        // Lines arrive in CP1250 and are stored as UTF-8 for the memo.
        lines.push_back(fp::Cp1250ToUtf8(*line));
    }
    show();
    // Only reads that give a cancel body tell the printer the read was abandoned; the upgrade log
    // passes none.
    if (!cancel.empty()) frame.SendPacket(std::string(cancel));
    throw fp::Error("Odczyt logu przerwany: drukarka nie zgłosiła końca.");
}

}  // namespace

// ---- TReadJPKFrame

TReadJPKFrame::TReadJPKFrame(QWidget* parent) : TSendAndReadFrame(parent) {
    RememberInputs();
    FrameForm form(this);
    FromJPK = form.Edit("FromJPK", QStringLiteral("Od numeru JPK"), QStringLiteral("1"));
    ToJPK = form.Edit("ToJPK", QStringLiteral("Do numeru JPK"), QStringLiteral("1"));
    Content = form.Combo("Content", QStringLiteral("Zawartość"),
                         {QStringLiteral("Rekord JPK"), QStringLiteral("Wydruk")});
    Body()->addLayout(form.Layout());
    Data = AddMemo(this, QStringLiteral("Data"));
    Body()->addWidget(Data, 1);
}

void TReadJPKFrame::Execute() {
    BeginExchange();
    Data->clear();
    std::vector<online::JpkRecord> records;
    auto show = [&] { AppendLines(Data, online::JpkRecordLines(records)); };
    // An index of -1 (no selection) is clamped to 0, the "Rekord JPK" content.
    const std::string first =
        online::JpkReadBody(online::JpkContent(std::max(0, Content->currentIndex())),
                            Text1250(FromJPK), Text1250(ToJPK));
    for (int i = 0; i < online::kMaxJpkPackets; ++i) {
        SendRequest(i == 0 ? first : std::string(online::kJpkNextRequest));
        const auto packet = online::DecodeJpkPacket(ReadPacket());
        if (!packet) {
            show();
            throw fp::Error("Odpowiedź drukarki na odczyt JPK ma nieprawidłową postać.");
        }
        online::AddJpkPacket(records, *packet);
        // The end flag is checked after the packet is added, so records in the last packet are
        // kept.
        if (packet->end) return show();
    }
    show();
    throw fp::Error("Odczyt JPK przerwany: drukarka nie zgłosiła końca.");
}

// ---- TReadLogsFrame

TReadLogsFrame::TReadLogsFrame(QWidget* parent) : TSendAndReadFrame(parent) {
    RememberInputs();
    FrameForm form(this);
    const QDateTime now = QDateTime::currentDateTime();
    // The default range is today from 00:00:00 to 23:59:59.
    FromDateAndTime =
        AddMomentSelector(this, "FromDateAndTime", QDateTime(now.date(), QTime(0, 0)));
    ToDateAndTime =
        AddMomentSelector(this, "ToDateAndTime", QDateTime(now.date(), QTime(23, 59, 59)));
    form.Layout()->addRow(QStringLiteral("Od daty i czasu"), FromDateAndTime);
    form.Layout()->addRow(QStringLiteral("Do daty i czasu"), ToDateAndTime);
    Module = form.Edit("Module", QStringLiteral("Moduł (pusty: wszystkie)"));
    Text = form.Edit("Text", QStringLiteral("Szukany tekst (pusty: każdy)"));
    Body()->addLayout(form.Layout());
    Data = AddMemo(this, QStringLiteral("Data"));
    Body()->addWidget(Data, 1);
}

void TReadLogsFrame::Execute() {
    auto& engine = BeginExchange();
    // LogMoment can throw here, after BeginExchange but before any request is sent. An empty
    // module or text is passed as is, which the labels describe as all modules or any text.
    const std::string first = online::ModuleLogFirstRequest(
        LogMoment(FromDateAndTime), LogMoment(ToDateAndTime),
        engine.ToPrinterCharset(Text1250(Module)), engine.ToPrinterCharset(Text1250(Text)));
    ReadLogLines(*this, Data, "@LOG", first, online::kModuleLogNext, online::kModuleLogCancel);
}

// ---- TReadUpgradeLogsFrame

TReadUpgradeLogsFrame::TReadUpgradeLogsFrame(QWidget* parent) : TSendAndReadFrame(parent) {
    Data = AddMemo(this, QStringLiteral("Data"));
    Body()->addWidget(Data, 1);
}

void TReadUpgradeLogsFrame::Execute() {
    BeginExchange();
    // No cancel body is given, so hitting the cap only reports the error.
    ReadLogLines(*this, Data, "#LOG", online::kUpgradeLogFirst, online::kUpgradeLogNext, {});
}

// ---- TEReceiptStatusFrame

TEReceiptStatusFrame::TEReceiptStatusFrame(QWidget* parent) : TSendOrReadFrame(parent) {
    RememberInputs();
    FrameForm form(this);
    Task = form.Combo("Task", QStringLiteral("Wymuś"),
                      {QStringLiteral("Wysłanie oczekujących e-paragonów"),
                       QStringLiteral("Ponowne wysłanie ostatniego e-paragonu")});
    Body()->addLayout(form.Layout());
    Memo = AddMemo(this);
    Body()->addWidget(Memo, 1);
}

void TEReceiptStatusFrame::GetSendPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetSendPackets(packets);
    // Index 1 resends the last e-receipt; any other index, including -1, sends the waiting ones.
    fp::ops::AddPacket(packets,
                       std::string(Task->currentIndex() == 1 ? online::kEReceiptSendLastAgain
                                                             : online::kEReceiptSendWaiting));
}

void TEReceiptStatusFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetPackets(packets);
    fp::ops::AddPacket(packets, std::string(online::kEReceiptQueueRequest));
}

void TEReceiptStatusFrame::ProcessReply(const std::string& reply) {
    // The memo is replaced, not appended to, so it shows only the latest queue reply.
    TSendOrReadFrame::ProcessReply(reply);
    const auto lines = online::DecodeEReceiptQueue(reply);
    Memo->clear();
    AppendLines(Memo, lines);
}

}  // namespace fpservice
