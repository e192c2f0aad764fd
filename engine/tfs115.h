#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/charset.h"
#include "core/command_builders.h"
#include "core/framing.h"
#include "core/link_id.h"
#include "core/settings_store.h"
#include "core/traffic_record.h"
#include "engine/engine_host.h"
#include "engine/engine_settings.h"
#include "engine/exchange_outcome.h"
#include "links/comm_device.h"
#include "links/hub_client.h"
#include "links/tcp_link.h"

namespace fp {

class PortRegistry;

// The command of a full status read.
enum class StatusForm {
    Plain,   // "#s" (after the ignored parameter)
    Long,    // "22#s", with its checksum
    Form23,  // "23#s"
    U,       // "#u"
};

struct StatusRead {
    StatusForm form = StatusForm::Plain;
    bool macedonian = false;  // the reply carries the Macedonian printer's fields
};

// The one object through which the program talks to the printer: it owns the links, frames
// commands for the protocol kind, reads and checks replies, and turns failures into exceptions
// and messages shown through the host.
class TFS115 {
public:
    // Reads its settings (protocol, character set, ports) and opens the saved ports.
    TFS115(EngineHost& host, SettingsStore& settings, PortRegistry* registry = nullptr);
    // Writes its settings and closes both links.
    ~TFS115();
    TFS115(const TFS115&) = delete;
    TFS115& operator=(const TFS115&) = delete;

    // ---- links
    void SelectPort(const std::string& name, LinkId link);
    void ClosePort(LinkId link);
    void OpenPort() { SelectPort(settings_.portName, LinkId::Main); }
    void ClearInput(LinkId link = LinkId::Main);

    bool IsTcp() const { return tcpOn_; }
    void SetTcp(bool on);
    const std::string& TcpHost() const { return tcpHost_; }
    void SetTcpHost(const std::string& host) { tcpHost_ = host; }
    std::uint16_t TcpPort() const { return tcpPort_; }
    void SetTcpPort(std::uint16_t port) { tcpPort_ = port; }
    void ConnectTcp();

    std::uint32_t ReplyTimeout() const;
    void SetReplyTimeout(std::uint32_t ms);

    // ---- sending and receiving
    bool Send(const std::string& text, unsigned options, LinkId link = LinkId::Main);
    // A send whose answer is the command's own reply, read by the caller. In the error-code
    // modes the report before it is read here: false when it was a refusal (shown) or no report.
    bool SendQuery(const std::string& text, unsigned options, LinkId link = LinkId::Main);
    bool TransmitPending(LinkId link = LinkId::Main);
    // After a run failed with a document begun: once the printer answers again (a few ENQ
    // questions), a receipt or invoice it holds open is cancelled. Shows nothing.
    OpenDocument CloseOpenDocument();
    // After `command` got no reply in time: the ENQ answer tells a refusal (with its code,
    // asked with "#n") from silence. Shows nothing.
    ExchangeOutcome ExplainSilence(const std::string& command);
    // Whether the printer holds a receipt or invoice open, asked as CloseOpenDocument asks;
    // nothing when it does not answer. Cancels nothing and shows nothing.
    std::optional<bool> DocumentOpen();
    // Sends one command and reads what its kind and the error mode say follows (PlanAfter),
    // in the printer's order. Shows nothing itself: the caller maps the outcome.
    ExchangeOutcome Exchange(const std::string& text, unsigned options, CommandKind kind,
                             LinkId link = LinkId::Main);
    // `buffer` holds the end marker on entry ("" or "\0": read exactly maxLength bytes) and
    // the reply on return.
    void Receive(std::string& buffer, std::size_t maxLength, LinkId link = LinkId::Main);
    // A short poll: one read of the link with its time-outs set to `ms`; silence and line
    // faults come back as an empty buffer.
    void ReceiveWithTimeout(std::string& buffer, std::size_t maxLength, std::uint32_t ms,
                            LinkId link = LinkId::Main);
    // The ENQ or DLE answer; 0 when none came. A byte not in the answer's form is a line
    // fault: shown, then ECommError.
    std::uint8_t QueryStatusByte(std::uint8_t code, LinkId link = LinkId::Main);
    // The same question right after a command that may have a reply: the input is kept, and a
    // reply that comes before the answer is read whole, into `reply` when given.
    std::uint8_t QueryStatusAfterReply(std::uint8_t code, LinkId link = LinkId::Main,
                                       std::string* reply = nullptr);
    void Beep();
    void SendStoredText(const std::string& text, LinkId link = LinkId::Main);
    // The end marker callers hand to Receive in the current protocol kind.
    std::string EndMarker() const { return std::string(1, ReplyEndMarker(settings_.protocolKind)); }

