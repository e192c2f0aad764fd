/*
 * Decodes the printer's DLE and ENQ status bytes into flag structures and writes both as a text
 * listing.
 */
#include "printerlib/device_status.h"

#include "core/status_byte.h"

namespace fplib {

namespace {

std::string Line(const char* label, bool value) {
    return std::string("   ") + label + ": " + (value ? "True" : "False") + "\r\n";
}

}  // namespace

bool DecodeDle(std::uint8_t byte, DleStatus& out) {
    // Bytes that fp::IsDleStatus rejects leave out untouched and return false.
    if (!fp::IsDleStatus(byte)) return false;
    // Bit 2 is on-line, bit 1 is paper out and bit 0 is error.
    out.onLine = byte & 0x04;
    out.paperOut = byte & 0x02;
    out.error = byte & 0x01;
    return true;
}

bool DecodeEnq(std::uint8_t byte, EnqStatus& out) {
    if (!fp::IsEnqStatus(byte)) return false;
    out.fiscal = byte & 0x08;
    out.lastCommandOk = byte & 0x04;
    out.transactionOpen = byte & 0x02;
    out.lastTransactionOk = byte & 0x01;
    return true;
}

std::string DeviceStatus::Text() const {
    // Each flag becomes an indented line such as "   OnLine: True" ending in "\r\n", with the DLE
    // flags listed before the ENQ flags.
    return Line("OnLine", dle.onLine) + Line("PaperOut", dle.paperOut) + Line("Error", dle.error) +
           Line("Fiscal", enq.fiscal) + Line("LastCommandOK", enq.lastCommandOk) +
           Line("TransactionOpen", enq.transactionOpen) +
           Line("LastTransactionOK", enq.lastTransactionOk);
}

}  // namespace fplib
