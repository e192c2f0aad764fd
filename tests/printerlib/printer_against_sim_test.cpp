// The real library against fpsim, over TCP and over the simulator's pseudo-terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/crc32.h"
#include "printerlib/axo_fiscal_printer.h"
#include "tests/support/sim_process.h"
#include "tests/support/temp_dir.h"

namespace fplib {
namespace {

// The simulator announces its serial port in a registry of this test's own.
const fptest::TempHome kHome;

// Builds a keyed TCP string for the running simulator's port, for example
// "...;Port=5000;ConnectionTimeout=3000;Timeout=3000" when TcpPort() is 5000 and the default
// timeout is used.
std::string TcpConfig(const fptest::SimProcess& sim, int timeout = 3000) {
    return "PortName=TCP/IP;Host=127.0.0.1;Port=" + std::to_string(sim.TcpPort()) +
           ";ConnectionTimeout=3000;Timeout=" + std::to_string(timeout);
}

// The fixture starts a simulator, then connects a printer object to it over TCP before each test.
// The simulator member is declared first, so it is built before fp and outlives it.
class PrinterAgainstSim : public ::testing::Test {
protected:
    void SetUp() override {
        fp.PortConfigString = TcpConfig(sim);
        fp.SetActive(true);
        // When the link fails to open, ASSERT stops the test here, so no test body runs against a
        // closed port.
        ASSERT_TRUE(fp.Active()) << fp.LastErrorMessage();
    }

    // Joins the library's own error text with the printer's native error text, so a failed
    // assertion shows both.
    std::string Describe() const {
        return fp.LastErrorMessage() + " / " + fp.LastNativeErrorMessage();
    }