    // ---- collecting, logging, step editing
    void BeginCollect();
    void EndCollect();
    void CancelCollect() { collecting_ = false; }
    bool Collecting() const { return collecting_; }
    void StartSentLog() { sentLogOn_ = true; }
    void StopSentLog();
    bool SentLogOn() const { return sentLogOn_; }

    // ---- errors
    void SetErrorHandlingMode(ErrorHandlingMode mode);
    ErrorHandlingMode ErrorMode() const { return errorMode_; }
    bool StatusMode() const { return statusMode_; }
    bool ReadErrorAfterSend() const { return readErrorAfterSend_; }
    bool ReadErrorReport();
    // After a command with no reply of its own, in whatever error mode the printer is: its
    // ENQ status, with an error report that comes first passed over. A refusal is shown with
    // the printer's error number and text; false then and on silence.
    bool LastCommandAccepted(const std::string& command);
    int ReadLastErrorCode();
    std::string DescribeError(int code) const;
    // After document commands in the status modes: read the printer's state and raise
    // EFS115Error "Błąd drukarki fiskalnej!" when it reports an error.
    void CheckPrinterError();

    // ---- document, cash and report commands (opt::ChecksumAndWrap unless noted)
    cmd::BuildContext BuildContext() const;
    bool BeginReceipt(int lines, bool macedonian, bool isReturn);
    bool BeginPharmacyReceipt(int lines);
    bool BeginInvoice(const cmd::InvoiceBegin& values);
    bool ReceiptLine(int row, const std::string& name, const std::string& discount,
                     const std::string& value, const std::string& price, const std::string& rate,
                     const std::string& quantity);
    bool PharmacyLine(int row, const std::string& name, const std::string& payment,
                      const std::string& prescription, const std::string& value,
                      const std::string& price, const std::string& rate,
                      const std::string& quantity);
    bool Deposit(int kind, const std::string& amount, const std::string& number,
                 const std::string& quantityText);
    bool CancelTransaction();
    bool EndReceipt(const cmd::ReceiptEnd& values);
    bool EndInvoice(const cmd::InvoiceEnd& values);
    bool EndReceiptWithPayments1(const cmd::Payments1& values);
    bool EndReceiptWithPayments2(const cmd::Payments2& values);
    bool EndPharmacyReceipt(const std::string& cashierCode, const std::string& amountB,
                            const std::vector<std::string>& footerLines,
                            std::optional<std::string> amountC, const std::string& amountA);
    bool DrawerCommand(int number, const std::string& text);
    bool CashWithdrawal(const std::string& amount);
    bool DepositReturnCommand(const std::string& text);
    bool GoodsReturnCommand(const std::string& amount);
    bool DescriptorReport();
    bool DailyReport(std::optional<cmd::Date> date);
    bool DatabaseTest(int type, const std::string& name = {}, const std::string& rate = {});

    // ---- uploads
    // Sends a picture in pieces, checking the ENQ status after each; throws fp::Error
    // "Błąd podczas programowania grafiki" when the printer refuses one.
    void AdvertGraphic(int number, int width, int height,
                       const std::function<bool(int x, int y)>& black);
    // Sends a file in Base64 pieces; false when it cannot be read, when nothing was sent, or
    // when the printer refused a piece (its error is shown).
    bool UploadFile(const std::string& fileName, const std::string& name,
                    const std::function<void(std::size_t position, std::size_t size)>& progress,
                    bool allStatusEach3);

    // ---- queries
    // Tests and tools may hand in their own hub (nothing else attaches then).
    void SetHubClient(std::unique_ptr<HubClient> hub) { hub_ = std::move(hub); }
    bool OnHub(LinkId link = LinkId::Main) const {
        return (link == LinkId::Second ? pc2_ : main_).onHub;
    }

