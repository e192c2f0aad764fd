#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace fpsim {

// One line of the modules' log: when ("YYYY-MM-DD HH:NN:SS", the printer's clock), which
// module, what (UTF-8).
struct ModuleLogLine {
    std::string at;
    std::string module;
    std::string text;
};

// A log read in progress: the lines chosen when it began, the next one to send.
struct LogLineRead {
    std::vector<std::string> lines;
    std::size_t next = 0;
    bool open = false;
};

// What the e-receipt server last took from the printer.
struct EReceiptSending {
    long lastId = 0;  // counts every sending, repeats too
    long lastJpkId = 0;
    long lastTransaction = 0;  // printout number
};

// What the online printer keeps for its tasks beyond the visible pages: its logs, the update
// its server offers, the e-receipts sent, the printout texts kept by number.
struct OnlineHiddenState {
    std::vector<ModuleLogLine> moduleLog = {
        {"2025-01-02 10:00:00", "system", "Uruchomienie urządzenia"}};
    std::vector<std::string> upgradeLog = {
        "2025-01-02 10:00:00 Sprawdzenie aktualizacji: brak aktualizacji"};
    // How many lines of each log the last sending took ("0$DLOG", "1$DLOG").
    std::size_t moduleLogSent = 0;
    std::size_t upgradeLogSent = 0;
    LogLineRead moduleRead;
    LogLineRead upgradeRead;
    // The version the update server offers; none when empty or the one installed.
    std::string offeredVersion = "4.31";
    EReceiptSending eReceipts;
    std::map<long, std::string> printouts;  // by place, as received
};

}  // namespace fpsim
