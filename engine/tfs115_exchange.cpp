#include <utility>

#include "core/command_builders.h"
#include "core/command_names.h"
#include "core/error_tables.h"
#include "core/framing.h"
#include "core/notation.h"
#include "core/reply_check.h"
#include "core/scope_guard.h"
#include "core/status_byte.h"
#include "core/traffic_decoder.h"
#include "engine/engine_errors.h"
#include "engine/tfs115.h"
#include "engine/tfs115_guards.h"

namespace fp {

// Stands in for the host while an exchange decides its outcome: what the engine would have
// shown in a box becomes the outcome's text, everything else reaches the real host.
class TFS115::RecordingHost : public EngineHost {
public:
    explicit RecordingHost(EngineHost& real) : real_(real) {}

    void ShowMessage(MessageKind kind, const std::string& text,
                     const std::string& /*caption*/) override {
        if (kind == MessageKind::Information) return;
        said_ += (said_.empty() ? "" : "\r\n") + text;
    }
    bool AskYesNo(const std::string& text, const std::string& caption) override {
        return real_.AskYesNo(text, caption);
    }
    // The questions that follow the command are the engine's, not the user's: the sent view
    // (which recording follows) and the sent log keep to the command, the received view to
    // the replies.
    void FollowUp() { followUp_ = true; }

    bool HasSentView() const override { return real_.HasSentView(); }
    void ShowSent(const std::string& printable) override {
        if (!followUp_) real_.ShowSent(printable);
    }
    bool HasReceivedView() const override { return real_.HasReceivedView(); }
    void ShowReceived(const std::string& printable) override {
        if (!followUp_ || TextToSequence(printable).size() > 1) real_.ShowReceived(printable);
    }
    bool TimeViewVisible() const override { return real_.TimeViewVisible(); }
    void ShowTime(const std::string& text) override { real_.ShowTime(text); }
    void PortOpened(const std::string& name, bool hubLink, bool serial) override {
        real_.PortOpened(name, hubLink, serial);
    }
    void PortClosed(const std::string& name) override { real_.PortClosed(name); }
    void SetProgress(int percent) override { real_.SetProgress(percent); }
    void SetStatusText(const std::string& text) override { real_.SetStatusText(text); }
    void SetBusyCursor(bool busy) override { real_.SetBusyCursor(busy); }
    void ClearSentLog() override { real_.ClearSentLog(); }
    void AddSentLogLine(const std::string& printable) override {
        if (!followUp_) real_.AddSentLogLine(printable);
    }
    void SetErrorDialogReceived(const std::vector<std::string>& lines) override {
        real_.SetErrorDialogReceived(lines);
    }
    void ShowErrorDialog() override {}  // a refusal's status lines are the face's to show
    void Pump() override { real_.Pump(); }
    bool CancelKeyDown() override { return real_.CancelKeyDown(); }
    std::string ApplicationTitle() const override { return real_.ApplicationTitle(); }

