#pragma once

#include <cstdint>
#include <string>

namespace fplib {

// The printer's two one-byte statuses, decoded.
struct DleStatus {
    bool onLine = false;
    bool paperOut = false;
    bool error = false;
};
struct EnqStatus {
    bool fiscal = false;
    bool lastCommandOk = false;
    bool transactionOpen = false;
    bool lastTransactionOk = false;
};

// False when the byte is not a DLE answer (bits 7..3 must be 01110).
bool DecodeDle(std::uint8_t byte, DleStatus& out);
// False when the byte is not an ENQ answer (bits 7..4 must be 0110).
bool DecodeEnq(std::uint8_t byte, EnqStatus& out);

// ReadDeviceStatus: both statuses at once.
struct DeviceStatus {
    DleStatus dle;
    EnqStatus enq;

    std::string Text() const;
};

}  // namespace fplib
