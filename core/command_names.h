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

// Programming.
inline constexpr char kClockSet[] = "$c";
inline constexpr char kTaxRates[] = "$p";
inline constexpr char kPlannedRates[] = "$P";
inline constexpr char kPlannedRatesRead[] = "$R";
inline constexpr char kHeader[] = "$f";
inline constexpr char kHeaderV2[] = "^u";
inline constexpr char kFiscalization[] = "$n";
inline constexpr char kFiscalizationV2[] = "@f";
inline constexpr char kFiscalModeEnd[] = "@a";
inline constexpr char kNonFiscalOptions[] = "#a";
inline constexpr char kExchangeRate[] = "&c";
inline constexpr char kDiscountMethod[] = "$r";
inline constexpr char kNetwork[] = "^n";
inline constexpr char kNetworkServer[] = "^U";
inline constexpr char kSerialNumber[] = "^p";
inline constexpr char kDisplaySettings[] = "^z";
inline constexpr char kCurrencyChange[] = "^b";
inline constexpr char kHeaderOnline[] = "^h";

// Transactions.
inline constexpr char kTicketLineV3[] = "@L3";
inline constexpr char kTicketInfo[] = "@I";
inline constexpr char kDisplayLine[] = "!d";
inline constexpr char kPaymentForm[] = "$b";
inline constexpr char kAdditionalLines[] = "$z";
inline constexpr char kRateDiscount[] = "$L";
inline constexpr char kSubtotalDiscount[] = "$Y";
inline constexpr char kInvoiceOptions[] = "@c";
inline constexpr char kAdvancePayment[] = "@z";
inline constexpr char kTransactionId[] = "@e";
inline constexpr char kSingleItemReceipt[] = ">f";
inline constexpr char kSingleItemReceiptV2[] = ">F";
inline constexpr char kTaxiReceiptBegin[] = "xh";
inline constexpr char kTaxiLine[] = "xl";
inline constexpr char kTaxiReceiptEnd[] = "xe";
inline constexpr char kTransactionDiscount[] = "$n";  // kFiscalization's code, its text ended by CR

// Cash, cashiers and reports.
inline constexpr char kCashIn[] = "#i";
inline constexpr char kCashState[] = "#t";
inline constexpr char kCashierLogin[] = "#p";
inline constexpr char kCashierLogout[] = "#q";
inline constexpr char kShiftReportPlain[] = "#k";
inline constexpr char kShiftReportPayments[] = "#m";
inline constexpr char kPeriodicReport[] = "#o";
inline constexpr char kMonthlyReport[] = "@y";
inline constexpr char kSettlementReport[] = "@b";
inline constexpr char kEventReport[] = "$o";
inline constexpr char kNonFiscalPrintout[] = "$w";
inline constexpr char kElectronicCopyPrint[] = "@ER";

// Control, devices, the goods database and the discount server.
inline constexpr char kLastReceipt[] = "?l";
inline constexpr char kEReceiptState[] = "?e";
inline constexpr char kDeviceId[] = "?DevID";
inline constexpr char kSharedKeyDates[] = "?gsKey";
inline constexpr char kProgramChecksum[] = "?si";
inline constexpr char kActualizerVersion[] = "?vu";
inline constexpr char kRepositoryLink[] = "?Cpdc";
inline constexpr char kPaymentTerminal[] = "?EFTa";
inline constexpr char kNetworkInterfaces[] = "?if";
inline constexpr char kNonFiscalTest[] = "^d";
inline constexpr char kModemLines[] = "^m";
inline constexpr char kPc2Control[] = "^s";
inline constexpr char kApplicationStatus[] = "^r";
inline constexpr char kPrintoutData[] = "^w";
inline constexpr char kNotifications[] = "^e";
inline constexpr char kMenu[] = "$m";
inline constexpr char kPaperFeed[] = "#l";
inline constexpr char kDatabaseRead[] = "?db";
inline constexpr char kDatabaseClear[] = "@db";
inline constexpr char kConfigChanges[] = "?rc";
inline constexpr char kDrawerCounter[] = "?dr";
inline constexpr char kDrawerCounterReset[] = "@dr";
inline constexpr char kSdCardId[] = "?sdid";
inline constexpr char kSdCardFile[] = "?sdf";
inline constexpr char kSdCardRead[] = "?sdr";
inline constexpr char kDrugOrder[] = "*k";
inline constexpr char kConcessions[] = "@R";
inline constexpr char kArticles[] = "$kP";
inline constexpr char kArticleRead[] = "$kG";
inline constexpr char kArticlePrintout[] = "$kW";
inline constexpr char kArticleReport[] = "$kR";
inline constexpr char kDailyReportNonZeroing[] = "$kX";
inline constexpr char kArticleDatabaseInfo[] = "$kI";
inline constexpr char kLanguage[] = "$kL";
inline constexpr char kReceiptCopy[] = "$kC";
inline constexpr char kArticleDelete[] = "$kD";
inline constexpr char kServerLineDiscount[] = "@sd";
inline constexpr char kDiscountRuleSet[] = "?r";
inline constexpr char kDiscountRuleRead[] = "?dg";
inline constexpr char kArticleExists[] = "?a";
inline constexpr char kDiscountsReset[] = "@dc";

