// Documents printed on fpsim as a host sends them, and the accounts its status then reports.

#include <gtest/gtest.h>

#include <ctime>
#include <regex>

#include "core/charset.h"
#include "core/cp1250.h"
#include "core/framing.h"
#include "engine/status_reply.h"
#include "tests/simulator/sim_harness.h"

namespace {

using fp::ProtocolKind;
using simtest::AsGiven;
using simtest::Port;
using simtest::ReplyBody;
using simtest::SimProcess;
using simtest::TempDir;
namespace opt = fp::opt;

// Commands are sent with a checksum and wrapped; the status question alone is sent wrapped only.
constexpr unsigned kChecked = opt::Checksum | opt::Wrap;

// Item names are sent the way a host would send Polish text: turned into CP1250 and then into the
// printer's Mazovia charset.
std::string Mazovia(const std::string& utf8) {
    return fp::ToPrinterCharset(fp::Utf8ToCp1250(utf8), fp::PrinterCharset::Mazovia);
}

class SimDocuments : public ::testing::Test {
protected:
    // Each test first sends 2#e, so every later command gets the error report that Run returns;
    // "0#Z  " is the report RunAll takes as success.
    void SetUp() override { ASSERT_EQ(Run("2#e"), "0#Z  "); }

    // Sends a checked command; its error report (error mode 2).
    std::string Run(const std::string& body) {
        port.Send(body, kChecked, ProtocolKind::Native);
        // Exactly one frame is read, so any further reply frame is left for the next read, as
        // Status shows.
        return ReplyBody(ProtocolKind::Native, port.ReadFrame(ProtocolKind::Native));
    }
    void RunAll(const std::vector<std::string>& bodies) {
        // An ASSERT in a helper returns only from RunAll, so one failing body skips the rest of
        // the list.
        for (const std::string& body : bodies) ASSERT_EQ(Run(body), "0#Z  ") << body;
    }

    // The full status as the engine words it.
    std::vector<std::string> Status() {
        port.Send("23#s", opt::Wrap, ProtocolKind::Native);
        // Error mode 2 reports on the question before the reply.
        EXPECT_EQ(ReplyBody(ProtocolKind::Native, port.ReadFrame(ProtocolKind::Native)), "0#Z  ");
        fp::StatusReport report =
            fp::ParseStatusReply(port.ReadFrame(ProtocolKind::Native), false, false);
        // The reply's checksum must be there and correct even though the question was sent without
        // one.
        EXPECT_TRUE(report.checksum && report.checksum->ok);
        return report.lines;
    }
    void ExpectStatus(const std::vector<std::string>& wanted) {
        std::vector<std::string> lines = Status();
        for (const std::string& line : wanted) {
            // Only presence is checked, not order, so the status may hold other lines too.
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end())
                << "no \"" << line << "\" in the status";
        }
    }

    TempDir dir;
    // Members are built in declaration order: dir before sim, which uses its paths, and sim before
    // port, which opens its pty.
    SimProcess sim{{"--no-tcp", "--control", dir / "ctl", "--paper", dir / "paper.txt"}, AsGiven()};
    Port port = Port::OpenPty(sim.PtyPath());
};

// The case sales programs get wrong: the receipt is closed, but its answer and the status
// questions after it never reach the client, until its next command.
TEST_F(SimDocuments, ALostReplyClosesTheReceiptAndAnswersNothingUntilTheNextCommand) {
    RunAll({"0$h", "1$lChleb\r1\rA/3.50/3.50/"});
    // Arms a fault that loses the reply to one $e command.
    ASSERT_EQ(sim.Control("fault lostreply 1 on=$e"), "ok");
    port.Send("1;0$e00A\r10.00/3.50/", kChecked, ProtocolKind::Native);
    port.Write(std::string(1, fp::ctl::ENQ));
    port.Write(std::string(1, fp::ctl::DLE));
    // The close, an ENQ, a DLE and the #v query all go out before anything is read.
    port.Send("#v", opt::Wrap, ProtocolKind::Native);
    // The first bytes that come are the query's report: nothing for the close, the ENQ or
    // the DLE came before it.
    const std::string report = port.ReadFrame(ProtocolKind::Native);
    // The first frame must be the ESC P report of the #v query.
    EXPECT_TRUE(report.starts_with("\x1bP")) << report;
    EXPECT_EQ(ReplyBody(ProtocolKind::Native, report), "0#Z  ");
    EXPECT_TRUE(
        ReplyBody(ProtocolKind::Native, port.ReadFrame(ProtocolKind::Native)).starts_with("1#R"));
    const std::string state = sim.Control("state");
    // The receipt still counts as closed: the printer is idle with one receipt.
    EXPECT_TRUE(state.starts_with("state: mode=idle error=0 receipts=1 ")) << state;
    // The one-shot fault is used up.
    EXPECT_EQ(sim.Control("status"), "faults: none");
}

