/*
 * Holds the printer's one open connection, a serial device or a TCP link, and turns their failures
 * into LibraryError messages that name the port. Open always closes first and sets only one of
 * serial_ and tcp_, and only once the connection is up. Write and Read need IsOpen and check tcp_
 * before serial_, and Close shuts down whichever is held. The settings come from
 * ParsePortConfigString.
 */
#include "printerlib/printer_link.h"

#include <algorithm>

#include "core/errors.h"
#include "links/sys_error.h"
#include "printerlib/lib_error.h"

namespace fplib {

namespace {

// Tries each listed rate up to cbr256000; a speed the parser let through that is not one of them
// throws here, when the port is opened.
fp::TMPXCommBaudRate BaudRate(int speed) {
    for (int i = 0; i <= static_cast<int>(fp::TMPXCommBaudRate::cbr256000); ++i) {
        const auto rate = static_cast<fp::TMPXCommBaudRate>(i);
        if (fp::BaudRateBits(rate) == static_cast<std::uint32_t>(speed)) return rate;
    }
    throw LibraryError(kErrInvalidConfig, "Invalid port configuration string: the speed " +
                                              std::to_string(speed) + " is not supported");
}

// Any letter other than O, E, S or M gives no parity.
fp::TMPXCommParity Parity(char letter) {
    switch (letter) {
        case 'O': return fp::TMPXCommParity::cprOdd;
        case 'E': return fp::TMPXCommParity::cprEven;
        case 'S': return fp::TMPXCommParity::cprSpace;
        case 'M': return fp::TMPXCommParity::cprMark;
        default: return fp::TMPXCommParity::cprNone;
    }
}

// Binary is always set; 'X' adds software flow in both directions, 'H' CTS-controlled output with
// RTS handshake.
std::uint32_t FlowFlags(char letter) {
    switch (letter) {
        case 'X': return fp::dcb::Binary | fp::dcb::OutX | fp::dcb::InX;
        case 'H': return fp::dcb::Binary | fp::dcb::OutxCtsFlow | fp::dcb::RtsHandshake;
        default: return fp::dcb::Binary;
    }
}

// How long a closing TCP link waits for the printer to take what it was sent.
constexpr int kCloseWaitMs = 2000;

LibraryError OpenFailed(const std::string& name, const std::string& why) {
    return LibraryError(kErrOpenFailed, "Cannot open the port " + name + ": " + why);
}

}  // namespace

PrinterLink::PrinterLink() = default;

PrinterLink::~PrinterLink() {
    Close();
}

void PrinterLink::Open(const LinkSettings& settings) {
    // Closing first drops any earlier link, so opening again replaces it.
    Close();
    if (settings.type == ConnectionType::Hub)
        throw LibraryError(kErrHubUnavailable, kHubUnavailableMessage);
    if (settings.type == ConnectionType::Tcp) {
        const TcpLinkSettings& t = settings.tcp;
        // name_ is set before connecting so the failure message names "host:port"; after a failed
        // open it keeps that name.
        name_ = t.host + ":" + std::to_string(t.port);
        auto link = std::make_unique<fp::TcpLink>();
        try {
            link->Connect(t.host, static_cast<std::uint16_t>(t.port), t.connectionTimeout);
        } catch (const fp::Error& e) {
            // tcp_ is assigned only after Connect succeeds, so a failed connect leaves the link
            // closed.
            throw OpenFailed(name_, e.what());
        }
        tcp_ = std::move(link);
        return;
    }
    const SerialLinkSettings& s = settings.serial;
    name_ = s.portName;
    auto device = std::make_unique<fp::TMPXCommDevice>();
    // A name the device rejects is refused before any setting is made.
    if (!device->SetPortName(s.portName))
        throw OpenFailed(s.portName, "not a serial port name (COMn)");
    device->SetBaudRate(BaudRate(s.speed));
    device->SetDataBits(static_cast<std::uint8_t>(s.dataBits));
    device->SetParity(Parity(s.parity));
    device->SetStopBits(s.stopBits == 2 ? fp::TMPXCommStopBits::csb2 : fp::TMPXCommStopBits::csb1);
    // The parity flag is added only when a parity other than none was chosen.
    device->SetDCBFlags(FlowFlags(s.flowControl) | (s.parity != 'N' ? fp::dcb::Parity : 0));
    device->UseRdTimeouts = true;
    device->UseWrTimeouts = true;
    // Only the write time-out is fixed here; Read sets the read time-out for each call.
    device->WrTimeout = static_cast<std::uint32_t>(s.writeTimeout);
    device->OpenRetryDelayMs = 100;
    try {
        // Activating opens the port; any failure is reported as a missing or busy port.
        device->SetActive(true);
    } catch (const fp::Error&) {
        throw OpenFailed(s.portName, "the port does not exist or is in use");
    }
    serial_ = std::move(device);
}

void PrinterLink::Close() {
    // The port is made inactive before the device is destroyed.
    if (serial_) serial_->SetActive(false);
    serial_.reset();
    // Commands written without waiting for their answers (raw sends) must still reach the
    // printer after the port is closed.
    if (tcp_) tcp_->DisconnectGracefully(kCloseWaitMs);
    tcp_.reset();
}

bool PrinterLink::IsOpen() const {
    // A TCP link whose connection dropped counts as not open.
    return (serial_ && serial_->Active()) || (tcp_ && tcp_->Connected());
}

void PrinterLink::ThrowSerialFailure() {
    // The kind of the last result picks the message: a system error text, a line error code, or
    // the result's name.
    const fp::CommResult result = serial_->LastResult();
    const int code = serial_->LastErrorCode();
    std::string why;
    switch (result) {
        case fp::CommResult::System: why = fp::SystemMessage(code); break;
        case fp::CommResult::Device: why = "line error " + std::to_string(code); break;
        default: why = fp::CommResultName(result); break;
    }
    throw LibraryError(kErrCommunication,
                       "Communication with the printer" + OnPort() + " failed: " + why);
}

void PrinterLink::Write(std::string_view bytes) {
    if (!IsOpen()) throw LibraryError(kErrNotConnected, kNotConnectedMessage);
    if (tcp_) {
        // A failed TCP write is reported as a lost connection.
        if (!tcp_->Write(bytes))
            throw LibraryError(kErrCommunication, "Communication with the printer" + OnPort() +
                                                      " failed: the connection was lost");
        return;
    }
    if (!serial_->Write(bytes)) {
        // A write time-out gets its own code, kErrTimeout; other failures go through
        // ThrowSerialFailure.
        if (serial_->LastResult() == fp::CommResult::Timeout)
            throw LibraryError(kErrTimeout,
                               "The printer" + OnPort() + " did not take the data in time");
        ThrowSerialFailure();
    }
}

LinkRead PrinterLink::Read(std::size_t max, std::string_view end, int timeoutMs) {
    if (!IsOpen()) throw LibraryError(kErrNotConnected, kNotConnectedMessage);
    LinkRead out;
    if (tcp_) {
        fp::TcpReadResult r =
            end.empty() ? tcp_->ReadExact(max, timeoutMs) : tcp_->ReadReply(end, timeoutMs);
        // Only a closed connection throws; other incomplete reads return their partial data.
        if (r.status == fp::TcpReadStatus::Closed)
            throw LibraryError(kErrCommunication, "Communication with the printer" + OnPort() +
                                                      " failed: the connection was closed");
        out.complete = r.status == fp::TcpReadStatus::Complete;
        out.data = std::move(r.data);
        return out;
    }
    // The time-out is raised to at least 1 ms, so 0 or a negative value still waits briefly.
    serial_->RdTimeout = static_cast<std::uint32_t>(std::max(timeoutMs, 1));
    serial_->RdByteTimeout = 0;
    if (serial_->Read(out.data, max, end)) {
        out.complete = true;
        return out;
    }
    // A time-out returns what came with complete left false; any other failure throws.
    if (serial_->LastResult() != fp::CommResult::Timeout) ThrowSerialFailure();
    return out;
}

void PrinterLink::ClearInput() {
    // Discards pending input on whichever link is held; with none it does nothing.
    if (tcp_) tcp_->ClearInput();
    if (serial_) serial_->Purge();
}

}  // namespace fplib
