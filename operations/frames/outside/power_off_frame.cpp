/*
 * Polls the printer on a timer to learn whether it runs on its power supply. After the entered
 * number of seconds on the accumulator, it sends a binary power-off packet. Every exchange
 * switches the engine to the power channel index for just that call. The countdown start is kept
 * in countdownStart_ and read through a replaceable clock. powerSupply_ holds the last answer and
 * decides whether a beat restarts the countdown or may end with switching the printer off.
 */
#include "operations/frames/outside/power_off_frame.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTimer>

#include "core/errors.h"
#include "core/scope_guard.h"
#include "operations/frames/base/frame_form.h"
#include "operations/model/outside/power_off.h"

namespace fpservice {

using fp::ops::AddPacket;

namespace {

// Runs `exchange` on the power channel; the engine's own channel is back afterwards.
template <typename F>
void OnPowerChannel(fp::ops::FrameEngine& engine, F exchange) {
    // The previous index is saved first so the guard can put it back when the function leaves.
    const std::uint8_t previous = engine.ChannelIndex();
    engine.SetChannelIndex(fp::ops::kPowerChannelIndex);
    fp::ScopeGuard restore([&engine, previous] { engine.SetChannelIndex(previous); });
    exchange();
}

// Power packets are built only when the engine kind is Channel; otherwise GetPackets and
// GetSendPackets add nothing, and Read returns at once.
bool PowerChannelInUse(const fp::ops::FrameEngine& engine) {
    return engine.Kind() == fp::ProtocolKind::Channel;
}

}  // namespace

TAutoPowerOffFrame::TAutoPowerOffFrame(QWidget* parent) : TSendOrReadFrame(parent) {
    // Binary packets: no checksum digits and no ESC "P" frame around them.
    SetSendOptions(0);
    // The reply is read by length alone: the limit is fixed and the terminator is empty.
    SetReplyLimit(fp::ops::kPowerReplyLength);
    SetReplyTerminator({});
    auto* row = new QHBoxLayout;
    PerformAutoPowerOff = new QCheckBox(
        QStringLiteral("Automatycznie wyłącz urządzenie przy pracy na akumulatorze po [s]"), this);
    PerformAutoPowerOff->setObjectName(QStringLiteral("PerformAutoPowerOff"));
    row->addWidget(PerformAutoPowerOff);
    AutoPowerOffTime = new QLineEdit(QStringLiteral("60"), this);
    AutoPowerOffTime->setObjectName(QStringLiteral("AutoPowerOffTime"));
    row->addWidget(AutoPowerOffTime);
    row->addStretch(1);
    Body()->addLayout(row);
    Body()->addStretch(1);
    CheckPowerTimer = new QTimer(this);
    CheckPowerTimer->setObjectName(QStringLiteral("CheckPowerTimer"));
    CheckPowerTimer->setInterval(fp::ops::kPowerCheckIntervalMs);
    // The timer runs only while the check box is ticked, because AutoPowerOffToggled starts and
    // stops it.
    connect(CheckPowerTimer, &QTimer::timeout, this, [this] { CheckPowerTick(); });
    connect(PerformAutoPowerOff, &QCheckBox::toggled, this,
            [this](bool on) { AutoPowerOffToggled(on); });
    // Any edit to the seconds starts the countdown again.
    connect(AutoPowerOffTime, &QLineEdit::textChanged, this, [this] { RestartCountdown(); });
    RestartCountdown();
}

// Restarts the countdown so that its start is taken from the new clock.
void TAutoPowerOffFrame::SetClock(Clock clock) {
    clock_ = std::move(clock);
    RestartCountdown();
}

void TAutoPowerOffFrame::AutoPowerOffToggled(bool on) {
    // The countdown is reset before the timer starts, so it counts from the moment the option is
    // switched on.
    RestartCountdown();
    if (on)
        CheckPowerTimer->start();
    else
        CheckPowerTimer->stop();
}

// Execute only reads the state; the power-off packet goes out only from CheckPowerTick.
void TAutoPowerOffFrame::Execute() {
    Read();
}

void TAutoPowerOffFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetPackets(packets);
    // The reply limit is set again for every read.
    SetReplyLimit(fp::ops::kPowerReplyLength);
    if (PowerChannelInUse(Engine())) AddPacket(packets, std::string(fp::ops::kPowerQuery));
}

void TAutoPowerOffFrame::GetSendPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetSendPackets(packets);
    // powerSupply_ starts false, so the packet is also added when no reply has been processed yet.
    if (PowerChannelInUse(Engine()) && !powerSupply_)
        AddPacket(packets, std::string(fp::ops::kPowerOffPacket));
}

void TAutoPowerOffFrame::Send() {
    auto& engine = Engine();
    fp::ops::TPackets packets;
    GetSendPackets(packets);
    // Each packet gets its own switch to the power channel and back.
    for (const auto& packet : packets)
        OnPowerChannel(engine, [&] { engine.Send(packet, SendOptions(), Port()); });
}

void TAutoPowerOffFrame::Read() {
    auto& engine = Engine();
    fp::ops::TPackets packets;
    GetPackets(packets);
    // This is empty when the engine kind is not Channel.
    if (packets.empty()) return;
    // A reply to something else is asked again, a few times only.
    for (int attempt = 0; attempt < fp::ops::kMostPowerQueries; ++attempt) {
        // Only the first packet is sent; the receive buffer starts as the terminator, which is
        // empty here.
        BeginExchange();
        OnPowerChannel(engine,
                       [&] { engine.SendForReply(packets.front(), SendOptions(), Port()); });
        std::string reply = ReplyTerminator();
        OnPowerChannel(engine, [&] { engine.Receive(reply, ReplyLimit(), Port(), true); });
        // A reply that IsPowerReply rejects leads to another attempt; after kMostPowerQueries
        // failures the error is thrown.
        if (fp::ops::IsPowerReply(reply)) return ProcessReply(reply);
    }
    throw fp::Error(std::string(fp::ops::kNoPowerReplyMessage));
}

void TAutoPowerOffFrame::ProcessReply(const std::string& reply) {
    // Binary: no frame or checksum of the text protocol to check.
    powerSupply_ = fp::ops::OnPowerSupply(reply);
}

void TAutoPowerOffFrame::CheckPowerTick() {
    // The beat does nothing while the option is off or no engine is set.
    if (!PerformAutoPowerOff->isChecked() || !CommunicationObject()) return;
    // Never inside another exchange: the next beat asks again.
    if (ActionRunning() || CommunicationObject()->Exchanging()) return;
    const TimerBeat beat;
    if (!RunAction([this] { Read(); })) {
        // The printer gave no usable answer; an error box every beat would help nobody.
        PerformAutoPowerOff->setChecked(false);
        return;
    }
    // While on the power supply, every beat resets the start, so only uninterrupted accumulator
    // time counts.
    if (powerSupply_) return RestartCountdown();
    // For example, with "60" entered the limit is 60 s, and a beat 61 s after the last reset sends
    // the packet.
    const std::chrono::seconds limit{
        fp::ops::PowerOffSeconds(AutoPowerOffTime->text().toStdString())};
    // The comparison uses `<=`, so a beat at exactly the limit does not send yet.
    if (clock_() - countdownStart_ <= limit) return;
    RunAction([this] { Send(); });
    // The box is unticked whatever RunAction returns, so one enabling switches the printer off at
    // most once.
    PerformAutoPowerOff->setChecked(false);
}

}  // namespace fpservice
