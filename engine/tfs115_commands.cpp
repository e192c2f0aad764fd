// The engine's document, cash and report commands, and the queries that read their results.
#include <utility>

#include "core/error_tables.h"
#include "core/errors.h"
#include "core/framing.h"
#include "core/notation.h"
#include "core/regional.h"
#include "core/reply_check.h"
#include "core/scope_guard.h"
#include "core/text_utils.h"
#include "core/whole_number.h"
#include "engine/clock_reply.h"
#include "engine/engine_errors.h"
#include "engine/status_reply.h"
#include "engine/tfs115.h"
#include "engine/tfs115_guards.h"

namespace fp {

namespace {

// A nonzero code gets the shared command-error text. A zero code means the printer gave no error
// code, so a fixed text naming the command is built instead. Both forms show the command through
// SequenceToText.
std::string RefusedQueryMessage(const std::string& command, int code) {
    return code != 0
               ? CommandErrorMessage(SequenceToText(command), code)
               : "Drukarka nie odesłała kodu błędu po rozkazie " + SequenceToText(command) + ".";
}

}  // namespace

// Gathers the settings every cmd builder takes. It is rebuilt on each call, so a change to
// settings_ or to the regional decimal separator reaches the next command without any refresh
// step.
cmd::BuildContext TFS115::BuildContext() const {
    cmd::BuildContext ctx;
    ctx.charset = settings_.characterSet;
    ctx.systemDecimalSeparator = RegionalSettings::Current().decimalSeparator;
    ctx.outputDecimalSeparator = OutputDecimalSeparator;
    ctx.ignoredParameter = settings_.ignoredParameter;
    ctx.cashName = settings_.cashName;
    ctx.cashierName = settings_.cashierName;
    return ctx;
}

// Send's result is returned as is. Like most commands here, the body goes out with a checksum and
// wrapping.
bool TFS115::BeginReceipt(int lines, bool macedonian, bool isReturn) {
    return Send(cmd::BeginReceipt(lines, macedonian, isReturn), opt::ChecksumAndWrap);
}

bool TFS115::BeginPharmacyReceipt(int lines) {
    return Send(cmd::BeginPharmacyReceipt(lines), opt::ChecksumAndWrap);
}

bool TFS115::BeginInvoice(const cmd::InvoiceBegin& values) {
    return Send(cmd::BeginInvoice(BuildContext(), values), opt::ChecksumAndWrap);
}

bool TFS115::ReceiptLine(int row, const std::string& name, const std::string& discount,
                         const std::string& value, const std::string& price,
                         const std::string& rate, const std::string& quantity) {
    return Send(cmd::ReceiptLine(BuildContext(), row, name, discount, value, price, rate, quantity),
                opt::ChecksumAndWrap);
}

bool TFS115::PharmacyLine(int row, const std::string& name, const std::string& payment,
                          const std::string& prescription, const std::string& value,
                          const std::string& price, const std::string& rate,
                          const std::string& quantity) {
    return Send(cmd::PharmacyLine(BuildContext(), row, name, payment, prescription, value, price,
                                  rate, quantity),
                opt::ChecksumAndWrap);
}

bool TFS115::Deposit(int kind, const std::string& amount, const std::string& number,
                     const std::string& quantityText) {
    return Send(cmd::Deposit(BuildContext(), kind, amount, number, quantityText),
                opt::ChecksumAndWrap);
}

bool TFS115::CancelTransaction() {
    return Send(cmd::CancelTransaction(BuildContext()), opt::ChecksumAndWrap);
}

bool TFS115::EndReceipt(const cmd::ReceiptEnd& values) {
    return Send(cmd::EndReceipt(BuildContext(), values), opt::ChecksumAndWrap);
}

bool TFS115::EndInvoice(const cmd::InvoiceEnd& values) {
    return Send(cmd::EndInvoice(BuildContext(), values), opt::ChecksumAndWrap);
}

bool TFS115::EndReceiptWithPayments1(const cmd::Payments1& values) {
    return Send(cmd::EndReceiptWithPayments1(BuildContext(), values), opt::ChecksumAndWrap);
}

bool TFS115::EndReceiptWithPayments2(const cmd::Payments2& values) {
    return Send(cmd::EndReceiptWithPayments2(BuildContext(), values), opt::ChecksumAndWrap);
}

bool TFS115::EndPharmacyReceipt(const std::string& cashierCode, const std::string& amountB,
                                const std::vector<std::string>& footerLines,
                                std::optional<std::string> amountC, const std::string& amountA) {
    return Send(cmd::EndPharmacyReceipt(BuildContext(), cashierCode, amountB, footerLines,
                                        std::move(amountC), amountA),
                opt::ChecksumAndWrap);
}

// Unlike the document and cash commands, the drawer command is sent wrapped but without a
// checksum, and its builder takes no context.
bool TFS115::DrawerCommand(int number, const std::string& text) {
    return Send(cmd::DrawerCommand(number, text), opt::Wrap);
}

bool TFS115::CashWithdrawal(const std::string& amount) {
    return Send(cmd::CashWithdrawal(BuildContext(), amount), opt::ChecksumAndWrap);
}

bool TFS115::DepositReturnCommand(const std::string& text) {
    return Send(cmd::DepositReturnCommand(BuildContext(), text), opt::ChecksumAndWrap);
}

bool TFS115::GoodsReturnCommand(const std::string& amount) {
    return Send(cmd::GoodsReturnCommand(BuildContext(), amount), opt::ChecksumAndWrap);
}

// Send is evaluated before `&& ok`, so a failed body does not stop the remaining ones from going
// out. The result is true only if every Send succeeded; for example, with three bodies where the
// second fails, all three are sent and false is returned.
bool TFS115::DescriptorReport() {
    bool ok = true;
    for (const std::string& body : cmd::DescriptorReport())
        ok = Send(body, opt::ChecksumAndWrap) && ok;
    return ok;
}

bool TFS115::DailyReport(std::optional<cmd::Date> date) {
    return Send(cmd::DailyReport(BuildContext(), date), opt::ChecksumAndWrap);
}

bool TFS115::DatabaseTest(int type, const std::string& name, const std::string& rate) {
    return Send(cmd::DatabaseTest(BuildContext(), type, name, rate), opt::ChecksumAndWrap);
}

// ---------------------------------------------------------------- queries

std::string TFS115::Query(const std::string& command, unsigned options, std::size_t maxLength,
                          bool statusModeAware) {
    // Busy throws while the engine is pumping, so a query cannot start inside another wait. A
    // nullopt from QueryLocked (no port chosen) becomes an empty string, while exceptions pass
    // through to the caller.
    Busy busy(*this);
    return QueryLocked(command, options, maxLength, statusModeAware).value_or(std::string());
}

std::optional<std::string> TFS115::QueryLocked(const std::string& command, unsigned options,
                                               std::size_t maxLength, bool statusModeAware) {
    // Without a main port, the user is asked to choose one and nothing is sent.
    if (Brak(LinkId::Main)) {
        host_->ShowMessage(MessageKind::Information, "Wybierz port");
        return std::nullopt;
    }
    // Pending input is kept only when the caller is status-mode aware and status mode is on; in
    // every other case it is cleared before the command goes out.
    if (!statusModeAware || !statusMode_) ClearInput();
    PendingPacket = FrameForSend(command, options, settings_.protocolKind, ChannelByte());
    // The flag is reset before transmitting, so only this transmission's report can clear it and
    // trigger the throw below.
    reportAccepted_ = true;
    TransmitCommand(LinkId::Main, true);
    // In the error-code modes the report came first (and was shown when it was a refusal):
    // a refused query sends no reply to wait for.
    if (!reportAccepted_) throw ECommError(RefusedQueryMessage(command, lastErrorCode_));
    std::string reply = EndMarker();
    ReceiveLocked(reply, maxLength, LinkId::Main, true);
    // A printer left in an error-code mode by another program reports before it replies.
    if (const std::optional<int> code =
            ErrorReportCode(reply, settings_.protocolKind == fp::ProtocolKind::Taxi)) {
        if (*code != 0) {
            const std::string message = RefusedQueryMessage(command, *code);
            host_->ShowMessage(MessageKind::Error, message);
            throw ECommError(message);
        }
        reply = EndMarker();
        ReceiveLocked(reply, maxLength, LinkId::Main, true);
    }
    return reply;
}

std::vector<std::string> TFS115::DecodeStatus(const std::string& reply, bool macedonian,
                                              bool variantU) {
    // Framing follows the protocol setting, and variantU selects the U status layout over the
    // plain one.
    StatusReport report =
        ParseStatusReply(reply, settings_.protocolKind == fp::ProtocolKind::Taxi, macedonian,
                         variantU ? StatusVariant::U : StatusVariant::Plain);
    // Silence has been reported where the reply was read.
    if (!report.parsed && !reply.empty())
        host_->ShowMessage(MessageKind::Error, NotAStatusReplyMessage(reply));
    else if (report.checksum && !report.checksum->ok)
        host_->ShowMessage(MessageKind::Error, ReplyChecksumErrorMessage(*report.checksum));
    // These are overwritten on every decode, even when the reply did not parse, so they always
    // describe the latest status reply. ExchangeLocked reads them after ReadStatusLocked.
    LastStatusHadError = report.hadError;
    lastStatusError_ = report.lastError;
    LastStatusParsed = report.parsed;
    return report.lines;
}

namespace {

// longForm wins over variant23: (true, any) gives Long, (false, true) gives Form23, and (false,
// false) gives Plain.
StatusForm FormOf(bool longForm, bool variant23) {
    if (longForm) return StatusForm::Long;
    return variant23 ? StatusForm::Form23 : StatusForm::Plain;
}

// The reply body, then the text after `code` (the reply's command code).
Tokenizer AfterCode(const std::string& reply, bool taxi, const std::string& code) {
    Tokenizer t(NativeReplyBody(reply, taxi));
    t.Next(code);
    return t;
}

}  // namespace

// The query is status-mode aware, wrapped without a checksum, and limited to 1024. The reply is
// decoded as the plain, non-Macedonian layout.
std::vector<std::string> TFS115::ReadStatusWith(const std::string& command) {
    return DecodeStatus(Query(command, opt::Wrap, 1024, true), false, false);
}

std::vector<std::string> TFS115::ReadLastDocument() {
    const bool taxi = settings_.protocolKind == fp::ProtocolKind::Taxi;
    const std::string reply = Query("50#s", opt::ChecksumAndWrap, 1024, true);
    const std::string body = NativeReplyBody(reply, taxi);
    Tokenizer t(body);
    // The first field tells whether the reply carries a checksum, which is checked at the end only
    // when it is "50". Parsing then skips to the text after 'X', whose next two '/' fields are the
    // document number and the totalizer state.
    const bool withChecksum = t.Next("#") == "50";
    t.Next("X");
    std::vector<std::string> lines;
    lines.push_back("Numer ostatniego dokumentu = " + t.Next("/"));
    const std::string totals = t.Next("/");
    // A totals field beginning with '0' is listed as "Niezerowe"; any other field, including an
    // empty one, is listed as "Zerowe".
    lines.push_back(!totals.empty() && totals.front() == '0' ? "Stan totalizerów: Niezerowe"
                                                             : "Stan totalizerów: Zerowe");
    if (withChecksum) {
        ReplyChecksumCheck check = CheckReplyChecksum(body);
        if (!check.ok) host_->ShowMessage(MessageKind::Error, ReplyChecksumErrorMessage(check));
    }
    return lines;
}

std::vector<std::string> TFS115::ReadFiscalMemoryInfo() {
    const bool taxi = settings_.protocolKind == fp::ProtocolKind::Taxi;
    // Not status-mode aware, so pending input is always cleared first. Unlike ReadLastDocument,
    // the checksum of the body is always checked here.
    const std::string reply = Query("24#s", opt::Wrap, 512, false);
    const std::string body = NativeReplyBody(reply, taxi);
    Tokenizer t = AfterCode(reply, taxi, "X");
    const std::string sep(1, RegionalSettings::Current().dateSeparator);
    std::vector<std::string> lines;
    // The first three ';' fields are joined, in the order received, with the regional date
    // separator. Three counts follow, then seven '/' fields holding the values for rates A to G.
    std::string a = t.Next(";"), b = t.Next(";"), c = t.Next(";");
    lines.push_back("Data fiskalizacji: " + a + sep + b + sep + c);
    lines.push_back("Liczba zapisanych rekordów dobowych: " + t.Next(";"));
    lines.push_back("Liczba wolnych rekordów w pamięci fiskalnej: " + t.Next(";"));
    lines.push_back("Liczba towarów zablokowanych: " + t.Next(";"));
    for (char letter = 'A'; letter <= 'G'; ++letter)
        lines.push_back(std::string("Aktualna wartość paragonu w stawce ") + letter + ": " +
                        t.Next("/"));
    ReplyChecksumCheck check = CheckReplyChecksum(body);
    if (!check.ok) host_->ShowMessage(MessageKind::Error, ReplyChecksumErrorMessage(check));
    return lines;
}

std::vector<std::string> TFS115::ReadTotalizers(bool longForm, bool variant23) {
    std::vector<std::string> values;
    const char decimal = RegionalSettings::Current().decimalSeparator;
    // Values are taken in the order the status lines list them.
    for (const std::string& line : ReadStatus({.form = FormOf(longForm, variant23)})) {
        if (!line.starts_with("Totalizer ")) continue;
        // Trailing non-digits are stripped from the text after " = ", then '.' becomes the
        // regional decimal separator. For example, "Totalizer A = 12.50 zł" with ',' as the
        // separator gives "12,50".
        std::string value = line.substr(line.find(" = ") + 3);
        while (!value.empty() && !std::isdigit(static_cast<unsigned char>(value.back())))
            value.pop_back();
        for (char& c : value) {
            if (c == '.') c = decimal;
        }
        values.push_back(value);
    }
    return values;
}

std::string TFS115::ReadCashInDrawer() {
    // Uses the default status read. The text after the label on the first matching line is
    // returned, or an empty string when no line matches.
    for (const std::string& line : ReadStatus()) {
        if (line.starts_with("Gotówka w kasie = "))
            return line.substr(std::string("Gotówka w kasie = ").size());
    }
    return {};
}

std::string TFS115::ReadActiveRates(bool longForm, bool variant23) {
    std::string letters;
    for (const std::string& line : ReadStatus({.form = FormOf(longForm, variant23)})) {
        // Character 4 is the rate letter following "PTU ". For example, lines "PTU A ..." and "PTU
        // B nieużywana" give "A".
        if (line.starts_with("PTU ") && line.find("nieużywana") == std::string::npos)
            letters += line[4];
    }
    return letters;
}

std::string TFS115::ReadClock() {
    const bool taxi = settings_.protocolKind == fp::ProtocolKind::Taxi;
    // The command is the ignored parameter followed by "#c", sent without a checksum and not
    // status-mode aware.
    return DecodeClockReply(Query(settings_.ignoredParameter + "#c", opt::Wrap, 256, false), taxi);
}

std::string TFS115::ReadVersion(bool shortForm) {
    const bool taxi = settings_.protocolKind == fp::ProtocolKind::Taxi;
    // The short form sends "#v" without a checksum and reads after "#R". The long form sends "1$v"
    // with a checksum and reads after "#V".
    const std::string reply =
        Query(shortForm ? "#v" : "1$v", shortForm ? opt::Wrap : opt::ChecksumAndWrap, 256, false);
    Tokenizer t = AfterCode(reply, taxi, shortForm ? "#R" : "#V");
    const std::string result = t.Rest();
    // Only the long form updates versionFields_. For example, "A/B/C" stores A and B, and the
    // whole "A/B/C" is still returned.
    if (!shortForm) {
        Tokenizer fields(result);
        versionFields_[0] = fields.Next("/");
        versionFields_[1] = fields.Next("/");
    }
    return result;
}

}  // namespace fp
