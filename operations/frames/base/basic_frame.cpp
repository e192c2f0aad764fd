/*
 * Implements the frame hierarchy. TBasicFrame holds the engine pointer, port and send options, and
 * lays out a bold title, a body and a right-aligned button row. RunAction wraps each user action:
 * it counts running actions in a static counter, records the failure text and shows errors.
 * Subclasses differ only in how Execute sends and reads. TReadFrame only reads. TSendAndReadFrame
 * reads a framed reply after each packet, and TSendOrReadFrame adds a send button whose packets
 * get no read. TSendFrame never reads, and TSendAndReadFrame_ reads byte by byte. PlanPackets
 * swaps a collecting engine in for one DryRun, so the same sending code yields the planned
 * packets.
 */
#include "operations/frames/base/basic_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cctype>

#include "core/scope_guard.h"
#include "engine/engine_errors.h"
#include "frameio/frame_io.h"
#include "operations/frames/base/frame_form.h"
#include "shell/qt_engine_host.h"
#include "shell/qt_text.h"

namespace fpservice {

using fp::ops::TPackets;

// Execute buttons carry these tags, so recorded steps can tell them apart.

TBasicFrame::TBasicFrame(QWidget* parent) : QFrame(parent) {
    // The outer layout holds the title, then the body with stretch 1 so it takes all spare height,
    // then the button row.
    auto* layout = new QVBoxLayout(this);
    Title = new QLabel(this);
    Title->setObjectName(QStringLiteral("Title"));
    QFont font = Title->font();
    font.setBold(true);
    Title->setFont(font);
    layout->addWidget(Title);
    body_ = new QVBoxLayout;
    layout->addLayout(body_, 1);
    buttons_ = new QHBoxLayout;
    // The stretch goes first, so buttons appended later by AddButton sit at the right end.
    buttons_->addStretch(1);
    layout->addLayout(buttons_);
}

void TBasicFrame::SetCommunicationObject(fp::ops::FrameEngine* engine) {
    engine_ = engine;
}

void TBasicFrame::SetTitle(const QString& text) {
    Title->setText(text);
}

fp::ops::FrameEngine& TBasicFrame::Engine() const {
    // Every send and read goes through here, so a frame used before SetCommunicationObject fails
    // with this exception, which RunAction then reports.
    if (!engine_) throw fp::ops::ECommunicationObjectNotAssigned();
    return *engine_;
}

fp::ops::FrameEngine& TBasicFrame::BeginExchange() {
    auto& engine = Engine();
    if (!engine.StatusQueryErrorHandling()) engine.ClearInput(port_);
    return engine;
}

void TBasicFrame::ExchangeEach(const TPackets& packets, const std::function<std::string()>& read,
                               const std::function<void(const std::string&)>& process) {
    // Strict request/reply order: a packet is sent only after the previous reply has been
    // processed. An exception from read or process stops the loop, and the remaining packets are
    // never sent.
    for (const auto& packet : packets) {
        SendRequest(packet);
        process(read());
    }
}

void TBasicFrame::SendPacket(const std::string& body) {
    Engine().Send(body, sendOptions_, port_);
}

void TBasicFrame::SendRequest(const std::string& body) {
    Engine().SendForReply(body, sendOptions_, port_);
}

std::string TBasicFrame::ReadReply() {
    // Unlike TReadFrame::ReadPacket, this read uses no reply limit or terminator of the frame's
    // own.
    return fp::ops::ReadReplyBytewise(Engine(), port_);
}

void TBasicFrame::SaveSettings(fp::IniFile& settings) {
    if (remembersInputs_) SaveControls(this, settings, SettingsSection());
}

void TBasicFrame::LoadSettings(fp::IniFile& settings) {
    if (remembersInputs_) LoadControls(this, settings, SettingsSection());
}

std::string TBasicFrame::SettingsSection() const {
    std::string name = metaObject()->className();
    // The meta-object name carries the namespace, e.g. "fpservice::TAnimationFrame"; everything up
    // to the last colon is dropped before the prefix check below turns it into "AnimationFrame".
    if (const auto colon = name.rfind(':'); colon != std::string::npos) name.erase(0, colon + 1);
    // A class named with the "T" prefix keeps its section without it ("TCashFrame": "CashFrame").
    if (name.size() > 1 && name[0] == 'T' && std::isupper(static_cast<unsigned char>(name[1])))
        name.erase(0, 1);
    return name;
}

bool TBasicFrame::RunAction(const std::function<void()>& action) {
    // Listeners hear of the start before the counter rises.
    emit actionStarted();
    ++runningActions_;
    // The guard restores the count on every exit, including exceptions that are not std::exception
    // and so escape the handlers below; those also skip actionFinished.
    fp::ScopeGuard running([] { --runningActions_; });
    bool ok = false;
    // Cleared first so that a successful action leaves LastFailure empty.
    lastFailure_.clear();
    try {
        action();
        ok = true;
    } catch (const fp::ECommError& e) {
        // Its message box has been shown already.
        lastFailure_ = FromEngine(e.what());
    } catch (const std::exception& e) {
        // Every other std::exception is both recorded and shown in a box here.
        lastFailure_ = FromEngine(e.what());
        ShowActionError(this, FromEngine(e.what()));
    }
    emit actionFinished(ok);
    return ok;
}

bool TBasicFrame::RunQuietly(const std::function<void()>& action) {
    // For the whole call both QuietRunning and ActionRunning are true. Any std::exception is
    // swallowed: no box is shown and LastFailure is left untouched.
    const TimerBeat beat;
    ++runningActions_;
    fp::ScopeGuard running([] { --runningActions_; });
    try {
        action();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

fp::ops::OutgoingPackets TBasicFrame::PlanPackets(fp::ops::CollectingEngine& collector) {
    fp::ops::FrameEngine* const own = engine_;
    // The own engine comes back even if DryRun throws something other than ReplyNeeded.
    fp::ScopeGuard restore([this, own] { engine_ = own; });
    engine_ = &collector;
    // Discards packets left over from an earlier plan, so only this run's packets are returned.
    collector.TakePackets();
    try {
        // Sends in DryRun land in the collector because of the swap above; a read throws
        // ReplyNeeded and ends the plan with what was collected so far.
        DryRun(collector);
    } catch (const fp::ops::ReplyNeeded&) {
        // Whatever follows would depend on the printer's answer.
    }
    return collector.TakePackets();
}

bool IsActionButtonTag(int tag) {
    return tag == static_cast<int>(ButtonTag::Send) || tag == static_cast<int>(ButtonTag::Read);
}

QPushButton* TBasicFrame::AddButton(const char* objectName, const QString& caption, ButtonTag tag) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(objectName));
    // The tag is stored as a dynamic property, which the operations dialog checks with
    // IsActionButtonTag.
    button->setProperty("tag", static_cast<int>(tag));
    buttons_->addWidget(button);
    return button;
}

// ---- TReadFrame

TReadFrame::TReadFrame(QWidget* parent)
    : TBasicFrame(parent),
      replyLimit_(fp::ops::kDefaultReplyLimit),
      replyTerminator_(fp::ops::kDefaultReplyTerminator) {
    ButtonRead = AddButton("ButtonRead", QStringLiteral("Odbierz"), ButtonTag::Read);
    connect(ButtonRead, &QPushButton::clicked, this, [this] { ButtonReadClick(); });
}

std::string TReadFrame::ReadPacket() {
    // Reads one framed reply on the frame's port, bounded by the frame's reply limit and
    // terminator.
    return fp::ops::ReadPacket(Engine(), {Port(), replyLimit_, replyTerminator_});
}

void TReadFrame::ProcessReply(const std::string& reply) {
    fp::ops::CheckReply(reply);
}

void TReadFrame::ButtonReadClick() {
    RunAction([this] { ProcessReply(ReadPacket()); });
}

// ---- TSendAndReadFrame

TSendAndReadFrame::TSendAndReadFrame(QWidget* parent) : TReadFrame(parent) {}

void TSendAndReadFrame::GetPackets(TPackets& packets) {
    // By default there are no packets, which DryRun takes to mean the frame builds its exchange
    // inside Execute.
    packets.clear();
}

void TSendAndReadFrame::Execute() {
    // Called only for its input clearing; the engine it returns is not needed here.
    BeginExchange();
    TPackets packets;
    GetPackets(packets);
    ExchangeEach(
        packets, [this] { return ReadPacket(); },
        [this](const std::string& reply) { ProcessReply(reply); });
}

void TSendAndReadFrame::ButtonReadClick() {
    RunAction([this] { Execute(); });
}

void TSendAndReadFrame::DryRun(const fp::ops::CollectingEngine& /*collector*/) {
    TPackets packets;
    GetPackets(packets);
    // Frames that build their exchange as they go have no list: their own action runs.
    if (packets.empty()) return Execute();
    // Only the requests are recorded, since a collecting engine has no replies to read.
    for (const auto& packet : packets) SendRequest(packet);
}

// ---- TSendOrReadFrame

TSendOrReadFrame::TSendOrReadFrame(QWidget* parent) : TSendAndReadFrame(parent) {
    ButtonSend = AddButton("ButtonSend", QStringLiteral("Wyślij"), ButtonTag::Send);
    connect(ButtonSend, &QPushButton::clicked, this, [this] { ButtonSendClick(); });
}

void TSendOrReadFrame::GetSendPackets(TPackets& packets) {
    packets.clear();
}

void TSendOrReadFrame::Send() {
    auto& engine = Engine();
    TPackets packets;
    GetSendPackets(packets);
    // Plain sends always go checksummed and framed to the main link.
    for (const auto& packet : packets) engine.Send(packet, fp::opt::ChecksumAndWrap, 0);
}

void TSendOrReadFrame::Read() {
    // A read is the same exchange as Execute: GetPackets with a framed read after each.
    Execute();
}

void TSendOrReadFrame::ButtonReadClick() {
    RunAction([this] { Read(); });
}

void TSendOrReadFrame::ButtonSendClick() {
    RunAction([this] { Send(); });
}

void TSendOrReadFrame::DryRun(const fp::ops::CollectingEngine& collector) {
    Send();
    // Send ran against the collector; if it produced nothing, the frame's read exchange is planned
    // instead. For example, a frame whose GetSendPackets stays empty plans its GetPackets list.
    if (collector.Packets().empty()) TSendAndReadFrame::DryRun(collector);
}

// ---- TSendFrame

TSendFrame::TSendFrame(QWidget* parent) : TBasicFrame(parent) {
    ButtonSend = AddButton("ButtonSend", QStringLiteral("Wyślij"), ButtonTag::Send);
    connect(ButtonSend, &QPushButton::clicked, this, [this] { ButtonSendClick(); });
}

void TSendFrame::GetPackets(TPackets& packets) {
    // Called only so that a missing engine throws before any packet is built.
    Engine();
    packets.clear();
}

void TSendFrame::Execute() {
    auto& engine = Engine();
    TPackets packets;
    GetPackets(packets);
    for (std::size_t i = 0; i < packets.size(); ++i) {
        // Sent on port 0 with the frame's own send options, not on the frame's port.
        engine.Send(packets[i], SendOptions(), 0);
        // Each packet of a multi-packet operation becomes a step of its own.
        if (i + 1 < packets.size()) engine.ClearSentView();
    }
}

void TSendFrame::ButtonSendClick() {
    RunAction([this] { Execute(); });
}

// ---- TSendAndReadFrame_

TSendAndReadFrame_::TSendAndReadFrame_(QWidget* parent) : TSendFrame(parent) {
    // Only the caption changes; the button keeps its Send tag and object name.
    ButtonSend->setText(QStringLiteral("Odbierz"));
}

void TSendAndReadFrame_::Execute() {
    BeginExchange();
    TPackets packets;
    GetPackets(packets);
    ExchangeEach(
        packets, [this] { return ReadReply(); },
        [this](const std::string& reply) { ProcessReply(reply); });
}

void TSendAndReadFrame_::DryRun(const fp::ops::CollectingEngine& /*collector*/) {
    TPackets packets;
    GetPackets(packets);
    // Unlike TSendAndReadFrame, an empty list plans nothing and does not fall back to Execute.
    for (const auto& packet : packets) SendRequest(packet);
}

void TSendAndReadFrame_::ProcessReply(const std::string& reply) {
    fp::ops::CheckReply(reply);
}

}  // namespace fpservice