    // What the engine said since `from`, joined by line breaks.
    const std::string& Said() const { return said_; }

private:
    EngineHost& real_;
    std::string said_;
    bool followUp_ = false;
};

namespace {

constexpr const char* kTakenWithoutReplyMessage =
    "Drukarka nie odesłała odpowiedzi, a bajt statusu nie zgłasza odmowy: rozkaz nie ma "
    "odpowiedzi albo nie dotarł do drukarki.";

ExchangeOutcome Ended(Outcome outcome, std::string text) {
    return {.outcome = outcome, .text = std::move(text)};
}

ExchangeOutcome Refusal(int code, std::string command) {
    std::string text = CommandErrorMessage(SequenceToText(command), code);
    return {.outcome = Outcome::Refused,
            .code = code,
            .command = std::move(command),
            .text = std::move(text)};
}

// The refused command as the printer's own report names it: its code alone.
std::string CommandOf(const std::string& body) {
    const traffic::DecodedFrame frame = traffic::DecodeFrame(
        FrameForSend(body, opt::Wrap, ProtocolKind::Native), traffic::Direction::ToPrinter);
    return frame.command.empty() ? body : frame.command;
}

}  // namespace

ExchangeOutcome TFS115::Exchange(const std::string& text, unsigned options, CommandKind kind,
                                 LinkId link) {
    Busy busy(*this);
    RecordingHost record(*host_);
    EngineHost* real = std::exchange(host_, &record);
    ExchangeOutcome out;
    {
        ScopeGuard back([this, real] { host_ = real; });
        try {
            out = ExchangeLocked(text, options, kind, link, record);
        } catch (const EFS115UserBreak& e) {
            out = Ended(Outcome::Stopped, e.what());
        } catch (const EFS115Timeout&) {
            out = Ended(Outcome::Silent, kPrinterSilentMessage);
        } catch (const EGarbledReply& e) {
            out = Ended(Outcome::Garbled, e.what());
        } catch (const Error& e) {
            out = Ended(Outcome::LinkLost, record.Said().empty() ? e.what() : record.Said());
        }
    }
    // The panel says "OK" for a command the printer did, and nothing else does.
    host_->SetStatusText(out.Done() ? "OK" : out.text.substr(0, out.text.find('\r')));
    return out;
}

ExchangeOutcome TFS115::ExchangeLocked(const std::string& text, unsigned options, CommandKind kind,
                                       LinkId link, RecordingHost& record) {
    if (Brak(link)) return Ended(Outcome::LinkLost, NoPortMessage(link));
    // The second link leads to another device, which no error mode of ours governs.
    const ReadPlan plan = link == LinkId::Second
                              ? ReadPlan{.ownReply = kind == CommandKind::OwnReply}
                              : PlanAfter(errorMode_, kind);
    const unsigned timeouts = replyTimeouts_;
    // A read that came back short, or anything the engine had to say, decides at once.
    auto spoilt = [&](const std::string& read) -> std::optional<ExchangeOutcome> {
        if (!record.Said().empty()) {
            // A time-out on TCP or the hub is said as such; a said fault is the line's.
            if (replyTimeouts_ != timeouts) return Ended(Outcome::Silent, kPrinterSilentMessage);
            return Ended(Outcome::Garbled, record.Said());
        }
        if (replyTimeouts_ != timeouts || read.empty())
            return Ended(Outcome::Silent, kPrinterSilentMessage);
        return std::nullopt;
    };

    PendingPacket = FrameForSend(text, options, settings_.protocolKind, ChannelByte());
    {
        // The report is read below, in its place; a measurement would ask before it.
        const bool readError = std::exchange(readErrorAfterSend_, false);
        const bool measuring = std::exchange(measuring_, plan.errorReport || plan.ownReply);
        ScopeGuard restore([this, readError, measuring] {
            readErrorAfterSend_ = readError;
            measuring_ = measuring;
        });
        if (!TransmitCommand(link, true) && SuppressTransmit) return {};
    }
    record.FollowUp();
    if (auto bad = spoilt("sent")) return *bad;

    ExchangeOutcome out;
    if (plan.errorReport) {
        const ErrorReport report = ReadErrorReportQuiet();
        if (auto bad = spoilt(report.raw)) return *bad;
        if (!report.formed) {
            return Ended(Outcome::Garbled,
                         "Drukarka nie odesłała kodu błędu (" + SequenceToText(report.raw) + ")");
        }
        lastErrorCode_ = report.code;
        if (report.code != 0) {
            lastErrorCommand_ = report.command;
            return Refusal(report.code, report.command);
        }
    }

    bool refused = false;
    if (plan.askEnq) {
        // Whatever reply comes before the answer is kept: a caller may read after a command
        // that it did not know to have one.
        std::string* keep = &out.reply;
        if (plan.askDle) {
            TransmitOneByte(ctl::DLE, link);
            const std::uint8_t dle =
                ReadStatusAnswerKeeping(ctl::DLE, kRepliesBeforeStatus, keep, link);
            if (auto bad = spoilt(dle ? "dle" : "")) return *bad;
        }
        TransmitOneByte(ctl::ENQ, link);
        const std::uint8_t enq =
            ReadStatusAnswerKeeping(ctl::ENQ, kRepliesBeforeStatus, keep, link);
        if (auto bad = spoilt(enq ? "enq" : "")) return *bad;
        // Where a report has spoken, the question only brought the reply out.
        refused = !plan.errorReport && !EnqAccepted(enq);
        if (refused && !plan.fullStatus) {
            const int code = ReadLastErrorCode();
            lastErrorCode_ = code;
            lastErrorCommand_ = CommandOf(text);
            return Refusal(code, lastErrorCommand_);
        }
    } else if (plan.ownReply) {
        out.reply = EndMarker();
        ReceiveLocked(out.reply, 65536, link, true);
        if (auto bad = spoilt(out.reply)) return *bad;
    }

    if (plan.fullStatus && (refused || !plan.askEnq)) {
        const std::vector<std::string> lines = ReadStatusLocked(
            {.form = StatusForm::Form23, .macedonian = settings_.printerVersion == 1});
        host_->SetErrorDialogReceived(lines);
        if (!LastStatusParsed) {
            if (auto bad = spoilt("")) return *bad;
        }
        if (auto bad = spoilt("status")) return *bad;
        if (refused || LastStatusHadError) {
            const int code = lastStatusError_.value_or(65535);
            lastErrorCode_ = code;
            lastErrorCommand_ = CommandOf(text);
            return Refusal(code, lastErrorCommand_);
        }
    }

    if (plan.ownReply) {
        if (out.reply.empty()) return Ended(Outcome::Silent, kPrinterSilentMessage);
        if (std::string fault = traffic::ReplyFault(out.reply, settings_.protocolKind);
            !fault.empty())
            return Ended(Outcome::Garbled, std::move(fault));
    }
    return out;
}

std::optional<std::uint8_t> TFS115::ProbeEnq() {
    RecordingHost record(*host_);
    record.FollowUp();
    EngineHost* real = std::exchange(host_, &record);
    ScopeGuard back([this, real] { host_ = real; });
    try {
        ClearInput(LinkId::Main);
        TransmitOneByte(ctl::ENQ);
        const std::uint8_t enq =
            ReadStatusAnswerKeeping(ctl::ENQ, kRepliesBeforeStatus, nullptr, LinkId::Main);
        if (IsEnqStatus(enq)) return enq;
    } catch (const EFS115UserBreak&) {
        throw;
    } catch (const Error&) {
        // Silence or noise: asked again by the caller.
    }
    return std::nullopt;
}

ExchangeOutcome TFS115::ExplainSilence(const std::string& command) {
    Busy busy(*this);
    if (Brak(LinkId::Main)) return Ended(Outcome::LinkLost, "Wybierz port");
    const std::optional<std::uint8_t> enq = ProbeEnq();
    if (!enq) return Ended(Outcome::Silent, kPrinterSilentMessage);
    // The status byte speaks of the command before a lost one: a question known to be
    // answered that was not is silence.
    if (EnqAccepted(*enq))
        return Ended(Outcome::Silent, names::AnswersWithReply(command) ? kPrinterSilentMessage
                                                                       : kTakenWithoutReplyMessage);
    RecordingHost record(*host_);
    record.FollowUp();
    EngineHost* real = std::exchange(host_, &record);
    ScopeGuard back([this, real] { host_ = real; });
    try {
        const int code = ReadLastErrorCode();
        lastErrorCode_ = code;
        lastErrorCommand_ = CommandOf(command);
        return Refusal(code, lastErrorCommand_);
    } catch (const EFS115UserBreak& e) {
        return Ended(Outcome::Stopped, e.what());
    } catch (const Error&) {
        return Ended(Outcome::Silent, kPrinterSilentMessage);
    }
}

std::optional<bool> TFS115::DocumentOpen() {
    Busy busy(*this);
    if (Brak(LinkId::Main)) return std::nullopt;
    std::optional<std::uint8_t> enq;
    for (int i = 0; i < kEnqAttempts && !enq; ++i) enq = ProbeEnq();
    if (!enq) return std::nullopt;
    return EnqInTransaction(*enq);
}

OpenDocument TFS115::CloseOpenDocument() {
    Busy busy(*this);
    const std::optional<bool> open = DocumentOpen();
    if (!open) return OpenDocument::Unknown;
    if (!*open) return OpenDocument::None;
    for (int i = 0; i < kEnqAttempts; ++i) {
        const ExchangeOutcome out = Exchange(cmd::CancelTransaction(BuildContext()),
                                             opt::ChecksumAndWrap, CommandKind::NoReply);
        if (out.outcome == Outcome::Stopped) return OpenDocument::StillOpen;
        const std::optional<bool> still = DocumentOpen();
        if (!still) return OpenDocument::Unknown;
        if (!*still) return OpenDocument::Cancelled;
        if (out.outcome == Outcome::Refused) return OpenDocument::StillOpen;
    }
    return OpenDocument::StillOpen;
}

}  // namespace fp
