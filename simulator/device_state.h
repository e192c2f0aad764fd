#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/money.h"

namespace fpsim {

struct Date {
    int year = 2000;
    int month = 1;
    int day = 1;

    int Key() const { return (year * 100 + month) * 100 + day; }
};

// A sale line of the last receipt as it went in; a storno is a line of its own.
struct ReceiptLine {
    std::string name;  // as received
    fp::Money quantity = 0;
    std::size_t rate = 0;
    fp::Money price = 0;
    fp::Money gross = 0;
    int discountKind = 0;    // 1 % off, 2 % on, 3 amount off, 4 amount on
    fp::Money discount = 0;  // as sent: a percentage or an amount
    fp::Money after = 0;     // after its own discount and the receipt's percentage
    bool storno = false;
};

struct DepositEntry {
    std::string code;      // of the returnable package, as received
    std::string quantity;  // as received
    fp::Money price = 0;
    fp::Money gross = 0;  // negative for deposits returned
};

struct PaymentEntry {
    int kind = 0;  // 0 cash, 1 card, 2 cheque, 3 voucher, 4 other, 5 credit, 6 account, ...
    fp::Money amount = 0;
    std::string name;  // as received
};

enum class ReceiptStage { Empty = 0, Open = 1, Closed = 2, Cancelled = 3 };

// The last receipt begun, kept after it ends so that it can be read back.
struct LastReceipt {
    ReceiptStage stage = ReceiptStage::Empty;
    int number = 0;
    std::string dateTime;  // "2025-03-14 10:22"
    int printout = 0;
    std::string systemNumber;
    std::string till;
    std::string cashier;
    std::string buyerNip;
    std::vector<ReceiptLine> lines;
    std::vector<DepositEntry> deposits;
    std::vector<PaymentEntry> payments;
    fp::Money total = 0;  // of the lines, before the receipt's discount
    int discountType = 0;
    fp::Money discount = 0;
    std::string discountName;
    fp::Money afterDiscount = 0;
    fp::Money depositsTaken = 0;
    fp::Money depositsReturned = 0;
    fp::Money toPay = 0;
    fp::Money change = 0;
};

struct Event {
    long number = 0;
    int type = 0;
    Date date;
    std::string data;
};

// Event record types the model writes.
namespace event {
inline constexpr int DailyReport = 1;
inline constexpr int VatRates = 4;
inline constexpr int Receipt = 20;
inline constexpr int ReceiptCancel = 21;
inline constexpr int Invoice = 22;
inline constexpr int InvoiceCancel = 23;
inline constexpr int ClockChange = 27;
}  // namespace event

struct EventLog {
    std::deque<Event> records;  // the oldest go when it is full
    long next = 1;              // number of the next record
    std::size_t dataSize = 0;   // of every record ever written
    // The read opened by "10$o" or "11$o": numbers still to be sent.
    std::deque<long> reading;
};

struct NetworkInterface {
    std::string name;
    std::string mac;
    std::string ip;
    std::string mask;
    std::string gateway;
    bool wireless = false;
    bool active = false;
};

struct Power {
    bool mains = true;
    int supplyMv = 12000;
    int accumulatorMv = 8250;
    int backupMv = 3050;
    int accumulatorState = 2;  // charged and working
    int backupState = 2;       // good
    int chargePercent = 100;
    bool off = false;  // switched off by the power-off packet: nothing is answered any more
};

struct PrintModule {
    std::string version = "1.00";
    int widthMm = 57;
    int font = 0;        // normal
    int cutter = 1;      // full cut
    int lineChars = 40;  // characters per line the mechanism reports
};

struct ProtectedMemory {
    int number = 1;
    std::string label = "PM-VTA12345678-0001";
    std::uint64_t used = 0;  // bytes of printouts kept
    std::uint64_t capacity = 4ull * 1024 * 1024 * 1024;
};

// 1 sent, 2 not sent and printed, 3 not sent and retried.
struct EReceiptState {
    int printout = 0;
    int state = 2;
};

// Fixed facts of the device and what its service and reads report.
struct Device {
    std::string id = "TRV-0001-00042";
    std::string nip = "1234563218";
    std::string registrationNumber = "ABC1234567";
    std::string updaterVersion = "1.02";
    std::string currency = "PLN";
    std::string eftTerminal = "T0000042";
    std::array<Date, 3> keyDates = {{{2025, 1, 2}, {2027, 1, 2}, {2029, 1, 2}}};
    int deviceType = 0;           // general
    int ownership = 0;            // own
    Date leaseEnd{2030, 12, 31};  // for ownership 1
    int producerOptions = 0;
    int serviceInspections = 0;
    std::vector<NetworkInterface> interfaces = {
        {"eth0", "00:1A:2B:3C:4D:5E", "192.168.1.50", "255.255.255.0", "192.168.1.1", false, true},
        {"wlan0", "00:1A:2B:3C:4D:5F", "0.0.0.0", "0.0.0.0", "0.0.0.0", true, false},
    };
    std::size_t interfaceCursor = 0;  // the next one "1?if" lists
    std::string portType = "RS232";   // of the link the last command came on
    Power power;
    PrintModule print;
    ProtectedMemory memory;
};

}  // namespace fpsim
