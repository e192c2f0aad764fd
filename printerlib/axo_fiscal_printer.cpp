/*
 * Connects the library's operations to the printer over the native protocol. Each public operation
 * runs its work inside Call, which clears the last error, turns a LibraryError or other
 * std::exception into the stored last error and a false result, and then flushes or discards the
 * call's transmission log. Commands and queries go through the session with TimeoutMs as their
 * wait. SetActive opens the link from the port configuration string, restarts the session and may
 * take the timeout from those settings. When opening fails, the reason is kept in openError_, so
 * later not-connected failures can name it.
 */
#include "printerlib/axo_fiscal_printer.h"

#include "core/command_names.h"
#include "core/framing.h"
#include "printerlib/port_config_string.h"
#include "printerlib/reply_parsers.h"

namespace fplib {

using namespace fp::names::code;

namespace {

// Used when the single byte answering ENQ or DLE does not decode; the message gives the byte's
// numeric value.
[[noreturn]] void NotAStatusByte(std::uint8_t byte) {
    throw LibraryError(kErrBadReply, "The printer's reply could not be understood: status byte " +
                                         std::to_string(byte));
}

}  // namespace

TAXOFiscalPrinter::TAXOFiscalPrinter() : session_(link_, log_) {}

TAXOFiscalPrinter::~TAXOFiscalPrinter() = default;

// A Timeout of zero or below becomes 1 ms, so the session is never given a non-positive wait; for
// example, a Timeout of -5 gives 1.
int TAXOFiscalPrinter::TimeoutMs() const {
    return Timeout > 0 ? Timeout : 1;
}

bool TAXOFiscalPrinter::Call(const std::function<void()>& body) {
    ClearLastError();
    bool ok = true;
    try {
        body();
    } catch (const LibraryError& e) {
        // After a failed SetActive(true), a not-connected failure also carries the open's failure
        // as "message (reason)". openError_ is cleared only by the next attempt to open.
        if (e.Code() == kErrNotConnected && !openError_.empty()) {
            SetLastError(LibraryError(e.Code(), std::string(e.what()) + " (" + openError_ + ")"));
        } else {
            SetLastError(e);
        }
        ok = false;
    } catch (const std::exception& e) {
        // Any other standard exception, from the link or a parser, is reported as a communication
        // failure on the port.
        SetLastError(LibraryError(kErrCommunication, "Communication with the printer" +
                                                         link_.OnPort() + " failed: " + e.what()));
        ok = false;
    }
    // This runs after every body, whether it succeeded or failed, so each call's traffic is either
    // written or dropped before the call returns.
    if (LogTransmission) {
        log_.Flush(TransmissionLogFileName());
    } else {
        log_.Discard();
    }
    return ok;
}

void TAXOFiscalPrinter::Command(const std::string& body) {
    session_.Command(body, TimeoutMs());
}

std::string TAXOFiscalPrinter::Query(const std::string& body, unsigned options) {
    return session_.Query(body, options, TimeoutMs());
}

void TAXOFiscalPrinter::SetActive(bool active) {
    // Closing also runs inside Call, so a failure to close becomes the last error.
    const bool ok = Call([&] {
        if (!active) {
            link_.Close();
            return;
        }
        // The old reason is dropped before the new attempt. The session restart and the dropped
        // pending invoice end come after the open succeeds, so a reopened link keeps no invoice
        // end from before. The timeout is overwritten only by a positive value from the settings.
        openError_.clear();
        const LinkSettings settings = ParsePortConfigString(PortConfigString);
        link_.Open(settings);
        session_.Restart();
        pendingInvoiceEnd_.reset();
        if (settings.type == ConnectionType::Serial && settings.serial.readTimeout > 0)
            Timeout = settings.serial.readTimeout;
        if (settings.type == ConnectionType::Tcp && settings.tcp.timeout > 0)
            Timeout = settings.tcp.timeout;
    });
    // This reads the message Call has just stored. A failed close leaves openError_ as it was.
    if (active && !ok) openError_ = LastErrorMessage();
}

bool TAXOFiscalPrinter::Active() const {
    return link_.IsOpen();
}

// Only frames the data and never talks to the printer, so it bypasses Call and the log. It still
// clears the last error.
std::string TAXOFiscalPrinter::Packet(const std::string& data, bool addChecksum, bool addFrame) {
    ClearLastError();
    const unsigned options =
        (addChecksum ? fp::opt::Checksum : 0u) | (addFrame ? fp::opt::Wrap : 0u);
    return fp::FrameForSend(data, options, fp::ProtocolKind::Native);
}

bool TAXOFiscalPrinter::Send(const std::string& packet) {
    return Call([&] { session_.WriteRaw(packet, TimeoutMs()); });
}

// The length is checked before anything is read. Even when the read ends before the length or
// terminator, packet receives what arrived, and then NoAnswer makes the call return false.
bool TAXOFiscalPrinter::Read(std::string& packet, int length, const std::string& terminator) {
    return Call([&] {
        if (length <= 0)
            throw LibraryError(kErrInvalidArgument, "Invalid argument: the length must be above 0");
        LinkRead reply =
            session_.ReadRaw(static_cast<std::size_t>(length), terminator, TimeoutMs());
        packet = reply.data;
        if (!reply.complete) throw NoAnswer(link_, TimeoutMs());
    });
}

bool TAXOFiscalPrinter::ResetPort() {
    return Call([&] {
        // Checked here explicitly, so clearing input on a closed port reports not-connected.
        if (!link_.IsOpen()) throw LibraryError(kErrNotConnected, kNotConnectedMessage);
        session_.ClearInput();
    });
}

bool TAXOFiscalPrinter::Beep() {
    return Call([&] { session_.Signal(fp::ctl::BEL); });
}

bool TAXOFiscalPrinter::Refresh() {
    return Call([&] {
        const std::uint8_t byte = session_.StatusByte(fp::ctl::ENQ, TimeoutMs());
        EnqStatus enq;
        if (!DecodeEnq(byte, enq)) NotAStatusByte(byte);
        SetEnqFlags(enq);
    });
}

// status is assigned only after both bytes decode, so any failure leaves the caller's value
// untouched.
bool TAXOFiscalPrinter::ReadDeviceStatus(DeviceStatus& status) {
    return Call([&] {
        DeviceStatus read;
        const std::uint8_t enq = session_.StatusByte(fp::ctl::ENQ, TimeoutMs());
        if (!DecodeEnq(enq, read.enq)) NotAStatusByte(enq);
        const std::uint8_t dle = session_.StatusByte(fp::ctl::DLE, TimeoutMs());
        if (!DecodeDle(dle, read.dle)) NotAStatusByte(dle);
        status = read;
    });
}

bool TAXOFiscalPrinter::ReadDLEStatus(bool& onLine, bool& paperOut, bool& error) {
    return Call([&] {
        const std::uint8_t byte = session_.StatusByte(fp::ctl::DLE, TimeoutMs());
        DleStatus dle;
        if (!DecodeDle(byte, dle)) NotAStatusByte(byte);
        onLine = dle.onLine;
        paperOut = dle.paperOut;
        error = dle.error;
    });
}

// On failure, the three Variants keep their previous values.
bool TAXOFiscalPrinter::ReadDLEStatusV(Variant& onLine, Variant& paperOut, Variant& error) {
    bool a = false, b = false, c = false;
    if (!ReadDLEStatus(a, b, c)) return false;
    onLine = a;
    paperOut = b;
    error = c;
    return true;
}

// For example, on line with no paper out and no error gives "1,0,0". A failure gives an empty
// string.
std::string TAXOFiscalPrinter::ReadDLEStatusS() {
    bool a = false, b = false, c = false;
    if (!ReadDLEStatus(a, b, c)) return {};
    auto digit = [](bool v) { return std::string(v ? "1" : "0"); };
    return digit(a) + "," + digit(b) + "," + digit(c);
}

bool TAXOFiscalPrinter::ReadLastError(int& code) {
    return Call([&] { code = ParseLastErrorCode(Query(kLastError, kFramedChecked)); });
}

PrinterStatus TAXOFiscalPrinter::ReadStatus() {
    // This is not wrapped in Call, so callers must already be inside one. The "23" prefix selects
    // this status; ReadPrinterInfo uses "99" for the euro one.
    return ParseStatus(Query(std::string("23") + kStatus, kFramed));
}

bool TAXOFiscalPrinter::RefreshPrinterInfo() {
    return Call([&] { SetStatusSummary(ReadStatus()); });
}

bool TAXOFiscalPrinter::ReadPrinterInfo(PrnInfo& info, int infoType) {
    return Call([&] {
        if (infoType == info_type::PrnInfo || infoType == info_type::PrnInfoEUR) {
            // The euro status carries the euro till where the other has the cash.
            const PrinterStatus status =
                infoType == info_type::PrnInfoEUR
                    ? ParseStatus(Query(std::string("99") + kStatus, kFramed))
                    : ReadStatus();
            info.hasStatus = true;
            info.status = status;
            info.saleAmounts.Clear();
            // Totals are labelled by letter from their index: 0 gives "A" and 2 gives "C". Cash is
            // added after all of them.
            for (std::size_t i = 0; i < status.saleTotals.size(); ++i) {
                info.saleAmounts.Add(amount_type::ReceiptTotal,
                                     std::string(1, static_cast<char>('A' + i)),
                                     status.saleTotals[i]);
            }
            info.saleAmounts.Add(amount_type::Cash, {}, status.cash);
            return;
        }
        if (infoType == info_type::ReceiptInfo) {
            // The values are the open document's: they count for the totals selected only
            // when that document is of their kind.
            AmountList sales;
            info.receiptInfo =
                ParseFiscalMemorySummary(Query(std::string("24") + kStatus, kFramed), sales,
                                         (totalsToRead_ == 1) == invoiceOpened_);
            info.saleAmounts = sales;
            return;
        }
        // Any other value must be a nonzero combination of bits inside info_type::All; a stray bit
        // is rejected before anything is sent.
        if (infoType <= 0 || (infoType & ~info_type::All) != 0)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: unknown info type " + std::to_string(infoType));
        // Selected kinds are queried in InfoBlockKinds order. If one fails partway, the blocks
        // already read stay in info.
        for (const InfoBlockKind& kind : InfoBlockKinds()) {
            if ((infoType & kind.infoType) == 0) continue;
            InfoBlock block = ParseInfoBlock(Query(kind.request, kFramedChecked), kind);
            if (kind.infoType == info_type::PrintoutInfo) {
                info.printoutInfo = PrintoutInfoFrom(block);
                SetLineCharCount(info.printoutInfo.lineCharCount);
            }
            info.blocks[kind.infoType] = std::move(block);
        }
    });
}

bool TAXOFiscalPrinter::ReadClock(DateTime& clock) {
    return Call([&] { clock = ParseClock(Query(kClock, kFramed)); });
}

bool TAXOFiscalPrinter::ReadVersion(std::string& device, std::string& version) {
    return Call([&] {
        // The name is held locally, so neither output changes when the second query or its parsing
        // fails.
        std::string name = ParseDeviceName(Query(kVersion, kFramed));
        version = ParseProgramVersion(Query(std::string("1") + kVersionLong, kFramedChecked));
        device = std::move(name);
    });
}

bool TAXOFiscalPrinter::ReadVersionEx(int type, std::string& device, std::string& version) {
    // Type 1 delegates. Every other type goes through Call, so an unknown type is recorded as the
    // last error.
    if (type == 1) return ReadVersion(device, version);
    // The name and version the program reports of itself, as set up for the user.
    return Call([&] {
        if (type != 2)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: unknown version type " + std::to_string(type));
        auto [name, number] =
            ParseProgramNameVersion(Query(std::string("0;0") + kProgramChecksum, kFramed));
        device = std::move(name);
        version = std::move(number);
    });
}

}  // namespace fplib
