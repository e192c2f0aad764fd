// The scenarios of fpdemo, each on a fresh fpsim: what the demo reports, which commands
// reached the printer and the state the printer is left in.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/sim_process.h"
#include "tests/support/temp_dir.h"

namespace {

// Settings, logs and the sample pictures in a folder of this test's own.
const fptest::TempHome kHome;

// One fpdemo --run case for the parameterized test: the names passed after --run, the output lines
// and journal bodies that must appear in order, and the printer mode expected afterwards. The
// constructor sets only name, output, bodies, mode and then. options, failuresVary and timeoutMs
// keep their defaults unless WithOptions or a lambda changes them, as the ECRPCToPC2 and
// PC2ToECRPCAndECRPCToPC2 entries do.
struct Scenario {
    // The brace lists in the tables call this constructor. An entry of three parts therefore gets
    // mode "idle" and no follow-up scenarios, and an entry of five parts names both. Each argument
    // is taken by value and moved into its member.
    Scenario(std::string name, std::vector<std::string> output, std::vector<std::string> bodies,
             std::string mode = "idle", std::vector<std::string> then = {})
        : name(std::move(name)),
          output(std::move(output)),
          bodies(std::move(bodies)),
          mode(std::move(mode)),
          then(std::move(then)) {}

    // This is the first name after --run, and it is also the gtest parameter name built by Name.
    // Two entries of one table may share it only if exactly one of them carries options, as
    // NonFiscalPrintout does.
    std::string name;
    // Whole lines of the output, in this order (others may come between them). Every failure
    // the scenario reports is among them.
    std::vector<std::string> output;
    // Command bodies in the journal, in this order, each as its printable text begins (or,
    // with "*" in front, as it holds the text).
    std::vector<std::string> bodies;
    // RunsOnAFreshPrinter looks for " mode=" + mode + " " in the simulator's "state" answer. The
    // spaces on both sides stop "idle" from matching a longer word that begins with it.
    std::string mode;  // of the printer when the scenario is over
    // Scenarios run after it in the same call, to read back what it left.
    std::vector<std::string> then;
    // These are appended after "--port" and its value, at the end of the argument list. Only
    // WithOptions fills the list, and a non-empty list also adds "_WithOptions" to the test name.
    std::vector<std::string> options;  // of fpdemo, after the port
    // The printer's answers may still be arriving when a later read of the row comes: which
    // of its reads fail is not fixed, so failures are not counted.
    bool failuresVary = false;
    // The library's read time-out: a read that no printer answers waits all of it.
    int timeoutMs = 3000;
};

// gtest uses this to show a parameter by its scenario name in test listings and failure messages.
// Without it, gtest would print the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Scenario& s) {
    return out << s.name;
}

// This is used both as a whole output line of its own, for the closing ": OK" of multi-line
// reports such as ReadPrinterInfo, and as a suffix after a call text in the graphics and animation
// tables.
const std::string kOk = ": OK";
// This text is appended to call names to form exact expected lines, and Failures searches for it
// as a substring. Because both sides use the same text, the failure count of fpdemo's output and
// of a scenario's expected lines can be compared directly.
const std::string kFailed = ": ErrorMessage occured";
const std::string kNotSupported = "   LastError: Operation not supported";
// These are journal body prefixes shared by several receipt scenarios. Each is compared with
// starts_with against the text after "<ESC>P", so it must begin exactly as the sent command does,
// escapes included.
const std::string kFlour1 = "1$lM<#$86>ka wroc<#$92>awska<CR>1.23 kg<CR>A/2.13/2.62/";
const std::string kFlour2 = "2$lM<#$86>ka pozna<#$A4>ska<CR>1.27 kg<CR>A/2.11/2.68/";
const std::string kFlour10 = "1$lM<#$86>ka wroc<#$92>awska<CR>10 kg<CR>A/2.13/21.30/";
const std::string kFlour210 = "2$lM<#$86>ka pozna<#$A4>ska<CR>10 kg<CR>A/2.11/21.10/";
// kBeer is shared by Receipt6 and Receipt8, and kCheese by Receipt6, Receipt8 and Receipt11.
// Changing either one changes what all of those scenarios require.
const std::string kBeer = "1$lPiwo<CR>3<CR>A/2.59/7.77/";
const std::string kCheese = "2$lSer<CR>0.13 kg<CR>A/22.59/2.94/";

// Receipt2, Receipt3 and Receipt17 report the same four calls and differ only in the bodies they
// send.
std::vector<std::string> Receipt2Reports() {
    return {"OpenReceipt: OK", "ReceiptItem: OK", "ReceiptItem: OK", "CloseReceiptEx: OK"};
}

// Wraps the lines of a printer information read between the "ReadPrinterInfo:" header and a final
// kOk line. For example, Info({"   DrawerState: 1"}) yields three lines that must appear in that
// order. Info({}), as used by ReadPrinterInfo_FiscalizationInfo, requires only the header and the
// ": OK" line.
std::vector<std::string> Info(std::vector<std::string> lines) {
    lines.insert(lines.begin(), "ReadPrinterInfo:");
    lines.push_back(kOk);
    return lines;
}

