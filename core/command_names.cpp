// The commands by code, as the catalogue titles them and the builders name their values.
#include "core/command_names.h"

#include <algorithm>

namespace fp::names {

namespace {

using namespace code;

// More particular forms of a code before the general one.
// clang-format off
constexpr CommandName kNames[] = {
    // Programming.
    {.code = kClockSet, .page = 1, .title = "Ustawienie zegara",
     .params = "year,month,day,hour,minute,second"},
    {.code = kTaxRates, .page = 2, .title = "Zmiana stawek PTU", .fields = "A,B,C,D,E,F,G"},
    {.code = kPlannedRates, .page = 111, .title = "Przygotowanie zmiany stawek PTU",
     .params = "action,year,month,day,hour,minute,second"},
    {.code = kPlannedRatesRead, .page = 111, .title = "Przygotowanie zmiany stawek PTU"},
    {.code = kHeader, .page = 161, .title = "Programowanie nagłówka"},
    {.code = kHeaderV2, .page = 161, .title = "Programowanie nagłówka"},
    {.code = kHeaderOnline, .page = 145, .title = "Programowanie nagłówka (urządzenia online)"},
    {.code = kTransactionDiscount, .ends = '\r', .page = 69,
     .title = "Rabat / narzut w trakcie transakcji",
     .params = "type", .fields = "name,value"},
    {.code = kFiscalization, .page = 4, .title = "NIP/Fiskalizacja", .params = "mode",
     .fields = "nip"},
    {.code = kFiscalizationV2, .page = 4, .title = "NIP/Fiskalizacja"},
    {.code = kFiscalModeEnd, .page = 37, .title = "Koniec trybu fiskalnego", .params = "step"},
    {.code = kNonFiscalOptions, .page = 19, .title = "Dokumenty niefiskalne", .params = "option"},
    {.code = kExchangeRate, .page = 39, .title = "Kurs waluty", .fields = "currency,rate"},
    {.code = kDiscountMethod, .page = 66, .title = "Wybór metody rozliczania rabatu",
     .params = "method"},
    {.code = kPrinterOption, .page = 74, .title = "Parametry pracy drukarki", .params = "action",
     .fields = "option,value"},
    {.code = kNetwork, .page = 85, .title = "Ustawienia sieci"},
    {.code = kNetworkServer, .page = 85, .title = "Ustawienia sieci"},
    {.code = kSerialNumber, .page = 87, .title = "Numer seryjny", .fields = "number"},
    {.code = kDisplaySettings, .page = 88, .title = "Kontrast, podświetlanie"},
    {.code = kCurrencyChange, .param = "1", .page = 93, .title = "Zmiana waluty",
     .fields = "date,currency,rate"},
    {.code = kCurrencyChange, .page = 94, .title = "Tryb wydruku przeliczenia"},
    {.code = kGraphic, .param = "2", .title = "Kasowanie reklam"},
    {.code = kGraphic, .minParams = 3, .page = 125, .title = "Programowanie grafiki",
     .params = "action,,number", .fields = ",total,offset,length,data"},
    {.code = kGraphicOnline, .page = 125, .title = "Programowanie grafiki", .params = "action",
     .fields = ",total,offset,length,data,number"},
    {.code = kGraphic, .page = 83, .title = "Nagłówek graficzny"},
    {.code = kAnimation, .page = 116, .title = "Programowanie animacji", .params = "command,marker",
     .fields = "size,length,name,piece"},

    // Transactions.
    {.code = kReceiptBegin, .minParams = 10, .page = 95, .title = "Faktura",
     .params = "footerCount,lines,,description,margin,formType,copies,,,sign",
     .fields = "invoiceNumber"},
    {.code = kReceiptBegin, .page = 7, .title = "Paragon", .params = "lines,,return"},
    {.code = kPharmacyReceiptBegin, .page = 7, .title = "Paragon", .params = "lines"},
    {.code = kSaleLine, .page = 8, .title = "Standardowa", .params = "row,discountType",
     .fields = "name,quantity,rate,price,value,discount"},
    {.code = kSaleLineV2005, .page = 8, .title = "Standardowa",
     .params = "row,discountType,discountNumber",
     .fields = "name,description,quantity,rate,price,value,discount,discountName"},
    {.code = kTicketLineV1, .page = 8, .title = "Standardowa", .params = "row,discountType",
     .fields = "name,quantity,rate,price,value,discount"},
    {.code = kTicketLineV2005, .page = 8, .title = "Standardowa", .params = "row,discountType",
     .fields = "name,description,quantity,rate,price,value,discount,discountName"},
    {.code = kTicketLine, .param = "0", .minParams = 1, .page = 132,
     .title = "Zamknięcie pozycji biletowej", .fields = "text"},
    {.code = kTicketLine, .page = 130, .title = "Biletowa", .params = "row,discountType",
     .fields = "name,quantity,price,value,rate"},
    {.code = kTicketInfo, .page = 131, .title = "Dodatkowe informacje do paragonu biletowego",
     .fields = "text"},
    {.code = kPharmacyLine, .page = 139, .title = "Apteczna", .params = "row",
     .fields = "name,quantity,prescription,rate,price,value,payment"},
    {.code = kPharmacyLineExtended, .page = 139, .title = "Apteczna", .params = "row",
     .fields = "name,quantity,prescription,code,description,rate,price,value,payment"},
    {.code = kDeposit, .param = "6", .page = 29, .title = "Kaucja pobrana / zwrócona",
     .fields = "amount,number,quantityText"},
    {.code = kDeposit, .param = "7", .page = 29, .title = "Kaucja pobrana / zwrócona",
     .fields = "amount,number,quantityText"},
    {.code = kDeposit, .param = "10", .page = 29, .title = "Kaucja pobrana / zwrócona",
     .fields = "amount,number,quantityText"},
    {.code = kDeposit, .param = "11", .page = 29, .title = "Kaucja pobrana / zwrócona",
     .fields = "amount,number,quantityText"},
    {.code = kDeposit, .param = "1", .page = 27, .title = "Szuflada", .params = "number",
     .fields = "text"},
    {.code = kDeposit, .minParams = 2, .page = 117, .title = "Wyświetlacz graficzny",
     .params = "number"},
    {.code = kDeposit, .page = 26, .title = "Wyświetlacz", .params = "number", .fields = "text"},
    {.code = kDisplayLine, .page = 26, .title = "Wyświetlacz", .params = "number"},
    {.code = kPaymentForm, .minParams = 7, .page = 171,
     .title = "Obsługa form płatności z autoryzacją"},
    {.code = kPaymentForm, .page = 46, .title = "Obsługa form płatności", .params = "type,action",
     .fields = "amount,name"},
    {.code = kTransactionEnd, .param = "0", .page = 9, .title = "Anulowanie transakcji",
     .fields = "cashName,cashierName"},
    {.code = kTransactionEnd, .page = 10, .title = "Bez form płatności",
     .params = ",discount,footerCount,endType,discountType,shortSummary", .fields = "cashierCode"},
    {.code = kPayments1, .page = 30, .title = "Z formami płatności (1)",
     .params = "footerCount,endType,shortSummary,discountType,cashFlag,cardFlag,chequeFlag,"
               "voucherFlag,depositInFlag,depositOutFlag,changeFlag",
     .fields = "cashierCode"},
    {.code = kPayments2, .page = 11, .title = "Z formami płatności (2)",
     .params = "footerCount,endType,shortSummary,extraNegative,discountType,inCount,outCount,"
               "textFlag,paymentCount,changeFlag,cashFlag",
     .fields = "cashierPart1,cashierPart2,fixedText"},
    {.code = kAdditionalLines, .param = "100", .page = 114, .title = "Identyfikator nabywcy",
     .fields = "id"},
    {.code = kAdditionalLines, .page = 65, .title = "Linie dodatkowe na paragonie",
     .params = "kind"},
    {.code = kRateDiscount, .page = 70, .title = "Rabat / narzut do towarów w danej stawce PTU"},
    {.code = kSubtotalDiscount, .page = 71, .title = "Rabat / narzut od podsumy"},
    {.code = kInvoiceOptions, .page = 96, .title = "Opcje faktury"},
    {.code = kAdvancePayment, .page = 118, .title = "Zaliczka", .fields = "name,rate,amount,value"},
    {.code = kTransactionId, .page = 160, .title = "Identyfikator transakcji", .fields = "id"},
    {.code = kSingleItemReceipt, .page = 77, .title = "Paragon jednopozycyjny",
     .fields = "name,quantity,rate,price,value,payment"},
    {.code = kSingleItemReceiptV2, .page = 77, .title = "Paragon jednopozycyjny"},
    {.code = kCardSale, .page = 31, .title = "Pokwitowanie sprzedaży", .params = "flag,number"},
    {.code = kCardCredit, .page = 32, .title = "Transakcja uznania", .params = "flag,number"},

    // Cash and cashiers.
    {.code = kCashIn, .page = 12, .title = "Wpłata do kasy", .fields = "amount"},
    {.code = kCashWithdrawal, .page = 13, .title = "Wypłata z kasy",
     .fields = "amount,cashName,cashierName"},
    {.code = kCashState, .page = 14, .title = "Stan gotówki"},
    {.code = kCashierLogin, .param = "1", .page = 127, .title = "Status"},
    {.code = kCashierLogin, .param = "2", .page = 168, .title = "Dodanie kasjera do listy"},
    {.code = kCashierLogin, .param = "3", .page = 169, .title = "Usunięcie kasjera z listy"},
    {.code = kCashierLogin, .param = "4", .page = 170, .title = "Wyzerowanie listy kasjerów"},
    {.code = kCashierLogin, .param = "5", .page = 167, .title = "Zmiana hasła"},
    {.code = kCashierLogin, .param = "7", .page = 172, .title = "Odczyt kasjerów",
     .params = ",part"},
    {.code = kCashierLogin, .page = 33, .title = "Zalogowanie", .fields = "cashier,cashName"},
    {.code = kCashierLogout, .page = 34, .title = "Wylogowanie", .fields = "cashier,cashName"},

    // Reports.
    {.code = kShiftReportPlain, .page = 16, .title = "Bez form płatności"},
    {.code = kShiftReportPayments, .page = 6, .title = "Z formami płatności (2)"},
    {.code = kShiftReport, .page = 28, .title = "Z formami płatności (1)",
     .params = "countA,countB,countC", .fields = "text1,text2"},
    {.code = kPeriodicReport, .param = "20", .at = 6, .page = 133, .title = "Raporty biletowe"},
    {.code = kPeriodicReport, .param = "21", .at = 6, .page = 133, .title = "Raporty biletowe"},
    {.code = kPeriodicReport, .param = "22", .at = 6, .page = 133, .title = "Raporty biletowe"},
    {.code = kPeriodicReport, .param = "23", .at = 6, .page = 133, .title = "Raporty biletowe"},
    {.code = kPeriodicReport, .param = "24", .at = 6, .page = 133, .title = "Raporty biletowe"},
    {.code = kPeriodicReport, .page = 17, .title = "Raporty okresowe"},
    {.code = kMonthlyReport, .page = 17, .title = "Raporty okresowe", .params = "year,month"},
    {.code = kSettlementReport, .page = 17, .title = "Raporty okresowe"},
    {.code = kDailyReport, .page = 18, .title = "Raport dobowy", .params = ",year,month,day",
     .fields = "cashName,cashierName"},
    {.code = kEventReport, .param = "2", .page = 120,
     .title = "Potwierdzenie wykonania przeglądu serwisowego"},
    {.code = kEventReport, .param = "3", .page = 121, .title = "Raport z przeglądów serwisowych"},
    {.code = kEventReport, .param = "10", .page = 124, .title = "Odczyt zdarzeń"},
    {.code = kEventReport, .param = "11", .page = 124, .title = "Odczyt zdarzeń"},
    {.code = kEventReport, .param = "12", .page = 124, .title = "Odczyt zdarzeń"},
    {.code = kEventReport, .page = 119, .title = "Raport zdarzeń", .params = "kind"},
    {.code = kNonFiscalPrintout, .param = "200", .at = 1, .page = 91, .title = "Testy"},
    {.code = kNonFiscalPrintout, .page = 72, .title = "Wydruki niefiskalne"},
    {.code = kDescriptorReport, .page = 38, .title = "Raport deskryptorów"},
    {.code = kDescriptorReportPrint, .page = 38, .title = "Raport deskryptorów"},
    {.code = "", .page = 48, .title = "Deskryptory", .fields = "number,title,mask,alignment"},
    {.code = kDepositReturn, .page = 35, .title = "Zwrot kaucji", .fields = "text"},
    {.code = kGoodsReturn, .page = 36, .title = "Zwrot towaru", .fields = "amount"},
    {.code = kElectronicCopyPrint, .page = 113, .title = "Wydruki z kopii elektronicznej"},

    // Control, status and device information.
    {.code = kErrorHandling, .page = 22, .title = "Obsługa błędów", .params = "mode"},
    {.code = kDatabaseTest, .page = 20, .title = "Kontrola bazy towarowej", .params = "type",
     .fields = "name,rate"},
    {.code = kStatus, .param = "25", .page = 62, .title = "Odczyt pamięci fiskalnej"},
    {.code = kStatus, .param = "26", .page = 62, .title = "Odczyt pamięci fiskalnej"},
    {.code = kStatus, .param = "27", .page = 62, .title = "Odczyt pamięci fiskalnej"},
    {.code = kStatus, .param = "28", .page = 62, .title = "Odczyt pamięci fiskalnej"},
    {.code = kStatus, .param = "37", .page = 62, .title = "Odczyt pamięci fiskalnej"},
    {.code = kStatus, .param = "40", .page = 62, .title = "Odczyt pamięci fiskalnej"},
    {.code = kStatus, .param = "52", .page = 62, .title = "Odczyt pamięci fiskalnej"},
    {.code = kStatus, .param = "53", .page = 62, .title = "Odczyt pamięci fiskalnej"},
    {.code = kStatus, .param = "54", .page = 62, .title = "Odczyt pamięci fiskalnej"},
    {.code = kStatus, .param = "55", .page = 62, .title = "Odczyt pamięci fiskalnej"},
    {.code = kStatus, .param = "56", .page = 62, .title = "Odczyt pamięci fiskalnej"},
    {.code = kStatus, .param = "62", .page = 62, .title = "Odczyt pamięci fiskalnej"},
    {.code = kStatus, .param = "63", .page = 62, .title = "Odczyt pamięci fiskalnej"},
    {.code = kStatus, .param = "64", .page = 62, .title = "Odczyt pamięci fiskalnej"},
    {.code = kStatus, .param = "65", .page = 62, .title = "Odczyt pamięci fiskalnej"},
    {.code = kStatus, .param = "66", .page = 62, .title = "Odczyt pamięci fiskalnej"},
    {.code = kStatus, .param = "110", .page = 134, .title = "Odczyt indeksów ulg"},
    {.code = kStatus, .param = "111", .page = 136, .title = "Odczyt danych grup ulg"},
    {.code = kStatus, .param = "112", .page = 135, .title = "Odczyt danych ulgi",
     .params = ",index"},
    {.code = kStatus, .param = "113", .page = 137,
     .title = "Odczyt wartości ulg dla danego raportu dobowego", .fields = "report"},
    {.code = kStatus, .param = "114", .page = 138,
     .title = "Odczyt wartości ulg z zakresu raportów dobowych", .fields = "from,to"},
    {.code = kStatus, .param = "115", .page = 138,
     .title = "Odczyt wartości ulg z zakresu raportów dobowych", .fields = "from,to"},
    {.code = kStatus, .param = "116", .page = 138,
     .title = "Odczyt wartości ulg z zakresu raportów dobowych"},
    {.code = kStatus, .param = "210", .page = 126, .title = "Informacje o urządzeniu"},
    {.code = kStatus, .param = "211", .page = 185, .title = "Typ własności kasy"},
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
    {.code = kInvoiceCheck, .page = 97, .title = "Weryfikacja faktury",
     .params = "type,year,month,day,hour,minute", .fields = "t1,t2,t3,a2,a1"},
    {.code = kPaperLength, .page = 112, .title = "Informacje o wydruku", .fields = "action"},
    {.code = kTextInfo, .page = 126, .title = "Informacje o urządzeniu", .params = "number"},
    {.code = kLastReceipt, .page = 76, .title = "Dane ostatniego paragonu", .params = "kind,index"},
    {.code = kNetworkInterfaces, .page = 178, .title = "Odczyt danych interfejsów sieciowych",
     .params = "part"},
    {.code = kEReceiptState, .page = 189, .title = "Status ostatniego e-paragonu"},
    {.code = kDeviceId, .page = 177, .title = "Identyfikator urządzenia"},
    {.code = kSharedKeyDates, .page = 180, .title = "Daty kluczy współdzielonych"},
    {.code = kProgramChecksum, .page = 181, .title = "Wersja i suma kontrolna",
     .params = "action,type"},
    {.code = kActualizerVersion, .page = 182, .title = "Wersja aktualizatora oprogramowania"},
    {.code = kRepositoryLink, .page = 183, .title = "Ststus komunikacji z repozytorium"},
    {.code = kPaymentTerminal, .page = 186, .title = "Operacje z terminalem płatniczym",
     .params = "function"},
    {.code = kNonFiscalTest, .page = 115, .title = "Testowy wydruk niefiskalny"},
    {.code = kModemLines, .page = 78, .title = "Sterowanie liniami modemowymi"},
    {.code = kPc2Control, .page = 81, .title = "Sterowanie aplikacją PC2 z PC i odbiór statusu"},
    {.code = kApplicationStatus, .page = 82, .title = "Sterowanie statusem aplikacji"},
    {.code = kPrintoutData, .page = 86, .title = "Transmisja danych wydruku"},
    {.code = kTunnel, .param = "0", .page = 80, .title = "Informacje o zdarzeniach",
     .params = ",first,second"},
    {.code = kTunnel, .minParams = 1, .page = 79, .title = "Testy tunelowania",
     .params = "test,first,second", .fields = "value,data"},
    {.code = kTunnel, .page = 75, .title = "Tunelowanie transmisji"},
    {.code = kNotifications, .page = 80, .title = "Informacje o zdarzeniach"},
    {.code = kElectronicCopy, .page = 108, .title = "Kopia elektroniczna", .params = "flag",
     .fields = "n,number,t2,t1,t3"},

    // Goods database, devices and the menu.
    {.code = kMenu, .page = 98, .title = "Menu"},
    {.code = kPaperFeed, .page = 42, .title = "Wysuw papieru", .params = "lines"},
    {.code = kDatabaseRead, .page = 173, .title = "Odczyt bazy towarowej", .params = "step"},
    {.code = kDatabaseClear, .page = 174, .title = "Skasowanie bazy towarowej"},
    {.code = kConfigChanges, .page = 175, .title = "Zmiany konfiguracji kasy"},

    // Pharmacy printers.
    {.code = kDrugValuation, .page = 49, .title = "Wycena leku"},
    {.code = kDrugValuationCancel, .page = 50, .title = "Stornowanie wyceny", .fields = "text"},
    {.code = kDrugValuationClearAll, .page = 51, .title = "Kasowanie listy wycen"},
    {.code = kDrugDescription, .page = 54, .title = "Opis działania leku",
     .fields = "name,description"},
    {.code = kDrugDescriptionClear, .page = 55, .title = "Kasowanie opisu działania",
     .fields = "name"},
    {.code = kAuxiliaryPort, .page = 56, .title = "Dodatkowy port szeregowy",
     .params = "first,second"},
    {.code = kValuationList, .page = 58, .title = "Wycena listy leków", .params = "count,flags",
     .fields = "text"},
    {.code = kPrescriptionValuation, .page = 73, .title = "Wycena recepty", .params = "count,flags",
     .fields = "text1,text2"},
    {.code = kCompoundValuation0, .page = 59, .title = "Wycena leku robionego",
     .params = "count,flags"},
    {.code = kCompoundValuation1, .page = 59, .title = "Wycena leku robionego",
     .params = "count,flags"},
    {.code = kCompoundValuation2, .page = 59, .title = "Wycena leku robionego",
     .params = "count,flags"},
    {.code = kPharmacyCashReport, .page = 52, .title = "Raport kasowy"},
    {.code = kDrugOrder, .page = 53, .title = "Zamówienie na lek",
     .fields = "order,staff,patient,doctor,receipt"},

    // Ticket printers.
    {.code = kConcessions, .param = "1", .page = 128, .title = "Ulgi"},
    {.code = kConcessions, .param = "2", .page = 129, .title = "Grupy ulg"},

    // Taxi.
    {.code = kTaxiReceiptBegin, .page = 163, .title = "Rozpoczęcie paragonu"},
    {.code = kTaxiLine, .page = 164, .title = "Pozycje paragonu", .params = "service",
     .fields = "rate,price"},
    {.code = kTaxiReceiptEnd, .param = "0", .page = 166, .title = "Anulowanie paragonu",
     .fields = "cashier,cashName,systemNumber,seconds,distance"},
    {.code = kTaxiReceiptEnd, .page = 165, .title = "Zakończenie paragonu"},

    // Kosovo.
    {.code = kArticles, .page = 100, .title = "Towary"},
    {.code = kArticleRead, .page = 101, .title = "Odczyt bazy towarów"},
    {.code = kArticlePrintout, .page = 102, .title = "Wydruki niefiskalne"},
    {.code = kArticleReport, .page = 103, .title = "Raport bazy towarów"},
    {.code = kDailyReportNonZeroing, .page = 104, .title = "Raport dobowy niezerujący"},
    {.code = kArticleDatabaseInfo, .page = 105, .title = "Odczyt parametrów bazy"},
    {.code = kLanguage, .page = 106, .title = "Zmiana języka"},
    {.code = kReceiptCopy, .page = 107, .title = "Kopia paragonu"},
    {.code = kArticleDelete, .page = 109, .title = "Usuwanie towarów"},

    // Discount server.
    {.code = kServerLineDiscount, .page = 146, .title = "Rabat naliczony do pozycji paragonu",
     .fields = "row,value,text"},
    {.code = kDiscountRuleSet, .page = 147, .title = "Reguła rabatowa dla towaru",
     .fields = "ean,price,promotion,limit"},
    {.code = kArticleExists, .page = 148, .title = "Sprawdzenie, czy towar istnieje",
     .fields = "ean"},
    {.code = kDiscountsReset, .page = 149, .title = "Zerowanie tabeli definicji rabatów"},

    // Online devices.
    {.code = kServerAddress, .page = 140, .title = "Programowanie i odczyt adresów serwerów",
     .fields = "address,port"},
    {.code = kServerAddressRead, .page = 140, .title = "Programowanie i odczyt adresów serwerów"},
    {.code = kCertificateExtended, .page = 141, .title = "Programowanie certyfikatów"},
    {.code = kCertificate, .page = 141, .title = "Programowanie certyfikatów"},
    {.code = kPublicKeys, .page = 142, .title = "Odczyt kluczy publicznych z TPM"},
    {.code = kModuleLog, .page = 143, .title = "Odczyt logów modułów"},
    {.code = kUpdateLog, .page = 144, .title = "Odczyt logów aktualizacji"},
    {.code = kProtectedPrint, .page = 150, .title = "Wydruki z pamięci chronionej"},
    {.code = kInitialData, .page = 151, .title = "Inicjalizacja danych początkowych"},
    {.code = kUpdateState, .page = 152, .title = "Odczyt informacji o stanie aktualizacji"},
    {.code = kUpdateControl, .page = 153, .title = "Sterowanie procesem aktualizacji"},
    {.code = kRepositoryTransfers, .page = 154,
     .title = "Pobranie informacji o wysyłkach z repozytorium"},
    {.code = kProtectedDocumentPrint, .page = 155,
     .title = "Wydruk danych dokumentu z pamięci chronionej"},
    {.code = kJpkRead, .page = 123, .title = "Odczyt JPK"},
    {.code = kUsbSettings, .page = 156, .title = "Programowanie i odczyt ustawień USB"},
    {.code = kUsbSettingsRead, .page = 156, .title = "Programowanie i odczyt ustawień USB"},
    {.code = kCertificateFile, .page = 157,
     .title = "Programowanie certyfikatu odczytanego z pliku"},
    {.code = kCertificateRead, .page = 157,
     .title = "Programowanie certyfikatu odczytanego z pliku"},
    {.code = kMacAddress, .page = 158, .title = "Programowanie numeru MAC", .fields = "mac"},
    {.code = kEReceiptSettings, .page = 159, .title = "Ustawienia e-paragonu"},
    {.code = kEReceiptSettingsRead, .page = 159, .title = "Ustawienia e-paragonu"},
    {.code = kTransmissionLog, .page = 176, .title = "Transmisja zalogowana przez urządzenie"},
    {.code = kForcedTask, .page = 179, .title = "Wymuszenia"},
    {.code = kForcedLogTask, .page = 179, .title = "Wymuszenia"},
    {.code = kEReceiptTasks, .page = 184, .title = "e-paragon (wymuszenie zadań i odczyt statusu)"},
    {.code = kPrintoutStorage, .page = 187, .title = "Zapis danych wydruku"},
    {.code = kReportChain, .page = 188, .title = "Ciągłość łańcucha raportów dobowych"},

    // Advertisements and the play list (their editors, outside the catalogue).
    {.code = kAdvertParameters, .title = "Parametry reklamy", .params = "text",
     .fields = "counter,clip,showTime,hideTime,pauseTime,repeats,startX,startY,endX,endY,"
               "steps,picture,attrib"},
    {.code = kAdvertGraphic, .title = "Grafika reklamy", .params = ",number",
     .fields = "total,offset,length,piece"},
    {.code = kAdvertCommand, .title = "Reklamy", .params = "command"},
    {.code = kPlayListItem, .title = "Pozycja listy odtwarzania", .params = "active",
     .fields = "row,clip"},
    {.code = kPlayList, .title = "Lista odtwarzania", .params = "active",
     .fields = "waitAfterReceipt"},

    // The printer's answers.
    {.code = kStatusReply, .minParams = 2, .reply = true, .page = 62,
     .title = "Odczyt pamięci fiskalnej",
     .params = "rodzaj rekordu,flaga A,flaga B"},
    {.code = kStatusReply, .param = "1", .reply = true, .page = 21, .title = "Informacje kasowe",
     .params = "wersja"},
    {.code = kStatusReply, .param = "2", .reply = true, .page = 21, .title = "Informacje kasowe",
     .params = "wersja"},
    {.code = kStatusReply, .param = "22", .reply = true, .page = 21, .title = "Informacje kasowe"},
    {.code = kStatusReply, .param = "23", .reply = true, .page = 21, .title = "Informacje kasowe"},
    {.code = kStatusReply, .param = "24", .reply = true, .page = 21, .title = "Informacje kasowe",
     .params = "wersja",
     .fields = "Data fiskalizacji: rok,Data fiskalizacji: miesiąc,Data fiskalizacji: dzień,"
               "Liczba zapisanych rekordów dobowych,Liczba wolnych rekordów w pamięci fiskalnej,"
               "Liczba towarów zablokowanych,Aktualna wartość paragonu w stawce A,"
               "Aktualna wartość paragonu w stawce B,Aktualna wartość paragonu w stawce C,"
               "Aktualna wartość paragonu w stawce D,Aktualna wartość paragonu w stawce E,"
               "Aktualna wartość paragonu w stawce F,Aktualna wartość paragonu w stawce G"},
    {.code = kStatusReply, .param = "50", .reply = true, .page = 21, .title = "Informacje kasowe",
     .params = "wersja", .fields = "Numer ostatniego dokumentu,Stan totalizerów"},
    {.code = kStatusReply, .param = "40", .reply = true, .page = 124, .title = "Odczyt zdarzeń"},
    {.code = kStatusReply, .param = "210", .reply = true, .page = 126,
     .title = "Informacje o urządzeniu"},
    {.code = kStatusReply, .param = "211", .reply = true, .page = 185,
     .title = "Typ własności kasy"},
    {.code = kStatusReply, .reply = true, .title = "dane (#X)", .params = "record"},
    {.code = kClockReply, .reply = true, .page = 23, .title = "Zegar", .params = "wersja",
     .fields = "rok,miesiąc,dzień,godzina,minuta"},
    {.code = kDeviceNameReply, .reply = true, .page = 41, .title = "Typ i wersja"},
    {.code = kVersionReply, .reply = true, .page = 41, .title = "Typ i wersja"},
    {.code = kLastErrorReply, .reply = true, .page = 45, .title = "Ostatni błąd",
     .fields = "kod błędu"},
    {.code = kPrinterTestReply, .reply = true, .page = 24, .title = "Testy"},
    {.code = kSaleAllowedReply, .reply = true, .page = 25, .title = "Możliwość sprzedaży"},
    {.code = kExchangeRateReply, .reply = true, .page = 40, .title = "Kurs waluty"},
    {.code = kAuthorizationStateReply, .reply = true, .page = 63, .title = "Stan autoryzacji"},
    {.code = kPaperLength, .reply = true, .page = 112, .title = "Informacje o wydruku"},
    {.code = kTextInfoReply, .reply = true, .page = 126, .title = "Informacje o urządzeniu"},
    {.code = kExtendedStatusReply, .reply = true, .page = 122, .title = "Rozszerzony status"},
    {.code = kLastReceipt, .reply = true, .page = 76, .title = "Dane ostatniego paragonu"},
    {.code = kNetworkInterfacesReply, .reply = true, .page = 178,
     .title = "Odczyt danych interfejsów sieciowych"},
    {.code = kEReceiptState, .reply = true, .page = 189, .title = "Status ostatniego e-paragonu"},
    {.code = kDeviceId, .reply = true, .page = 177, .title = "Identyfikator urządzenia"},
    {.code = kSharedKeyDatesReply, .reply = true, .page = 180,
     .title = "Daty kluczy współdzielonych"},
    {.code = kProgramChecksumReply, .reply = true, .page = 181, .title = "Wersja i suma kontrolna"},
    {.code = kActualizerVersionReply, .reply = true, .page = 182,
     .title = "Wersja aktualizatora oprogramowania"},
    {.code = kRepositoryLinkReply, .reply = true, .page = 183,
     .title = "Ststus komunikacji z repozytorium"},
    {.code = kPaymentTerminalReply, .reply = true, .page = 186,
     .title = "Operacje z terminalem płatniczym"},
    {.code = kEReceiptTasksReply, .reply = true, .page = 184,
     .title = "e-paragon (wymuszenie zadań i odczyt statusu)"},
    {.code = kServerAddressRead, .reply = true, .page = 140,
     .title = "Programowanie i odczyt adresów serwerów"},
    {.code = kPublicKeys, .reply = true, .page = 142, .title = "Odczyt kluczy publicznych z TPM"},
    {.code = kUpdateState, .reply = true, .page = 152,
     .title = "Odczyt informacji o stanie aktualizacji"},
    {.code = kEReceiptSettingsRead, .reply = true, .page = 159, .title = "Ustawienia e-paragonu"},
    {.code = kTransmissionLog, .reply = true, .page = 176,
     .title = "Transmisja zalogowana przez urządzenie"},
    {.code = kCertificateRead, .reply = true, .page = 157,
     .title = "Programowanie certyfikatu odczytanego z pliku"},
    {.code = kJpkPacketReply, .reply = true, .page = 123, .title = "Odczyt JPK"},
    {.code = kNotifications, .reply = true, .page = 80, .title = "Informacje o zdarzeniach"},
    {.code = kTunnel, .reply = true, .page = 79, .title = "Testy tunelowania"},
    {.code = kAnimation, .reply = true, .page = 116, .title = "Programowanie animacji"},
};
// clang-format on

constexpr std::string_view kClassChars = "$#@^*&%?!";

}  // namespace

// A read-only view of the whole table in declared order, reply entries and entries without a page
// included.
std::span<const CommandName> CommandNames() {
    return kNames;
}

// Finds the first table entry whose code and reply role match and whose parameter conditions hold.
// The table lists particular forms before general ones, so order alone picks the most specific
// title. A kReceiptBegin body with ten or more parameters matches the invoice entry. One with
// three falls through the minParams test to the receipt entry after it.
const CommandName* FindCommand(std::string_view code, const std::vector<std::string>& params,
                               std::string_view fields, bool reply) {
    // The first field separator, '/' or CR, decides entries that set ends. With no separator ends
    // is 0, and such entries cannot match.
    const std::size_t end = fields.find_first_of("/\r");
    const char ends = end == std::string_view::npos ? 0 : fields[end];
    for (const CommandName& name : kNames) {
        // The same code may appear both as a command and as a reply, as kPaperLength, kLastReceipt
        // and kDeviceId do, so the reply flag must match too.
        if (name.code != code || name.reply != reply) continue;
        // The index of the parameter that param is compared with. The ticket report entries of
        // kPeriodicReport set it to 6, and the test entry of kNonFiscalPrintout sets it to 1.
        const auto at = static_cast<std::size_t>(name.at);
        // The value is compared as exact text, so "06" does not match "6". Too few parameters to
        // reach the index also rejects the entry. An entry without param accepts any parameters.
        if (!name.param.empty() && (at >= params.size() || params[at] != name.param)) continue;
        // For kDeposit, a body whose parameter matches none of the param entries still needs two
        // parameters to be titled as the graphic display. With one it falls to the general display
        // entry.
        if (params.size() < static_cast<std::size_t>(name.minParams)) continue;
        // Only the kTransactionDiscount entry sets ends, to CR. A body of that code whose first
        // separator is '/' finds no entry at all.
        if (name.ends != 0 && name.ends != ends) continue;
        // Points into the static table, so the result stays valid for the whole run.
        return &name;
    }
    // No entry fits the code, role and parameters.
    return nullptr;
}

// Codes are taken as two characters unless the table knows a longer code that the tail begins
// with. In that case the longest such code is returned. An unknown code "xy12" gives "xy", and a
// one-character tail is returned whole.
std::string_view CodeAt(std::string_view tail) {
    // Never longer than the tail, so the substr below cannot run past it.
    std::size_t length = std::min<std::size_t>(2, tail.size());
    for (const CommandName& name : kNames) {
        // The length only grows, so the longest prefix wins whatever the table order. The empty
        // code of the descriptor entry never extends it. Each call scans the whole table.
        if (name.code.size() > length && tail.starts_with(name.code)) length = name.code.size();
    }
    return tail.substr(0, length);
}

// Returns where the command code begins in a body, or npos when no code character appears. Usually
// this is the first of the class characters "$#@^*&%?!".
std::size_t CodeStart(std::string_view body) {
    // The earliest class character anywhere in the body, texts included.
    std::size_t at = body.find_first_of(kClassChars);
    // The first character that is neither a digit nor ';', that is, the end of the leading
    // parameters.
    const std::size_t plain = body.find_first_not_of("0123456789;");
    // ">" and the taxi receipt's "x" open a code only right after the parameters.
    for (char c : {'>', 'x'}) {
        // Only the first character after the parameters is tested, and only if something follows
        // it. "5;1>ab" starts its code at '>'. "1x$" starts at 'x', ahead of '$'. A '>' as the
        // last character, or an 'x' later in a text, does not count.
        if (plain < at && plain + 1 < body.size() && body[plain] == c) at = plain;
    }
    // With no class character and no qualifying '>' or 'x', this stays npos.
    return at;
}

// True when the body is one of the listed status and information queries, followed by at most two
// uppercase hex checksum characters. "#s", "#sA5" and "22#s" are accepted. "#sa5", with lowercase
// hex, and "#s123", too long, are not.
bool AnswersWithReply(std::string_view body) {
    // Each prefix is tested on its own. "22#s" does not start with "#s", so the numbered forms
    // need their own entries.
    static constexpr std::string_view kQueries[] = {"#s", "22#s", "23#s", "24#s", "50#s",
                                                    "#u", "#c",   "#v",   "1$v",  "#n"};
    for (std::string_view query : kQueries) {
        if (!body.starts_with(query)) continue;
        // Everything after the query must be the checksum. An empty rest, a query with no
        // checksum, also counts.
        const std::string_view rest = body.substr(query.size());
        // Two checksum digits at most.
        if (rest.size() <= 2 &&
            rest.find_first_not_of("0123456789ABCDEF") == std::string_view::npos)
            return true;
    }
    return false;
}

// Returns the i-th name of a comma-separated list, in the form used by the table's params and
// fields strings. In "action,,number", index 0 gives "action", 1 an empty name and 2 "number". An
// index past the end also gives an empty view, so the two cases look alike to a caller.
std::string_view NameAt(std::string_view list, std::size_t i) {
    std::size_t start = 0;
    // Skips i commas, each time moving to the character after the comma found.
    for (; i > 0; --i) {
        start = list.find(',', start);
        // The list has fewer than i + 1 names.
        if (start == std::string_view::npos) return {};
        ++start;
    }
    // For the last name find returns npos, and substr clamps the too-large length to the end of
    // the list.
    return list.substr(start, list.find(',', start) - start);
}

}  // namespace fp::names
