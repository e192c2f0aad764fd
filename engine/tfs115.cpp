#include "engine/tfs115.h"

#include "engine/tfs115_guards.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

#include "core/error_tables.h"
#include "core/notation.h"
#include "core/reply_check.h"
#include "core/scope_guard.h"
#include "core/secret_fields.h"
#include "core/status_byte.h"
#include "core/stored_text.h"
#include "core/text_utils.h"
#include "core/whole_number.h"
#include "engine/engine_errors.h"
#include "engine/status_reply.h"
#include "links/port_registry.h"
#include "links/sys_error.h"

namespace fp {

namespace {

using Clock = std::chrono::steady_clock;

long ElapsedMs(Clock::time_point since) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

const std::string kNativeEnd = "\x1b\\";

// Errors after which the port is reopened instead of reported: the device is gone or
// stopped answering its driver (a USB adapter pulled, a pty closed). EINVAL has the number
// of the Windows error the restart was made for.
bool DeviceLostError(int code) {
    return code == EINVAL || code == EIO || code == ENODEV || code == ENXIO;
}

// The second link is named as such: "COM2" alone does not say which of the two it is.
std::string OpenFailedMessage(const std::string& name, LinkId link) {
    return "Nie można otworzyć portu " + name +
           (link == LinkId::Second ? " (drugi port, PC2)" : "") + ". Zmień port !";
}

std::string NoErrorReportMessage(const std::string& reply) {
    return "Drukarka nie odesłała kodu błędu (" + SequenceToText(reply) + ")";
}

constexpr const char* kHsSumMended = "Ponowiona odpowiedź przyszła z poprawną sumą.";
constexpr const char* kUserBreakMessage = "Komunikacja została przerwana przez użytkownika.";
constexpr const char* kBreakQuestion = "Czy rzeczywiście chcesz przerwać transmisję?";

constexpr const char* kRestartMessage =
    "Konieczny był restart komunikacji.\r\nSpróbuj ponownie wykonać operację.";

// A native frame ends with ESC "\": waiting for the pair keeps a backslash inside a text
// field from cutting the reply short.
std::string Terminator(const std::string& end) {
    return end == "\\" ? kNativeEnd : end;
}

std::string ReplyTooLongMessage(std::size_t maxLength) {
    return "Odpowiedź drukarki przekroczyła " + std::to_string(maxLength) +
           " bajtów i nie ma znacznika końca; odczyt przerwano.";
}

std::string PortErrorLines(std::uint32_t mask) {
    static const std::pair<std::uint32_t, const char*> kLines[] = {
        {0x0001, "\r\nReceive Queue overflow (1)"},
        {0x0002, "\r\nReceive Overrun Error (2)"},
        {0x0004, "\r\nReceive Parity Error (4)"},
        {0x0008, "\r\nReceive Framing error (8)"},
        {0x0010, "\r\nBreak Detected (16)"},
        {0x0100, "\r\nTX Queue is full (256)"},
        {0x0200, "\r\nLPTx Timeout (512)"},
        {0x0400, "\r\nLPTx I/O Error (1024)"},
        {0x0800, "\r\nLPTx Device not selected (2048)"},
        {0x1000, "\r\nLPTx Out-Of-Paper (4096)"},
        {0x8000, "\r\nRequested mode unsupported (32768)"},
    };
    std::string text;
    for (const auto& [bit, line] : kLines) {
        if (mask & bit) text += line;
    }
    return text;
}

}  // namespace

TFS115::TFS115(EngineHost& host, SettingsStore& settings, PortRegistry* registry)
    : host_(&host),
      store_(settings),
      comPort_(std::make_unique<TMPXCommDevice>(registry)),
      pc2ComPort_(std::make_unique<TMPXCommDevice>(registry)) {
    for (LinkId link : {LinkId::Main, LinkId::Second}) {
        TMPXCommDevice& port = DeviceOf(link);
        port.SetPortName(link == LinkId::Second ? "COM2" : "COM1");
        port.SetDCBFlags(dcb::Binary | dcb::OutX | dcb::InX);
        port.RdTimeout = port.WrTimeout = 6000000;
        port.UseRdTimeouts = port.UseWrTimeouts = true;
        port.AutoRdInfo = "Odbieranie...";
        port.AutoWrInfo = "Wysyłanie...";
        port.OnUserBreak = [this, link](bool& cancel) { OnPortUserBreak(link, cancel); };
        // A transfer that went through is no command the printer did: "OK" is said by
        // whoever knows the outcome.
        port.OnStatusText = [this](const std::string& text) {
            host_->SetStatusText(text == "OK" ? std::string() : text);
        };
        port.hooks = MakeHooks();
    }

    settings_.printerVersion = store_.ReadInteger("PrinterVersion", 0) == 1 ? 1 : 0;
    long kind = store_.ReadInteger("ProtocolVersion", 0);
    if (kind < 0 || (kind > 1 && kind != 3)) kind = 0;
    settings_.protocolKind = static_cast<fp::ProtocolKind>(kind);
    long charset = store_.ReadInteger("CharacterSet", 3);
    settings_.characterSet =
        static_cast<PrinterCharset>(charset >= 0 && charset <= 3 ? charset : 3);
    settings_.ignoredParameter.clear();
    tcpHost_ = store_.ReadString("IP", "");
    long port = store_.ReadInteger("TCPPort", 6001);
    tcpPort_ = static_cast<std::uint16_t>(port > 0 && port <= 65535 ? port : 6001);
    // Read, never written back: the default follows $XDG_RUNTIME_DIR of each session.
    hubSocket_ = store_.ReadString("HubSocket", SocketHubClient::DefaultSocketPath());
    hubServer_ = store_.ReadString("HubServer", "");

    auto rate = [](long value) {
        return static_cast<TMPXCommBaudRate>(value >= 0 && value <= 14 ? value : 6);
    };
    comPort_->SetBaudRate(rate(store_.ReadInteger("CurrPortBaudRate", 6)));
    // A saved link that cannot be reached is reported; the program starts with it closed.
    try {
        SelectPort(store_.ReadString("CurrPort", "COM1"), LinkId::Main);
    } catch (const Error& e) {
        host_->ShowMessage(MessageKind::Error, e.what());
    }
    pc2ComPort_->SetBaudRate(rate(store_.ReadInteger("CurrPortPC2BaudRate", 6)));
    try {
        SelectPort(store_.ReadString("CurrPC2Port", "COM2"), LinkId::Second);
    } catch (const Error& e) {
        host_->ShowMessage(MessageKind::Error, e.what());
    }
}

TFS115::~TFS115() {
    store_.WriteInteger("PrinterVersion", settings_.printerVersion);
    store_.WriteInteger("ProtocolVersion", static_cast<int>(settings_.protocolKind) & 0x7F);
    store_.WriteInteger("CharacterSet", static_cast<int>(settings_.characterSet));
    store_.WriteString("CurrPort", settings_.portName);
    store_.WriteInteger("CurrPortBaudRate", static_cast<int>(comPort_->BaudRate()));
    store_.WriteString("CurrPC2Port", settings_.pc2PortName);
    store_.WriteInteger("CurrPortPC2BaudRate", static_cast<int>(pc2ComPort_->BaudRate()));
    store_.WriteInteger("TCPPort", tcpPort_);
    store_.WriteString("IP", tcpHost_);
    try {
        ClosePort(LinkId::Second);
        ClosePort(LinkId::Main);
    } catch (...) {
        // Closing never matters more than finishing the shutdown.
    }
}

// ---------------------------------------------------------------- links

TFS115::Link& TFS115::LinkOf(LinkId link) {
    return link == LinkId::Second ? pc2_ : main_;
}

bool TFS115::Brak(LinkId link) const {
    return Upper(settings_.PortNameOf(link)) == "BRAK";
}

WaitHooks TFS115::MakeHooks() {
    WaitHooks hooks;
    hooks.pump = [this] {
        inPump_ = true;
        ScopeGuard pumped([this] { inPump_ = false; });
        host_->Pump();
    };
    hooks.cancelRequested = [this] { return host_->CancelKeyDown(); };
    return hooks;
}

void TFS115::SetTcp(bool on) {
    EscPressed = false;
    tcpOn_ = on;
    if (on) {
        ConnectTcp();
    } else {
        tcp_.Disconnect();
    }
}

void TFS115::ConnectTcp() {
    host_->SetBusyCursor(true);
    try {
        tcp_.Connect(tcpHost_, tcpPort_, 3000);
    } catch (const std::exception& e) {
        host_->SetBusyCursor(false);
        throw ECanNotConnect(std::string("Nie można nawiązać połączenia TCP/IP.\r\nBłąd: \"") +
                             e.what() + "\"");
    }
    host_->SetBusyCursor(false);
}

void TFS115::SelectPort(const std::string& requested, LinkId link) {
    const std::string name = requested.empty() ? "brak" : requested;
    // Only a link in use comes back after a failed choice: a name that was never opened (the
    // defaults before the settings are read, a closed port) is no link to return to.
    const bool wasOpen = LinkOf(link).onHub                 ? true
                         : (link == LinkId::Main && tcpOn_) ? tcp_.Connected()
                                                            : DeviceOf(link).Active();
    ClosePort(link);
    if (link == LinkId::Main) SetTcp(name == "TCP/IP");
    std::string& linkName = link == LinkId::Second ? settings_.pc2PortName : settings_.portName;
    const std::string oldName =
        wasOpen || Upper(linkName) == "BRAK" ? linkName : std::string("Brak");
    linkName = name;
    Link& state = LinkOf(link);
    state.onHub = false;
    TMPXCommDevice& device = DeviceOf(link);

    const std::string upper = Upper(name);
    if (upper == "BRAK") {
        device.SetActive(false);
        if (link == LinkId::Main) host_->PortClosed(name);
        return;
    }
    if (tcpOn_ && link == LinkId::Main) {
        if (!tcp_.Connected()) ConnectTcp();
        host_->PortOpened(name, false, false);
        return;
    }
    device.RdTimeout = device.WrTimeout = 10000;
    switch (IsHubPortName(name) ? 'O' : upper.front()) {
        case 'C':
        case 'L':
            state.type = upper.front() == 'C' ? 1 : 2;
            try {
                device.SetActive(false);
                if (!device.SetPortName(name))
                    throw EFS115CommError("Can't open " + name + " port!");
                device.SetActive(true);
                device.SetOsQueueSizes(16384, 16384);
            } catch (const Error&) {
                host_->ShowMessage(MessageKind::Error, OpenFailedMessage(name, link));
                linkName = oldName;
                if (!wasOpen && link == LinkId::Main) host_->PortClosed(linkName);
                RestorePort(oldName, name, link);
                return;
            }
            if (link == LinkId::Main) host_->PortOpened(name, false, state.type == 1);
            break;
        case 'O': try { ConnectHub(name, link);
            } catch (const Error&) {
                host_->ShowMessage(MessageKind::Error, OpenFailedMessage(name, link));
                linkName = oldName;
                if (!wasOpen && link == LinkId::Main) host_->PortClosed(linkName);
                RestorePort(oldName, name, link);
            }
            break;
        default: break;
    }
}

void TFS115::RestorePort(const std::string& oldName, const std::string& failedName, LinkId link) {
    // The link the failed choice closed comes back, as it was before the attempt.
    // A name that has just failed would only fail (and be reported) again.
    if (restoring_ || Upper(oldName) == "BRAK" || Upper(oldName) == Upper(failedName)) return;
    restoring_ = true;
    ScopeGuard restored([this] { restoring_ = false; });
    try {
        SelectPort(oldName, link);
    } catch (const ECanNotConnect&) {
        // The old TCP printer is gone too; the failure of the new choice has been shown and
        // the link stays closed.
    }
}

void TFS115::ClosePort(LinkId link) {
    Link& state = LinkOf(link);
    if (state.onHub) {
        state.onHub = false;
        if (hub_ && state.channel) hub_->Disconnect(std::move(state.channel));
        state.channel.reset();
    } else {
        DeviceOf(link).SetActive(false);
    }
    if (link == LinkId::Main) host_->PortClosed(settings_.portName);
}

void TFS115::ClearInput(LinkId link) {
    if (Link& state = LinkOf(link); state.onHub) {
        if (state.channel) state.channel->Reset();
        return;
    }
    if (tcpOn_ && link == LinkId::Main) {
        tcp_.ClearInput();
        return;
    }
    DeviceOf(link).Purge();
}

std::uint32_t TFS115::ReplyTimeout() const {
    if (main_.onHub) return settings_.hubTimeout;
    if (tcpOn_) return settings_.tcpReadTimeout;
    return comPort_->RdTimeout;
}

void TFS115::SetReplyTimeout(std::uint32_t ms) {
    if (main_.onHub) {
        settings_.hubTimeout = ms;
    } else if (tcpOn_) {
        settings_.tcpReadTimeout = ms;
    } else {
        comPort_->RdTimeout = ms;
    }
}

// ---------------------------------------------------------------- sending

bool TFS115::Send(const std::string& text, unsigned options, LinkId link) {
    Busy busy(*this);
    if (Brak(link)) {
        host_->ShowMessage(MessageKind::Information, NoPortMessage(link));
        return false;
    }
    std::string frame = FrameForSend(text, options, settings_.protocolKind, ChannelByte());
    if (collecting_) {
        PendingPacket += frame;
        return false;
    }
    PendingPacket = frame;
    return TransmitCommand(link, true);
}

bool TFS115::SendQuery(const std::string& text, unsigned options, LinkId link) {
    reportAccepted_ = true;
    const bool sent = Send(text, options, link);
    // In the error-code modes the report comes before the reply: a refused query has none.
    return sent && reportAccepted_;
}

bool TFS115::TransmitPending(LinkId link) {
    Busy busy(*this);
    return TransmitCommand(link, false);
}

bool TFS115::TransmitCommand(LinkId link, bool awaitHsAck) {
    if (SuppressTransmit) return false;
    if (Brak(link)) return false;  // "Wybierz port" is the caller's to show
    RequireOpenLink(link);
    const std::string masked = HideSecretFields(PendingPacket, kMaskedSecret);
    traffic_.Add(traffic::Direction::ToPrinter, settings_.protocolKind, settings_.PortNameOf(link),
                 link, masked);
    if (host_->HasSentView()) host_->ShowSent(SequenceToText(masked));

    Link& state = LinkOf(link);
    const bool hub = state.onHub;
    if (hub) {
        state.channel->WriteString(PendingPacket);
        lastSendResult_ = true;
    } else {
        lastSendResult_ = WriteRaw(PendingPacket, link);
    }
    // In the HS protocol the printer first acknowledges the frame; only then may anything
    // else (an error report) be read.
    if (awaitHsAck && settings_.protocolKind == fp::ProtocolKind::Hs && link == LinkId::Main) {
        // No fixed pause before it: the read itself waits for the handshake.
        std::string reply(1, ctl::EOT);
        ReceiveLocked(reply, 256, LinkId::Main, true);
        std::optional<char> first = HsPayloadFirstByte(reply);
        if (reply.size() < kHsHeaderSize + 1 || first != ctl::ACK) {
            host_->ShowMessage(MessageKind::Error,
                               "Drukarka nie odesłała <ACK>(" + SequenceToText(reply) + ")");
        }
    }
    if (!hub) {
        // Before the measurement: its own query replaces the pending packet.
        if (sentLogOn_) host_->AddSentLogLine(SequenceToText(masked));
        // The measurement asks the main link: a packet to the PC2 link keeps to its own.
        if ((awaitHsAck || !oneByteRequest_) && link == LinkId::Main) MeasureExecutionTime();
    }
    if (readErrorAfterSend_ && !oneByteRequest_ && link == LinkId::Main) {
        const bool accepted = ReadErrorReport();
        reportAccepted_ = accepted;
        // On the hub the report is the result: nothing else tells whether the write arrived.
        if (hub) lastSendResult_ = accepted;
    }
    return lastSendResult_;
}

bool TFS115::WriteRaw(const std::string& bytes, LinkId link) {
    if (tcpOn_ && link == LinkId::Main) return tcp_.Write(bytes, MakeHooks());
    TMPXCommDevice& device = DeviceOf(link);
    device.hooks = MakeHooks();
    userBreak_ = false;
    device.Write(bytes);
    return AfterTransfer(device, link);
}

bool TFS115::AfterTransfer(TMPXCommDevice& device, LinkId link) {
    if (userBreak_) {
        userBreak_ = false;
        ClearInput(link);
        throw EFS115UserBreak(kUserBreakMessage);
    }
    if (device.LastResult() != CommResult::None && portErrorsBound_) OnPortError(device, link);
    return CheckLinkResult(device, link);
}

bool TFS115::CheckLinkResult(TMPXCommDevice& device, LinkId link) {
    switch (device.LastResult()) {
        case CommResult::None: return true;
        case CommResult::UserBreak: ClearInput(link); return false;
        case CommResult::Timeout:
            ClearInput(link);
            throw EFS115Timeout("Przekroczony został maksymalny czas transferu danych.");
        case CommResult::System:
            ClearInput(link);
            throw EFS115CommError("System zgłosił błąd nr " +
                                  std::to_string(device.LastErrorCode()));
        case CommResult::Device:
            ClearInput(link);
            throw EFS115CommError(
                "Wykryto błąd portu: " +
                PortErrorLines(static_cast<std::uint32_t>(device.LastErrorCode())));
    }
    return true;
}

void TFS115::OnPortError(TMPXCommDevice& device, LinkId link) {
    const std::string name = settings_.PortNameOf(link);
    if (device.LastResult() == CommResult::System && DeviceLostError(device.LastErrorCode())) {
        const int code = device.LastErrorCode();
        // The reopen deals with the event: it is told once, and the operation ends here, so
        // nothing it would still read is taken for an empty reply.
        device.ClearLastResult();
        if (ReopenSerial(link)) {
            host_->ShowMessage(MessageKind::Warning, kRestartMessage, host_->ApplicationTitle());
            throw ECommError(kRestartMessage);
        }
        const std::string message = "Port " + name + " przestał działać (" + PortErrorReason(code) +
                                    ") i został zamknięty.\r\n" + "Nie można otworzyć portu " +
                                    name + ". Zmień port !";
        host_->ShowMessage(MessageKind::Error, message);
        throw ECommError(message);
    }
    std::string detail = std::string(CommResultName(device.LastResult())) + ": " +
                         std::to_string(device.LastErrorCode());
    if (device.LastResult() == CommResult::System)
        detail += ")\r\n(" + PortErrorReason(device.LastErrorCode());
    try {
        ClearInput(link);
    } catch (const Error&) {
        // The port is failing already; its message below says so.
    }
    // The result's name is the port's word for it: a time-out is also said in the user's.
    if (device.LastResult() == CommResult::Timeout)
        detail += ")\r\n(drukarka nie odpowiedziała w wyznaczonym czasie";
    host_->ShowMessage(MessageKind::Error,
                       "Wystąpił błąd podczas komunikacji przez port szeregowy. (" + detail + ")");
    if (device.LastResult() == CommResult::Timeout)
        throw EFS115Timeout("Komunikacja została przerwana.");
    throw EFS115CommError("Komunikacja została przerwana.");
}

bool TFS115::ReopenSerial(LinkId link) {
    TMPXCommDevice& device = DeviceOf(link);
    device.WaitForDevice = true;
    ScopeGuard once([&device] { device.WaitForDevice = false; });
    try {
        device.SetActive(false);
        device.SetActive(true);
        device.SetOsQueueSizes(16384, 16384);
        return true;
    } catch (const Error&) {
        ClosePort(link);
        return false;
    }
}

void TFS115::RequireOpenLink(LinkId link) {
    const std::string& name = settings_.PortNameOf(link);
    const Link& state = LinkOf(link);
    std::string message;
    if (state.onHub) {
        if (state.channel) return;
        message = "Połączenie z " + name + " jest zamknięte.";
    } else if (tcpOn_ && link == LinkId::Main) {
        return;  // a closed connection shows in the write's result, as before
    } else if (IsHubPortName(name)) {
        message = "Połączenie z " + name + " jest zamknięte.";
    } else if (!DeviceOf(link).Active()) {
        message = "Port " + name + " jest zamknięty.";
    } else {
        return;
    }
    host_->ShowMessage(MessageKind::Error, message);
    throw ECommError(message);
}

void TFS115::OnPortUserBreak(LinkId /*link*/, bool& cancel) {
    cancel = host_->AskYesNo(kBreakQuestion);
    if (cancel) userBreak_ = true;
}

void TFS115::MeasureExecutionTime() {
    if (!host_->TimeViewVisible() || readErrorAfterSend_ || measuring_) return;
    measuring_ = true;
    ScopeGuard reset([this] { measuring_ = false; });
    host_->ShowTime("Czas wykonania: ...");
    const auto start = Clock::now();
    switch (settings_.timeMeasureMode) {
        case 1: QueryStatusByteLocked(ctl::ENQ); break;
        case 2: QueryStatusByteLocked(ctl::DLE); break;
        case 3:
            ReadStatusLocked(
                {.form = StatusForm::Form23, .macedonian = settings_.printerVersion == 1});
            break;
        default: return;
    }
    host_->ShowTime("Czas wykonania: " + std::to_string(ElapsedMs(start)) + " ms");
}

// ---------------------------------------------------------------- receiving

void TFS115::Receive(std::string& buffer, std::size_t maxLength, LinkId link) {
    Busy busy(*this);
    ReceiveLocked(buffer, maxLength, link, true);
}

void TFS115::ReceiveLocked(std::string& buffer, std::size_t maxLength, LinkId link,
                           bool reportTimeout) {
    if (maxLength == 0) return;
    if (settings_.protocolKind == fp::ProtocolKind::Channel) maxLength += 3;
    const bool viaTcp = tcpOn_ && link == LinkId::Main;
    if (!viaTcp && Brak(link)) {
        host_->ShowMessage(MessageKind::Information, NoPortMessage(link));
        return;
    }
    if (link == LinkId::Main && !viaTcp && main_.type == 2)
        throw EFS115CommError(
            "Odczyt przez port równoległy jest niemożliwy! \r\nZmień port lub nie używaj "
            "instrukcji odczytu!");

    if (!viaTcp) RequireOpenLink(link);

    const std::string end = buffer == std::string(1, '\0') ? std::string() : buffer;
    const int reads = settings_.protocolKind == fp::ProtocolKind::Hs ? 3 : 1;
    // A bad sum that the printer's resend mends is no failure of the exchange: it is told,
    // but as a mended fault.
    std::string badSum;
    for (int attempt = 1; attempt <= reads; ++attempt) {
        buffer = ReadOnce(link, maxLength, end, reportTimeout);
        if (!holdReceived_) ShowReceivedBytes(buffer, link);
        if (settings_.protocolKind != fp::ProtocolKind::Hs) break;

        HsReplyCheck check = CheckHsReply(buffer);
        buffer = check.text;
        if (!check.complete) break;
        if (check.sumOk) {
            if (check.answer == HsAnswer::Ack) SendHsHandshake(ctl::ACK, link);
            if (!badSum.empty())
                host_->ShowMessage(MessageKind::Information,
                                   std::exchange(badSum, {}) + "\n" + kHsSumMended);
            break;
        }
        badSum = HsSumErrorMessage(check);
        if (check.answer != HsAnswer::Nak || attempt == reads) break;
        SendHsHandshake(ctl::NAK, link);
    }
    if (!badSum.empty()) host_->ShowMessage(MessageKind::Error, badSum);
}

void TFS115::ShowReceivedBytes(const std::string& bytes, LinkId link) {
    // Replies carry secrets too (the printer's parameters, the SIM PIN): masked as sent.
    const std::string masked = HideSecretFields(bytes, kMaskedSecret);
    if (!bytes.empty())
        traffic_.Add(traffic::Direction::FromPrinter, settings_.protocolKind,
                     settings_.PortNameOf(link), link, masked);
    if (host_->HasReceivedView()) host_->ShowReceived(SequenceToText(masked));
}

void TFS115::SendHsHandshake(char byte, LinkId link) {
    const std::string frame = WrapHs(std::string(1, byte));
    if (Link& state = LinkOf(link); state.onHub) {
        state.channel->WriteString(frame);
    } else {
        WriteRaw(frame, link);
    }
}

std::string TFS115::ReadOnce(LinkId link, std::size_t maxLength, const std::string& end,
                             bool reportTimeout) {
    if (LinkOf(link).onHub) {
        std::string text = ReadHub(link, maxLength, end, reportTimeout);
        return settings_.protocolKind == fp::ProtocolKind::Channel ? StripChannelChunks(text)
                                                                   : text;
    }
    if (tcpOn_ && link == LinkId::Main) return ReadTcp(maxLength, end);
    if (settings_.protocolKind == fp::ProtocolKind::Channel)
        return ReadChunks(link, maxLength, end);
    return ReadSerial(link, maxLength, end);
}

std::string TFS115::ReadSerial(LinkId link, std::size_t maxLength, const std::string& end) {
    TMPXCommDevice& device = DeviceOf(link);
    device.hooks = MakeHooks();
    userBreak_ = false;
    std::string received;
    device.Read(received, maxLength, Terminator(end));
    AfterTransfer(device, link);
    return received;
}

std::string TFS115::ReadChunks(LinkId link, std::size_t maxLength, const std::string& end) {
    // Chunks: DC2, channel, length, piece. Bytes before a DC2 are skipped; chunks of other
    // channels are dropped.
    TMPXCommDevice& device = DeviceOf(link);
    device.hooks = MakeHooks();
    const std::string terminator = Terminator(end);
    const std::size_t wanted = maxLength >= 3 ? maxLength - 3 : 0;
    std::string frame;
    std::size_t consumed = 0;
    auto read = [&](std::size_t count, std::string_view stop) {
        std::string part;
        userBreak_ = false;
        device.Read(part, count, stop);
        const bool ok = AfterTransfer(device, link);
        consumed += part.size();
        return ok ? part : std::string();
    };
    auto ended = [&](const std::string& text) {
        return !terminator.empty() && text.ends_with(terminator);
    };
    while (consumed < maxLength) {
        std::string lead = read(1, {});
        if (lead.empty()) break;
        if (lead[0] != ctl::DC2) continue;
        std::string header = read(2, {});
        if (header.size() != 2) break;
        const std::size_t length = static_cast<unsigned char>(header[1]);
        const bool ours = static_cast<std::uint8_t>(header[0]) == ChannelByte();
        // A piece may stop short of its length byte: the reply's end marker ends it too.
        std::string piece;
        while (piece.size() < length) {
            const std::string sofar = ours ? frame + piece : piece;
            // The marker's first bytes may close the previous piece: read only its rest.
            std::size_t partial = 0;
            for (std::size_t k = terminator.size() > 0 ? terminator.size() - 1 : 0; k > 0; --k) {
                if (sofar.ends_with(std::string_view(terminator).substr(0, k))) {
                    partial = k;
                    break;
                }
            }
            const std::size_t count =
                partial ? std::min(terminator.size() - partial, length - piece.size())
                        : length - piece.size();
            std::string part = read(count, partial ? std::string_view() : terminator);
            if (part.empty()) break;
            piece += part;
            if (ended((ours ? frame : std::string()) + piece)) break;
        }
        if (ours) frame += piece;
        if (piece.size() < length && !ended(ours ? frame : piece)) break;
        if (terminator.empty() ? frame.size() >= wanted : ended(frame)) break;
    }
    return frame;
}

std::string TFS115::ReadTcp(std::size_t maxLength, const std::string& end) {
    WaitHooks hooks = MakeHooks();
    // Esc asks once per press, as on a serial port; only a "yes" ends the read.
    bool keyWasDown = false;
    hooks.cancelRequested = [this, &keyWasDown] {
        const bool keyDown = host_->CancelKeyDown() || std::exchange(EscPressed, false);
        const bool pressed = keyDown && !keyWasDown;
        keyWasDown = keyDown;
        return pressed && host_->AskYesNo(kBreakQuestion);
    };
    EscPressed = false;
    // The same hint as a serial read shows: Esc stops this one too.
    host_->SetStatusText(DeviceOf(LinkId::Main).AutoRdInfo + " (Esc-STOP)");
    ScopeGuard statusDone([this] { host_->SetStatusText(""); });
    const int timeout =
        settings_.tcpReadTimeout == 0 ? 5000 : static_cast<int>(settings_.tcpReadTimeout);
    TcpReadResult result;
    std::string text;
    if (end.empty()) {
        // The ENQ and DLE answers wait as long as the caller said, as on a serial port.
        result = tcp_.ReadExact(maxLength, timeout, hooks);
        text = result.data;
    } else {
        // Each kind's own end mark: ESC "\" for native frames, EOT for HS, ETX for taxi.
        result = tcp_.ReadReply(Terminator(end), timeout, hooks, maxLength);
        text = result.status == TcpReadStatus::Complete ? TrimNuls(result.data) : std::string();
    }
    switch (result.status) {
        case TcpReadStatus::Timeout: ++replyTimeouts_; break;
        case TcpReadStatus::Overflow: throw EFS115CommError(ReplyTooLongMessage(maxLength));
        case TcpReadStatus::Cancelled:
            // A user break, as on the other links: the caller cancels what it began.
            ClearInput(LinkId::Main);
            throw EFS115UserBreak(kUserBreakMessage);
        case TcpReadStatus::Closed: throw EFS115CommError("Drukarka zamknęła połączenie TCP/IP.");
        default: break;
    }
    if (settings_.protocolKind == fp::ProtocolKind::Channel) text = StripChannelChunks(text);
    return text;
}

std::string TFS115::ReadHub(LinkId link, std::size_t maxLength, const std::string& end,
                            bool reportTimeout) {
    HubChannel& channel = *LinkOf(link).channel;
    const std::string terminator = Terminator(end);
    host_->SetBusyCursor(true);
    ScopeGuard cursor([this] { host_->SetBusyCursor(false); });
    const WaitHooks hooks = MakeHooks();
    const auto start = Clock::now();
    std::string text;
    bool reported = false;
    bool late = false;
    bool keyWasDown = false;
    for (;;) {
        char byte = 0;
        bool got = false;
        try {
            // Waits on the channel's socket a few milliseconds at the most.
            got = channel.ReadByte(byte);
        } catch (const HubChannelClosed& e) {
            const std::string name = settings_.PortNameOf(link);
            ClosePort(link);
            const std::string message =
                "Połączenie z " + name + " zostało zamknięte.\r\n" + e.what();
            host_->ShowMessage(MessageKind::Error, message);
            throw ECommError(message);
        }
        if (got) {
            text += byte;
        } else {
            hooks.pump();
            // Asked once per press, as for a serial transfer.
            const bool keyDown = hooks.cancelRequested();
            if (keyDown && !keyWasDown && host_->AskYesNo(kBreakQuestion)) {
                channel.Reset();
                throw EFS115UserBreak(kUserBreakMessage);
            }
            keyWasDown = keyDown;
        }
        late = ElapsedMs(start) > static_cast<long>(settings_.hubTimeout);
        if (late && reportTimeout && !reported) {
            reported = true;
            host_->ShowMessage(MessageKind::Warning,
                               "Przekroczony został limit czasu oczekiwania na odpowiedź...");
        }
        if (late || text.size() >= maxLength || (!terminator.empty() && text.ends_with(terminator)))
            break;
    }
    if (late) ++replyTimeouts_;
    return text;
}

void TFS115::ConnectHub(const std::string& name, LinkId link) {
    HubChannelChoice choice =
        ChooseHubChannel(name, settings_.protocolKind == fp::ProtocolKind::Taxi);
    Link& state = LinkOf(link);
    state.channel = AttachHub().Connect(choice.number, choice.name, choice.master, choice.linkName);
    state.onHub = true;
    if (link == LinkId::Main) host_->PortOpened(name, true, false);
}

HubClient& TFS115::AttachHub() {
    if (hub_) return *hub_;
    try {
        hub_ = SocketHubClient::Attach(hubSocket_);
    } catch (const HubNotRunning&) {
        // Only a program the user named in the settings is ever started.
        if (hubServer_.empty()) throw;
        SocketHubClient::StartServer(hubServer_);
        for (int attempt = 0; !hub_; ++attempt) {
            try {
                hub_ = SocketHubClient::Attach(hubSocket_);
            } catch (const HubNotRunning&) {
                if (attempt == 30) throw;
                WaitPumping(MakeHooks(), std::chrono::milliseconds(100));
            }
        }
    }
    return *hub_;
}

void TFS115::ReceiveWithTimeout(std::string& buffer, std::size_t maxLength, std::uint32_t ms,
                                LinkId link) {
    Busy busy(*this);
    TMPXCommDevice& device = DeviceOf(link);
    const std::uint32_t hub = settings_.hubTimeout, rd = device.RdTimeout, wr = device.WrTimeout;
    const std::uint32_t tcp = settings_.tcpReadTimeout;
    ScopeGuard restore([&] {
        portErrorsBound_ = true;
        settings_.hubTimeout = hub;
        device.RdTimeout = rd;
        device.WrTimeout = wr;
        settings_.tcpReadTimeout = tcp;
    });
    settings_.hubTimeout = device.RdTimeout = device.WrTimeout = ms;
    // A short poll must not block for the TCP link's full reply time.
    settings_.tcpReadTimeout = std::max<std::uint32_t>(ms, 1);
    portErrorsBound_ = false;
    try {
        ReceiveLocked(buffer, maxLength, link, false);
    } catch (const EFS115UserBreak&) {
        throw;
    } catch (const EFS115CommError&) {
        // A poll that finds nothing (time-out, line noise) is its normal outcome.
        buffer.clear();
    }
}

std::uint8_t TFS115::QueryStatusByte(std::uint8_t code, LinkId link) {
    Busy busy(*this);
    return QueryStatusByteLocked(static_cast<char>(code), link);
}

std::uint8_t TFS115::QueryStatusByteLocked(char code, LinkId link) {
    if (!statusMode_) ClearInput(link);
    TransmitOneByte(code, link);
    return ReadStatusAnswer(code, 0, link);
}

std::uint8_t TFS115::QueryStatusAfterReply(std::uint8_t code, LinkId link, std::string* reply) {
    Busy busy(*this);
    TransmitOneByte(static_cast<char>(code), link);
    return ReadStatusAnswerKeeping(static_cast<char>(code), kRepliesBeforeStatus, reply, link);
}

std::uint8_t TFS115::ReadStatusAnswer(char code, int replies, LinkId link) {
    return ReadStatusAnswerKeeping(code, replies, nullptr, link);
}

std::uint8_t TFS115::ReadStatusAnswerKeeping(char code, int replies, std::string* keep,
                                             LinkId link) {
    // The first whole reply before the answer is the command's own.
    auto kept = [this, keep](const std::string& reply) {
        // A report of a printer left in an error-code mode is no reply.
        if (keep && keep->empty() &&
            !ErrorReportCode(reply, settings_.protocolKind == fp::ProtocolKind::Taxi))
            *keep = reply;
    };
    if (settings_.protocolKind != fp::ProtocolKind::Hs) {
        // A reply is read in parts (its first byte tells it from the answer); its secrets are
        // found only in the whole, so it is shown and logged once, whole.
        auto read = [&](std::string& into, std::size_t maxLength) {
            holdReceived_ = true;
            ScopeGuard release([this] { holdReceived_ = false; });
            ReceiveLocked(into, maxLength, link, true);
        };
        auto show = [&](const std::string& bytes) {
            if (!bytes.empty()) ShowReceivedBytes(bytes, link);
        };
        std::string reply;
        read(reply, 1);
        // The printer answers in order: a reply to the command before comes first, whole.
        // Anything else that is no answer is noise.
        const char replyStart =
            settings_.protocolKind == fp::ProtocolKind::Taxi ? ctl::STX : ctl::ESC;
        const std::string end = Terminator(EndMarker());
        for (int i = 0; i < replies && !reply.empty() && reply[0] == replyStart; ++i) {
            // A channel chunk may bring the whole reply in the first read.
            if (reply.size() <= end.size() || !reply.ends_with(end)) {
                std::string rest = EndMarker();
                read(rest, 65536);
                if (rest.empty()) {  // no reply's start
                    show(reply);
                    return CheckedStatus(code, reply);
                }
                reply += rest;
            }
            show(reply);
            kept(reply);
            reply.clear();
            read(reply, 1);
        }
        show(reply);
        return CheckedStatus(code, reply);
    }
    std::string reply(1, ctl::EOT);
    ReceiveLocked(reply, 256, link, true);
    // An earlier command's reply frame (acknowledged as it was read) comes before the ACK.
    for (int i = 0; i < replies && HsPayloadFirstByte(reply) == ctl::ESC; ++i) {
        kept(reply);
        reply.assign(1, ctl::EOT);
        ReceiveLocked(reply, 256, link, true);
    }
    if (HsPayloadFirstByte(reply) != ctl::ACK) {
        host_->ShowMessage(MessageKind::Error,
                           "Drukarka nie odesłała <ACK>(" + SequenceToText(reply) + ")");
        return 0;
    }
    reply.assign(1, ctl::EOT);
    ReceiveLocked(reply, 256, link, true);
    return CheckedStatus(code, UnwrapHs(reply));
}

std::uint8_t TFS115::CheckedStatus(char code, const std::string& received) {
    // Silence is counted and reported where the reply was read.
    if (received.empty()) return 0;
    const auto status = static_cast<std::uint8_t>(received[0]);
    if (IsStatusAnswer(code, status)) return status;
    const std::string message = NotAStatusMessage(code, received);
    host_->ShowMessage(MessageKind::Error, message);
    throw EGarbledReply(message);
}

void TFS115::Beep() {
    Busy busy(*this);
    TransmitOneByte(ctl::BEL);
}

void TFS115::TransmitOneByte(char code, LinkId link) {
    PendingPacket = FrameOneByte(code, settings_.protocolKind, ChannelByte());
    oneByteRequest_ = true;
    ScopeGuard reset([this] { oneByteRequest_ = false; });
    TransmitCommand(link, false);
}

void TFS115::SendStoredText(const std::string& text, LinkId link) {
    Send(ReencodeStoredText(text, settings_.characterSet), opt::None, link);
}

// ---------------------------------------------------------------- collecting, logging

void TFS115::BeginCollect() {
    if (!statusMode_ && settings_.protocolKind != fp::ProtocolKind::Hs &&
        settings_.protocolKind != fp::ProtocolKind::Channel)
        collecting_ = true;
    PendingPacket.clear();
    host_->ClearSentLog();
}

void TFS115::EndCollect() {
    if (collecting_) {
        collecting_ = false;
        TransmitPending(LinkId::Main);
    }
    collecting_ = false;
}

void TFS115::StopSentLog() {
    sentLogOn_ = false;
    host_->SetProgress(0);
    host_->SetStatusText("");
}

// ---------------------------------------------------------------- errors

void TFS115::SetErrorHandlingMode(ErrorHandlingMode mode) {
    struct Row {
        bool status;
        std::optional<bool> fullInfo;  // unset: left as it is
        bool readError;
        bool dleEnq;
        int parameter;
    };
    static constexpr Row kRows[] = {
        {false, std::nullopt, false, false, 0},  // Display
        {true, true, false, false, 1},           // FullInfo
        {true, false, false, false, 1},          // Status (0 in the channel protocol)
        {false, std::nullopt, true, false, 2},   // DisplayAndCode
        {false, std::nullopt, true, false, 3},   // Code
        {true, false, false, true, 1},           // DleEnq
    };
    const Row& row = kRows[static_cast<int>(mode)];
    statusMode_ = row.status;
    if (row.fullInfo) fullInfoMode_ = *row.fullInfo;
    readErrorAfterSend_ = row.readError;
    dleEnqMode_ = row.dleEnq;
    int parameter = row.parameter;
    if (mode == ErrorHandlingMode::Status && settings_.protocolKind == fp::ProtocolKind::Channel)
        parameter = 0;
    errorMode_ = mode;
    Send(std::to_string(parameter) + "#e", opt::ChecksumAndWrap);
}

TFS115::ErrorReport TFS115::ReadErrorReportQuiet() {
    ErrorReport report;
    report.raw = EndMarker();
    ReceiveLocked(report.raw, 256, LinkId::Main, true);
    const std::string& reply = report.raw;
    const char stop = settings_.protocolKind == fp::ProtocolKind::Taxi ? ctl::ETX : ctl::ESC;
    std::size_t p = reply.find('P');
    std::string afterP = p == std::string::npos ? std::string() : reply.substr(p + 1);
    std::size_t z = afterP.find("#Z");
    std::string code = afterP.substr(0, z);
    if (z != std::string::npos) {
        report.command = afterP.substr(z + 2);
        report.command = report.command.substr(0, report.command.find(stop));
    }
    const std::optional<int> number = ParseWholeNumber<int>(code);
    // Bytes before the frame are line noise: the report is not to be trusted.
    const bool framed = settings_.protocolKind == fp::ProtocolKind::Hs ||
                        reply.starts_with(settings_.protocolKind == fp::ProtocolKind::Taxi
                                              ? std::string(1, ctl::STX)
                                              : std::string{ctl::ESC, 'P'});
    report.formed = framed && z != std::string::npos && number.has_value();
    report.code = number.value_or(0);
    return report;
}

bool TFS115::ReadErrorReport() {
    const ErrorReport report = ReadErrorReportQuiet();
    if (report.formed && report.code == 0) {
        lastErrorCode_ = 0;
        return true;
    }
    if (!report.formed) {
        host_->ShowMessage(MessageKind::Error, NoErrorReportMessage(report.raw));
        return false;
    }
    lastErrorCode_ = report.code;
    lastErrorCommand_ = report.command;
    host_->ShowMessage(MessageKind::Error,
                       CommandErrorMessage(SequenceToText(report.command), report.code));
    return false;
}

bool TFS115::LastCommandAccepted(const std::string& command) {
    const std::uint8_t status = QueryStatusAfterReply(ctl::ENQ);
    if (EnqAccepted(status)) return true;
    if (status == 0) return false;  // silence: counted where it was read
    const int code = ReadLastErrorCode();
    lastErrorCode_ = code;
    lastErrorCommand_ = command;
    host_->ShowMessage(MessageKind::Error, CommandErrorMessage(SequenceToText(command), code));
    return false;
}

int TFS115::ReadLastErrorCode() {
    Busy busy(*this);
    const std::optional<std::string> answer =
        QueryLocked(settings_.ignoredParameter + "#n", opt::ChecksumAndWrap, 256, false);
    if (!answer) return 65535;
    const std::string& reply = *answer;
    const char stop = settings_.protocolKind == fp::ProtocolKind::Taxi ? ctl::ETX : ctl::ESC;
    std::size_t e = reply.find('E');
    if (e == std::string::npos) return 65535;
    std::string number = reply.substr(e + 1);
    number = number.substr(0, number.find(stop));
    return ParseWholeNumber<int>(number).value_or(65535);
}

std::string TFS115::DescribeError(int code) const {
    return fp::DescribeError(code);
}

void TFS115::CheckPrinterError() {
    Busy busy(*this);
    if (!statusMode_) return;
    // A printer that did not answer in time has not reported an error: an empty status is
    // no status.
    const unsigned timeouts = replyTimeouts_;
    auto silent = [&] {
        if (replyTimeouts_ != timeouts) throw EFS115Timeout(kPrinterSilentMessage);
    };
    if (!fullInfoMode_) {
        // The input is kept in the status modes: a reply of the command comes first.
        auto ask = [this](char code) {
            TransmitOneByte(code);
            return ReadStatusAnswer(code, kRepliesBeforeStatus);
        };
        if (dleEnqMode_) ask(ctl::DLE);
        if (EnqAccepted(ask(ctl::ENQ))) return;
        silent();
    }
    std::vector<std::string> status =
        ReadStatusLocked({.form = StatusForm::Form23, .macedonian = settings_.printerVersion == 1});
    silent();
    host_->SetErrorDialogReceived(std::move(status));
    if (!LastStatusHadError) return;
    const bool logWasOn = sentLogOn_;
    StopSentLog();
    host_->ShowErrorDialog();
    if (logWasOn) StartSentLog();
    throw EFS115Error("Błąd drukarki fiskalnej!");
}

// ---------------------------------------------------------------- queries

std::vector<std::string> TFS115::ReadStatus(StatusRead what) {
    Busy busy(*this);
    return ReadStatusLocked(what);
}

std::vector<std::string> TFS115::ReadStatusLocked(StatusRead what) {
    const std::string command =
        cmd::StatusCommand(BuildContext(), what.form == StatusForm::Long,
                           what.form == StatusForm::U, what.form == StatusForm::Form23);
    const std::optional<std::string> reply = QueryLocked(command, opt::Wrap, 1024, true);
    if (!reply) return {};
    return DecodeStatus(*reply, what.macedonian, what.form == StatusForm::U);
}

}  // namespace fp