// These scenarios go through the receipt commands. Receipt8 names ReadLastReceipt1 as a follow-up,
// so the lines from "ReadLastReceipt" on, such as "   ToPay: 12.21", come from that later read of
// the same printer. Receipt6 expects exactly one failure, which the Failures check enforces,
// followed by the "0$e" body that cancels the open receipt.
const std::vector<Scenario> kReceipts = {
    {"Receipt1",
     {"OpenReceipt: OK", "ReceiptItem: OK", "ReceiptItem: OK", "CloseReceipt: OK"},
     {"0$h", kFlour1, kFlour2,
      "1;0;3;0$e00A<CR>Serdecznie zapraszamy<CR>do cz<#$91>stego odwiedzania<CR>sieci naszych "
      "sklep<#$A2>w<CR>10.00/5.30/"}},
    {"Receipt2",
     Receipt2Reports(),
     {"0$h", kFlour1, kFlour2,
      "0;0;0;0;0;0;0;1;0;0;1;0$yKasa 1<CR>J.Demo<CR>Faktura 123/01/05<CR>5.30/5.30/0.00/10.00/"
      "0.00/"}},
    {"Receipt3",
     Receipt2Reports(),
     {"0$h", kFlour10, kFlour210,
      "0;0;0;0;0;0;0;1;5;0;1;1;2;3;4;5;0$y<CR><CR>Faktura 124/01/05<CR>VISA<CR>123-456<CR>"
      "Gwiazdkowy<CR>Odpracowano<CR><CR>42.40/42.40/0.00/5.00/6.00/7.00/8.00/9.00/10.00/"}},
    {"Receipt4",
     {"OpenReceipt: OK", "ReceiptItem: OK", "ReceiptItem: OK", "ReceiptItem: OK",
      "CloseReceiptEx: OK"},
     {"0$h", kFlour10, "0$lM<#$86>ka wroc<#$92>awska<CR>5 kg<CR>A/2.13/10.65/",
      "3$lM<#$86>ka pozna<#$A4>ska<CR>10 kg<CR>A/2.11/21.10/", "0;0;0;0;0;0;0;1;0;0;1;0$y"}},
    {"Receipt5",
     {"OpenReceipt: OK", "ReceiptItem: OK", "ReceiptItem: OK", "ReceiptItem: OK", "ReceiptItem: OK",
      "ReceiptItem: OK", "ReceiptItem: OK", "ReceiptItem: OK", "CloseReceiptEx: OK"},
     {"0$h", "1;2$l", "2;4$l", "3;1$l", "4;3$l", "5;2;3;0$l", "6;4;14;0$l",
      "7;1;16;0$lMyd<#$92>o<CR>1 szt.<CR>A/3.23/3.23/1.00/na <#$A7>yczenie szefa<CR>",
      "0;0;0;0;0;0;0;1;0;0;1;0$y<CR><CR>Faktura 126/02/05<CR>86.25/"}},
    // The sample pays 10.00 cash for 10.71 and deposits of 1.50 net: the printer wants more,
    // and the receipt the scenario leaves open is cancelled.
    {"Receipt6",
     {"OpenReceipt: OK", "ReceiptItem: OK", "DepositItem: OK", "ReceiptItem: OK", "DepositItem: OK",
      "DepositItem: OK", "CloseReceiptEx" + kFailed,
      "   LastNativeError: Nieprawidłowa wartość płatności", "AbortReceipt: OK"},
     {"0$h", kBeer, "6$d2.10/2<CR>3<CR>", kCheese, "10$d1.20/1<CR>2<CR>", "11$d0.60/1<CR>1<CR>",
      "0;0;0;0;0;0;0;1;0;0;1;0$y<CR><CR>Faktura 127/02/05<CR>10.71/10.71/0.00/10.00/", "0$e"}},
    {"Receipt7",
     {"OpenReceipt: OK", "DepositItem: OK", "DepositItem: OK", "CloseReceipt: OK"},
     {"0$h", "10$d2.10/2<CR>3<CR>", "10$d1.20/3<CR>2<CR>", "1;0$e00A<CR>0.00/0.00/"}},
    // Deposits sent as lines and again in the closing's lists are settled once.
    {"Receipt8",
     {"OpenReceipt: OK", "ReceiptItem: OK", "ReceiptItem: OK", "DepositItem: OK", "DepositItem: OK",
      "CloseReceiptEx: OK", "FinalizeReceipt: OK", "ReadLastReceipt", "   DepositCount: 2",
      "   Total: 10.71", "   DepositsTaken: 2.10", "   DepositsReturned: 0.60", "   ToPay: 12.21",
      kOk},
     {"0$h", kBeer, kCheese, "6$d2.10/2<CR>3<CR>", "10$d0.60/1<CR>1<CR>",
      "0;3;0;0;0;1;1;1;0;0;0;0$y<CR><CR>Faktura 128/02/05<CR>2<CR>3<CR>1<CR>1<CR>10.71/10.71/"
      "0.00/0.00/0.00/2.10/0.60/",
      "28;0$z"},
     "idle",
     {"ReadLastReceipt1"}},
    // The closing's own discount is the one given.
    {"Receipt9",
     {"OpenReceipt: OK", "ReceiptItem: OK", "SetReceiptDiscount: OK", "SetReceiptDiscount: OK",
      "SetReceiptDiscount: OK", "CloseReceiptEx: OK"},
     {"0$h", kFlour10, "0;0;0;0;1;0;0;1;0;0;0;0$y<CR><CR>Faktura 129/03/05<CR>21.30/21.30/15.00/"}},
    // 10% off the 24.24 of rate A: 21.82 and 5.43 of rate C.
    {"Receipt10",
     {"OpenReceipt: OK", "ReceiptItem: OK", "ReceiptItem: OK", "ReceiptItem: OK",
      "SetTaxRateDiscount: OK", "ReceiptItem: OK", "CloseReceiptEx: OK"},
     {"0$h", kFlour10, "2$lSer", "3$lPrasa<CR>1<CR>C/3.20/3.20/", "24#s",
      "0;1;16$L24.24/10.00/w stawce A<CR>", "4$lPrasa dzieci<#$91>ca<CR>1<CR>C/2.23/2.23/", "24#s",
      "0;0;0;0;0;0;0;1;0;0;0;0$y<CR><CR>Faktura 130/03/05<CR>27.25/"}},
    {"Receipt11",
     {"OpenReceipt: OK", "ReceiptItem: OK", "SetSubtotalDiscount: OK", "ReceiptItem: OK",
      "CloseReceiptEx: OK"},
     {"0$h", kFlour10, "1;16$Y21.30/10.00/za zakup ponad 20 z<#$92><CR>", kCheese,
      "0;0;0;0;0;0;0;1;0;0;0;0$y<CR><CR>Faktura 131/03/05<CR>22.11/"}},
    {"Receipt12",
     {"OpenReceipt: OK", "ReceiptItem: OK", "ReceiptItem: OK", "PaymentItem: OK", "PaymentItem: OK",
      "PaymentItemEx: OK", "CloseReceiptEx: OK"},
     {"0$h", kFlour10, kFlour210, "1;0$b10.00/<CR>", "1;1$b15.00/VISA<CR>",
      "1;2$b20.00/123-456<CR>", "0;0;0;0;0;0;0;1;0;0;0;0$y<CR><CR>Faktura 132/03/05<CR>42.40/"}},
    // 15.00 euro kept at 3.9423: 59.13, and the 15.00 in the euro till.
    {"Receipt13",
     {"ReadOption: OK", "WriteOption: OK", "OpenReceipt: OK", "ReceiptItem: OK", "ReceiptItem: OK",
      "PaymentCashEUR: OK", "CloseReceiptEx: OK", "WriteOption: OK",
      "ReadPrinterInfo:", "   Type: 0, Name: , Value: 15.00", kOk},
     {"0;1^c38/38/", "1^c38<CR>1<CR>", "0$h", kFlour10, kFlour210,
      "1;7;0;0;1;4$b59.13/EUR<CR>39423<CR>15.00/",
      "0;0;0;0;0;0;0;1;0;0;0;0$y<CR><CR>Faktura 133/03/05<CR>", "1^c38<CR>0<CR>", "99#s"},
     "idle",
     {"ReadPrinterInfo_PrnInfoEUR"}},
    {"Receipt14",
     {"OpenReceipt: OK", "ReceiptItem: OK", "ReceiptItem: OK", "CloseReceiptEx: OK",
      "FooterTextItem: OK", "FooterTextItem: OK", "FooterTextItem: OK", "FooterTextItem: OK",
      "FooterTextItem: OK", "FinalizeReceipt: OK"},
     {"0$h", kFlour10, kFlour210, "0;3;0;0;0;0;0;1;0;0;0;0$y", "20;5$zsta<#$92>ego klienta<CR>",
      "20;6$z1234<CR>", "20;7$z12-2006<CR>", "20;1$z17<CR>", "20;2$z237<CR>", "28;0$z"}},
    // The article codes are printed under the lines.
    {"Receipt15",
     {"OpenReceipt: OK", "PrintReceiptItem: OK", "PrintReceiptItem: OK", "CloseReceiptEx: OK"},
     {"0$h", "1;0;0;1$lM<#$86>ka wroc<#$92>awska<CR>1.23 kg<CR>A/2.13/2.62/123456789012345678<CR>",
      "2;0;0;1$lM<#$86>ka pozna<#$A4>ska<CR>1.27 kg<CR>A/2.11/2.68/#012345678123456789<CR>",
      "0;0;0;0;0;0;0;1;0;0;1;0$y<CR><CR>Faktura 123/01/05<CR>5.30/"}},
    {"Receipt16",
     {"OpenReceipt: OK", "PrintReceiptItem: OK", "PrintReceiptItem: OK", "CloseReceiptEx: OK"},
     {"0$h",
      "1;0;0;1$lM<#$86>ka wroc<#$92>awska<CR>1.23 kg<CR>A/2.13/2.62/Najlepsza m<#$86>ka na "
      "<#$9E>wiecie!!!<CR>",
      "2;0;0;1$l", "0;0;0;0;0;0;0;1;0;0;1;0$y"}},
    {"Receipt17",
     Receipt2Reports(),
     {"0$h", kFlour1, kFlour2,
      "0;0;0;0;3;0;0;0;0;0;1;0$y<CR>111  NIP nabywcy: 987-654-32-10<CR><CR>5.30/5.30/1.00/"
      "10.00/"}},
    {"Receipt18",
     {"OpenReceipt: OK", "ReceiptItem: OK", "ReceiptItem: OK", "PrintCustomerIdentifier: OK",
      "CloseReceiptEx: OK"},
     {"0$h", kFlour10, kFlour210, "100;1$z987-654-32-10<CR>",
      "0;0;0;0;0;0;0;1;0;0;1;0$y<CR>111<CR>Faktura 134/03/05<CR>42.40/42.40/0.00/100.00/"}},
    {"Receipt19",
     {"OpenReceipt: OK", "PrintReceiptItem: OK", "PrintReceiptItem: OK", "PrintReceiptItem: OK",
      "PrintCustomerIdentifier: OK", "CloseReceiptEx: OK"},
     {"0$h", "1;0;0;1$lP<#$92>yta DVD-RW 4,7GB slim<CR>20<CR>A/2.28/45.60/1234567890123<CR>",
      "2;0;0;1$lPianka", "3;1;16;1$lPapier", "100;1$z987-654-32-10<CR>",
      "0;0;0;0;0;0;0;1;0;0;1;0$y<CR><CR>@www.vormena.example/produkty/drukarki-fiskalne<CR>"
      "391.36/"}},
    // The sale of rate A grows.
    {"Receipt255",
     {"OpenReceipt: OK", "ReceiptItem: OK", "CloseReceipt: OK"},
     {"1$lTowar 1<CR>1 szt<CR>A/1.00/1.00/", "255$lTowar 255<CR>1 szt<CR>A/1.00/1.00/",
      "1;0$e00A<CR>255.00/255.00/"}},
    {"Receipt20",
     {"ReadPrinterInfo: OK", "OpenReceipt: OK", "PrintReceiptItem: OK", "PrintReceiptItem: OK",
      "PrintReceiptItem: OK", "PrintCustomerIdentifier: OK", "CloseReceiptEx: OK",
      "ReadPrinterInfo: OK", "Receipt: OK"},
     {"23#s", "0$h", "1;0;0;1$lP<#$92>yta", "2;0;0;1$lPianka", "3;1;16;1$lPapier",
      "100;1$z987-654-32-10<CR>", "0;0;0;0;0;0;0;1;0;0;1;0$y", "23#s"}},
    {"ReceiptWithNonFiscalPart",
     {"OpenReceipt: OK", "PrintReceiptItem: OK", "PrintReceiptItem: OK", "CloseReceiptEx2: OK",
      "FinalizeReceipt: OK"},
     {"0$h", "1;0;0;1$lM<#$86>ka wroc<#$92>awska<CR>", "2;0;0;1$lM<#$86>ka pozna<#$A4>ska<CR>",
      "0;3;0;0;0;0;0;1;0;0;1;0$y<CR><CR>#976934<CR>5.30/",
      "200;0;1;0;0;1;1$wPRZYK<#$9C>AD DRUKOWANIA<CR>", "200;255;0;0;0;0;0$w<CR>",
      "254;0;0;0;0;0;0$w123456789012345678<CR>", "200;249;0;0;0;0;0$w", "28;0$z"}},
    {"EReceipt",
     {"OpenReceipt: OK", "WriteEReceiptTransactionID: OK", "ReceiptItem: OK", "ReceiptItem: OK",
      "CloseReceiptEx: OK", "ReadEReceiptStatus: OK", "   PrintoutNumber: 1"},
     {"0$h", "@e882404500000247<CR>", kFlour1, kFlour2, "0;0;0;0;0;0;0;1;0;0;1;0$yKasa 1<CR>",
      "?e"}},
    {"ReadEReceiptStatus", {"ReadEReceiptStatus:", "   PrintoutNumber: 0", kOk}, {"?e"}},
    {"Advance",
     {"OpenReceipt: OK", "ReceiptItem: OK", "Advance: OK", "CloseReceiptEx2: OK",
      "FinalizeReceipt: OK", "ReadLastReceiptSummary", "   State: 2", "   ItemCount: 1",
      "   Total: 761.00", "   ToPay: 761.00", kOk},
     {"0$h", "1$lTelewizor Rubin<CR>1 szt<CR>A/1760.50/1760.50/",
      "1@zTelewizor Rubin<CR>A<CR>999.50/0.00/", "0;3;0;0;0;0;0;0;0;0;0;0$y<CR><CR><CR>761.00/",
      "28;0$z", "0;0?l"}},
    {"AbortedReceipt",
     {"OpenReceipt: OK", "ReceiptItem: OK", "AbortReceipt: OK"},
     {"0$h", "1$lSok malinowy<CR>1 l<CR>A/3.19/3.19/", "0$e"}},
    {"AdditionalLines",
     {"OpenReceipt: OK", "ReceiptItem: OK", "ReceiptItem: OK", "CloseReceipt: OK",
      "OpenReceipt: OK", "ReceiptItem: OK", "ReceiptItem: OK", "CloseReceiptEx: OK"},
     {"0$h", kFlour1, kFlour2, "1;0;3;0$e00A<CR>Serdecznie zapraszamy<CR>", "0$h", kFlour1, kFlour2,
      "3;0;0;0;0;0;0;1;0;0;1;0$yKasa 1<CR>J.Demo<CR>Faktura 123/01/05<CR>Serdecznie"}},
    {"ReadLastReceipt1",
     {"ReadLastReceipt", "   State: 0", "   ItemCount: 0", "   ChangeEUR: 0.00", kOk},
     {"0;0?l"}},
    {"ReadLastReceipt2",
     {"ReadLastReceiptSummary", "   State: 0", "   PaymentFormCount: 0", kOk},
     {"0;0?l"}},
    {"CheckSalePossibility",
     {"CheckSalePossibility:", "  Mąka wrocławska (B) can be sold", kOk,
      "CheckSalePossibility:", "  Mąka wrocławska (F) can not be sold", kOk},
     {"$gM<#$86>ka wroc<#$92>awska<CR>B/", "$gM<#$86>ka wroc<#$92>awska<CR>F/"}},
    // F is not a programmed rate.
    {"CheckDatabase",
     {"DatabaseCheckBegin: OK", "DatabaseCheckItem: OK", "DatabaseCheckItem: OK",
      "DatabaseCheckItem" + kFailed, "   LastNativeError: Błąd stawki PTU towaru",
      "DatabaseCheckFinish: OK"},
     {"0#b", "1#bM<#$86>ka wroc<#$92>awska<CR>A/", "1#bM<#$86>ka wroc<#$92>awska<CR>B/",
      "1#bM<#$86>ka wroc<#$92>awska<CR>F/", "2#b"}},
};

