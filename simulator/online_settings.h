#pragma once

#include <array>
#include <map>

#include <string>
#include "simulator/transmission_log.h"

namespace fpsim {

// The settings of an online printer the library programs: e-receipts, the servers it
// reports to, its USB devices.
struct EReceiptSettings {
    std::string server = "https://e-paragony.example.pl";
    long encryption = 0;
    long format = 1;  // 1 data, 2 image and data
    long protocol = 0;
    std::string key;
    long mode = 0;
    long confirmationTimeout = 3000;
    long displayTime = 2000;
    long internetCheck = 1;
};

// Programming the library does beyond the parameter table.
struct PlannedChanges {
    int discountMethod = 1;      // "1$r" from the net value, "0$r" from the gross one
    std::string plannedRates;    // the "$P" fields of a planned rate change; empty: none
    std::string plannedRatesAt;  // its date and time parameters
    std::string currencyChange;  // the "1^b" fields of a planned currency change
    int currencyPrintMode = 0;   // of "0;{mode}^b"
    std::string trainingNip;     // "0$n": a tax number held in RAM only
};

// A read of the electronic copy in progress.
struct ElectronicCopyRead {
    std::string data;
    std::size_t next = 0;  // packet
    bool open = false;
};

// The software update as "?FWUPD" reports it.
struct UpdateState {
    long status = 0;  // 0 waiting for a check .. 7 installing
    long lastError = 0;
    std::string lastCheck = "2025-01-02 10:00";
    std::string version;
    std::string checksum;
    long homologation = 1;
};

struct OnlineSettings {
    EReceiptSettings eReceipt;
    std::array<std::string, 5> servers = {
        "https://cpd.repozytorium.example.pl", "https://aktualizacje.example.pl",
        "https://e-paragony.example.pl", "https://czas.example.pl", "https://serwis.example.pl"};
    std::array<std::string, 4> usb = {"internet", "", "0", ""};  // modem APN, PIN, device, mode
    long usbFlags = 1;
    UpdateState update;
    // Certificates by type (1 CA, 2 client certificate, 3 client key), as the bytes sent.
    std::map<long, std::string> certificates;
    // One in transfer: its type, whole size in bytes and the hexadecimal text so far.
    long certificateType = 0;
    long certificateSize = 0;
    std::string certificateHex;
    std::string certificateText;  // of "@SCER"; "@SCERX" also sets its date
    std::string certificateDate;
    std::string publicKeys;  // made by the last "@GKEY"
    int keysMade = 0;
    int keygenDelayMs = 6000;  // longer than any link's usual reply time
    int replyDelayMs = 0;      // the next reply waits so long
    TransmissionLog log;
};

}  // namespace fpsim
