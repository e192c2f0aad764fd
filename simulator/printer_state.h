#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>

namespace fpsim {

// Amounts in 1/10000 of the currency unit.
using Money = std::int64_t;

struct TaxRate {
    enum class Kind { Percent, Exempt, Unused };
    Kind kind = Kind::Unused;
    int hundredths = 0;  // 2300 = 23.00 %
};

// Which protocol the printer itself is set to speak (setting 5).
enum class PrinterProtocol { Compatible = 0, Native = 1, Xml = 2 };

inline constexpr std::size_t kRateCount = 7;  // A..G
inline constexpr int kProtocolSetting = 5;

struct Date {
    int year = 2000;
    int month = 1;
    int day = 1;
};

// Everything the virtual printer remembers between commands.
struct PrinterState {
    std::string deviceName = "TRIVEL ONLINE";
    std::string programVersion = "4.30";
    std::string programBuild = "1875";
    std::string uniqueNumber = "VTA12345678";

    bool fiscal = true;
    bool transactionOpen = false;
    bool lastTransactionOk = true;
    bool online = true;
    bool paperOut = false;
    bool mechanismError = false;

    int errorMode = 0;             // parameter of the last "#e"
    int lastError = 0;             // result of the last command that is not a plain query
    std::string lastErrorCommand;  // code of the command that failed last
    PrinterProtocol protocol = PrinterProtocol::Native;
    std::map<int, std::string> settings;  // configuration values by identifier

    std::array<TaxRate, kRateCount> rates = {{
        {TaxRate::Kind::Percent, 2300},
        {TaxRate::Kind::Percent, 800},
        {TaxRate::Kind::Percent, 500},
        {TaxRate::Kind::Percent, 0},
        {TaxRate::Kind::Unused, 0},
        {TaxRate::Kind::Unused, 0},
        {TaxRate::Kind::Exempt, 0},
    }};
    std::array<Money, kRateCount> totals{};
    Money zTotal = 0;
    Money cash = 0;
    int receiptCount = 0;
    int ramResets = 1;
    Date lastRecord{2025, 1, 2};

    std::chrono::seconds clockOffset{0};  // printer clock minus system clock
    int beeps = 0;
};

}  // namespace fpsim