    // The full status decoded into lines, for example ReadStatus({.form = StatusForm::Long}).
    std::vector<std::string> ReadStatus(StatusRead what = {});
    // A status reply to the caller's command, in the plain form.
    std::vector<std::string> ReadStatusWith(const std::string& command);
    std::vector<std::string> ReadLastDocument();
    std::vector<std::string> ReadFiscalMemoryInfo();
    std::vector<std::string> ReadTotalizers(bool longForm = false, bool variant23 = false);
    std::string ReadCashInDrawer();
    std::string ReadActiveRates(bool longForm = false, bool variant23 = false);
    // "yyyy-mm-dd hh:mm"; throws ConversionError on a field that is not a number.
    std::string ReadClock();
    std::string ReadVersion(bool shortForm);
    const std::string& VersionField(int index) const { return versionFields_[index & 1]; }
    int LastErrorCode() const { return lastErrorCode_; }
    // The last error the last full status read named, when it could be read.
    std::optional<int> LastStatusError() const { return lastStatusError_; }
    // Reads over TCP or the hub that ended without a reply (their text is empty, as the
    // printer's silence reads there); counts up for the engine's life.
    unsigned ReplyTimeouts() const { return replyTimeouts_; }
    const std::string& LastErrorCommand() const { return lastErrorCommand_; }

    // ---- settings
    const EngineSettings& Settings() const { return settings_; }
    // In effect from the next exchange. No link is opened or closed: SelectPort does that.
    void ApplySettings(const EngineSettings& settings) { settings_ = settings; }

    // ---- public state (names as the rest of the program uses them)
    std::string PendingPacket;
    char OutputDecimalSeparator = 0;  // 0: amounts keep the system separator
    bool SuppressTransmit = false;
    bool EscPressed = false;
    bool LastStatusHadError = false;
    bool LastStatusParsed = true;  // the last full status read had a status's form

    TMPXCommDevice& COMPort() { return *comPort_; }
    TMPXCommDevice& PC2COMPort() { return *pc2ComPort_; }
    TcpLink& TCPClient() { return tcp_; }
    EngineHost& Host() { return *host_; }
    std::uint8_t ChannelByte() const { return kChannelBytes[settings_.channelIndex & 3]; }
    bool LastSendResult() const { return lastSendResult_; }
    // Inside a wait for the link, where the window is kept painted.
    bool Exchanging() const { return inPump_; }
    // Every packet written and every reply read, with its times, for the traffic views.
    traffic::TrafficRecord& Traffic() { return traffic_; }

private:
    class Busy;
    struct Link;
    Link& LinkOf(LinkId link);
    TMPXCommDevice& DeviceOf(LinkId link) {
        return link == LinkId::Second ? *pc2ComPort_ : *comPort_;
    }
    bool Brak(LinkId link) const;
    bool TransmitCommand(LinkId link, bool awaitHsAck);
    bool WriteRaw(const std::string& bytes, LinkId link);
    bool AfterTransfer(TMPXCommDevice& device, LinkId link);
    bool CheckLinkResult(TMPXCommDevice& device, LinkId link);
    void OnPortError(TMPXCommDevice& device, LinkId link);
    void OnPortUserBreak(LinkId link, bool& cancel);
    void ReceiveLocked(std::string& buffer, std::size_t maxLength, LinkId link, bool reportTimeout);
    // reportTimeout: a hub read that times out says so (a short poll does not).
    std::string ReadOnce(LinkId link, std::size_t maxLength, const std::string& end,
                         bool reportTimeout);
    std::string ReadSerial(LinkId link, std::size_t maxLength, const std::string& end);
    std::string ReadChunks(LinkId link, std::size_t maxLength, const std::string& end);
    std::string ReadTcp(std::size_t maxLength, const std::string& end);
    std::string ReadHub(LinkId link, std::size_t maxLength, const std::string& end,
                        bool reportTimeout);
    void ConnectHub(const std::string& name, LinkId link);
    void RestorePort(const std::string& oldName, const std::string& failedName, LinkId link);
    // Closes and opens the serial link again without a message; false (link closed) when
    // the device cannot be opened.
    bool ReopenSerial(LinkId link);
    // A closed link is told once (host message, then ECommError): nothing is sent to it.
    void RequireOpenLink(LinkId link);
    HubClient& AttachHub();
    std::uint8_t QueryStatusByteLocked(char code, LinkId link = LinkId::Main);
    // Reads the answer to `code`, passing over up to `replies` whole replies before it.
    std::uint8_t ReadStatusAnswer(char code, int replies, LinkId link = LinkId::Main);
    std::uint8_t CheckedStatus(char code, const std::string& received);
    static constexpr int kRepliesBeforeStatus = 4;
    // A query: clears the input (unless status-mode aware in a status mode), sends without
    // the error-report read, and reads the reply up to the end marker.
    std::string Query(const std::string& command, unsigned options, std::size_t maxLength,
                      bool statusModeAware);
    // Nothing when no port is chosen ("Wybierz port" has been shown).
    std::optional<std::string> QueryLocked(const std::string& command, unsigned options,
                                           std::size_t maxLength, bool statusModeAware);
    // Status lines of a reply; shows a wrong checksum and keeps whether it names an error.
    std::vector<std::string> DecodeStatus(const std::string& reply, bool macedonian, bool variantU);
    void TransmitOneByte(char code, LinkId link = LinkId::Main);
    std::vector<std::string> ReadStatusLocked(StatusRead what);
    void MeasureExecutionTime();
    class RecordingHost;
    ExchangeOutcome ExchangeLocked(const std::string& text, unsigned options, CommandKind kind,
                                   LinkId link, RecordingHost& record);
    // The answer to a status question sent right after a command; a reply that comes first
    // is read whole into `reply` (when given) instead of being passed over.
    std::uint8_t ReadStatusAnswerKeeping(char code, int replies, std::string* keep, LinkId link);
    struct ErrorReport {
        bool formed = false;
        int code = 0;
        std::string command;
        std::string raw;
    };
    ErrorReport ReadErrorReportQuiet();
    // An ENQ answer with nothing shown: none when the printer is silent or garbles it.
    std::optional<std::uint8_t> ProbeEnq();
    // A fault on the line is often a single spoilt answer: the printer is asked again.
    static constexpr int kEnqAttempts = 3;
    std::optional<int> lastStatusError_;
    bool reportAccepted_ = true;  // the last error report read said "0"
    bool holdReceived_ = false;   // a read that is part of a reply: shown with the whole  //
                                  // "Ostatni błąd" of the last full status read
    // What was read, in the traffic record and the received view.
    void ShowReceivedBytes(const std::string& bytes, LinkId link);
    void SendHsHandshake(char byte, LinkId link);
    WaitHooks MakeHooks();