// Online devices.
inline constexpr char kServerAddress[] = "@SERW";
inline constexpr char kServerAddressRead[] = "?SERW";
inline constexpr char kCertificateExtended[] = "@SCERX";
inline constexpr char kCertificate[] = "@SCER";
inline constexpr char kPublicKeys[] = "@GKEY";
inline constexpr char kModuleLog[] = "@LOG";
inline constexpr char kUpdateLog[] = "#LOG";
inline constexpr char kProtectedPrint[] = "@PR";
inline constexpr char kInitialData[] = "#XD";
inline constexpr char kUpdateState[] = "?FWUPD";
inline constexpr char kUpdateControl[] = "#FWUPD";
inline constexpr char kRepositoryTransfers[] = "?PROC";
inline constexpr char kProtectedDocumentPrint[] = "@PMR";
inline constexpr char kJpkRead[] = "@PMI";
inline constexpr char kUsbSettings[] = "@usb";
inline constexpr char kUsbSettingsRead[] = "?usb";
inline constexpr char kCertificateFile[] = "@CERT";
inline constexpr char kCertificateRead[] = "?CERT";
inline constexpr char kMacAddress[] = "$u";
inline constexpr char kEReceiptSettings[] = "@EPAR";
inline constexpr char kEReceiptSettingsRead[] = "?EPAR";
inline constexpr char kTransmissionLog[] = "?m";
inline constexpr char kForcedTask[] = "$DRep";
inline constexpr char kForcedLogTask[] = "$DLOG";
inline constexpr char kEReceiptTasks[] = "?EPa";
inline constexpr char kPrintoutStorage[] = "@SPRN";
inline constexpr char kReportChain[] = "@RUN";

// The printer's answers; a code shared with a command has the command's name.
inline constexpr char kStatusReply[] = "#X";
inline constexpr char kClockReply[] = "#C";
inline constexpr char kLastErrorReply[] = "#E";
inline constexpr char kDeviceNameReply[] = "#R";
inline constexpr char kVersionReply[] = "#V";
inline constexpr char kPrinterTestReply[] = "#T";
inline constexpr char kSaleAllowedReply[] = "$G";
inline constexpr char kExchangeRateReply[] = "#M";
inline constexpr char kAuthorizationStateReply[] = "#A";
inline constexpr char kTextInfoReply[] = "$I";
inline constexpr char kExtendedStatusReply[] = "@s";
inline constexpr char kCashierReply[] = "#P";
inline constexpr char kHeaderReply[] = "#U";
inline constexpr char kErrorReport[] = "#Z";
inline constexpr char kNetworkInterfacesReply[] = "$if";
inline constexpr char kSharedKeyDatesReply[] = "$gsKey";
inline constexpr char kProgramChecksumReply[] = "$si";
inline constexpr char kActualizerVersionReply[] = "$vu";
inline constexpr char kRepositoryLinkReply[] = "$Cpdc";
inline constexpr char kPaymentTerminalReply[] = "$EFTa";
inline constexpr char kEReceiptTasksReply[] = "$EPa";
inline constexpr char kJpkPacketReply[] = "@PMD";
inline constexpr char kDatabaseReadReply[] = "$db";
inline constexpr char kConfigChangesReply[] = "@rc";
inline constexpr char kDrawerCounterReply[] = "$dr";
inline constexpr char kSdCardIdReply[] = "$sdid";
inline constexpr char kSdCardFileReply[] = "$sdf";
inline constexpr char kSdCardReadReply[] = "$sdr";
inline constexpr char kReceiptValueReply[] =
    "#R";  // kDeviceNameReply's code, answering kCurrentReceiptValue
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
