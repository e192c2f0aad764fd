#pragma once

#include <cstdint>
#include <string>

#include "printerlib/lib_error.h"
#include "printerlib/printer_link.h"
#include "printerlib/transmission_log.h"

namespace fplib {

// Command and query exchanges in the printer's native protocol. Before the first command after
// the port opens the printer is switched to answering every command with its error report
// ("3#e"), so that a refused command comes back as a code instead of a message on the
// printer's display. Queries answer in any mode and leave the printer's last error alone.
class NativeSession {
public:
    NativeSession(PrinterLink& link, TransmissionLog& log) : link_(link), log_(log) {}

    // The port was (re)opened: the error report mode has to be set again, and nothing read
    // before belongs to this connection.
    void Restart() {
        errorReportsOn_ = false;
        unsettled_ = false;
        held_.clear();
    }

    // A command answered by its error report; a non-zero code throws the printer's error.
    void Command(const std::string& body, int timeoutMs);
    // A query; returns the reply body. An error report in place of the reply throws.
    std::string Query(const std::string& body, unsigned options, int timeoutMs);
    // ENQ or DLE: the one status byte.
    std::uint8_t StatusByte(char request, int timeoutMs);
    // A one-byte request the printer does not answer (BEL).
    void Signal(char byte);

    // Writes the bytes as they are. While error reports are on, a framed packet is answered:
    // a command's report is read, logged and dropped here, so that the next call does not take
    // it for its own (a refusal throws the printer's error); a query's reply is kept for
    // ReadRaw.
    void WriteRaw(const std::string& bytes, int timeoutMs);
    LinkRead ReadRaw(std::size_t max, const std::string& end, int timeoutMs);
    void ClearInput();

private:
    void EnsureErrorReports(int timeoutMs);
    // After a time-out the printer may still answer the call that gave up: its late reply
    // must not pass for the next one. A clock query goes first, and everything before its
    // answer is dropped.
    void Settle(int timeoutMs);
    // Marks the link unsettled when the read timed out.
    LinkRead ReadLink(std::size_t max, std::string_view end, int timeoutMs);
    // Writes the frame and returns the body of the framed reply.
    std::string Exchange(const std::string& frame, int timeoutMs);
    // The framed reply to what was just written, as it came (junk before it included).
    std::string ReadFramedReply(int timeoutMs);

    PrinterLink& link_;
    TransmissionLog& log_;
    bool errorReportsOn_ = false;
    bool unsettled_ = false;  // a reply may still be on its way
    std::string held_;        // a raw query's reply, read with its packet, not yet taken by ReadRaw
};

// The time-out of a printer that sent nothing, naming its port.
LibraryError NoAnswer(const PrinterLink& link, int timeoutMs);
// The library error for a printer's error code: its number and the printer's own text.
LibraryError PrinterRefused(int code);

}  // namespace fplib
