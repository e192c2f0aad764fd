/*
 * A page that asks the printer for its two one-byte real-time statuses and shows what each bit
 * means. BuildPanel makes one identical panel per status: a check box, the received byte in hex,
 * the response time and a checklist of captions from the model. Execute sends each ticked request
 * and reads one byte back. Writing the hex text into the status edit triggers Decode through
 * textChanged, which ticks the list items for that byte. Typing a byte by hand decodes it the same
 * way, without any exchange.
 */
#include "operations/frames/status/dle_enq_status_frame.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "operations/frames/status/memo_frame.h"
#include "operations/model/replies/realtime_status.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace {

template <std::size_t N>
std::vector<QString> Captions(const std::array<std::string_view, N>& captions) {
    std::vector<QString> out;
    for (auto caption : captions) out.push_back(FromEngine(caption));
    return out;
}

}  // namespace

TDLEAndENQStatusFrame::TDLEAndENQStatusFrame(QWidget* parent) : TSendAndReadFrame(parent) {
    auto* row = new QHBoxLayout;
    DLE = BuildPanel("DLE", Captions(fp::ops::kDleCaptions));
    ENQ = BuildPanel("ENQ", Captions(fp::ops::kEnqCaptions));
    row->addWidget(DLE.ask->parentWidget());
    row->addWidget(ENQ.ask->parentWidget());
    Body()->addLayout(row, 1);
    // Both requests are ticked by default.
    DLE.ask->setChecked(true);
    ENQ.ask->setChecked(true);
}

TDLEAndENQStatusFrame::Panel TDLEAndENQStatusFrame::BuildPanel(
    const char* name, const std::vector<QString>& captions) {
    const QString prefix = QString::fromLatin1(name);
    auto* box = new QGroupBox(this);
    box->setObjectName(prefix + QStringLiteral("Panel"));
    auto* layout = new QVBoxLayout(box);
    Panel panel;
    panel.ask = new QCheckBox(prefix, box);
    panel.ask->setObjectName(prefix + QStringLiteral("CB"));
    layout->addWidget(panel.ask);
    auto* form = new QFormLayout;
    panel.status = new QLineEdit(box);
    panel.status->setObjectName(prefix + QStringLiteral("StatusED"));
    // Two characters are enough for one byte in hex.
    panel.status->setMaxLength(2);
    form->addRow(QStringLiteral("Odebrany status"), panel.status);
    panel.time = new QLineEdit(box);
    panel.time->setObjectName(prefix + QStringLiteral("TimeED"));
    panel.time->setReadOnly(true);
    form->addRow(QStringLiteral("Czas odpowiedzi [ms]"), panel.time);
    layout->addLayout(form);
    panel.items = new QListWidget(box);
    panel.items->setObjectName(prefix + QStringLiteral("CLB"));
    for (const QString& caption : captions) {
        auto* item = new QListWidgetItem(caption, panel.items);
        // Items are enabled but not user-checkable, so their ticks change only through Decode.
        item->setFlags(Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
    }
    // Every item reads whole, the longest ENQ one included.
    panel.items->setMinimumWidth(panel.items->sizeHintForColumn(0) + 2 * panel.items->frameWidth() +
                                 panel.items->verticalScrollBar()->sizeHint().width());
    layout->addWidget(panel.items);
    panel.messages = AddMemo(box, prefix + QStringLiteral("ME"));
    panel.messages->setMaximumHeight(48);
    layout->addWidget(panel.messages);
    // The status edit holds the byte in hex; typing one decodes it too.
    const bool dle = prefix == QLatin1String("DLE");
    // The lambda picks DLE or ENQ by flag when the signal fires instead of capturing the local
    // panel, because that Panel is returned by value and copied into the member.
    connect(panel.status, &QLineEdit::textChanged, this,
            [this, dle] { Decode(dle ? DLE : ENQ, dle); });
    return panel;
}

void TDLEAndENQStatusFrame::Execute() {
    BeginExchange();
    if (DLE.ask->isChecked()) Ask(DLE, fp::ops::kDleRequest);
    if (ENQ.ask->isChecked()) Ask(ENQ, fp::ops::kEnqRequest);
}

void TDLEAndENQStatusFrame::DryRun(const fp::ops::CollectingEngine& /*collector*/) {
    // In a dry run each ticked request still goes to the engine, with options 0, and nothing is
    // read back or decoded.
    for (auto [panel, request] :
         {std::pair{&DLE, fp::ops::kDleRequest}, {&ENQ, fp::ops::kEnqRequest}})
        if (panel->ask->isChecked()) Engine().SendForReply(std::string(1, request), 0, Port());
}

void TDLEAndENQStatusFrame::Ask(Panel& panel, char request) {
    panel.status->clear();
    panel.time->clear();
    panel.messages->clear();
    QElapsedTimer clock;
    clock.start();
    // The clock starts before sending, so the time shown covers both the send and the one-byte
    // read.
    Engine().SendForReply(std::string(1, request), fp::opt::None, Port());
    // The read stops after a single byte, with no terminator.
    SetReplyTerminator({});
    SetReplyLimit(1);
    const std::string reply = ReadPacket();
    panel.time->setText(QString::number(clock.elapsed()));
    // With no reply the time is still shown but the status stays empty, so Decode leaves the list
    // unticked and shows no message.
    if (reply.empty()) return;
    // Formats the byte as two upper-case hex digits, for example 10 as "0A". setText then runs
    // Decode through the textChanged connection.
    panel.status->setText(
        QStringLiteral("%1")
            .arg(unsigned(static_cast<unsigned char>(reply[0])), 2, 16, QLatin1Char('0'))
            .toUpper());
}

void TDLEAndENQStatusFrame::Decode(Panel& panel, bool dle) {
    panel.messages->clear();
    bool ok = false;
    const unsigned value = panel.status->text().toUInt(&ok, 16);
    std::vector<bool> ticks;
    // Text that is not hex, or is above FF, leaves ticks empty. A decoder that returns nothing
    // does the same.
    if (ok && value <= 0xFF) {
        if (dle) {
            if (auto decoded = fp::ops::DecodeDleStatus(std::uint8_t(value)))
                ticks.assign(decoded->begin(), decoded->end());
        } else if (auto decoded = fp::ops::DecodeEnqStatus(std::uint8_t(value))) {
            ticks.assign(decoded->begin(), decoded->end());
        }
    }
    for (int i = 0; i < panel.items->count(); ++i) {
        // Items beyond the decoded length are unticked.
        const bool on = i < int(ticks.size()) && ticks[std::size_t(i)];
        panel.items->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    // A message appears only when text was given but produced no ticks; an empty edit shows
    // nothing.
    if (ticks.empty() && !panel.status->text().isEmpty())
        panel.messages->setPlainText(
            FromEngine(dle ? fp::ops::kNotDleAnswer : fp::ops::kNotEnqAnswer));
}

}  // namespace fpservice