    fptest::SimProcess sim;
    TAXOFiscalPrinter fp;
};

TEST_F(PrinterAgainstSim, ReadsStatusClockAndVersion) {
    ASSERT_TRUE(fp.RefreshPrinterInfo()) << Describe();
    EXPECT_GT(fp.IRPrnTaxRatesUsed(), 0);
    EXPECT_FALSE(fp.PrinterIDNo().empty());

    DateTime clock;
    ASSERT_TRUE(fp.ReadClock(clock)) << Describe();
    EXPECT_GE(clock.year, 2000);

    std::string device, version;
    ASSERT_TRUE(fp.ReadVersion(device, version)) << Describe();
    EXPECT_FALSE(device.empty());
    EXPECT_FALSE(version.empty());

    // The three flags start opposite to what is expected, so a call that left them untouched would
    // fail the online check.
    bool onLine = false, paperOut = true, error = true;
    ASSERT_TRUE(fp.ReadDLEStatus(onLine, paperOut, error)) << Describe();
    EXPECT_TRUE(onLine);
    ASSERT_TRUE(fp.Refresh()) << Describe();
    EXPECT_EQ(fp.LastError(), 0);
}

// The sale total for tax rate A is read before and after the receipt, and only the difference is
// checked, so totals left by earlier receipts do not matter.
TEST_F(PrinterAgainstSim, PrintsAReceiptTheStatusThenCounts) {
    auto before = fp.CreatePrnInfo();
    ASSERT_TRUE(fp.ReadPrinterInfo(*before, info_type::PrnInfo)) << Describe();

    ASSERT_TRUE(fp.OpenReceipt()) << Describe();
    ASSERT_TRUE(
        fp.ReceiptItem("Mąka wrocławska", "A", ToCurrency(2.13), 1.23, "kg", ToCurrency(2.62)))
        << Describe();
    ASSERT_TRUE(fp.ReceiptItemEx("Mąka poznańska", "A", ToCurrency(2.11), 1.27, "kg",
                                 ToCurrency(2.68), discount_type::Amount, 0.68))
        << Describe();
    ReceiptSummary summary;
    summary.amounts.Add(amount_type::ReceiptTotal, "Razem", ToCurrency(4.62));
    summary.amounts.Add(amount_type::Cash, "Wpłata", ToCurrency(10.00));
    summary.closingText = "Faktura 1/01/05";
    ASSERT_TRUE(fp.CloseReceiptEx2(summary)) << Describe();
    // Exactly one journal entry holding "$y" is expected after closing the receipt.
    EXPECT_EQ(sim.JournalCount("$y"), 1);

    auto after = fp.CreatePrnInfo();
    ASSERT_TRUE(fp.ReadPrinterInfo(*after, info_type::PrnInfo)) << Describe();
    const std::string a = "A";
    // The expected rise is 4.62: 2.13 × 1.23 gives 2.62, and 2.11 × 1.27 gives 2.68, less the 0.68
    // amount discount, which gives 2.00.
    EXPECT_EQ(after->saleAmounts.Find(amount_type::ReceiptTotal, &a)->value -
                  before->saleAmounts.Find(amount_type::ReceiptTotal, &a)->value,
              ToCurrency(4.62));
}

TEST_F(PrinterAgainstSim, ReadsTheLastReceiptBack) {
    ASSERT_TRUE(fp.OpenReceipt()) << Describe();
    ASSERT_TRUE(
        fp.ReceiptItem("Mąka wrocławska", "A", ToCurrency(2.13), 1.23, "kg", ToCurrency(2.62)))
        << Describe();
    ReceiptSummary summary;
    summary.amounts.Add(amount_type::ReceiptTotal, "Razem", ToCurrency(2.62));
    summary.amounts.Add(amount_type::Cash, "Wpłata", ToCurrency(5.00));
    ASSERT_TRUE(fp.CloseReceiptEx2(summary)) << Describe();

    LastReceipt receipt;
    ASSERT_TRUE(fp.ReadLastReceiptSummary(receipt)) << Describe();
    EXPECT_EQ(receipt.itemCount, 1);
    ReceiptRecordList items;
    ASSERT_TRUE(fp.ReadLastReceiptItems(items)) << Describe();
    ASSERT_EQ(items.Count(), 1u);
    EXPECT_EQ(items.records[0].Value("Name"), "Mąka wrocławska");

    // A record whose checksum is spoilt is not taken.
    ASSERT_EQ(sim.Control("fault checksum 1"), "ok");
    // After the checksum fault the read fails as a whole, with kErrBadReply and a message naming
    // the checksum, rather than returning the spoilt record.
    EXPECT_FALSE(fp.ReadLastReceiptItems(items));
    EXPECT_EQ(fp.LastError(), kErrBadReply) << fp.LastErrorMessage();
    EXPECT_NE(fp.LastErrorMessage().find("checksum"), std::string::npos) << fp.LastErrorMessage();
}

TEST_F(PrinterAgainstSim, ARefusedCommandCarriesThePrintersCodeAndText) {
    // This item is sent with no receipt opened in this test, and the printer refuses it. The
    // library code is kErrPrinter, while the printer's own code and text are kept apart in the
    // native fields.
    EXPECT_FALSE(fp.ReceiptItem("Piwo", "A", ToCurrency(2.59), 3, "", ToCurrency(7.77)));
    EXPECT_EQ(fp.LastError(), kErrPrinter);
    EXPECT_NE(fp.LastNativeError(), 0);
    EXPECT_FALSE(fp.LastNativeErrorMessage().empty());

    // The next call starts clean.
    DateTime clock;
    EXPECT_TRUE(fp.ReadClock(clock)) << Describe();
    // The native error of the refused call does not carry over: a successful call resets it to 0.
    EXPECT_EQ(fp.LastNativeError(), 0);
}

// Values the printer's commands have no place for stop before anything is sent.
TEST_F(PrinterAgainstSim, ValuesWithoutAPlaceFailBeforeSending) {
    std::string device, version;
    EXPECT_FALSE(fp.ReadVersionEx(3, device, version));
    EXPECT_EQ(fp.LastError(), kErrInvalidArgument);
    EXPECT_FALSE(fp.SetReceiptDiscount(7, 10, "rabat"));
    EXPECT_EQ(fp.LastError(), kErrInvalidArgument);
    // ProgramTaxRates is given eight values, and the call fails with kErrInvalidArgument.
    EXPECT_FALSE(fp.ProgramTaxRates({23, 8, 5, 0, -1, -1, -2, 7}));  // an eighth rate
    EXPECT_EQ(fp.LastError(), kErrInvalidArgument);
    // An immediately called lambda builds the four-line list passed as the last argument.
    EXPECT_FALSE(fp.CloseNonFiscalPrintout(200, "", [] {
        VariantList four;
        for (int i = 0; i < 4; ++i) four.AddText("linia");
        return four;
    }()));
    EXPECT_EQ(fp.LastError(), kErrInvalidArgument);
    EXPECT_FALSE(fp.ProgramIDNo("123", 1, 0, ""));
    EXPECT_EQ(fp.LastError(), kErrInvalidArgument);
}

// The printer reports the open document's values: they are the invoice totals while an
// invoice is open and the receipt totals while a receipt is, and only those.
TEST_F(PrinterAgainstSim, TheSelectedTotalsAreTheOnesRead) {
    // valueA selects which totals are read, then reads the receipt info. It checks that the
    // "ReceiptValueA" text equals the rate-A sale amount written with 2 decimals, and returns that
    // amount, or -1 when rate A is missing.
    auto valueA = [&](int totals) {
        EXPECT_TRUE(fp.SelectTotalsToRead(totals)) << Describe();
        auto info = fp.CreatePrnInfo();
        EXPECT_TRUE(fp.ReadPrinterInfo(*info, info_type::ReceiptInfo)) << Describe();
        const std::string a = "A";
        const Amount* sale = info->saleAmounts.Find(amount_type::ReceiptTotal, &a);
        EXPECT_EQ(info->receiptInfo.Value("ReceiptValueA"),
                  FormatCurrency(sale ? sale->value : -1, 2));
        return sale ? sale->value : -1;
    };
    auto open = fp.CreateInvoiceOpenParameters();
    open->number = "F 1";
    open->buyerLines.AddText("FIRMA");
    ASSERT_TRUE(fp.InvoiceOpen(*open)) << Describe();
    ASSERT_TRUE(fp.ReceiptItem("Towar", "A", ToCurrency(2.50), 2, "", ToCurrency(5.00)))
        << Describe();
    // With the invoice open, selection 1 gives the invoice's 2 × 2.50 = 5.00 and selection 0 gives
    // 0.
    EXPECT_EQ(valueA(1), ToCurrency(5.00));
    EXPECT_EQ(valueA(0), 0);
    ASSERT_TRUE(fp.InvoiceCancel()) << Describe();

    ASSERT_TRUE(fp.OpenReceipt()) << Describe();
    ASSERT_TRUE(fp.ReceiptItem("Towar", "A", ToCurrency(1.25), 2, "", ToCurrency(2.50)))
        << Describe();
    // With a receipt open the roles swap: selection 0 gives 2 × 1.25 = 2.50 and selection 1 gives
    // 0. Selection 2 is refused outright.
    EXPECT_EQ(valueA(0), ToCurrency(2.50));
    EXPECT_EQ(valueA(1), 0);
    ASSERT_TRUE(fp.AbortReceipt()) << Describe();
    EXPECT_FALSE(fp.SelectTotalsToRead(2));
}

// A caller's text cannot end its field or its command early: nothing of the call goes out.
TEST_F(PrinterAgainstSim, TextsThatWouldSplitACommandAreRefused) {
    ASSERT_TRUE(fp.OpenReceipt()) << Describe();
    // The text holds the bytes that the transmission log shows as a frame's end and a new frame's
    // start, followed by "#v".
    const std::string split = "Ser\x1b\\\x1bP#v";
    EXPECT_FALSE(fp.ReceiptItem(split, "A", ToCurrency(2.00), 1, "", ToCurrency(2.00)));
    EXPECT_EQ(fp.LastError(), kErrInvalidArgument) << fp.LastErrorMessage();
    EXPECT_FALSE(fp.ReceiptItem("Ser\rA/1/1/", "A", ToCurrency(2.00), 1, "", ToCurrency(2.00)));
    EXPECT_EQ(fp.LastError(), kErrInvalidArgument) << fp.LastErrorMessage();
    EXPECT_NE(fp.LastErrorMessage().find("CR"), std::string::npos) << fp.LastErrorMessage();
    std::string buffer;
    // The same splitting text is also refused when it comes inside an SDReadFirst argument.
    EXPECT_FALSE(fp.SDReadFirst(buffer, 1, "", "1" + split, "2"));
    EXPECT_EQ(fp.LastError(), kErrInvalidArgument) << fp.LastErrorMessage();
    EXPECT_FALSE(fp.PrintCustomerIdentifier(0, "123\r"));
    EXPECT_EQ(fp.LastError(), kErrInvalidArgument) << fp.LastErrorMessage();
    EXPECT_TRUE(fp.AbortReceipt()) << Describe();

    // The journal is collected once its last line holds "0$e", so it covers everything sent up to
    // the abort.
    const std::vector<std::string> journal =
        sim.JournalWhen([](const std::vector<std::string>& lines) {
            return !lines.empty() && lines.back().find("0$e") != std::string::npos;
        });
    // No line may hold any of these fragments; the first two come from the refused item texts.
    for (const std::string& line : journal) {
        EXPECT_EQ(line.find("#v"), std::string::npos) << line;
        EXPECT_EQ(line.find("Ser"), std::string::npos) << line;
        EXPECT_EQ(line.find("?sdr"), std::string::npos) << line;
        EXPECT_EQ(line.find("$z"), std::string::npos) << line;
    }
}

// Once commands are answered with error reports, a raw command's report is taken with it,
// however late it comes: the next call reads its own answer.
TEST_F(PrinterAgainstSim, ARawCommandsReportIsTakenWithIt) {
    // Logging goes to a temporary folder, so the log can be read back to see when the report
    // arrived.
    fptest::TempDir dir;
    fp.LogTransmission = true;
    fp.LogFolderName = dir.Path();
    ASSERT_TRUE(fp.OpenReceipt()) << Describe();
    // A delay fault, then a refusal fault carrying native code 1031, which are the codes the next
    // lines check.
    ASSERT_EQ(sim.Control("fault delay 1 300"), "ok");
    ASSERT_EQ(sim.Control("fault refuse 1 1031"), "ok");
    // Send of this raw packet itself returns false with the printer's 1031 report, even though
    // that report is delayed. The AbortReceipt that follows then succeeds on its own answer.
    EXPECT_FALSE(fp.Send(fp.Packet("200;0;0;0;0;0;0$wtekst\r", true, true)));
    EXPECT_EQ(fp.LastError(), kErrPrinter);
    EXPECT_EQ(fp.LastNativeError(), 1031);
    EXPECT_TRUE(fp.AbortReceipt()) << Describe();

    std::ifstream log(fp.TransmissionLogFileName());
    std::stringstream text;
    text << log.rdbuf();
    // The log must show the inbound report carrying 1031.
    EXPECT_NE(text.str().find(" < <ESC>P1031#Z$w"), std::string::npos) << text.str();
}

// A raw query's reply is kept for the Read that follows, error reports on or not.
TEST_F(PrinterAgainstSim, ARawQuerysReplyWaitsForTheRead) {
    // The second pass opens and aborts a receipt first, which puts the printer in the state where
    // error reports are on. Each pass then sends the raw query alone.
    for (bool reportsOn : {false, true}) {
        if (reportsOn) {
            ASSERT_TRUE(fp.OpenReceipt()) << Describe();
            ASSERT_TRUE(fp.AbortReceipt()) << Describe();
        }
        ASSERT_TRUE(fp.ResetPort()) << Describe();
        ASSERT_TRUE(fp.Send(fp.Packet("#c", false, true))) << Describe();
        std::string reply;
        // Reads until a backslash, at most 1024 bytes. The result must be the whole reply frame,
        // from ESC P through ESC backslash, with nothing taken away by the library.
        ASSERT_TRUE(fp.Read(reply, 1024, "\\")) << Describe();
        EXPECT_TRUE(reply.starts_with("\x1bP1#C")) << reply;
        EXPECT_TRUE(reply.ends_with("\x1b\\")) << reply;
    }
}

// A reply that comes after its call gave up is not the next call's: a refused line is
// reported refused.
TEST_F(PrinterAgainstSim, ALateReplyIsNotTakenForTheNextCallsOwn) {
    // The timeout is lowered to 1000 ms, and the delay fault makes the reply arrive after that
    // call has timed out.
    ASSERT_TRUE(fp.OpenReceipt()) << Describe();
    fp.Timeout = 1000;
    ASSERT_EQ(sim.Control("fault delay 1 1600"), "ok");
    EXPECT_FALSE(fp.ReceiptItem("Piwo", "A", ToCurrency(2.59), 3, "", ToCurrency(7.77)));
    EXPECT_EQ(fp.LastError(), kErrTimeout) << fp.LastErrorMessage();
    // Its value does not match: the printer refuses it.
    EXPECT_FALSE(fp.ReceiptItem("Ser", "A", ToCurrency(2.00), 2, "", ToCurrency(7.00)));
    EXPECT_EQ(fp.LastError(), kErrPrinter) << fp.LastErrorMessage();
    EXPECT_NE(fp.LastNativeError(), 0);
    fp.Timeout = 3000;
    EXPECT_TRUE(fp.AbortReceipt()) << Describe();
}

// Each fault spoils only the one call it hits. The final ReadClock, with the timeout back at 3000
// ms, shows the link still works afterwards.
TEST_F(PrinterAgainstSim, SilenceAndGarbageFailTheCallOnly) {
    fp.Timeout = 300;
    DateTime clock;
    ASSERT_EQ(sim.Control("fault noreply 1"), "ok");
    EXPECT_FALSE(fp.ReadClock(clock));
    EXPECT_EQ(fp.LastError(), kErrTimeout);
    // For a TCP link, the timeout message names host:port and the timeout in milliseconds.
    EXPECT_EQ(fp.LastErrorMessage(), "The printer on 127.0.0.1:" + std::to_string(sim.TcpPort()) +
                                         " did not answer within 300 ms");

    // Junk in front of a frame is not part of the reply.
    ASSERT_EQ(sim.Control("fault garbage 1"), "ok");
    EXPECT_TRUE(fp.RefreshPrinterInfo()) << Describe();

    // The drop fault and the checksum fault each give kErrBadReply rather than a timeout.
    ASSERT_EQ(sim.Control("fault drop 1 5"), "ok");
    EXPECT_FALSE(fp.RefreshPrinterInfo());
    EXPECT_EQ(fp.LastError(), kErrBadReply) << fp.LastErrorMessage();

    ASSERT_EQ(sim.Control("fault checksum 1"), "ok");
    EXPECT_FALSE(fp.RefreshPrinterInfo());
    EXPECT_EQ(fp.LastError(), kErrBadReply) << fp.LastErrorMessage();

    fp.Timeout = 3000;
    EXPECT_TRUE(fp.ReadClock(clock)) << Describe();
}

// Losing the connection is kErrCommunication, which is distinct from a timeout. SetActive(false)
// still leaves the object inactive afterwards.
TEST_F(PrinterAgainstSim, AVanishedPrinterIsACommunicationError) {
    ASSERT_EQ(sim.Control("fault disconnect 1"), "ok");
    DateTime clock;
    EXPECT_FALSE(fp.ReadClock(clock));
    EXPECT_EQ(fp.LastError(), kErrCommunication) << fp.LastErrorMessage();
    fp.SetActive(false);
    EXPECT_FALSE(fp.Active());
}

// One query gives exactly two log lines: ">" for what was sent and "<" for what came back, with
// the escape byte written as <ESC>.
TEST_F(PrinterAgainstSim, LogsEachDirectionOnItsOwnLine) {
    fptest::TempDir dir;
    fp.LogTransmission = true;
    fp.LogFolderName = dir.Path();
    DateTime clock;
    ASSERT_TRUE(fp.ReadClock(clock));
    std::ifstream log(fp.TransmissionLogFileName());
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(" > <ESC>P#c<ESC>\\"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(" < <ESC>P1#C"), std::string::npos) << lines[1];

    // ClearTransmissionLog empties the file without removing it. With logging off, a further call
    // leaves the file at zero bytes.
    fp.ClearTransmissionLog();
    EXPECT_EQ(std::filesystem::file_size(fp.TransmissionLogFileName()), 0u);
    fp.LogTransmission = false;
    ASSERT_TRUE(fp.ReadClock(clock));
    EXPECT_EQ(std::filesystem::file_size(fp.TransmissionLogFileName()), 0u);
}

// The SIM PIN and the e-receipt key go to the printer and come back in its replies; the log,
// a file of its own only its owner reads, shows neither.
TEST_F(PrinterAgainstSim, TheLogHidesThePinAndTheKey) {
    // The PIN and the key are both written and read back, so they cross the link in both
    // directions.
    fptest::TempDir dir;
    fp.LogTransmission = true;
    fp.LogFolderName = dir.Path();
    InfoBlock modem, other, receipts;
    modem.Add("APN", "internet");
    modem.Add("PIN", "4711");
    modem.Add("Enabled", "1");
    other.Add("Device", "usb0");
    other.Add("Enabled", "0");
    receipts.Add("ServerKind", "0");
    receipts.Add("Encryption", "0");
    receipts.Add("DataFormat", "1");
    receipts.Add("Protocol", "0");
    receipts.Add("Mode", "0");
    receipts.Add("ConfirmationTimeout", "0");
    receipts.Add("MessageDisplayTime", "0");
    receipts.Add("InternetChecking", "0");
    receipts.Add("Key", "TAJNYKLUCZ");
    receipts.Add("Server", "https://e.example/x");
    ASSERT_TRUE(fp.WriteUSBSettings(modem, other)) << Describe();
    InfoBlock readModem, readOther;
    ASSERT_TRUE(fp.ReadUSBSettings(readModem, readOther)) << Describe();
    // Both configuration types, 0 and 1, are written and read back with the same values.
    for (int type : {0, 1}) {
        ASSERT_TRUE(fp.WriteEReceiptConfiguration(type, receipts)) << Describe();
        InfoBlock read;
        ASSERT_TRUE(fp.ReadEReceiptConfiguration(type, read)) << Describe();
    }
    // The caller still gets the real PIN; only the log hides it.
    EXPECT_EQ(readModem.Value("PIN"), "4711");

    std::ifstream log(fp.TransmissionLogFileName());
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_EQ(text.str().find("4711"), std::string::npos) << text.str();
    EXPECT_EQ(text.str().find("TAJNYKLUCZ"), std::string::npos) << text.str();
    // These checks show each hidden value replaced in place by "****" while the fields around it
    // stay, in both the write and the read replies.
    EXPECT_NE(text.str().find("@usbinternet<CR>****<CR>usb0"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("?usbinternet<CR>****<CR>usb0"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("2@EPAR<CR>0/1/0/****<CR>"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("?EPARhttps://e.example/x<CR>0/1/0/****<CR>"), std::string::npos)
        << text.str();
    // The log file's permissions must be exactly owner read and write, with nothing for group or
    // others.
    EXPECT_EQ(std::filesystem::status(fp.TransmissionLogFileName()).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(PrinterLink, OverTheSimulatorsSerialPort) {
    // The simulator registers its pseudo-terminal under the name COM8 in this test's own registry,
    // which lets the keyed string below open it by that name.
    fptest::SimProcess sim({"--tcp", "0", "--register", "COM8"});
    TAXOFiscalPrinter fp;
    fp.PortConfigString =
        "PortName=COM8;DataBits=8;Speed=9600;Parity=N;StopBits=1;FlowControl=N;"
        "ReadTimeout=3000;WriteTimeout=500;UseReadBuffer=1";
    fp.SetActive(true);
    ASSERT_TRUE(fp.Active()) << fp.LastErrorMessage();
    DateTime clock;
    EXPECT_TRUE(fp.ReadClock(clock)) << fp.LastErrorMessage();
    EXPECT_TRUE(fp.OpenReceipt()) << fp.LastErrorMessage();
    EXPECT_TRUE(fp.AbortReceipt()) << fp.LastErrorMessage();

    // On a serial link, the timeout message names the port, COM8, instead of host:port.
    fp.Timeout = 300;
    ASSERT_EQ(sim.Control("fault noreply 1"), "ok");
    EXPECT_FALSE(fp.ReadClock(clock));
    EXPECT_EQ(fp.LastErrorMessage(), "The printer on COM8 did not answer within 300 ms");
}

// Each string fails at SetActive(true) with a given code, and the message must contain the given
// text. In the hub case no hub is reachable, which gives kErrHubUnavailable.
TEST(PrinterLink, PortsThatCannotOpenSayWhy) {
    struct Case {
        std::string config;
        int error;
        std::string message;  // a part of it
    } cases[] = {
        {"PortName=AXOCommHub;HubChannelID=1;Timeout=10000;ConnectToHubAsMaster=1",
         kErrHubUnavailable, kHubUnavailableMessage},
        {"PortName=COM1;Speed=fast", kErrInvalidConfig, "Speed=fast"},
        {"PortName=COM1;Speed=12345", kErrInvalidConfig, "12345"},
        {"", kErrInvalidConfig, "Invalid port configuration string: it is empty"},
        {"PortName=COM199", kErrOpenFailed, "Cannot open the port COM199: "},
        {"PortName=/etc/passwd", kErrOpenFailed, "Cannot open the port /etc/passwd: "},
        {"PortName=TCP/IP;Host=127.0.0.1;Port=1;ConnectionTimeout=1000", kErrOpenFailed,
         "Cannot open the port 127.0.0.1:1: "},
    };
    // A new printer object is used for each case, so one case's failure cannot leave state behind
    // for the next.
    for (const Case& c : cases) {
        TAXOFiscalPrinter fp;
        fp.PortConfigString = c.config;
        fp.SetActive(true);
        EXPECT_FALSE(fp.Active()) << c.config;
        EXPECT_EQ(fp.LastError(), c.error) << c.config << ": " << fp.LastErrorMessage();
        EXPECT_NE(fp.LastErrorMessage().find(c.message), std::string::npos)
            << c.config << ": " << fp.LastErrorMessage();
        // The calls that follow say the port is closed, and why.
        EXPECT_FALSE(fp.OpenReceipt());
        EXPECT_EQ(fp.LastError(), kErrNotConnected);
        // Later calls fail with kErrNotConnected. Their message starts with kNotConnectedMessage
        // and " (", and still carries the reason the open failed.
        EXPECT_TRUE(fp.LastErrorMessage().starts_with(std::string(kNotConnectedMessage) + " ("))
            << fp.LastErrorMessage();
        EXPECT_NE(fp.LastErrorMessage().find(c.message), std::string::npos)
            << fp.LastErrorMessage();
    }
}

}  // namespace
}  // namespace fplib

namespace fplib {
namespace {

// A file of three pieces goes up whole: the printer's checksum is the file's; played and
// removed, it is gone.
TEST_F(PrinterAgainstSim, AnAnimationFileGoesUpInPiecesAndComesOff) {
    fptest::TempDir dir;
    std::string bytes(25000, '\0');
    // The file content is a fixed pattern: byte i is i × 7 cut to one byte, so i = 37 gives 259,
    // which is stored as 3.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    std::ofstream(dir / "anim.png", std::ios::binary) << bytes;
    ASSERT_TRUE(fp.WriteAnimationFile(dir / "anim.png", "ANIM.PNG")) << fp.LastErrorMessage();
    std::string crc;
    ASSERT_TRUE(fp.ReadAnimationFileCRC("ANIM.PNG", crc)) << fp.LastErrorMessage();
    // The CRC the printer reports must equal the local CRC-32 of the same bytes, formatted by
    // Crc32Text, which shows the pieces were joined in order.
    EXPECT_EQ(crc, fp::Crc32Text(fp::Crc32(bytes)));
    EXPECT_TRUE(fp.SetActiveAnimation("ANIM.PNG")) << fp.LastErrorMessage();
    EXPECT_TRUE(fp.DeleteAnimationFile("ANIM.PNG")) << fp.LastErrorMessage();
    // Once deleted, the file's CRC can no longer be read.
    EXPECT_FALSE(fp.ReadAnimationFileCRC("ANIM.PNG", crc));
    // When the local file is missing, the call fails as an invalid argument.
    EXPECT_FALSE(fp.WriteAnimationFile(dir / "missing.png", "X.PNG"));
    EXPECT_EQ(fp.LastError(), kErrInvalidArgument);
}

}  // namespace
}  // namespace fplib

namespace fplib {
namespace {

// Articles go in with Polish letters and come back as they went, in number order, within the
// range; a reply spoilt on the way fails that read only.
TEST_F(PrinterAgainstSim, ArticlesComeBackAsTheyWentIn) {
    // Three articles are inserted: 42 and 7 fall inside the range 0..100 read below, and 101 falls
    // outside it.
    PLU flour;
    flour.number = 42;
    flour.name = "Mąka żytnia";
    flour.shortName = "MĄKA";
    flour.description = "typ 720";
    flour.taxRate = "B";
    flour.price = 4.99;
    PLU bread = flour;
    bread.number = 7;
    bread.name = "Chleb";
    bread.taxRate = "A";
    bread.price = 1234.5;
    PLU outside = bread;
    outside.number = 101;
    for (const PLU& plu : {flour, bread, outside}) ASSERT_TRUE(fp.PLUInsert(plu)) << Describe();

    PLU read;
    std::vector<std::string> texts;
    ASSERT_TRUE(fp.PLUReadFirst(0, 100, read)) << Describe();
    // Reading stops at PLUEndOfData, and the cap of 10 rounds keeps a read that never ends from
    // looping forever.
    for (int i = 0; i < 10 && !fp.PLUEndOfData(); ++i) {
        texts.push_back(read.Text());
        ASSERT_TRUE(fp.PLUReadNext(read)) << Describe();
    }
    // Only 7 then 42 come back, in number order; 101 is left out.
    EXPECT_EQ(texts, (std::vector<std::string>{bread.Text(), flour.Text()}));

    int total = 0, current = 0, precision = 0;
    ASSERT_TRUE(fp.ReadPLUDBInfo(total, current, precision)) << Describe();
    // All three inserted articles count, including the one outside the range that was read.
    EXPECT_EQ(current, 3);

    // The checksum fault fails only this PLUReadFirst; the next one returns article 7 again.
    ASSERT_EQ(sim.Control("fault checksum 1"), "ok");
    EXPECT_FALSE(fp.PLUReadFirst(0, 100, read));
    EXPECT_EQ(fp.LastError(), kErrBadReply) << fp.LastErrorMessage();
    ASSERT_TRUE(fp.PLUReadFirst(0, 100, read)) << Describe();
    EXPECT_EQ(read.Text(), bread.Text());

    // The price goes to the cent, as the text form shows it.
    bread.price = 2.005;
    // Inserting number 7 again replaces the stored article. The price read back must format to the
    // same text as the local 2.005, because both pass through Text().
    EXPECT_TRUE(fp.PLUInsert(bread)) << Describe();
    ASSERT_TRUE(fp.PLUReadFirst(7, 7, read)) << Describe();
    EXPECT_EQ(read.Text(), bread.Text());
}

}  // namespace
}  // namespace fplib