// These scenarios only read device state. An entry with an empty body list makes FirstUnsent
// succeed at once, so for Refresh, ReadDeviceStatus and the three DLE reads only the output lines
// and the idle mode are checked. ReadPrinterInfo_All requires two bodies in order, "0$i" and then
// "1$i".
const std::vector<Scenario> kDeviceInformation = {
    {"Refresh", {"Refresh:", "   LastCmdOK:       True", "   ReceiptIsOpen:   False", kOk}, {}},
    {"ReadDeviceStatus", {"ReadDeviceStatus:", "   OnLine: True", "   Fiscal: True", kOk}, {}},
    {"ReadDLEStatus", {"ReadDLEStatus:", "   OnLine:   True", "   PaperOut: False", kOk}, {}},
    {"ReadDLEStatusV", {"ReadDLEStatusV:", "   Error:    False", kOk}, {}},
    {"ReadDLEStatusS", {"ReadDLEStatusS:", "   Status (OnLine, PaperOut, Error): 1,0,0", kOk}, {}},
    {"ReadLastError", {"ReadLastError:", "  LastErrorCode = 0", kOk}, {"#n"}},
    {"RefreshPrinterInfo",
     {"RefreshPrinterInfo:", "   LastNativeError        : 0", "   IRPRNTaxRates [0]      : 23.00",
      "   IRPRNTaxRates [6]      : tax free", "   PrnSaleTotals.TotalCash: 100.00",
      "   PrinterIDNo            : VTA12345678", kOk},
     {"23#s"}},
    {"ReadPrinterInfo_PrnInfo",
     Info({"  Status:", "   TaxRate A: 23.00", "   Cash: 100.00", "  SaleAmounts:",
           "   Type: 7, Name: A, Value: 0.00", "   Type: 0, Name: , Value: 100.00"}),
     {"23#s"}},
    // The euro till, empty on a fresh printer.
    {"ReadPrinterInfo_PrnInfoEUR",
     Info({"  Status:", "   TaxRate A: 23.00", "   Cash: 0.00", "  SaleAmounts:",
           "   Type: 7, Name: A, Value: 0.00", "   Type: 0, Name: , Value: 0.00"}),
     {"99#s"}},
    {"ReadPrinterInfo_ReceiptInfo",
     Info({"  ReceiptInfo:", "   FiscalizationDate: 25-01-02", "   FreeRecordCount: 1830"}),
     {"24#s"}},
    {"ReadPrinterInfo_PrnGeneralInfo",
     Info({"   DeviceName: TRIVEL ONLINE", "   ProgramVersion: 4.30", "   LineCharCount: 40"}),
     {"0$i"}},
    {"ReadPrinterInfo_PrnFiscalMemoryInfo",
     Info({"   UniqueNumber: VTA12345678", "   NIP: 1234563218", "   CurrencyName: PLN"}),
     {"1$i"}},
    {"ReadPrinterInfo_PowerInfo",
     Info({"   PowerMode: 1", "   AccumulatorChargeLevel: 100"}),
     {"20$i"}},
    {"ReadPrinterInfo_PrintoutInfo", Info({"   PaperWidth: 57", "   CutterMode: 1"}), {"3$i"}},
    {"ReadPrinterInfo_DrawerInfo", Info({"   DrawerState: 1"}), {"4$i"}},
    {"ReadPrinterInfo_PowerInfo2", Info({"   PowerSupplyConnected: 1"}), {"2$i"}},
    {"ReadPrinterInfo_CacheMemoryInfo", Info({"   TotalSizeBytes: 1048576"}), {"5$i"}},
    {"ReadPrinterInfo_ArticlesDatabaseInfo", Info({"   ArticleCount: 0"}), {"6$i"}},
    {"ReadPrinterInfo_PrnFiscalMemoryInfo3", Info({"   RegistrationNumber: ABC1234567"}), {"7$i"}},
    {"ReadPrinterInfo_PrnFiscalMemoryInfo4", Info({"   MaxServiceInspectionCount: 100"}), {"8$i"}},
    {"ReadPrinterInfo_PrnFiscalMemoryInfo2", Info({"   FiscalMemorySize: 2097152"}), {}},
    {"ReadPrinterInfo_FiscalizationInfo", Info({}), {}},
    {"ReadPrinterInfo_CommunicationPortInfo", Info({}), {}},
    {"ReadPrinterInfo_All",
     Info({"  PrnGeneralInfo:", "  PrnFiscalMemoryInfo:", "  PowerInfo:", "  DrawerInfo:"}),
     {"0$i", "1$i"}},
    {"ReadClock", {"ReadClock:", kOk}, {"#c"}},
    {"ReadVersion", {"ReadVersion:", "   TRIVEL ONLINE", "   4.30 1875", kOk}, {"#v", "1$v"}},
    {"ReadVersionEx",
     {"ReadVersionEx(ofpvtGenuine):", "   TRIVEL ONLINE", kOk,
      "ReadVersionEx(ofpvtSetByUser):", "   TRIVEL ONLINE", "   4.30.1875", kOk},
     {"#v", "1$v", "0;0?si"}},
    {"ReadPrintoutInfo", {kOk}, {}},
    {"ReadEReceiptConfiguration",
     {"ReadEReceiptConfiguration:", "   Server: https://e-paragony.example.pl", "   Mode: 0",
      "   InternetChecking: 1", kOk},
     {"1?EPAR"}},
    {"ReadServerInfo",
     {"ReadServerInfo(1):", "ServerInfo:", "   Kind: 0", kOk, "ReadServerInfo(5):", "   Kind: 4",
      kOk},
     {"?SERW0/", "?SERW1/", "?SERW2/", "?SERW3/", "?SERW4/"}},
    {"ReadUSBSettings",
     {"ReadUSBSettings:", "USBModem:", "   APN: internet", "USBEx:", "   Device: 0", kOk},
     {"?usb"}},
};

// Returns a copy of the scenario with fpdemo options set. The only caller is the second
// NonFiscalPrintout entry, which Name then turns into "NonFiscalPrintout_WithOptions" so that it
// does not clash with the entry of the same name that has no options.
Scenario WithOptions(Scenario s, std::vector<std::string> options) {
    s.options = std::move(options);
    return s;
}

// NonFiscalPrintout appears twice in this table. Without options, the output must hold the skip
// message and no body is required. With "--driver" set, every listed body, including the "^F"
// graphic commands, must reach the printer in order.
const std::vector<Scenario> kNonFiscal = {
    // 51 printouts, 68 of them again with other headers.
    {"NonFiscalPrintouts",
     {"OpenNonFiscalPrintout: OK", "NonFiscalPrintoutItem: OK", "CloseNonFiscalPrintout: OK"},
     {"0;22;2$w", "22;14$wLitwo, Ojczyzno moja, Ty jeste<#$9E><CR>", "1;22;0;0$w", "0;2;0$w",
      "2;0$wa 1 c 2 e 3 g 4 i 5 k 6 m 7 o 8 q 9 s 0 u <CR>", "2;1$w0 1 2 3 4 5 6 7 8 9 0 1 <CR>",
      "2;2$w", "1;2;0;0$w", "0;2;1$w", "1;2;0;0$w", "0;3;0$w",
      "3;0$w0 1 <CR>a 1 c 2 e 3 g 4 i 5 k 6 m <CR>", "0;100;0$w", "100;116$w", "0;112;0$w",
      "1;112;0;0$w"}},
    {"NonFiscalPrintout200_1",
     {"NonFiscalPrintout200_1: OK"},
     {"0;200;0$w", "200;0;0;0;0;1;1$wPromocja Weekendowa!<CR>", "200;254$w",
      "200;0;0;0;0;1$wZa zakupy o warto<#$9E>ci powy<#$A7>ej 200 z<#$92><CR>", "200;255$w",
      "254;0$w1174926#85<CR>", "1;200;0;0$w"}},
    {"NonFiscalPrintout200_2",
     {"NonFiscalPrintout200: OK"},
     {"0;200;0$w", "200;250$w0<CR>", "200;250$w4<CR>", "200;0;0;0;0;0;1$wBig<CR>",
      "200;0;0;1;0;0;9$wBig+Negative<CR>", "200;0;0;1;0;1;9$w", "254;0$w123456789012345678<CR>",
      "200;249$wDrukarka fiskalna", "200;0$wKasa: Kasa 1<CR>",
      "1;200;1;3$w123456789#32<CR>Test drukowania wydruku niefiskalnego<CR>"}},
    {"NonFiscalPrintout200_AsBlock",
     {"NonFiscalPrintout200: OK"},
     {"0$i", "0;200;0$w", "200;0$w !\"#$%&'()*+,-./0123456789:;<=>?@ABC<CR>",
      "254;0$wDLUGI KOD KRESKOWY<CR>", "200;249$w", "1;200;1;3$w"}},
    {"NonFiscalPrintout200_AsSeparatedLines",
     {"OpenNonFiscalPrintout: OK", "NonFiscalPrintoutItemEx: OK", "CloseNonFiscalPrintout: OK"},
     {"0$i", "0;200;0$w", "200;255$w", "200;0;0;0;0;1;1$wPRZYK<#$9C>AD WYDRUKU<CR>",
      "254;0$w123456789012345678<CR>", "200;249$w", "1;200;0;3$w"}},
    // Only for the online drivers; with another the output says why.
    {"NonFiscalPrintout",
     {"NonFiscalPrintout skipped: it needs the printer driver TRIVEL ONLINE PL 1.0 or TRIVEL "
      "ONLINE PL 2.0"},
     {}},
    WithOptions(
        {"NonFiscalPrintout",
         {"NonFiscalPrintout: OK"},
         {"4^c64<CR>1<CR>65<CR>0<CR>39<CR>3<CR>65<CR>0<CR>", "10^F0/0/0/0/<CR>0/",
          "0^F0/776/0/128/00600020", "10^F0/0/0/0/<CR>11/", "0^F0/776/768/8/", "1;255;0;0$w",
          "0;200;0$w", "200;0;1;0;0;1$wPREZENTACJA MO<#$A1>LIWO<#$98>CI DRUKARKI<CR>",
          "200;0;0;0;2$w!\"#$", "200;250$w10<CR>", "200;249$w", "1;200;1;3$w123456789#32<CR>"}},
        {"--driver", "TRIVEL ONLINE PL 2.0"}),
    {"OpenNonFiscalPrintoutEx",
     {"OpenNonFiscalPrintout: OK", "ReadPrintedPaperLength: OK", "NonFiscalPrintoutItemEx: OK",
      "CloseNonFiscalPrintout: OK", "OpenNonFiscalPrintout: OK", "ReadPrintedPaperLength: OK",
      "NonFiscalPrintoutItemEx: OK", "CloseNonFiscalPrintout: OK"},
     {"0;200;1$w", "@p1/", "200;0$wIlo<#$9E><#$8D> zadrukowanego papieru [mm]: 0<CR>",
      "1;200;0;0$w", "0;200;1;1$w", "@p1/",
      "200;0$wIlo<#$9E><#$8D> zadrukowanego papieru [mm]: ", "1;200;0;0$w"}},
    {"CardReceipt",
     {"CardReceipt: OK"},
     {"0;1#g1234-01<CR>12<CR>Jan Demo<CR>VISA<CR>1234 7890 13 12<CR>09/2001<CR>876543<CR>",
      "1;2#g1234-01<CR>"}},
    {"ReceiptAndNonFiscalPrintout",
     {"OpenReceipt: OK", "CloseReceipt: OK", "NonFiscalPrintoutOpen(...): OK",
      "NonFiscalPrintoutItemEx(...): OK", "FeedEx(...): OK", "FeedEx(...): OK",
      "NonFiscalPrintoutClose(...): OK"},
     {"0$h", "1;0;3;0$e00A<CR>", "1;255;0;0$w", "0;200;1$w", "200;255$w",
      "200;1$wTo mog<#$92>oby by<#$8D> potwierdzenie transakcji dla klienta<CR>", "200;254$w",
      "0;1#l", "200;254$w", "200;1$wTo m<#$A2>g<#$92>by by<#$8D> jaki<#$9E> inny", "1;200;0;0$w"}},
};

// This is the body prefix of Invoice1's first line item. Like the other bodies, it is matched
// against the journal with starts_with.
const std::string kInvoice1Items =
    "1;0;0;1$lTowar nr 1<CR>1 szt<CR>A/0.10/0.10/Opis towaru nr 1<CR>";

