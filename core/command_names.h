#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// What each command the program sends is called: its code, the forms that share a code, the
// catalogue's title and the names the builders give its parameters and fields. The traffic
// decoder reads it; the builders take their codes from it. Titles are UTF-8.
namespace fp::names {

// A command's code as it stands between the parameters and the fields.
namespace code {
inline constexpr std::string_view kReceiptBegin = "$h";
inline constexpr std::string_view kPharmacyReceiptBegin = "$s";
inline constexpr std::string_view kSaleLine = "$l";
inline constexpr std::string_view kSaleLineV2005 = "^l";
inline constexpr std::string_view kTicketLine = "@L";
inline constexpr std::string_view kPharmacyLine = "$a";
inline constexpr std::string_view kPharmacyLineExtended = "^a";
inline constexpr std::string_view kDeposit = "$d";
inline constexpr std::string_view kTransactionEnd = "$e";
inline constexpr std::string_view kPayments1 = "$x";
inline constexpr std::string_view kPayments2 = "$y";
inline constexpr std::string_view kCashWithdrawal = "#d";
inline constexpr std::string_view kDepositReturn = "#w";
inline constexpr std::string_view kGoodsReturn = "#z";
inline constexpr std::string_view kDescriptorReport = "#j";
inline constexpr std::string_view kDescriptorReportPrint = "@d";
inline constexpr std::string_view kDailyReport = "#r";
inline constexpr std::string_view kErrorHandling = "#e";
inline constexpr std::string_view kDatabaseTest = "#b";
inline constexpr std::string_view kStatus = "#s";
inline constexpr std::string_view kStatusU = "#u";
inline constexpr std::string_view kClock = "#c";
inline constexpr std::string_view kVersion = "#v";
inline constexpr std::string_view kVersionLong = "$v";
inline constexpr std::string_view kLastError = "#n";
inline constexpr std::string_view kDrugValuation = "*w";
inline constexpr std::string_view kDrugValuationCancel = "*c";
inline constexpr std::string_view kDrugValuationClearAll = "*a";
inline constexpr std::string_view kDrugDescription = "*t";
inline constexpr std::string_view kDrugDescriptionClear = "*z";
inline constexpr std::string_view kAuxiliaryPort = "#y";
inline constexpr std::string_view kValuationList = "*x";
inline constexpr std::string_view kPrescriptionValuation = "@r";
inline constexpr std::string_view kCompoundValuation0 = "@l";
inline constexpr std::string_view kCompoundValuation1 = "*y";
inline constexpr std::string_view kCompoundValuation2 = "*n";
inline constexpr std::string_view kPharmacyCashReport = "*r";
inline constexpr std::string_view kShiftReport = "#f";
inline constexpr std::string_view kCardSale = "#g";
inline constexpr std::string_view kCardCredit = "#h";
inline constexpr std::string_view kPrinterTest = "$t";
inline constexpr std::string_view kTunnel = "^x";
inline constexpr std::string_view kSaleAllowed = "$g";
inline constexpr std::string_view kExchangeRateRead = "&m";
inline constexpr std::string_view kAuthorizationState = "&a";
inline constexpr std::string_view kCurrentReceiptValue = "&r";
inline constexpr std::string_view kInvoiceCheck = "$j";
inline constexpr std::string_view kElectronicCopy = "@EP";
inline constexpr std::string_view kPaperLength = "@p";
inline constexpr std::string_view kTextInfo = "$i";
inline constexpr std::string_view kAdvertParameters = "@AP";
inline constexpr std::string_view kAdvertGraphic = "@AO";
inline constexpr std::string_view kAdvertClear = "^f";
inline constexpr std::string_view kPlayListItem = "@ALI";
inline constexpr std::string_view kPlayList = "@AL";
inline constexpr std::string_view kAdvertCommand = "@AC";
inline constexpr std::string_view kAnimation = "@A";
inline constexpr std::string_view kPrinterOption = "^c";
}  // namespace code

// One form of a command. A code that several commands share tells them apart by the first
// parameter, by the number of parameters or by the direction; the first entry that fits wins.
struct CommandName {
    std::string_view code;
    std::string_view firstParam = {};  // empty: any
    int minParams = 0;
    bool reply = false;  // the printer's answer, not a command
    int page = 0;        // the catalogue page that sends it; 0: sent from elsewhere
    std::string_view title = {};
    std::string_view params = {};  // names, separated by ","
    std::string_view fields = {};  // names in field order, separated by ","
};

std::span<const CommandName> CommandNames();

// The form of `code` these parameters make, or null when the table does not know it.
const CommandName* FindCommand(std::string_view code, const std::vector<std::string>& params,
                               bool reply);

// The longest known code at the front of `tail` (which starts with a class character), else
// its first two characters.
std::string_view CodeAt(std::string_view tail);

// Where the code starts in a body: the first class character, or a ">" or "x" right after
// numeric parameters; npos when there is none.
std::size_t CodeStart(std::string_view body);

// The i-th name of a "," separated list, or empty.
std::string_view NameAt(std::string_view list, std::size_t i);

}  // namespace fp::names
