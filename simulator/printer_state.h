#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/money.h"
#include "simulator/articles.h"
#include "simulator/control_state.h"
#include "simulator/device_state.h"
#include "simulator/discount_server.h"
#include "simulator/ecopy_card.h"
#include "simulator/fiscal_memory.h"
#include "simulator/graphics_state.h"
#include "simulator/model_notifications_state.h"
#include "simulator/network_services.h"
#include "simulator/online_hidden_state.h"
#include "simulator/online_settings.h"
#include "simulator/printed_roll.h"
#include "simulator/protected_store.h"
#include "simulator/service_state.h"
#include "simulator/taxi_receipt.h"
#include "simulator/ticket_state.h"

namespace fpsim {

struct TaxRate {
    enum class Kind { Percent, Exempt, Unused };
    Kind kind = Kind::Unused;
    int hundredths = 0;  // 2300 = 23.00 %

    bool operator==(const TaxRate&) const = default;
};

// Which protocol the printer itself is set to speak (setting 5).
enum class PrinterProtocol { Compatible = 0, Native = 1, Xml = 2 };

inline constexpr std::size_t kRateCount = 7;  // A..G
inline constexpr int kProtocolSetting = 5;
inline constexpr std::size_t kFiscalMemoryRecords = 1830;
// The most records a tester may give the fiscal memory or its daily reports.
inline constexpr std::size_t kMaxMemoryRecords = 1'000'000;

using RateTotals = std::array<fp::Money, kRateCount>;

// What the printer is in the middle of. A receipt whose fiscal part is closed stays open for
// footer and non-fiscal lines until its end is asked for.
enum class Mode { Idle, Receipt, Invoice, Pharmacy, NonFiscal, ReceiptClosing };

// A sale line of the open document, kept so that a storno can find it.
struct Sale {
    std::string name;  // as received, in the printer's character set
    std::size_t rate = 0;
    fp::Money price = 0;
    fp::Money left = 0;  // quantity not cancelled yet
};

// A payment form reported before the closing.
struct ReportedPayment {
    int form = 0;  // 0 cash, 1 card, 2 cheque, 3 voucher, 4 other, 5 credit, ...
    fp::Money amount = 0;
    std::string name;          // as received
    fp::Money inCurrency = 0;  // of the currency form (7): the amount in that currency
};

// An advance taken in, or one taken earlier settled, within the document.
struct AdvanceEntry {
    bool settlement = false;
    std::string name;  // as received
    std::size_t rate = 0;
    fp::Money amount = 0;
    bool reversed = false;
};

// The fiscal document being printed.
struct Document {
    RateTotals sums{};
    std::vector<Sale> sales;
    std::vector<ReportedPayment> payments;
    std::vector<AdvanceEntry> advances;
    std::vector<std::string> footer;  // additional footer lines, UTF-8
    std::string transactionId;        // as received
    fp::Money depositsTaken = 0;
    fp::Money depositsReturned = 0;
    fp::Money fees = 0;      // pharmacy lines: what the patient pays of them
    fp::Money refunded = 0;  // pharmacy lines: the rest of their value, paid by someone else
    std::string number;      // of an invoice, as received
};

// One daily record of the fiscal memory.
struct DailyRecord {
    Date date;
    RateTotals totals{};
    int receipts = 0;
    int invoices = 0;
    int cancelled = 0;
};

// A cashier of the printer's list; name and password as received.
struct Cashier {
    std::string name;
    std::string password;
    int number = 0;
};

// The printouts: the one in progress, and the finished ones not yet handed to the paper file.
struct Paper {
    std::vector<std::string> current;   // UTF-8 lines
    std::vector<std::string> finished;  // whole printouts, each line ended by "\n"
    long lines = 0;                     // printed since the paper counter was reset
    std::string title;                  // of the printout in progress
    long rollLines = 0;                 // a tester's roll: lines it holds (0: it never ends)
    long rollUsed = 0;                  // lines printed since that roll went in
};

// Everything the virtual printer remembers between commands.
struct PrinterState {
    std::string deviceName = "TRIVEL ONLINE";
    std::string programVersion = "4.30";
    std::string programBuild = "1875";
    std::string uniqueNumber = "VTA12345678";
    std::vector<std::string> header = {"SKLEP TESTOWY", "ul. Testowa 1, 00-001 Warszawa",
                                       "NIP 123-456-32-18"};
    // How each line of `header` prints; a line without one prints plain.
    std::vector<LineStyle> headerStyles;
    std::vector<HeaderLine> programmedHeader = DefaultProgrammedHeader();
    // "$f" texts in printer notation (Windows-1250), by language and fiscal flag; the one of
    // language 0 for the printer's mode is what `header` prints.
    std::map<std::pair<long, long>, std::string> textHeaders;
    PrintoutGraphics printoutGraphics;

    bool fiscal = true;
    bool lastTransactionOk = true;
    bool online = true;
    bool paperOut = false;
    bool coverOpen = false;
    bool mechanismError = false;