// ReadInvoicesCount lists itself again after Invoice1 in its follow-ups, so the run is "--run
// ReadInvoicesCount Invoice1 ReadInvoicesCount". The in-order output search skips the first read's
// lines, because "InvoiceOpen: OK" must be found before "   InvoicesCount: 1" can be, so that line
// must come from the second read. ReadDocumentInfo uses Receipt1 the same way.
const std::vector<Scenario> kInvoices = {
    {"Invoice1",
     {"InvoiceOpen: OK", "InvoicePrintItem: OK", "InvoicePrintItem: OK", "InvoicePrintItem: OK",
      "InvoicePrintItem: OK", "InvoicePrintItem: OK", "InvoiceClose: OK"},
     {"4;4;1;2;0;0;1;0;0;0$hFV 1234/12/2009<CR>PROBNY-POL S.J.<CR>Adam Probny, Jan "
      "Wzorcowy<CR>Zapyrze G<#$A2>rne 2<CR>12-345 Chrz<#$86>szczyrzebrzyszczykowice<CR>"
      "123-456-78-90<CR>",
      kInvoice1Items, "5;0;0;1$lTowar nr 5<CR>5 szt<CR>A/0.50/2.50/",
      "1;0;3;0;0;0;1;0;0;0;0;0;0;0;0$eKasjer 1<CR>Do czasu zap<#$92>aty faktury<CR>  towar jest "
      "w<#$92>asno<#$9E>ci<#$86><CR>         VORMENA<CR>ZAP<#$9C>ACONO GOT<#$A3>WK<#$8F><CR><CR>"
      "<CR>50.50/5.50/"}},
    // The forms other than cash go before the end as payment forms; the end carries the cash,
    // the three footer lines and the closing text as its system number. The footer items find
    // no room left and are refused before anything is sent.
    {"Invoice2",
     {"InvoiceOpen: OK", "InvoicePrintItem: OK", "InvoicePrintItem: OK", "InvoicePrintItem: OK",
      "InvoiceCloseEx: OK", "FooterTextItem" + kFailed,
      "   LastError: Invalid argument: an invoice ends with at most 3 additional lines; no "
      "room for \"12 3456 7890 1011\"",
      "FooterTextItem" + kFailed, "FooterTextItem" + kFailed, "InvoiceFinalize: OK"},
     {"5;5;1;2;0;0;1;0;0;0$hF 13/9001/12<CR>PRZYK<#$9C>ADOWA FIRMA<CR>",
      "1;1;16;1$lTowar nr 1<CR>1 szt<CR>A/123.45/123.45/3.45/kwotowy<CR>Opis towaru nr 1<CR>",
      "2;2;16;1$lTowar nr 2<CR>2 szt<CR>A/246.90/493.80/10.00/procentowy<CR>",
      "3;0;0;1$lTowar nr 3<CR>3 szt<CR>A/370.35/1111.05/", "1;1$b418.87/VISA<CR>",
      "1;2$b209.43/123-456<CR>", "1;3$b104.72/Gwiazdkowy<CR>", "1;4$b52.36/: Refundacja<CR>",
      "1;5$b52.35/<CR>", "*zignorowane).<CR><CR><CR><CR>#F 13/9001/12<CR>837.74/1675.47/"}},
    {"ReadInvoicesCount",
     {"InvoiceOpen: OK", "InvoiceClose: OK", "ReadInvoicesCount:", "   InvoicesCount: 1", kOk},
     {"50#s"},
     "idle",
     {"Invoice1", "ReadInvoicesCount"}},
    {"ReadInvoicesTotals",
     {"SelectTotalsToRead(ofptrInvoiceTotals): OK", "ReadPrinterInfo:", "   ReceiptValueA: 0.00",
      kOk},
     {"24#s"}},
    {"ReadDocumentInfo",
     {"ReadDocumentInfo:", "   Number:     1", "   ZeroTotals: False", kOk},
     {"50#s"},
     "idle",
     {"Receipt1", "ReadDocumentInfo"}},
    {"ReadDocumentInfoEx",
     {"ReadDocumentInfoEx:", "   Number:        0", "   ZeroTotals:    True", "   InvoicesCount: 0",
      kOk},
     {"50#s"}},
    {"ReadTransactionInfo",
     {"ReadTransactionInfo:", "   TransactionState: 0",
      "   Amounts: ", "   Type: 7, Name: A, Value: 0.00", kOk},
     {"24#s"}},
    {"ReadInvoiceItemInfo", {"ReadInvoiceItemInfo:", "   Amount: 0.00", kOk}, {"&r"}},
    {"CanPrintInvoices", {"CanPrintInvoices: Yes"}, {"50#s"}},
    {"GetInvoicesFunctionality",
     {"GetInvoicesFunctionality:", "   Functionality: ofpifSimple", kOk},
     {"50#s"}},
    {"SelectTotalsToRead",
     {"SelectTotalsToRead(ofptrInvoiceTotals): OK", "ReadPrinterInfo:", kOk,
      "SelectTotalsToRead(ofptrReceiptTotals): OK", "ReadPrinterInfo:", kOk},
     {"24#s", "24#s"}},
};

// A body beginning with "*" is matched anywhere in the sent text. This is used for the periodical
// reports, the FM events report and CashierShiftReportEx. MonthlyReport requires no output line,
// but the Failures comparison still demands that its output contain no failure. CashOperations
// runs itself twice, so its second pass sees the tills as the first pass left them.
const std::vector<Scenario> kReports = {
    {"DailyReport", {"DailyReport: OK"}, {"#r"}},
    {"DailyReportEx", {"DailyReportEx: OK"}, {"1;"}},
    {"PeriodicalReport", {"PeriodicalReport: OK"}, {"*;0#o"}},
    // The daily report just printed is number 1.
    {"PeriodicalReportByNo",
     {"DailyReport: OK", "PeriodicalReportByNo: OK"},
     {"#r", "16#o1/10/"},
     "idle",
     {"DailyReport", "PeriodicalReportByNo"}},
    {"PrintPeriodicalReport", {"PrintPeriodicalReport: OK"}, {"*;1#o"}},
    {"PrintPeriodicalReportByNo", {"PrintPeriodicalReportByNo: OK"}, {"17#o1/10/"}},
    {"MonthlyReport", {}, {"*;6#o"}},
    {"CashierShiftReport", {"CashierShiftReport: OK"}, {"#k1<CR>Jan Demowski<CR>"}},
    // Begins 8;3;3;1;0;0;0;0;1;1;2;2#m1<CR>2<CR>Jan Demowski<CR> and the shift's times.
    {"CashierShiftReportEx",
     {"CashierShiftReportEx: OK"},
     {"*<CR>VISA<CR>DINERS CLUB<CR>CITY BANK<CR>EUROCARD<CR>EUROCHEQUE<CR>TRAVEL "
      "CHEQUE<CR>Voucher xxx<CR>Voucher yyy<CR>1 x 100<CR>2 x 100<CR>3 x 100<CR>1 x 10<CR>2 x "
      "10<CR>3 x 10<CR>22081.56/14670.00/13.00/146.70/2.50/1230.00/1340.00/1450.00/1560.00/"
      "123.40/456.47/12.34/987.65/105.00/30.00/35.00/40.00/10.50/3.00/3.50/4.00/"
      "14908.70/23<CR>2<CR>5<CR>"}},
    {"PrintServiceInspectionReport", {"PrintServiceInspectionReport: OK"}, {"3$o"}},
    {"PrintFMEventsReport", {"PrintFMEventsReport: OK"}, {"*<CR>03/"}},
    {"CashierOperations",
     {"CashierLogIn: OK", "CashBalanceReport: OK", "CloseReceiptEx: OK", "ChangeLoginInfo: OK",
      "CashBalanceReport: OK", "CloseReceiptEx: OK", "RestoreLoginInfo: OK",
      "CashBalanceReport: OK", "CloseReceiptEx: OK", "CashierLogOut: OK", "CashBalanceReport: OK",
      "CloseReceiptEx: OK"},
     {"#pJan Demowski<CR>1<CR>", "#t", "*$y", "#pJ<#$A2>zef Demo<CR>1<CR>", "#t", "*$y",
      "#pJan Demowski<CR>1<CR>", "#t", "*$y", "#qJan Demowski<CR>1<CR>", "#t", "*$y"}},
    // The till's 100.00 paid out; the euro till is empty until the 3.12 paid in, which the
    // second run pays out with the 9.87.
    {"CashOperations",
     {"CashPaid(ofpctPaidOut): OK", "CashPaid(ofpctEURPaidOut) skipped: the euro till is empty",
      "CashBalanceReport: OK", "CashPaid(ofpctPaidIn): OK", "CashPaid(ofpctEURPaidIn): OK",
      "CashBalanceReport: OK", "CashPaid(ofpctPaidOut): OK", "CashPaid(ofpctEURPaidOut): OK",
      "CashBalanceReport: OK"},
     {"23#s", "#d100.00/", "99#s", "#t", "#i9.87/", "99#i3.12/", "#t", "23#s", "#d9.87/", "99#s",
      "99#d3.12/", "#t"},
     "idle",
     {"CashOperations"}},
};

// The lines added to a drug, an ingredient or the valuation go with it as its printed lines.
const std::vector<Scenario> kPharmacy = {
    {"MedicineValuation",
     {"MedicineValuation(ofaMedicineValuation, ...): OK"},
     {"*tIns. Humalog 1759<CR>Data realizacji:            2012-02-21 12:00<#$FF>",
      "0;5;0;0;0;0*wIns. Humalog 1759<CR>Rp.<CR>rozt.do wstrz.insuli<CR>5 wk<#$92>.a "
      "3ml<CR><CR><CR>A<CR>0001<CR>1,NrR:05216738492016573840<CR>6020413, <#$98>wd: "
      "305718264<CR>85030512345<CR>Got<#$A2>wka<CR>2012-02-18<CR>12, Data w.: "
      "2012.02.17<CR>001<CR>Jan Demowski<CR>1.00/136.20/136.20/99.42/40.84/0.00/0.00/10.08/"
      "95.42/"}},
    {"RecipeMedicineValuationVORMENA",
     {"MedicineValuation(ofaRecipeMedicineValuationVORMENA, ...): OK"},
     {"*tSk<#$92>adnik 1<CR>Dodatkowa linia nr 1<CR>Dodatkowa linia nr 2<CR>Dodatkowa linia nr "
      "3<#$FF>",
      "*tSk<#$92>adnik 2<CR>Dodatkowa linia nr 1<CR>Dodatkowa linia nr 2<#$FF>",
      "*tSk<#$92>adnik 3<CR>Dodatkowa linia nr 1<CR>", "*tLek robiony<CR>Dodatkowa linia nr 1<CR>",
      "3;0;0;0;0;0;1;0;0*yLek robiony<CR>Rp. R 0003<CR>100.00 g<CR>B<CR><CR>Jan "
      "Demowski<CR>Sk<#$92>adnik 1<CR>1.00 mg<CR>10.13/Sk<#$92>adnik 2<CR>2.00 "
      "mg<CR>30.13/Sk<#$92>adnik 3<CR>1.00 mg<CR>11.13/100.00/8.00/12.00/40.00/5.00/"}},
    {"PrescriptionValuation",
     {"PrescriptionValuation(ofaPrescriptionValuationVORMENA, ...): OK"},
     {"*tInc Actrapid Penfill 1755<CR>Posta<#$8D>: zaw.do wstrz.insulin<#$FF>",
      "*tIns Humalog 1759<CR>Posta<#$8D>: rozt.do wstrz.insulin<#$FF>",
      "*t0003 R1 S1<CR>Dodatkowa linia nr 1<CR>",
      "2;1;0;1;0;0@rRp. 2012.02.16 10:21/1-1<CR>0003 R1 S1<CR>Rp. R 0003<CR>Inc Actrapid Penfill "
      "1755<CR>100 j.m./ml<CR>5 wk<#$92>.a 3ml<CR>1.00 B<CR>110.13/110.13/95.42/99.42/99.42/"
      "8.16/14.71/"}},
};

