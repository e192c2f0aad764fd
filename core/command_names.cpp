// The commands by code, as the catalogue titles them and the builders name their values.
#include "core/command_names.h"

#include <algorithm>

namespace fp::names {

namespace {

using namespace code;

// More particular forms of a code before the general one.
constexpr CommandName kNames[] = {
    // Transactions.
    {.code = kReceiptBegin,
     .minParams = 10,
     .page = 95,
     .title = "Faktura",
     .params = "footerCount,lines,1,description,margin,formType,copies,0,0,sign",
     .fields = "invoiceNumber"},
    {.code = kReceiptBegin, .page = 7, .title = "Paragon", .params = "lines,0,return"},
    {.code = kPharmacyReceiptBegin, .title = "Początek paragonu aptecznego", .params = "lines,0"},
    {.code = kSaleLine,
     .page = 8,
     .title = "Standardowa",
     .params = "row,discountType",
     .fields = "name,quantity,rate,price,value,discount"},
    {.code = kSaleLineV2005,
     .page = 8,
     .title = "Standardowa",
     .params = "row,discountType,discountNumber",
     .fields = "name,description,quantity,rate,price,value,discount,discountName"},
    {.code = kPharmacyLine,
     .page = 139,
     .title = "Apteczna",
     .params = "row",
     .fields = "name,quantity,prescription,rate,price,value,payment"},
    {.code = kPharmacyLineExtended,
     .page = 139,
     .title = "Apteczna",
     .params = "row",
     .fields = "name,quantity,prescription,code,description,rate,price,value,payment"},
    {.code = kDeposit,
     .firstParam = "6",
     .page = 29,
     .title = "Kaucja pobrana / zwrócona",
     .fields = "amount,number,quantityText"},
    {.code = kDeposit,
     .firstParam = "7",
     .page = 29,
     .title = "Kaucja pobrana / zwrócona",
     .fields = "amount,number,quantityText"},
    {.code = kDeposit,
     .firstParam = "10",
     .page = 29,
     .title = "Kaucja pobrana / zwrócona",
     .fields = "amount,number,quantityText"},
    {.code = kDeposit,
     .firstParam = "11",
     .page = 29,
     .title = "Kaucja pobrana / zwrócona",
     .fields = "amount,number,quantityText"},
    {.code = kDeposit, .page = 27, .title = "Szuflada", .params = "number", .fields = "text"},
    {.code = kTransactionEnd,
     .firstParam = "0",
     .page = 9,
     .title = "Anulowanie transakcji",
     .fields = "cashName,cashierName"},
    {.code = kTransactionEnd,
     .page = 10,
     .title = "Bez form płatności",
     .params = "1,discount,footerCount,endType,discountType,shortSummary",
     .fields = "cashierCode"},
    {.code = kPayments1,
     .page = 30,
     .title = "Z formami płatności (1)",
     .params = "footerCount,endType,shortSummary,discountType,cashFlag,cardFlag,chequeFlag,"
               "voucherFlag,depositInFlag,depositOutFlag,changeFlag",
     .fields = "cashierCode"},
    {.code = kPayments2,
     .page = 11,
     .title = "Z formami płatności (2)",
     .params = "footerCount,endType,shortSummary,extraNegative,discountType,inCount,outCount,"
               "textFlag,paymentCount,changeFlag,cashFlag",
     .fields = "cashierPart1,cashierPart2,fixedText"},
    {.code = kCashWithdrawal,
     .page = 13,
     .title = "Wypłata z kasy",
     .fields = "amount,cashName,cashierName"},
    {.code = kDepositReturn, .page = 35, .title = "Zwrot kaucji", .fields = "text"},
    {.code = kGoodsReturn, .page = 36, .title = "Zwrot towaru", .fields = "amount"},
    {.code = kCardSale, .page = 31, .title = "Pokwitowanie sprzedaży", .params = "flag,number"},
    {.code = kCardCredit, .page = 32, .title = "Transakcja uznania", .params = "flag,number"},

    // Reports.
    {.code = kDescriptorReport, .page = 38, .title = "Raport deskryptorów"},
    {.code = kDescriptorReportPrint, .page = 38, .title = "Raport deskryptorów"},
    {.code = kDailyReport,
     .page = 18,
     .title = "Raport dobowy",
     .params = "1,year,month,day",
     .fields = "cashName,cashierName"},
    {.code = kShiftReport,
     .page = 28,
     .title = "Z formami płatności (1)",
     .params = "countA,countB,countC",
     .fields = "text1,text2"},

    // Control and status.
    {.code = kErrorHandling, .page = 22, .title = "Obsługa błędów", .params = "mode"},
    {.code = kDatabaseTest,
     .page = 20,
     .title = "Kontrola bazy towarowej",
     .params = "type",
     .fields = "name,rate"},
    {.code = kStatus, .page = 21, .title = "Informacje kasowe", .params = "variant"},
    {.code = kStatusU, .page = 21, .title = "Informacje kasowe"},
    {.code = kClock, .page = 23, .title = "Zegar"},
    {.code = kVersion, .page = 41, .title = "Typ i wersja"},
    {.code = kVersionLong, .page = 41, .title = "Typ i wersja"},
    {.code = kLastError, .page = 45, .title = "Ostatni błąd"},
    {.code = kPrinterTest, .page = 24, .title = "Testy", .params = "number"},
    {.code = kSaleAllowed, .page = 25, .title = "Możliwość sprzedaży", .fields = "text,amount"},
    {.code = kExchangeRateRead, .page = 40, .title = "Kurs waluty", .fields = "text"},
    {.code = kAuthorizationState, .page = 63, .title = "Stan autoryzacji"},
    {.code = kCurrentReceiptValue, .page = 64, .title = "Wartość bieżącego paragonu"},
    {.code = kInvoiceCheck,
     .page = 97,
     .title = "Weryfikacja faktury",
     .params = "type,year,month,day,hour,minute",
     .fields = "t1,t2,t3,a2,a1"},
    {.code = kPaperLength, .page = 112, .title = "Informacje o wydruku", .fields = "action"},
    {.code = kTextInfo, .page = 126, .title = "Informacje o urządzeniu", .params = "number"},
    {.code = kElectronicCopy,
     .page = 108,
     .title = "Kopia elektroniczna",
     .params = "flag",
     .fields = "n,number,t2,t1,t3,1"},
    {.code = kTunnel,
     .firstParam = "0",
     .page = 80,
     .title = "Informacje o zdarzeniach",
     .params = "0,first,second"},
    {.code = kTunnel,
     .page = 79,
     .title = "Testy tunelowania",
     .params = "test,first,second",
     .fields = "value,data"},
    {.code = kPrinterOption,
     .page = 74,
     .title = "Parametry pracy drukarki",
     .params = "action",
     .fields = "option,value"},

    // Pharmacy printers.
    {.code = kDrugValuation, .page = 49, .title = "Wycena leku", .params = "p1,p2,p3,p4,p5,p6"},
    {.code = kDrugValuationCancel, .page = 50, .title = "Stornowanie wyceny", .fields = "text"},
    {.code = kDrugValuationClearAll, .page = 51, .title = "Kasowanie listy wycen"},
    {.code = kDrugDescription,
     .page = 54,
     .title = "Opis działania leku",
     .fields = "name,description"},
    {.code = kDrugDescriptionClear,
     .page = 55,
     .title = "Kasowanie opisu działania",
     .fields = "name"},
    {.code = kAuxiliaryPort,
     .page = 56,
     .title = "Dodatkowy port szeregowy",
     .params = "first,second"},
    {.code = kValuationList,
     .page = 58,
     .title = "Wycena listy leków",
     .params = "count,flags",
     .fields = "text"},
    {.code = kPrescriptionValuation,
     .page = 73,
     .title = "Wycena recepty",
     .params = "count,flags",
     .fields = "text1,text2"},
    {.code = kCompoundValuation0,
     .page = 59,
     .title = "Wycena leku robionego",
     .params = "count,flags"},
    {.code = kCompoundValuation1,
     .page = 59,
     .title = "Wycena leku robionego",
     .params = "count,flags"},
    {.code = kCompoundValuation2,
     .page = 59,
     .title = "Wycena leku robionego",
     .params = "count,flags"},
    {.code = kPharmacyCashReport, .page = 52, .title = "Raport kasowy"},

    // Graphics, advertisements, play list, animation.
    {.code = kAdvertClear, .firstParam = "2", .title = "Kasowanie reklam"},
    {.code = kAdvertClear,
     .minParams = 3,
     .page = 125,
     .title = "Programowanie grafiki",
     .params = "action,0,number",
     .fields = "0,total,offset,length,data"},
    {.code = "^F",
     .page = 125,
     .title = "Programowanie grafiki",
     .params = "action",
     .fields = "0,total,offset,length,data,number"},
    {.code = kAdvertParameters,
     .title = "Parametry reklamy",
     .params = "text",
     .fields = "counter,clip,showTime,hideTime,pauseTime,repeats,startX,startY,endX,endY,"
               "steps,picture,attrib"},
    {.code = kAdvertGraphic,
     .title = "Grafika reklamy",
     .params = "0,number",
     .fields = "total,offset,length,piece"},
    {.code = kAdvertCommand, .title = "Reklamy", .params = "command"},
    {.code = kPlayListItem,
     .title = "Pozycja listy odtwarzania",
     .params = "active",
     .fields = "row,clip"},
    {.code = kPlayList,
     .title = "Lista odtwarzania",
     .params = "active",
     .fields = "waitAfterReceipt"},
    {.code = kAnimation,
     .page = 116,
     .title = "Programowanie animacji",
     .params = "command,marker",
     .fields = "size,length,name,piece"},

    // The printer's answers.
    {.code = "#X",
     .firstParam = "1",
     .reply = true,
     .page = 21,
     .title = "Informacje kasowe",
     .params = "wersja"},
    {.code = "#X",
     .firstParam = "2",
     .reply = true,
     .page = 21,
     .title = "Informacje kasowe",
     .params = "wersja"},
    {.code = "#X", .reply = true, .title = "dane (#X)", .params = "record"},
    {.code = "#C",
     .reply = true,
     .page = 23,
     .title = "Zegar",
     .fields = "rok,miesiąc,dzień,godzina,minuta"},
    {.code = "#R", .reply = true, .page = 41, .title = "Typ i wersja"},
    {.code = "#V", .reply = true, .page = 41, .title = "Typ i wersja"},
    {.code = "#E", .reply = true, .page = 45, .title = "Ostatni błąd", .fields = "kod błędu"},
    {.code = "#T", .reply = true, .page = 24, .title = "Testy"},
    {.code = "$G", .reply = true, .page = 25, .title = "Możliwość sprzedaży"},
    {.code = "#M", .reply = true, .page = 40, .title = "Kurs waluty"},
    {.code = "#A", .reply = true, .page = 63, .title = "Stan autoryzacji"},
    {.code = "@p", .reply = true, .page = 112, .title = "Informacje o wydruku"},
    {.code = "$I", .reply = true, .page = 126, .title = "Informacje o urządzeniu"},
    {.code = "^x", .reply = true, .page = 79, .title = "Testy tunelowania"},
    {.code = "@A", .reply = true, .page = 116, .title = "Programowanie animacji"},
};

constexpr std::string_view kClassChars = "$#@^*&%?!";

}  // namespace

std::span<const CommandName> CommandNames() {
    return kNames;
}

const CommandName* FindCommand(std::string_view code, const std::vector<std::string>& params,
                               bool reply) {
    for (const CommandName& name : kNames) {
        if (name.code != code || name.reply != reply) continue;
        if (!name.firstParam.empty() && (params.empty() || params.front() != name.firstParam))
            continue;
        if (params.size() < static_cast<std::size_t>(name.minParams)) continue;
        return &name;
    }
    return nullptr;
}

std::string_view CodeAt(std::string_view tail) {
    std::size_t length = std::min<std::size_t>(2, tail.size());
    for (const CommandName& name : kNames) {
        if (name.code.size() > length && tail.starts_with(name.code)) length = name.code.size();
    }
    return tail.substr(0, length);
}

std::size_t CodeStart(std::string_view body) {
    std::size_t at = body.find_first_of(kClassChars);
    const std::size_t plain = body.find_first_not_of("0123456789;");
    // ">" and the taxi receipt's "x" open a code only right after the parameters.
    for (char c : {'>', 'x'}) {
        if (plain < at && plain + 1 < body.size() && body[plain] == c) at = plain;
    }
    return at;
}

std::string_view NameAt(std::string_view list, std::size_t i) {
    std::size_t start = 0;
    for (; i > 0; --i) {
        start = list.find(',', start);
        if (start == std::string_view::npos) return {};
        ++start;
    }
    return list.substr(start, list.find(',', start) - start);
}

}  // namespace fp::names
