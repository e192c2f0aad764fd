/*
 * Builds the reply bodies of the device-information, protected-memory and ownership reads, and
 * holds the table of models the simulator can pose as. DeviceInformationReplyBody picks a block by
 * its number through Block, and each block is a list of fields drawn from PrinterState and from
 * fixed capacities here. Every field is ended with CR. Capacities are constants, while counts such
 * as daily reports, RAM resets and rate changes come from the state, so used-space figures follow
 * the state. ApplyDeviceModel copies a model's name, version, build and line width into the state,
 * and the general and printing blocks report them later.
 */
#include "simulator/device_info.h"

#include <optional>
#include <vector>

#include "simulator/clock.h"
#include "simulator/event_log.h"
#include "simulator/printout.h"

namespace fpsim {

namespace {

constexpr long kFiscalMemoryBytes = 2097152;
// Bytes per fiscal record; block 8 reports used memory as records times this, so 5 records give
// 320 bytes.
constexpr long kRecordSize = 64;
constexpr long kMaxRamResets = 200;
constexpr long kMaxRateChanges = 30;
constexpr long kMaxCurrencyChanges = 2;

// The record capacity is the daily report limit plus the maximum resets, rate changes and currency
// changes, plus one for the fiscalisation: a limit of 1000 gives 1000 + 200 + 30 + 2 + 1 = 1233.
long MaxRecords(const PrinterState& state) {
    return static_cast<long>(state.dailyReportLimit) + kMaxRamResets + kMaxRateChanges +
           kMaxCurrencyChanges + 1;
}

constexpr long kMaxFiscalDocuments = 9999999;
constexpr long kMaxEventData = 16 * 1024 * 1024;
constexpr long kMaxServiceInspections = 100;
constexpr long kCacheBytes = 1024 * 1024;
constexpr long kBytesPerLine = 48;

using Fields = std::vector<std::string>;

std::string N(long value) {
    return std::to_string(value);
}

// Booleans are sent as the digits 1 and 0.
std::string Flag(bool value) {
    return value ? "1" : "0";
}

// An empty field when no daily report exists yet; otherwise the date of the last record in the
// list.
std::string LastDailyReport(const PrinterState& state) {
    return state.records.empty() ? std::string() : FormatDate(state.records.back().date);
}

// Block 0. Paper width and memory size come from constants, while name, version and build are the
// values ApplyDeviceModel sets.
Fields General(const PrinterState& state) {
    return {state.deviceName,
            state.programVersion,
            state.device.print.version,
            "fpsim",
            state.programBuild,
            "1",
            N(kPaperWidth),
            "1",
            N(kFiscalMemoryBytes)};
}

// Versions 1 and 2 of the fiscal memory block share all but the mode and the two dates.
Fields FiscalMemory(const PrinterState& state, bool second) {
    // Capacities stand beside the current counts: total records against their maximum, daily
    // reports against the limit, and resets and rate changes against theirs. Currency changes
    // always report 0 used.
    Fields fields = {N(kFiscalMemoryBytes),
                     N(kRecordSize),
                     Flag(state.fiscal),
                     state.uniqueNumber,
                     state.device.nip,
                     N(MaxRecords(state)),
                     N(FiscalRecordCount(state)),
                     N(static_cast<long>(state.dailyReportLimit)),
                     N(static_cast<long>(state.records.size())),
                     N(kMaxRamResets),
                     N(state.ramResets),
                     N(kMaxRateChanges),
                     N(state.rateChanges),
                     N(kMaxCurrencyChanges),
                     "0",
                     FormatDate(state.fiscalized),
                     "",
                     state.device.currency};
    // Block 10 adds the last daily report's date, empty if there is none, and the date the memory
    // was last written.
    if (second) {
        fields.push_back(LastDailyReport(state));
        fields.push_back(FormatDate(state.lastMemoryWrite));
    }
    return fields;
}

// Block 7. Events written is next minus one, which also counts records pushed out of a full log;
// dataSize likewise covers every record ever written.
Fields FiscalMemory3(const PrinterState& state) {
    return {N(state.events.next - 1),
            N(static_cast<long>(kMaxEvents)),
            N(state.documentCount),
            N(kMaxFiscalDocuments),
            "0",
            "0",
            "0",
            N(state.device.serviceInspections),
            N(static_cast<long>(state.events.dataSize)),
            N(kMaxEventData),
            state.device.registrationNumber};
}

// The record count is taken once, so the count and the used bytes agree: 3 records report 3 * 64 =
// 192 bytes used.
Fields FiscalMemory4(const PrinterState& state) {
    long records = FiscalRecordCount(state);
    return {N(records),
            N(MaxRecords(state)),
            "0",
            "0",
            N(state.device.serviceInspections),
            N(kMaxServiceInspections),
            N(records * kRecordSize),
            N(kFiscalMemoryBytes),
            N(state.device.producerOptions)};
}

// Block 20 gives every power reading, and block 2 gives only the mains flag and the three
// voltages.
Fields PowerState(const Power& power) {
    return {Flag(power.mains),     N(power.supplyMv),         N(power.accumulatorMv),
            N(power.backupMv),     N(power.accumulatorState), N(power.backupState),
            N(power.chargePercent)};
}

Fields PowerDetails(const Power& power) {
    return {Flag(power.mains), N(power.supplyMv), N(power.accumulatorMv), N(power.backupMv)};
}

// Block 3; its last field is 1 while paper is in.
Fields Printing(const PrinterState& state) {
    const PrintModule& print = state.device.print;
    return {print.version, N(print.lineChars), N(print.widthMm),
            N(print.font), N(print.cutter),    Flag(!state.paperOut)};
}

// The printout in progress waits in the cache until it is finished.
Fields Cache(const PrinterState& state) {
    // Each line of the printout in progress counts its length plus one byte, so the lines "ab" and
    // "cde" count 3 + 4 = 7.
    long lines = static_cast<long>(state.paper.current.size());
    long bytes = 0;
    for (const std::string& line : state.paper.current) bytes += static_cast<long>(line.size()) + 1;
    // Capacity in lines is 1048576 / 48 = 21845 by integer division. The next two fields are nine
    // tenths of the bytes and of the lines: 943718 and 19660.
    long totalLines = kCacheBytes / kBytesPerLine;
    return {N(kCacheBytes),         N(totalLines), N(kCacheBytes * 9 / 10),
            N(totalLines * 9 / 10), N(bytes),      N(lines)};
}

Fields Fiscalization(const PrinterState& state) {
    return {Flag(state.fiscal),
            FormatDate(state.fiscalized),
            state.device.nip,
            state.device.registrationNumber,
            state.device.memory.label,
            N(state.device.deviceType),
            "1",  // receipt numbers start again after each daily report
            N(state.device.ownership)};
}

// The block number is compared as text, so "00" is not block 0. An unknown number yields nullopt,
// and the reply then has no fields.
std::optional<Fields> Block(const PrinterState& state, const std::string& n) {
    if (n == "0") return General(state);
    if (n == "1") return FiscalMemory(state, false);
    if (n == "10") return FiscalMemory(state, true);
    if (n == "7") return FiscalMemory3(state);
    if (n == "8") return FiscalMemory4(state);
    if (n == "20") return PowerState(state.device.power);
    if (n == "2") return PowerDetails(state.device.power);
    if (n == "3") return Printing(state);
    // Block 4 is 1 while the drawer is closed; block 6 is the number of goods records.
    if (n == "4") return Fields{Flag(!state.drawerOpen)};
    if (n == "5") return Cache(state);
    if (n == "6") return Fields{N(static_cast<long>(state.goods.size()))};
    if (n == "50") return Fields{state.device.portType};
    if (n == "11") return Fiscalization(state);
    return std::nullopt;
}

// Names and versions that lead each detection of the programs to its own answer.
constexpr DeviceModel kModels[] = {
    {"trivel-online", "TRIVEL ONLINE", "4.30", "1875", 40},
    {"trivel-online-44", "TRIVEL ONLINE", "4.30", "1875", 44},
    {"trivel-ii-online", "TRIVEL II ONLINE", "1.02", "310", 64},
    {"mirtel-online", "MIRTEL ONLINE", "2.01", "512", 42},
    {"savek-online", "SAVEK ONLINE", "2.01", "512", 42},
    {"darven", "DARVEN", "1.10", "77", 42},
    {"solvan", "SOLVAN", "1.00", "12", 42},
    {"orvell", "ORVELL E", "LT483 4.03", "403", 44},
    {"savek", "SAVEK E", "3.02", "302", 48},
    {"savek-4", "SAVEK E/4.00", "4.00", "400", 42},
    {"mirtel", "MIRTEL E", "3.02", "302", 48},
    {"mirtel-4", "MIRTEL E/4.00", "4.00", "400", 42},
    {"trivele-1.06", "TRIVELE 1.06", "1.06", "106", 64},
    {"trivele-2.03", "TRIVELE 2.03", "2.03", "203", 64},
    {"trivele", "TRIVELE 3.01", "3.01", "301", 64},
    {"ludric", "LUDRIC", "2.00", "200", 48},
    {"pelmar-mobil", "PELMAR MOBIL", "1.00", "100", 22},
    {"talmor", "TALMOR", "1.00", "100", 22},
    {"kaspir", "KASPIR", "1.00", "100", 33},
    {"thermal", "POSNET THERMAL", "1.00", "100", 40},
    {"folmir", "FOLMIR", "1.00", "100", 44},
    {"dp614", "DRUKARKA FISKALNA", "DP614 1.00", "100", 40},
    {"dp630", "DRUKARKA FISKALNA", "DP630 1.00", "100", 18},
    {"lt286", "DRUKARKA FISKALNA", "LT286 1.00", "100", 48},
    {"mlt288", "DRUKARKA FISKALNA", "MLT288 1.00", "100", 22},
    {"lt482", "DRUKARKA FISKALNA", "LT482 1.00", "100", 22},
    {"ftp634", "DRUKARKA FISKALNA", "FTP634 1.00", "100", 33},
    {"lt483", "DRUKARKA FISKALNA", "LT483 1.00", "100", 44},
    {"lt281", "DRUKARKA FISKALNA", "LT281 1.00", "100", 44},
    {"citiz", "DRUKARKA FISKALNA", "CITIZ 1.00", "100", 44},
    {"unknown", "DRUKARKA FISKALNA", "9.99", "999", 40},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const DeviceModel> DeviceModels() {
    return kModels;
}

// Linear search for an exact key, returning the first match; nullptr for a key that is not in the
// table.
const DeviceModel* FindDeviceModel(std::string_view key) {
    for (const DeviceModel& model : kModels) {
        if (key == model.key) return &model;
    }
    return nullptr;
}

// Only these four fields change; the rest of the device, such as the paper width in millimetres,
// keeps its values.
void ApplyDeviceModel(PrinterState& state, const DeviceModel& model) {
    state.deviceName = model.name;
    state.programVersion = model.version;
    state.programBuild = model.build;
    state.device.print.lineChars = model.lineChars;
}

// The leading 1 is the fiscalisation record, so 2 daily reports, 1 RAM reset and no rate changes
// make 4 records.
int FiscalRecordCount(const PrinterState& state) {
    return 1 + static_cast<int>(state.records.size()) + state.ramResets + state.rateChanges;
}

// An unknown block sends only the prefix, such as "99$I", while block 4 with the drawer closed
// gives "4$I1" followed by CR.
std::string DeviceInformationReplyBody(const PrinterState& state, const std::string& n) {
    std::string out = n + "$I";
    if (std::optional<Fields> fields = Block(state, n)) {
        for (const std::string& field : *fields) out += field + '\r';
    }
    return out;
}

std::string ProtectedMemoryReplyBody(const PrinterState& state) {
    const ProtectedMemory& memory = state.device.memory;
    // Free space is clamped at zero when used exceeds capacity, so the unsigned subtraction cannot
    // wrap around.
    std::uint64_t free = memory.capacity > memory.used ? memory.capacity - memory.used : 0;
    // The third field is 1 once any daily report exists, else 0.
    return "210#X;" + N(memory.number) + ';' + memory.label + '\r' + N(state.documentCount) + '\r' +
           (state.records.empty() ? "0" : "1") + '\r' + std::to_string(free) + '\r' +
           std::to_string(memory.capacity) + '\r';
}

std::string OwnershipReplyBody(const PrinterState& state) {
    const Device& device = state.device;
    std::string out = "211#X" + N(device.ownership) + '/';
    // Only ownership 1 carries the lease end, with unpadded numbers: 2030-01-05 gives
    // "211#X1/2030/1/5/", while ownership 0 gives just "211#X0/".
    if (device.ownership == 1) {
        out += N(device.leaseEnd.year) + '/' + N(device.leaseEnd.month) + '/' +
               N(device.leaseEnd.day) + '/';
    }
    return out;
}

}  // namespace fpsim