// The tax number goes into RAM (options 0): the printer's own stays.
const std::vector<Scenario> kProgramming = {
    {"ProgramIDNo", {"ProgramIDNo: OK"}, {"0$n123-456-78-90/"}},
    {"ProgramPrintoutHeader",
     {"ProgramPrintoutHeader: OK"},
     {"7;1;0;1;1;0;2;2#a1/0/1/VORMENA SA, ul. Przyk<#$92>adowa 12, Warszawa<CR>0/0/1/2/1/"
      "Oddzia<#$92> Szczecin<CR>1/0/1/VORMENA SA<CR>0/0/1/0/7/4/ul. Ch<#$92>opickiego<CR>101<CR>"
      "1/0/2/3/72-026<CR>Szczecinek<CR>"}},
    {"ProgramClock", {"ReadClock: OK", "ProgramClock: OK"}, {"#c", "*$c"}},
    {"SyncClocks", {"SyncClocks: OK"}, {"*$c"}},
    {"ProgramTaxRates", {"ProgramTaxRates: OK"}, {"7$p23.00/8.00/0.00/5.00/3.00/99.99/98.99/"}},
    {"PrepareTaxRatesProgramming",
     {"PrepareTaxRatesProgramming: OK", "PrepareTaxRatesProgramming: OK"},
     {"0$P", "*;23;59;0;1$P23.00/8.00/0.00/5.00/99.99/99.99/99.99/"}},
    {"PrepareCurrencyChange", {"PrepareCurrencyChange: OK"}, {"*-EUR<CR>4.4900/"}},
    {"SelectCurrencyRecountPrintMode",
     {"SelectCurrencyRecountPrintMode: OK"},
     {"0;3^b1/1/1/1/0/EUR<CR>4.4900/"}},
    {"WriteEReceiptConfiguration",
     {"WriteEReceiptConfiguration: OK", "ReadEReceiptConfiguration:", "   Mode: 2",
      "   ConfirmationTimeout: 1000", "   InternetChecking: 0", kOk},
     {"2@EPAR<CR>0/1/0/0<CR>2/1000/2000/0/", "1?EPAR"},
     "idle",
     {"ReadEReceiptConfiguration"}},
    {"DiscountCalculationMethods",
     {"SetDiscountCalculationMethod: OK", "CloseReceipt: OK", "SetDiscountCalculationMethod: OK",
      "CloseReceipt: OK"},
     {"1$r", "0$h", "*$lM<#$86>ka wroc<#$92>awska<CR>5 kg<CR>A/2.26/11.30/",
      "1;0;0;0;1;0$e00A<CR>20.00/11.30/5.00/", "0$r", "0$h"}},
    {"SetBarCodeHeight",
     {"SetBarCodeHeight(ofpbcSystemNumber, 50): OK", "SetBarCodeHeight(ofpbcReceiptItem, 50): OK",
      "InvoiceCloseEx: OK", "FooterTextItem" + kFailed, "FooterTextItem" + kFailed,
      "FooterTextItem" + kFailed, "InvoiceFinalize: OK",
      "SetBarCodeHeight(ofpbcSystemNumber, 100): OK", "SetBarCodeHeight(ofpbcReceiptItem, 100): OK",
      "InvoiceCloseEx: OK", "FooterTextItem" + kFailed, "FooterTextItem" + kFailed,
      "FooterTextItem" + kFailed, "InvoiceFinalize: OK"},
     {"1^c33<CR>50<CR>", "1^c32<CR>50<CR>", "5;5;1;2", "1^c33<CR>100<CR>", "1^c32<CR>100<CR>",
      "5;5;1;2"}},
    {"ConfirmServiceInspection",
     {"ConfirmServiceInspection: OK", "PrintServiceInspectionReport: OK"},
     {"2$oTEC123<CR>", "3$o"},
     "idle",
     {"PrintServiceInspectionReport"}},
    {"WriteOptions",
     {"WriteOptions: OK", "CashBalanceReport: OK", "WriteOptions: OK", "CashBalanceReport: OK",
      "ReadOption 39", "Option 39 = 4", kOk},
     {"1^c3<CR>2<CR>", "#t", "1^c3<CR>0<CR>", "#t"},
     "idle",
     {"ReadOption"}},
    {"ReadOptions",
     {"ReadOptions", "Option 3 = 1", "Option 39 = 4", "Option 139 = 10", kOk},
     {"^c"}},
    {"ReadOption", {"ReadOption 39", "Option 39 = 4", kOk}, {"0;1^c39/39/"}},
    // The option ends as it was.
    {"WriteOption",
     {"ReadOption 39", "Option 39 = 4", kOk, "WriteOption 39", "Option 39 = 3", kOk,
      "CloseReceiptEx: OK", "WriteOption 39", "Option 39 = 6", kOk, "CloseReceiptEx: OK",
      "WriteOption 39", "Option 39 = 4", kOk, "ReadOption 39", "Option 39 = 4", kOk},
     {"0;1^c39/39/", "1^c39<CR>3<CR>",
      "*$y<CR><CR>@Przyk<#$92>adowy kod QR drukowany jako numer systemowy pod paragonem<CR>",
      "1^c39<CR>6<CR>", "*$y", "1^c39<CR>4<CR>"},
     "idle",
     {"ReadOption"}},
    {"WriteUSBSettings", {"WriteUSBSettings: OK"}, {"?usb", "@usbinternet<CR><CR>0<CR><CR>1/"}},
};

// The second port does not answer on fpsim's one link.
const std::vector<Scenario> kDevice = {
    // Nothing is reported; the printer takes all 255 lines, their quantity "1szt" carrying its
    // unit, and the closing for 255.00.
    {"Send",
     {"ReadLastReceipt", "   ItemCount: 255", "   Total: 255.00", kOk},
     {"1$h", "1$lTowar 1<CR>1szt<CR>A/1/1/", "1$lTowar 255<CR>1szt<CR>A/1/1/",
      "1;0;0;0;0;0$e00A<CR>255/255/0/"},
     "idle",
     {"ReadLastReceipt1"}},
    {"SendAndRead",
     {"SendAndRead", "   Send: <ESC>P#nB2<ESC>\\", "   Read: <ESC>P1#E0<ESC>\\", kOk},
     {"#n"}},
    {"Beep", {"Beep: OK"}, {}},
    {"Feed", {"Feed: OK"}, {"10#l"}},
    {"FeedEx", {"FeedEx: OK"}, {"10;1#l"}},
    {"DisplayText",
     {"DisplayTextEx - ofpdinOperator: OK", "DisplayTextEx - ofpdinCustomer: OK",
      "DisplayTextEx - ofpdinExternal, Line 1: OK",
      "DisplayTextEx - ofpdinExternal, Line 2, Scroll: OK"},
     {"5$d<FF>Wy<#$9E>wietlacz obs<#$92>ugi", "101$dWy<#$9E>wietlacz klienta", "101$dLinia nr 1",
      "0!dLinia nr 2<CR>"}},
    {"OpenDrawer", {"OpenDrawer: OK"}, {"1$d "}},
    {"CheckDrawer", {"CheckDrawer: OK", "Stan szuflady: ZAMKNIĘTA"}, {"4$i"}},
    {"ReadDrawerOpenCounter", {"ReadDrawerOpenCounter:", "   0: OK"}, {"?dr"}},
    {"ResetDrawerOpenCounter",
     {"OpenDrawer: OK", "ReadDrawerOpenCounter:", "   1: OK", "ResetDrawerOpenCounter: OK",
      "ReadDrawerOpenCounter:", "   0: OK"},
     {"1$d ", "?dr", "@dr", "?dr"},
     "idle",
     {"OpenDrawer", "ResetDrawerOpenCounter"}},
    // The options go back to what they were.
    {"OpenMenu",
     {"ReadOption 138: OK", "WriteOption 138: OK", "ReadOption 139: OK", "WriteOption 139: OK",
      "OpenMenu: OK", "WriteOption 138: OK", "WriteOption 139: OK"},
     {"0;1^c138/138/", "1^c138<CR>1<CR>", "0;1^c139/139/", "1^c139<CR>5<CR>", "$m",
      "1^c138<CR>0<CR>", "1^c139<CR>10<CR>"}},
    [] {
        // Built in a lambda because the constructor cannot set timeoutMs. The expected lines hold
        // exactly one kFailed, for the PC2 read, so Failures requires fpdemo's output to hold
        // exactly one failure as well.
        Scenario s("ECRPCToPC2",
                   {"PC -> PC2", "   Send: <STX>DA#12    <ETX>3EE1", kOk, "   Read: ", kFailed,
                    "   (this exchange needs a printer answering on its second computer port, "
                    "PC2)"},
                   {});
        // RunsOnAFreshPrinter writes this value into the port's Timeout setting. The PC2 read
        // therefore gives up after 300 ms instead of waiting the 3000 ms default.
        s.timeoutMs = 300;  // nothing answers on PC2
        return s;
    }(),
    // The header read goes out on the first port, which answers it: the first byte comes back.
    {"PC2ToECRPC",
     {"PC2 -> PC", "   Send: <ESC>P^hC9<ESC>\\", kOk, "   Send: <ENQ>", kOk, "   Read: <ESC>", kOk},
     {"^h"}},
    // The rest of the header read's answer may still be coming in when the second port's
    // message is sent: its read gets those bytes or nothing.
    [] {
        // Only the header read's "<ESC>" and the PC2 send are required in order. Which reads fail
        // depends on when the remaining bytes of the first answer arrive.
        Scenario s("PC2ToECRPCAndECRPCToPC2",
                   {"PC2 -> PC", "   Read: <ESC>", kOk, "PC -> PC2",
                    "   Send: <STX>DA#12    <ETX>3EE1", kOk},
                   {"^h"});
        // Turns off the failure-count comparison for this entry. The required lines and the "^h"
        // body are still checked.
        s.failuresVary = true;
        // This lies between ECRPCToPC2's 300 ms and the 3000 ms default.
        s.timeoutMs = 1000;  // still ample for the header read's answer
        return s;
    }(),
};