    EngineHost* host_;  // swapped for a recording one while an exchange decides its outcome
    SettingsStore& store_;
    EngineSettings settings_;
    std::unique_ptr<TMPXCommDevice> comPort_;
    std::unique_ptr<TMPXCommDevice> pc2ComPort_;
    TcpLink tcp_;
    struct Link {
        int type = 0;  // 1 serial, 2 parallel
        bool onHub = false;
        std::unique_ptr<HubChannel> channel;
    } main_, pc2_;
    std::unique_ptr<HubClient> hub_;  // attached once, kept for the engine's life
    std::string hubSocket_;
    std::string hubServer_;  // program started when no hub answers; empty: none
    bool tcpOn_ = false;
    std::string tcpHost_;
    std::uint16_t tcpPort_ = 6001;
    bool lastSendResult_ = true;
    bool collecting_ = false;
    bool statusMode_ = false;
    bool dleEnqMode_ = false;
    bool fullInfoMode_ = true;
    bool readErrorAfterSend_ = false;
    ErrorHandlingMode errorMode_ = ErrorHandlingMode::Display;
    int lastErrorCode_ = 0;
    std::string lastErrorCommand_ = "  ";
    bool sentLogOn_ = false;
    bool measuring_ = false;
    bool inPump_ = false;          // the host is painting inside a wait: refuse re-entry
    bool userBreak_ = false;       // the user confirmed cancelling the running transfer
    bool portErrorsBound_ = true;  // failed transfers are reported (off for quiet polls)
    bool oneByteRequest_ = false;  // ENQ/DLE/BEL: no error report, no time measurement
    std::string versionFields_[2];
    bool restoring_ = false;  // reopening the previous port after a failed choice
    unsigned replyTimeouts_ = 0;
    traffic::TrafficRecord traffic_;
};

}  // namespace fp
