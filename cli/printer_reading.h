#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace fpcli {

// What one read of a printer found; a value the printer did not give stays empty.
struct PrinterReading {
    bool busy = false;       // another program held the port: nothing was sent
    bool reachable = false;  // both status bytes came in their form
    std::uint8_t enq = 0, dle = 0;
    std::optional<int> lastError;
    std::optional<long> receiptsToday, invoicesToday;
    std::optional<long> memoryRecords, memoryFreeRecords;
    double seconds = 0;  // how long the read took
};

// Opens `port` (COMn, a device path or tcp:HOST:PORT), reads the status bytes, the full
// status, the fiscal memory's use and the last document's counters, and closes it again.
// A serial port another program holds is left alone.
PrinterReading ReadPrinter(const std::string& port, long timeoutMs);

}  // namespace fpcli