// After a daily report: its record, then the end of the fiscal memory (kind 25).
const std::vector<Scenario> kMemories = {
    {"ReadFiscalMemoryRecordsFromRecord0",
     {"DailyReport: OK", "SetFirstFiscalMemoryRecordByNo: OK", "ReadFiscalMemoryRecord",
      "   Type: 1", "   Kind: 10", kOk, "ReadFiscalMemoryRecord", "   Type: 5", "   Kind: 25", kOk},
     {"#r", "26#s0/", "27#s", "27#s"},
     "idle",
     {"DailyReport", "ReadFiscalMemoryRecordsFromRecord0"}},
    {"ReadFiscalMemoryRecordsFromCurrentDate",
     {"SetFirstFiscalMemoryRecordByDate: OK", "ReadFiscalMemoryRecord", "   Kind: 25", kOk},
     {"*;00;00;00#s", "27#s"}},
    {"ReadFiscalMemoryRecords",
     {"FMReadFirst", "   Kind: 10", kOk, "FMReadNext", "   Kind: 25", kOk, "FMReadFirst",
      "   Kind: 10", kOk, "FMReadNext", "   Kind: 25", kOk},
     {"#r", "*;00;00;00#s", "27#s", "27#s", "26#s0/", "27#s", "27#s"},
     "idle",
     {"DailyReport", "ReadFiscalMemoryRecords"}},
    {"ReadFiscalMemoryEvents",
     {"SetReadFMEventRange: OK", "ReadFMEvent", "   Type: 1", kOk, "ReadFMEvent", "End of data",
      kOk},
     {"#r", "10$o", "12$o", "12$o"},
     "idle",
     {"DailyReport", "ReadFiscalMemoryEvents"}},
    {"ReadProtectedMemoryInfo",
     {"ReadProtectedMemoryInfo:", "   Label: PM-VTA12345678-0001", kOk},
     {"210#s"}},
    {"ReadSDFile", {"FileName=id.txt", "LastReportNumber=0"}, {"?sdfid.txt<CR>"}},
    // Every field of the identification file, on a fresh card and after a receipt, an invoice
    // and a daily report.
    {"ReadSDIDFile",
     {"FileName: id.txt", "FileContents: Plik identyfikacyjny kopii elektronicznej",
      "FileVersion: 1.0", "DeviceType: TRIVEL ONLINE", "PrintoutLineCharCount: 40",
      "DeviceVersion: 4.30 1875", "DeviceUniqueID: VTA12345678", "ECopyVersion: 2.0",
      "ECopyStorageMedium: SD", "FileCreationTime: 2025-01-02 10:00", "CardLabel: EK-VTA12345678",
      "StorageMediumOpenTime: 2025-01-02 10:00",
      "FirstReportDate: ", "LastReportDate: ", "FirstReportNumber: 0", "LastReportNumber: 0",
      "FirstPrintoutDate: ", "LastPrintoutDate: ", "FirstPrintoutNumber: 0",
      "LastPrintoutNumber: 0", "FirstReceiptDate: ", "LastReceiptDate: ", "FirstReceiptNumber: 0",
      "LastReceiptNumber: 0", "FirstInvoiceDate: ", "LastInvoiceDate: ", "FirstInvoiceNumber: 0",
      "LastInvoiceNumber: 0", "Suma brutto A: 0.00", "Suma brutto B: 0.00", "Suma brutto C: 0.00",
      "Suma brutto D: 0.00", "Suma brutto G: 0.00",
      "StorageMediumCloseTime: ", "FileHeaderSize: 512",
      // Printouts 1 to 3; the receipt and the invoice are the first of their day.
      "FileName: id.txt", "FirstReportNumber: 1", "LastReportNumber: 1", "FirstPrintoutNumber: 1",
      "LastPrintoutNumber: 3", "FirstReceiptNumber: 1", "LastReceiptNumber: 1",
      "FirstInvoiceNumber: 1", "LastInvoiceNumber: 1", "Suma brutto A: 10.80",
      "StorageMediumCloseTime: ", "FileHeaderSize: 512"},
     {"?sdid", "#r", "?sdid"},
     "idle",
     {"Receipt1", "Invoice1", "DailyReport", "ReadSDIDFile"}},
    // Reports 0 to 1 after the first daily report.
    {"ReadSDCardUsingNumbers",
     {"DailyReport: OK"},
     {"?sdid", "#r", "?sdid", "1;2?sdr0<CR>1<CR>"},
     "idle",
     {"DailyReport", "ReadSDCardUsingNumbers"}},
    {"ReadSDCardUsingDates",
     {},
     {"?sdid", "#r", "?sdid", "1;1?sdr"},
     "idle",
     {"DailyReport", "ReadSDCardUsingDates"}},
};

// Random article names and codes; the discounts bring the totals to 4.68 and 5.04.
const std::vector<Scenario> kRegional = {
    {"SQPrintReceipt1",
     {"OpenReceipt: OK", "PrintReceiptItem: OK", "PrintReceiptItem: OK", "CloseReceiptEx: OK"},
     {"0$h", "1;0;0;1$l", "2;0;0;1$l", "*Faktura 123/01/05<CR>5.30/"}},
    {"SQPrintReceipt2",
     {"OpenReceipt: OK", "PrintReceiptItem: OK", "SetSubtotalDiscount: OK", "PrintReceiptItem: OK",
      "CloseReceiptEx: OK"},
     {"0$h", "1;0;0;1$l", "3;16$Y2.62/0.62/za zakup ponad 2 <#$80><CR>", "2;0;0;1$l",
      "*Faktura 1234/01/05<CR>4.68/"}},
    {"SQPrintReceipt3",
     {"OpenReceipt: OK", "PrintReceiptItem: OK", "SetSubtotalDiscount: OK", "PrintReceiptItem: OK",
      "CloseReceiptEx: OK"},
     {"0$h", "1;16$Y2.62/10.00/", "*Faktura 1234/01/05<CR>5.04/"}},
    {"SQNFPrintout",
     {},
     {"0;200;0$w", "200;0;0;0;0;1;1$wWydruk niefiskalny<CR>", "200;0$wLinia1<CR>",
      "200;0$wLinia5<CR>", "1;200;0;0$w"}},
    {"SQReadFiscalMemoryRecords", {"FMReadFirst", "   Kind: 25", kOk}, {"26#s0/", "27#s"}},
};

// Splits fpdemo's stdout at '\n' and drops the separator. A final newline adds no empty line, and
// any '\r' stays in the line. For example, "A: OK\nB\n" becomes {"A: OK", "B"}, and those lines
// must equal the expected strings exactly.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Counts the lines that contain kFailed anywhere, such as "CloseReceiptEx: ErrorMessage occured".
// The test applies it both to fpdemo's lines and to a scenario's expected lines, so the listed
// failures must be all the failures there are. For example, Receipt6 lists one, and a second
// failure in its output makes the counts 2 and 1.
int Failures(const std::vector<std::string>& lines) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find(kFailed) != std::string::npos;
    }));
}

// The printable body of a journal line: between "<ESC>P" and the frame's end.
std::string Body(const std::string& line) {
    const std::string start = "<ESC>P";
    // This uses the first "<ESC>P" on the line, and the result runs to the end of the line, frame
    // end included. That does not affect matching with starts_with, or the substring search for
    // bodies that begin with "*".
    const std::size_t at = line.find(start);
    // A journal line without the marker yields an empty string, which no non-empty wanted body can
    // match.
    return at == std::string::npos ? std::string() : line.substr(at + start.size());
}

// The first of the bodies wanted that the journal does not hold in their order: each as the
// body begins, or with "*" in front anywhere in it (dates of today come before it).
std::optional<std::string> FirstUnsent(const std::vector<std::string>& journal,
                                       const std::vector<std::string>& bodies) {
    // entry marks where the search for the next wanted body begins. Each body must be found after
    // the line that matched the previous one, which enforces the order, and a body listed twice
    // needs two separate journal lines.
    auto entry = journal.begin();
    for (const std::string& wanted : bodies) {
        entry = std::find_if(entry, journal.end(), [&](const std::string& line) {
            // For "*" the rest of the wanted text is searched for anywhere in the body. For
            // example, "*$y" matches any body containing "$y", while "0$h" matches only bodies
            // that begin with "0$h".
            if (wanted.starts_with("*"))
                return Body(line).find(wanted.substr(1)) != std::string::npos;
            return Body(line).starts_with(wanted);
        });
        // Returns the first wanted body that was not found, and leaves the ones after it
        // unchecked. For example, bodies {"#r", "16#o1/10/"} against a journal holding only "#r"
        // return "16#o1/10/".
        if (entry == journal.end()) return wanted;
        // Steps past the matched line so that the same journal line cannot satisfy the next wanted
        // body too.
        ++entry;
    }
    // All bodies were found in order. An empty bodies list also ends here at once.
    return std::nullopt;
}

// The fixture holds no state. Each parameter starts its own SimProcess inside the test body, so
// every scenario begins on a fresh printer.
class FpdemoScenario : public ::testing::TestWithParam<Scenario> {};

// Runs one scenario as a separate fpdemo process against its own simulator. It then checks, in
// this order, the exit code, the required output lines, the failure count, the journal bodies and
// the final printer mode.
TEST_P(FpdemoScenario, RunsOnAFreshPrinter) {
    const Scenario& s = GetParam();
    fptest::SimProcess sim;
    // The connection time-out is fixed at 3000 ms, and only the read time-out comes from the
    // scenario.
    const std::string port =
        "PortName=TCP/IP;Host=127.0.0.1;Port=" + std::to_string(sim.TcpPort()) +
        ";ConnectionTimeout=3000;Timeout=" + std::to_string(s.timeoutMs);
    // The scenario's own name goes first and its follow-ups next, then the port, then any options.
    // For Receipt8 this gives "--run Receipt8 ReadLastReceipt1 --port <port>".
    std::vector<std::string> args = {"--run", s.name};
    args.insert(args.end(), s.then.begin(), s.then.end());
    args.insert(args.end(), {"--port", port});
    args.insert(args.end(), s.options.begin(), s.options.end());
    const fptest::ProcessResult r = fptest::RunProcess(FPDEMO_PATH, args);
    // A non-zero exit stops the test here and shows stderr. The other checks would say little
    // after a failed start.
    ASSERT_EQ(r.exitCode, 0) << r.err;

    const std::vector<std::string> lines = Lines(r.out);
    auto at = lines.begin();
    // Each expected line must equal a whole output line found after the previous match. Other
    // lines may lie between the matches, and a line expected twice needs two output lines. An
    // empty output list passes this loop unchecked.
    for (const std::string& wanted : s.output) {
        at = std::find(at, lines.end(), wanted);
        // This is an ASSERT, so the first missing line ends the test and prints the full output.
        // The journal and mode checks are not reached then.
        ASSERT_NE(at, lines.end()) << "missing or out of order: \"" << wanted << "\"\n" << r.out;
        ++at;
    }
    if (!s.failuresVary) {
        // fpdemo must report exactly as many failures as the expected lines list. This catches an
        // extra failure that the in-order search alone would step over.
        EXPECT_EQ(Failures(lines), Failures(s.output)) << r.out;
    }

    // The journal is written beside the reply: wait until every command wanted is in.
    const std::vector<std::string> journal = sim.JournalWhen(
        [&](const std::vector<std::string>& sofar) { return !FirstUnsent(sofar, s.bodies); });
    // This checks the journal that was finally returned. If the wait ended without every body, it
    // reports the first one that is missing.
    EXPECT_EQ(FirstUnsent(journal, s.bodies), std::nullopt) << "not sent or out of order";
    // The state is read twice, once for the check and once again for the message. The message
    // therefore shows the state at the time it was printed.
    EXPECT_NE(sim.Control("state").find(" mode=" + s.mode + " "), std::string::npos)
        << sim.Control("state");
}

// gtest needs a distinct parameter name within each instantiation. The suffix keeps the two
// NonFiscalPrintout entries apart, and names from different tables do not clash because each
// instantiation adds its own prefix.
std::string Name(const ::testing::TestParamInfo<Scenario>& info) {
    return info.param.name + (info.param.options.empty() ? "" : "_WithOptions");
}

