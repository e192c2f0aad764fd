#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// What each command the program sends is called: its code, the forms that share a code, the
// catalogue's title and the names the builders give its parameters and fields. The traffic
// decoder reads it; the builders take their codes from it. Titles are UTF-8.
namespace fp::names {

// A command's code as it stands between the parameters and the fields, for the builders.
namespace code {
inline constexpr char kReceiptBegin[] = "$h";
inline constexpr char kPharmacyReceiptBegin[] = "$s";
inline constexpr char kSaleLine[] = "$l";
inline constexpr char kSaleLineV2005[] = "^l";
inline constexpr char kTicketLine[] = "@L";
inline constexpr char kTicketLineV1[] = "@L1";
inline constexpr char kTicketLineV2005[] = "@L2";
inline constexpr char kPharmacyLine[] = "$a";
inline constexpr char kPharmacyLineExtended[] = "^a";
inline constexpr char kDeposit[] = "$d";
inline constexpr char kTransactionEnd[] = "$e";
inline constexpr char kPayments1[] = "$x";
inline constexpr char kPayments2[] = "$y";
inline constexpr char kCashWithdrawal[] = "#d";
inline constexpr char kDepositReturn[] = "#w";
inline constexpr char kGoodsReturn[] = "#z";
inline constexpr char kDescriptorReport[] = "#j";
inline constexpr char kDescriptorReportPrint[] = "@d";
inline constexpr char kDailyReport[] = "#r";
inline constexpr char kErrorHandling[] = "#e";
inline constexpr char kDatabaseTest[] = "#b";
inline constexpr char kStatus[] = "#s";
inline constexpr char kStatusU[] = "#u";
inline constexpr char kClock[] = "#c";
inline constexpr char kVersion[] = "#v";
inline constexpr char kVersionLong[] = "$v";
inline constexpr char kLastError[] = "#n";
inline constexpr char kDrugValuation[] = "*w";
inline constexpr char kDrugValuationCancel[] = "*c";
inline constexpr char kDrugValuationClearAll[] = "*a";
inline constexpr char kDrugDescription[] = "*t";
inline constexpr char kDrugDescriptionClear[] = "*z";
inline constexpr char kAuxiliaryPort[] = "#y";
inline constexpr char kValuationList[] = "*x";
inline constexpr char kPrescriptionValuation[] = "@r";
inline constexpr char kCompoundValuation0[] = "@l";
inline constexpr char kCompoundValuation1[] = "*y";
inline constexpr char kCompoundValuation2[] = "*n";
inline constexpr char kPharmacyCashReport[] = "*r";
inline constexpr char kShiftReport[] = "#f";
inline constexpr char kCardSale[] = "#g";
inline constexpr char kCardCredit[] = "#h";
inline constexpr char kPrinterTest[] = "$t";
inline constexpr char kTunnel[] = "^x";
inline constexpr char kSaleAllowed[] = "$g";
inline constexpr char kExchangeRateRead[] = "&m";
inline constexpr char kAuthorizationState[] = "&a";
inline constexpr char kCurrentReceiptValue[] = "&r";
inline constexpr char kInvoiceCheck[] = "$j";
inline constexpr char kElectronicCopy[] = "@EP";
inline constexpr char kPaperLength[] = "@p";
inline constexpr char kTextInfo[] = "$i";
inline constexpr char kAdvertParameters[] = "@AP";
inline constexpr char kAdvertGraphic[] = "@AO";
inline constexpr char kGraphic[] = "^f";
inline constexpr char kGraphicOnline[] = "^F";
inline constexpr char kPlayListItem[] = "@ALI";
inline constexpr char kPlayList[] = "@AL";
inline constexpr char kAdvertCommand[] = "@AC";
inline constexpr char kAnimation[] = "@A";
inline constexpr char kPrinterOption[] = "^c";
}  // namespace code

// One form of a command. A code that several commands share tells them apart by a parameter's
// value, by the number of parameters, by how its first field ends or by the direction; the
// first entry that fits wins.
struct CommandName {
    std::string_view code;
    std::string_view param = {};  // empty: any; else parameter `at` must be this
    int at = 0;
    int minParams = 0;
    char ends = 0;       // 0: any; else the first field must end with this ("/" or CR)
    bool reply = false;  // the printer's answer, not a command
    int page = 0;        // the catalogue page that sends it; 0: sent from elsewhere
    std::string_view title = {};
    std::string_view params = {};  // names, separated by ","; an empty name is a fixed value
    std::string_view fields = {};  // names in field order, separated by ","
};

std::span<const CommandName> CommandNames();

// The form of `code` these parameters and fields make, or null when the table does not know it.
// A body without a code (the descriptors' rows) has an empty `code`.
const CommandName* FindCommand(std::string_view code, const std::vector<std::string>& params,
                               std::string_view fields, bool reply);

// The longest known code at the front of `tail` (which starts with a class character), else
// its first two characters.
std::string_view CodeAt(std::string_view tail);

// Where the code starts in a body: the first class character, or a ">" or "x" right after
// numeric parameters; npos when there is none.
std::size_t CodeStart(std::string_view body);

// A question the printer always answers with a reply of its own (the status forms, clock,
// version, last error): a body whose parameters and code are one of these, with nothing after
// but its checksum. Other commands may have replies too; these are the ones known for sure.
bool AnswersWithReply(std::string_view body);

// The i-th name of a "," separated list, or empty.
std::string_view NameAt(std::string_view list, std::size_t i);

}  // namespace fp::names