    int errorMode = 0;                // parameter of the last "#e"
    int lastError = 0;                // result of the last command that is not a plain query
    std::string lastErrorCommand;     // code of the command that failed last
    bool lastCommandRefused = false;  // of the last command of all: ENQ's "accepted" bit
    PrinterProtocol protocol = PrinterProtocol::Native;
    std::map<int, std::string> settings;  // configuration values by identifier
    int charset = 3;  // of the texts received: 0 Windows-1250, 1 CP852, 2 ISO-8859-2, 3 Mazovia

    std::array<TaxRate, kRateCount> rates = {{
        {TaxRate::Kind::Percent, 2300},
        {TaxRate::Kind::Percent, 800},
        {TaxRate::Kind::Percent, 500},
        {TaxRate::Kind::Percent, 0},
        {TaxRate::Kind::Unused, 0},
        {TaxRate::Kind::Unused, 0},
        {TaxRate::Kind::Exempt, 0},
    }};

    Mode mode = Mode::Idle;
    Document document;
    int nonFiscalId = 0;  // printout number of the open non-fiscal printout
    // The last lines of a receipt whose fiscal part is closed (UTF-8), printed at its end.
    std::vector<std::string> closingTrailer;
    bool databaseTest = false;  // between "0#b" and "2#b"
    // The goods checked so far, each with whether the base holds it at another rate (blocked);
    // only the blocked ones are printed after "4#b".
    std::vector<std::pair<std::string, bool>> databaseChecked;
    bool databaseBlockedOnly = false;

    // Sales of the day, cleared by the daily report.
    RateTotals totals{};
    int receiptCount = 0;
    int invoiceCount = 0;
    int cancelledCount = 0;
    int printoutCount = 0;  // every printout, never cleared
    int documentCount = 0;  // fiscal documents ever closed
    int lastReceiptNumber = 0;

    // Reports: the shift's sales are the day's plus these offsets. A zeroing shift report
    // sets them to minus the day's; the daily report carries the day's into them as it
    // zeroes the day, so a shift may run across it.
    RateTotals shiftOffset{};
    int shiftReceiptOffset = 0;
    int shiftCancelledOffset = 0;

    fp::Money cash = 100 * fp::kUnit;  // the till float
    fp::Money cashEuro = 0;
    std::vector<DailyRecord> records;
    std::size_t dailyReportLimit = kFiscalMemoryRecords;
    FiscalMemory fiscalMemory;  // daily reports, rate changes and events, read record by record
    Date lastRecord{2025, 1, 2};
    // When, on the day of `lastRecord`, its daily report was made (minutes since midnight, as
    // its clock reads): the clock may not be set back before that minute.
    int lastRecordMinute = 0;
    Date fiscalized{2025, 1, 2};
    Date lastMemoryWrite{2025, 1, 2};
    int ramResets = 1;
    int rateChanges = 0;
    std::map<std::string, fp::Money> exchangeRates;

    std::chrono::seconds clockOffset{0};  // printer clock minus system clock
    // The system time the printer's clock stopped at (a tester froze it), read with the offset.
    std::optional<std::chrono::system_clock::time_point> clockFrozenAt;
    int drawerOpens = 0;
    bool drawerOpen = false;  // shut again when the next document begins
    int beeps = 0;

    Paper paper;
    PrintedRoll printed;  // what came out of the printer, with its styles
    Services services;

    std::map<std::string, std::size_t> goods;  // the goods database: name, rate
    ArticleDatabase articles;                  // the numbered articles of "$k"
    int language = 0;                          // of the printouts; 0 Polish is the only one
    // The printout of the last receipt begun, whole once it ended, for its copy.
    std::string lastReceiptText;
    LastReceipt lastReceipt;
    EventLog events;
    EReceiptState eReceipt;
    Device device;
    OnlineSettings onlineSettings;
    PlannedChanges planned;
    ElectronicCopyRead eCopyRead;
    ECopyCard card;         // what the electronic copy holds
    ProtectedStore stored;  // the printouts the protected memory keeps
    ControlState control;
    // The ticket printer's concessions, groups and daily charge reports; a taxi receipt.
    TicketState tickets;
    TaxiReceipt taxi;
    // The discount server's rules and the goods they name.
    DiscountServer discountServer;
    // Network services and the non-fiscal printout option.
    ServiceSettings serviceSettings;

    // The online printer's logs, update offer, e-receipt sendings and kept printout texts.
    OnlineHiddenState onlineHidden;

    // What "@c" set for the next invoice, as its lines (UTF-8).
    std::vector<std::string> invoiceOptions;

    std::vector<Cashier> cashiers;
    bool cashierLoggedIn = false;
    std::string loggedCashier;        // as received
    std::string loggedCashDesk;       // as received
    std::size_t cashierListRead = 0;  // the next entry of the list read

    // The configuration pages: the serial number "^p" set, the contrast and backlight values
    // of "^z", and the end of the fiscal mode "@a" (read-only from then on).
    std::string serialNumber = "VTA12345678";
    std::array<int, 4> contrast = {{7, 100, 100, 0}};
    bool readOnly = false;

    // What the host asked to be told unasked, and what it has not read yet.
    NotificationState notifications;

    bool InTransaction() const {
        return mode == Mode::Receipt || mode == Mode::Invoice || mode == Mode::Pharmacy ||
               mode == Mode::ReceiptClosing;
    }
};

}  // namespace fpsim