// Every table runs through the same RunsOnAFreshPrinter test, under the prefix given here. For
// example, Receipt1 becomes Receipts/FpdemoScenario.RunsOnAFreshPrinter/Receipt1.
INSTANTIATE_TEST_SUITE_P(Receipts, FpdemoScenario, ::testing::ValuesIn(kReceipts), Name);
INSTANTIATE_TEST_SUITE_P(NonFiscal, FpdemoScenario, ::testing::ValuesIn(kNonFiscal), Name);
INSTANTIATE_TEST_SUITE_P(Invoices, FpdemoScenario, ::testing::ValuesIn(kInvoices), Name);
INSTANTIATE_TEST_SUITE_P(Reports, FpdemoScenario, ::testing::ValuesIn(kReports), Name);
INSTANTIATE_TEST_SUITE_P(Pharmacy, FpdemoScenario, ::testing::ValuesIn(kPharmacy), Name);
INSTANTIATE_TEST_SUITE_P(Programming, FpdemoScenario, ::testing::ValuesIn(kProgramming), Name);
INSTANTIATE_TEST_SUITE_P(Device, FpdemoScenario, ::testing::ValuesIn(kDevice), Name);
INSTANTIATE_TEST_SUITE_P(Memories, FpdemoScenario, ::testing::ValuesIn(kMemories), Name);
INSTANTIATE_TEST_SUITE_P(Regional, FpdemoScenario, ::testing::ValuesIn(kRegional), Name);
INSTANTIATE_TEST_SUITE_P(DeviceInformation, FpdemoScenario, ::testing::ValuesIn(kDeviceInformation),
                         Name);

// The regional article database, the copy of the last receipt, the report that zeroes
// nothing and the language: the printer keeps the articles between the scenarios of a run.
const std::string kRefusedInThisState =
    "   LastNativeError: Rozkaz niedozwolony w bieżącym stanie urządzenia";
// This is used in the ChangeLanguage entries as a whole expected line, so it must match the
// printer's message exactly, diacritics included.
const std::string kBadParameter = "   LastNativeError: Błąd parametru";

// A follow-up runs in the same fpdemo call against the same printer, so it sees the articles that
// earlier scenarios stored. SQPLUDelete runs as "SQPLUDelete SQPLUInsert SQPLUDelete
// SQReadPLUDBInfo", and its count of 0 is read after both deletions.
const std::vector<Scenario> kKosovo = {
    {"SQPLUInsert",
     {"PLUInsert: OK", "PLUReadFirst: OK", "PLUReadNext: OK", "ReadPLUDBInfo:",
      "   Total PLU count: 1000", "   Current PLU count: 1", "   Precision: 2", kOk},
     {"*$kP", "1;0;100$kG", "2$kG", "$kI"},
     "idle",
     {"SQPLURead", "SQReadPLUDBInfo"}},
    // On an empty range only the first read reports.
    {"SQPLURead", {"PLUReadFirst: OK"}, {"1;0;100$kG"}},
    {"SQPLUDelete",
     {"PLUDelete: OK", "PLUInsert: OK", "PLUDelete: OK",
      "ReadPLUDBInfo:", "   Current PLU count: 0", kOk},
     {"0;100$kD", "*$kP", "0;100$kD", "$kI"},
     "idle",
     {"SQPLUInsert", "SQPLUDelete", "SQReadPLUDBInfo"}},
    {"SQPLUPrint",
     {"PLUInsert: OK", "PLUPrint: OK"},
     {"*$kP", "0;100$kR"},
     "idle",
     {"SQPLUInsert", "SQPLUPrint"}},
    {"SQReadPLUDBInfo",
     {"ReadPLUDBInfo:", "   Total PLU count: 1000", "   Current PLU count: 0", "   Precision: 2",
      kOk},
     {"$kI"}},
    // No receipt printed yet: nothing to copy.
    {"SQPrintLastReceiptCopy", {"PrintLastReceiptCopy" + kFailed, kRefusedInThisState}, {"$kC"}},
    {"SQPrintReceipt1",
     {"CloseReceiptEx: OK", "PrintLastReceiptCopy: OK", "PrintDailyReportX: OK"},
     {"0$h", "*Faktura 123/01/05<CR>5.30/", "$kC", "$kX"},
     "idle",
     {"SQPrintLastReceiptCopy", "SQPrintDailyReportX"}},
    {"SQPrintDailyReportX", {"PrintDailyReportX: OK"}, {"$kX"}},
    // Polish is the one language the printer has; the receipt after it is printed.
    {"SQChangeLanguage",
     {"ChangeLanguage(0): OK", "ChangeLanguage(1)" + kFailed, kBadParameter,
      "ChangeLanguage(2)" + kFailed, kBadParameter, "OpenReceipt: OK", "PrintReceiptItem: OK",
      "PrintReceiptItem: OK", "CloseReceiptEx: OK"},
     {"0$kL", "1$kL", "2$kL", "0$h", "*Faktura 123/01/05<CR>5.30/"}},
};

// These entries reuse names such as SQPrintReceipt1 from the Regional table. The "Kosovo" prefix
// keeps the test names distinct.
INSTANTIATE_TEST_SUITE_P(Kosovo, FpdemoScenario, ::testing::ValuesIn(kKosovo), Name);

// The header text, the euro till and the long receipt sent as raw packets.
const std::vector<Scenario> kHonestAnswers = {
    {"ProgramHeader",
     {"ProgramHeader: OK"},
     {"0;0;0;1$f           Testowa drukarka fiskalna<#$FF>"}},
};

// There is a single entry. It requires one body whose text, including the spaces before the header
// words, must be sent exactly as listed.
INSTANTIATE_TEST_SUITE_P(HonestAnswers, FpdemoScenario, ::testing::ValuesIn(kHonestAnswers), Name);

// ---- graphics and animations. Every run has the demo's sample pictures in its working
// folder, as they lie next to the program.
const bool kSamplesInWorkFolder = [] {
    namespace fs = std::filesystem;
    // kHome is defined earlier in this file. Within one translation unit it is constructed before
    // this initializer runs, so the path exists to build on.
    const fs::path work = kHome / "work";
    fs::create_directories(work);
    // Copies both sample files from the folder that holds the fpdemo binary. If a source is
    // missing, copy_file throws. Since this runs during static initialization, that ends the
    // program before any test starts.
    for (const char* name : {"VORMENA.bmp", "VORMENA.PNG"}) {
        fs::copy_file(fs::path(FPDEMO_PATH).parent_path() / name, work / name,
                      fs::copy_options::overwrite_existing);
    }
    // This changes the current directory of the whole test process. Relative names used by the
    // tests, such as the read-back bitmap opened in ReadBitmapSavesTheStoredGraphic, then resolve
    // inside this folder.
    fs::current_path(work);
    // The value exists so that a test can assert it. The lambda's real work is the side effect
    // above.
    return true;
}();

// kGraphics requires this same value in three places: WriteBitmap's read-back sum and both
// CalculateBitmapCRC lines. The printer's sum and the sum computed from the file must therefore
// agree.
const std::string kVormenaCrc = "6E02975A";  // VORMENA.bmp as a 132 x 40 graphic

// WriteBitmap names ReadBitmap, ReadBitmapCRC, DeleteBitmap and ReadBitmapCRC as follow-ups, so
// those run against the stored graphic. Their own entries run on an empty printer and expect the
// "0000" sum or the no-graphic error instead. BitmapOperations requires no output and no body, so
// only the exit code, the absence of failures and the idle mode are checked.
const std::vector<Scenario> kGraphics = {
    // Programmed in 128-character pieces, read back, checked, deleted.
    {"WriteBitmap",
     {"WriteBitmap(btPrintout, 0, 0, 'VORMENA.bmp')" + kOk,
      "ReadBitmap(btPrintout, 0, 'VORMENA - Read.bmp')" + kOk,
      "ReadBitmapCRC(btPrintout, 0, CRC = " + kVormenaCrc + ")" + kOk,
      "DeleteBitmap(btPrintout, 0)" + kOk, "ReadBitmapCRC(btPrintout, 0, CRC = 0000)" + kOk},
     {"#v", "0^F0/1368/0/128/00840028", "0^F0/1368/1280/88/", "11^F0/0/0/0/<CR>0/",
      "11^F0/0/1280/0/<CR>0/", "10^F0/0/0/0/<CR>0/", "1^F0/0/0/0/<CR>0/", "10^F0/0/0/0/<CR>0/"},
     "idle",
     {"ReadBitmap", "ReadBitmapCRC", "DeleteBitmap", "ReadBitmapCRC"}},
    {"ReadBitmap",
     {"ReadBitmap(btPrintout, 0, 'VORMENA - Read.bmp')" + kFailed,
      "   LastError: Invalid argument: the printer holds no graphic 0"},
     {"11^F0/0/0/0/<CR>0/"}},
    {"ReadBitmapCRC", {"ReadBitmapCRC(btPrintout, 0, CRC = 0000)" + kOk}, {"10^F0/0/0/0/<CR>0/"}},
    // The same sum for the printer's name and for none: the picture fits every printer.
    {"CalculateBitmapCRC",
     {"ReadVersion" + kOk,
      "CalculateBitmapCRC('TRIVEL ONLINE', 'VORMENA.bmp', CRC = " + kVormenaCrc + ")" + kOk,
      "CalculateBitmapCRC('', 'VORMENA.bmp' CRC = " + kVormenaCrc + ")" + kOk},
     {"#v", "1$v"}},
    {"DeleteBitmap", {"DeleteBitmap(btPrintout, 0)" + kOk}, {"1^F0/0/0/0/<CR>0/"}},
    // A file of another computer's drive: nothing is shown and nothing is sent.
    {"BitmapOperations", {}, {}},
};

// WriteAnimationFile chains every animation call on one printer and ends with a schedule read that
// must fail after the deletion. The entries below it run each call alone on a fresh printer, where
// every call except the file list is refused.
const std::vector<Scenario> kAnimations = {
    {"WriteAnimationFile",
     {"WriteAnimationFile('VORMENA.PNG', 'VORMENA.PNG')" + kOk,
      "ReadAnimationFileCRC('VORMENA.PNG', CRC)" + kOk, "SetActiveAnimation('VORMENA.PNG')" + kOk,
      "ReadAnimationFilesList" + kOk, "WriteAnimationSchedule" + kOk,
      "ReadAnimationSchedule:", "   Schedule: ", "      Id = 0", "      Active = True",
      "      Name = VORMENA.PNG", "      StartTime = 10.00.00", "      EndTime = 14.00.00",
      "      Days = ofpdwMonday ofpdwTuesday ofpdwWednesday ofpdwThursday ofpdwFriday ",
      "      Repetitions = 10", "      IsDefault = True",
      "      ClockAlignment = ofpcaLeft ofpcaTop ", "      ClockVisible = True" + kOk,
      "DeleteAnimationFile('VORMENA.PNG')" + kOk,
      // The file's schedule went with it.
      "ReadAnimationSchedule" + kFailed,
      "   LastError: Invalid argument: the printer holds no animation schedule 0"},
     {"0;1@A188/252/VORMENA.PNG<CR>iVBORw0KGgo", "10;0@A0/0/VORMENA.PNG<CR><CR>",
      "20;0@A0/0/VORMENA.PNG<CR><CR>", "30;0@A0/0/<CR><CR>", "*@A0/1/VORMENA.PNG<CR>",
      "41;0@A0/0/<CR><CR>", "9;0@A0/0/VORMENA.PNG<CR><CR>"},
     "idle",
     {"ReadAnimationFileCRC", "SetActiveAnimation", "ReadAnimationFilesList",
      "WriteAnimationSchedule", "ReadAnimationSchedule", "DeleteAnimationFile",
      "ReadAnimationSchedule"}},
    // A printer that holds no file has none to check, play, delete or schedule.
    {"ReadAnimationFileCRC",
     {"ReadAnimationFileCRC('VORMENA.PNG', CRC)" + kFailed,
      "   LastError: Invalid argument: the printer holds no file \"VORMENA.PNG\""},
     {"10;0@A0/0/VORMENA.PNG<CR><CR>"}},
    {"SetActiveAnimation",
     {"SetActiveAnimation('VORMENA.PNG')" + kFailed, "   LastNativeError: Błąd parametru"},
     {"20;0@A0/0/VORMENA.PNG<CR><CR>"}},
    {"DeleteAnimationFile",
     {"DeleteAnimationFile('VORMENA.PNG')" + kFailed, "   LastNativeError: Błąd parametru"},
     {"9;0@A0/0/VORMENA.PNG<CR><CR>"}},
    {"WriteAnimationSchedule",
     {"WriteAnimationSchedule" + kFailed, "   LastNativeError: Błąd parametru"},
     {"*@A0/1/VORMENA.PNG<CR>"}},
    {"ReadAnimationSchedule",
     {"ReadAnimationSchedule" + kFailed,
      "   LastError: Invalid argument: the printer holds no animation schedule 0"},
     {"41;0@A0/0/<CR><CR>"}},
    {"ReadAnimationFilesList", {"ReadAnimationFilesList" + kOk}, {"30;0@A0/0/<CR><CR>"}},
    {"DeleteAllAnimationFiles",
     {"DeleteAllAnimationFiles" + kOk, "WriteAnimationFile('VORMENA.PNG', 'VORMENA.PNG')" + kOk,
      "DeleteAllAnimationFiles" + kOk, "ReadAnimationFileCRC('VORMENA.PNG', CRC)" + kFailed,
      "   LastError: Invalid argument: the printer holds no file \"VORMENA.PNG\""},
     {"99;0@A0/0/<CR><CR>", "0;1@A", "99;0@A0/0/<CR><CR>", "10;0@A0/0/VORMENA.PNG<CR><CR>"},
     "idle",
     {"WriteAnimationFile", "DeleteAllAnimationFiles", "ReadAnimationFileCRC"}},
};