TEST_F(SimDocuments, AReceiptMovesTheTotalsTheCountAndTheCash) {
    EXPECT_EQ(Run("1$lChleb\r1\rA/3.50/3.50/"), "21#Z$l");  // no receipt open
    RunAll({"0$h", "1$l" + Mazovia("Żółty ser") + "\r3\rA/3.50/10.50/"});
    ExpectStatus({"Tryb transakcyjny = 1", "Ilość paragonów = 0", "Totalizer A = 0.00"});
    // The daily report is refused with 95 while a receipt is open.
    EXPECT_EQ(Run("#r"), "95#Z#r");
    RunAll({"0$l" + Mazovia("Żółty ser") + "\r2\rA/3.50/7.00/", "2;2$lMleko\r1\rB/3.00/3.00/10/",
            "6$d0.50/1\r1\r"});
    EXPECT_EQ(Run("1;0$e00A\r10.00/6.30/"), "27#Z$e");  // the lines make 6.20
    RunAll({"1;0$e00A\r10.00/6.20/"});
    // Cash goes from 100.00 to 106.70: the 6.20 of lines plus the 0.50 deposit; paid 10.00, the
    // change printed is 3.30. Mleko's 3.00 less its 10 gives the 2.70 in totalizer B.
    ExpectStatus({"Ostatni błąd: 0", "Tryb transakcyjny = 0", "Poprawna transakcja = 1",
                  "Ilość paragonów = 1", "Totalizer A = 3.50", "Totalizer B = 2.70",
                  "Totalizer C = 0.00", "Gotówka w kasie = 106.70"});

    // The paper has it as soon as it is closed.
    std::string paper = simtest::ReadFile(dir / "paper.txt");
    for (const char* line : {"\nŻółty ser\n", "\nŻółty ser  STORNO\n", "\nMleko\n"}) {
        EXPECT_NE(paper.find(line), std::string::npos) << line << paper;
    }
    EXPECT_TRUE(std::regex_search(paper, std::regex("\nKaucja pobrana +0\\.50\n"))) << paper;
    EXPECT_TRUE(std::regex_search(paper, std::regex("\nReszta +3\\.30\n"))) << paper;
}

TEST_F(SimDocuments, AnInvoiceCountsApartFromReceipts) {
    RunAll({"0;3;1;0;0;0;1;0;0;0$hFV 12/2025\r\r\r\r5252525252\r\r\r\r\r\r",
            "1$lUsługa serwisowa\r1\rA/123.00/123.00/",
            "1;0;0;0;0;0;0;0;0;0;0;0;0;0;0$e00A\r\r\r\r123.00/123.00/"});
    // The invoice moves totalizer A and the cash, 100.00 plus 123.00, but not the receipt count;
    // the control state counts it under invoices.
    ExpectStatus({"Ilość paragonów = 0", "Totalizer A = 123.00", "Gotówka w kasie = 223.00"});
    EXPECT_TRUE(
        sim.Control("state").starts_with("state: mode=idle error=0 receipts=0 "
                                         "invoices=1 cancelled=0 cash=223.00"));
}

// The library's form of the end carries the system number after the seller.
TEST_F(SimDocuments, AnInvoiceEndMayCarryASystemNumber) {
    RunAll({"0;3;1;0;0;0;1;0;0;0$hFV 13/2025\r\r\r\r5252525252\r\r\r\r\r\r",
            "1$lUsługa serwisowa\r1\rA/123.00/123.00/"});
    // With 2 in the last field the end is refused with 4; with 1 it prints the footer and the
    // system number line.
    EXPECT_EQ(Run("1;0;1;0;0;0;0;0;0;0;0;0;0;0;0;2$e00A\rStopka\r\r\r\r#FV 13\r123.00/123.00/"),
              "4#Z$e");
    RunAll({"1;0;1;0;0;0;0;0;0;0;0;0;0;0;0;1$e00A\rStopka\r\r\r\r#FV 13\r123.00/123.00/"});
    const std::string paper = simtest::ReadFile(dir / "paper.txt");
    EXPECT_NE(paper.find("\nStopka\n"), std::string::npos) << paper;
    EXPECT_NE(paper.find("\nNr systemowy: #FV 13\n"), std::string::npos) << paper;
}

TEST_F(SimDocuments, APharmacyReceiptTakesTheFees) {
    // The pharmacy line is refused with 21 until a receipt is opened with 0;0$s.
    EXPECT_EQ(Run("1$aAspiryna\r2\rRp\rA/5.00/10.00/3.00/"), "21#Z$a");
    RunAll({"0;0$s", "1$aAspiryna\r2\rRp\rA/5.00/10.00/3.00/"});
    EXPECT_EQ(Run("1$lChleb\r1\rB/3.50/3.50/"), "0#Z  ");  // other goods, paid in full
    // Only the last of the three endings is taken: 3.50 as the third value gives 56, 6.49 as the
    // first gives 26.
    EXPECT_EQ(Run("1;0;0$e00A\r10.00/13.50/3.50/"), "56#Z$e");
    EXPECT_EQ(Run("1;0;0$e00A\r6.49/13.50/3.00/"), "26#Z$e");
    RunAll({"1;0;0$e00A\r10.00/13.50/3.00/"});
    ExpectStatus({"Ilość paragonów = 1", "Totalizer A = 10.00", "Totalizer B = 3.50",
                  "Gotówka w kasie = 106.50"});
}

TEST_F(SimDocuments, TheDailyReportWritesARecordAndZeroesTheDay) {
    RunAll({"0$h", "1$lChleb\r1\rA/3.50/3.50/", "1;0$e00A\r0/3.50/", "#r"});
    std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    char date[16];
    // The expected record date is today's local date in yy-mm-dd form.
    std::strftime(date, sizeof date, "%y-%m-%d", &today);
    // The report zeroes the receipt count and the totalizers but keeps the cash at 100.00 plus the
    // 3.50 sold.
    ExpectStatus({"Ilość paragonów = 0", "Totalizer A = 0.00", "Gotówka w kasie = 103.50",
                  std::string("Data ostatniego zapisu = ") + date});
    std::string records = sim.Control("records");
    EXPECT_TRUE(records.starts_with("records: 1 20")) << records;
    EXPECT_NE(records.find(" receipts=1 invoices=0 cancelled=0 A=3.50 B=0.00"), std::string::npos)
        << records;
}

}  // namespace