// Both of these suites depend on kSamplesInWorkFolder having already set the working folder during
// static initialization.
INSTANTIATE_TEST_SUITE_P(Graphics, FpdemoScenario, ::testing::ValuesIn(kGraphics), Name);
INSTANTIATE_TEST_SUITE_P(Animations, FpdemoScenario, ::testing::ValuesIn(kAnimations), Name);

// The graphic read back is a 1-bit picture of the size programmed.
TEST(FpdemoGraphics, ReadBitmapSavesTheStoredGraphic) {
    // Reading the variable ties this test to the folder setup, and it also documents that the
    // relative file name below depends on that setup.
    ASSERT_TRUE(kSamplesInWorkFolder);
    // Removes any file of this name left by an earlier run, for example by the WriteBitmap
    // scenario's follow-up ReadBitmap. The checks below then see only what this run wrote.
    std::filesystem::remove("VORMENA - Read.bmp");
    fptest::SimProcess sim;
    // The port string sets no time-outs, so the library's own defaults apply to this run.
    const fptest::ProcessResult r = fptest::RunProcess(
        FPDEMO_PATH, {"--run", "WriteBitmap", "ReadBitmap", "--port",
                      "PortName=TCP/IP;Host=127.0.0.1;Port=" + std::to_string(sim.TcpPort())});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::ifstream in("VORMENA - Read.bmp", std::ios::binary);
    // Reads the whole file as bytes. A missing file gives an empty string, so the size check below
    // fails before any header offset is read.
    const std::string bmp{std::istreambuf_iterator<char>(in), {}};
    // 62 bytes is the smallest 1-bit BMP: a 14-byte file header, a 40-byte info header and two
    // 4-byte palette entries.
    ASSERT_GE(bmp.size(), 62u) << r.out;
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    // Combines two bytes at the given offset, low byte first, as BMP stores them. The width and
    // height fields are 32 bits wide, but the values expected here fit in the low 16 bits.
    auto le16 = [&](std::size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(bmp[at])) |
               static_cast<unsigned>(static_cast<unsigned char>(bmp[at + 1])) << 8;
    };
    // Offsets 18, 22 and 28 are the width, height and bit count fields of the info header.
    EXPECT_EQ(le16(18), 132u);  // width
    EXPECT_EQ(le16(22), 40u);   // height
    EXPECT_EQ(le16(28), 1u);    // bits per pixel
    // Each 132-pixel row takes 17 bytes, padded to a multiple of 4, which gives 20 bytes. 40 rows
    // make 800 bytes of pixels, so the file is 862 bytes with the header.
    EXPECT_EQ(bmp.size(), 62u + 20 * 40);
}

// The stored graphics are written once: a second printout finds the printer's sums equal to
// the files' and sends none of them again.
TEST(FpdemoGraphics, NonFiscalPrintoutWritesOnlyChangedGraphics) {
    // Runs the same printout twice in one fpdemo call with the driver option that enables it. The
    // second pass therefore meets graphics already stored by the first.
    fptest::SimProcess sim;
    const fptest::ProcessResult r = fptest::RunProcess(
        FPDEMO_PATH, {"--run", "NonFiscalPrintout", "NonFiscalPrintout", "--port",
                      "PortName=TCP/IP;Host=127.0.0.1;Port=" + std::to_string(sim.TcpPort()),
                      "--driver", "TRIVEL ONLINE PL 2.0"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Its result is not checked here. It asks for two journal bodies that begin this way, one per
    // printout, before the journal is read below.
    sim.JournalCount("1;200;1;3$w", 2);
    const std::vector<std::string> journal = sim.Journal();
    int firstPieces = 0, sums = 0, deletes = 0;
    // Sorts each sent body by its start: a graphic's first piece, a sum read, or a deletion.
    for (const std::string& line : journal) {
        const std::string body = Body(line);
        firstPieces += body.starts_with("0^F0/776/0/128/") ? 1 : 0;
        sums += body.starts_with("10^F0/0/0/0/<CR>") ? 1 : 0;
        deletes += body.starts_with("1^F0/0/0/0/<CR>") ? 1 : 0;
    }
    // Twelve first pieces across both printouts, against 24 sum reads, means the sums were read on
    // both passes while the pieces went out only as many times as a single pass sends them.
    EXPECT_EQ(firstPieces, 12);
    EXPECT_EQ(sums, 24);
    EXPECT_EQ(deletes, 0);  // nothing was stored before: "0000"
}

// A fresh printer keeps no document yet: the reads and prints of the protected memory fail
// honestly; after a receipt they give its JPK record and print its copy.
const std::vector<Scenario> kProtectedMemory = {
    {"ReadJPK",
     {"ReadJPK" + kFailed, "   LastError: Invalid argument: JPK identifier 0", "CloseReceipt: OK",
      "ReadJPK:", "<JPK JPKID=\"1\" IDZ=\"1\">", "<NrParagonu>1</NrParagonu>",
      "<Nazwa>Mąka wrocławska</Nazwa>", "<Nazwa>Mąka poznańska</Nazwa>", "<Suma>5.30</Suma>",
      "</JPK>", kOk},
     {"210#s", "0$h", "210#s", "0;0@PMI1/1/", "2@PMI"},
     "idle",
     {"Receipt1", "ReadJPK"}},
    // The day's receipt number comes from the general part of the printer information.
    {"ReadReceiptJPK",
     {"ReadReceiptJPK" + kFailed, "   LastError: Invalid argument: daily report 0, receipt 0",
      "CloseReceipt: OK", "ReadReceiptJPK:", "<NrRaportu>0</NrRaportu>",
      "<NrParagonu>1</NrParagonu>", "</JPK>", kOk},
     {"1$i", "0$h", "1$i", "1;0@PMI0/1/", "2@PMI"},
     "idle",
     {"Receipt1", "ReadReceiptJPK"}},
    {"ReadRepositoryDataTransferInfo",
     {"LastShippingDate:        ", "LastCorrectShippingDate: ", "JPKToShipCount:          0",
      "LastShippedJPK:          0", "CloseReceipt: OK", "JPKToShipCount:          1"},
     {"?PROC", "0$h", "?PROC"},
     "idle",
     {"Receipt1", "ReadRepositoryDataTransferInfo"}},
    {"PrintCopyOfDocumentsFromGroup",
     {"NonFiscalPrintout200_1: OK", "ReadDocumentInfo: OK", "PrintCopyOfDocumentsFromGroup: OK",
      "PrintCopyOfDocumentsFromGroup: OK"},
     {"0;200;0$w", "1;200;0;0$w", "50#s", "0@PMR0/64/1<CR>1<CR>", "1@PMR0/64/1<CR>1<CR>"}},
    // The second sample printout is number 3: the copy of the first one came between.
    {"PrintCopyOfDocumentsByType",
     {"NonFiscalPrintout200_1: OK", "ReadDocumentInfo: OK", "PrintCopyOfDocumentsByType: OK",
      "NonFiscalPrintout200_1: OK", "ReadDocumentInfo: OK", "PrintCopyOfDocumentsByType: OK"},
     {"0;200;0$w", "50#s", "0@PMR0/64/1<CR>1<CR>", "0;200;0$w", "50#s", "0@PMR0/64/3<CR>3<CR>"},
     "idle",
     {"PrintCopyOfDocumentsByType"}},
    {"PrintDocumentsFromECopy",
     {"PrintDocumentsFromECopy" + kFailed, "   LastError: The printer reported error 1046",
      "   LastNativeError: Brak danych kopii elektronicznej", "CloseReceipt: OK",
      "PrintDocumentsFromECopy: OK"},
     {"3;1;0@ER<CR><CR>", "0$h", "3;1;0@ER<CR><CR>"},
     "idle",
     {"Receipt1", "PrintDocumentsFromECopy"}},
};

// In each entry, the first call fails on the fresh printer and the same call is repeated after a
// receipt. Failures therefore requires exactly one kFailed line where one is listed, and none in
// the other entries.
INSTANTIATE_TEST_SUITE_P(ProtectedMemory, FpdemoScenario, ::testing::ValuesIn(kProtectedMemory),
                         Name);

// "About" shows the library's window only; "TestAll" runs its list to the end, the animation
// calls that follow a deletion failing as the printer refuses them.
const std::vector<Scenario> kWhole = {
    {"About", {}, {}},
    {"TestAll",
     {"CashPaid(ofpctEURPaidOut) skipped: the euro till is empty",
      "CloseReceiptEx" + kFailed,
      "AbortReceipt: OK",
      "InvoiceClose: OK",
      "InvoiceCloseEx: OK",
      "FooterTextItem" + kFailed,
      "FooterTextItem" + kFailed,
      "FooterTextItem" + kFailed,
      "CanPrintInvoices: Yes",
      "InvoiceCloseEx: OK",
      "FooterTextItem" + kFailed,
      "FooterTextItem" + kFailed,
      "FooterTextItem" + kFailed,
      "InvoiceCloseEx: OK",
      "FooterTextItem" + kFailed,
      "FooterTextItem" + kFailed,
      "FooterTextItem" + kFailed,
      "SetActiveAnimation('VORMENA.PNG')" + kFailed,
      "WriteAnimationSchedule" + kFailed,
      "ReadAnimationSchedule" + kFailed,
      "DeleteAllAnimationFiles: OK"},
     {"#n", "*$yKasa 1<CR>J.Demo<CR>Faktura 123/01/05<CR>", "99;0@A"}},
};

// TestAll lists 13 failure lines: one CloseReceiptEx, nine FooterTextItem, and three animation
// calls. Its whole output must contain exactly that many failures. About needs only a zero exit
// code and the idle mode.
INSTANTIATE_TEST_SUITE_P(Whole, FpdemoScenario, ::testing::ValuesIn(kWhole), Name);

}  // namespace
