/*
 * Tests the simulator's printer model directly, without a port. They cover how a command body
 * splits into parameters, code and fields; that every refusal code has a text; how the protocol
 * switch is set by the native ^c command and by XML packets; the limits on what the settings map
 * can hold; and the fields of the status replies. The SimPrinterModel tests share one fixture
 * model per test. The SimStatusReply tests build their own PrinterState or PrinterModel, so their
 * numbers depend on nothing else.
 */
#include "simulator/printer_model.h"

#include <gtest/gtest.h>

#include "core/error_tables.h"
#include "core/framing.h"
#include "core/text_utils.h"
#include "simulator/command.h"
#include "simulator/status_reply.h"
#include "tests/simulator/model_fixture.h"

namespace {

using fpsim::Command;
using fpsim::PrinterModel;
using fpsim::PrinterProtocol;

class SimPrinterModel : public simtest::ModelTest {};

TEST(SimParseCommand, SplitsParametersCodeAndFieldsAndSpotsTheChecksum) {
    struct Case {
        std::string body;
        bool checksummed;
        std::vector<std::string> params;
        std::string code;
        std::string fields;
    };
    const fpsim::CodeSet known = {"#s", "?DevID"};
    const std::vector<Case> cases = {
        {"22#s", false, {"22"}, "#s", ""},
        {"2#e" + fp::NativeChecksum("2#e"), true, {"2"}, "#e", ""},
        {"2#e00", false, {"2"}, "#e", "00"},  // not its checksum: part of the body
        {"1;0;3$lChleb\r2\rA/", false, {"1", "0", "3"}, "$l", "Chleb\r2\rA/"},
        {"?DevID", false, {}, "?DevID", ""},
        {"0?if", false, {"0"}, "?i", "f"},
        {"<no code>", false, {}, "", "<no code>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Command cmd = fpsim::ParseCommand(c.body, known);
        EXPECT_EQ(cmd.checksummed, c.checksummed);
        EXPECT_EQ(cmd.params, c.params);
        EXPECT_EQ(cmd.code, c.code);
        EXPECT_EQ(cmd.fields, c.fields);
    }
}

// Every code fpsim refuses with is one the printer has: the error code table names it.
TEST_F(SimPrinterModel, EveryRefusalCodeHasItsText) {
    for (const int code : fpsim::kErrorCodes)
        EXPECT_FALSE(fp::ErrorDescription(code).starts_with("Nieznany")) << code;
}

TEST_F(SimPrinterModel, ProtocolSwitchesAreRemembered) {
    auto packet = [](const char* value) {
        return std::string("<pakiet><konfiguracja akcja=\"ustaw\"><ustaw identyfikator=\"5\">") +
               value + "</ustaw></konfiguracja></pakiet>";
    };
    // Parameter 5 set to 2 selects XML; below, the XML values 1 and 0 select Native and
    // Compatible.
    model.Execute("1^c5\r2\r");
    EXPECT_EQ(model.State().protocol, PrinterProtocol::Xml);
    model.ApplyXml(packet("1"));
    EXPECT_EQ(model.State().protocol, PrinterProtocol::Native);
    model.ApplyXml(packet("0"));
    EXPECT_EQ(model.State().protocol, PrinterProtocol::Compatible);

    // Refused values leave the protocol as it was.
    model.ApplyXml(packet("9"));
    model.Execute("1^c5\r7\r");
    EXPECT_EQ(model.State().protocol, PrinterProtocol::Compatible);
    EXPECT_EQ(model.State().lastError, fpsim::err::BadParameter);
    model.Execute("1^c5\r");
    EXPECT_EQ(model.State().lastError, fpsim::err::BadParameterCount);
    // Reading actions change nothing.
    model.ApplyXml(
        "<pakiet><konfiguracja akcja=\"odczyt\"><ustaw identyfikator=\"5\">2</ustaw>"
        "</konfiguracja></pakiet>");
    EXPECT_EQ(model.State().protocol, PrinterProtocol::Compatible);
}

// Only the printer's own parameters, 0 to 331 less its gaps, with values of 255 bytes at most
// that their kinds allow: nothing a host sends can make the settings grow beyond them.
TEST_F(SimPrinterModel, SettingsStayWithinThePrintersParameters) {
    // A reference, so each check sees the map as the commands have left it.
    const auto& settings = model.State().settings;
    const std::string longest(255, 'x');
    struct Case {
        std::string body;
        int error;
    };
    const Case cases[] = {
        {"1^c327\r" + longest + "\r", 0},
        {"1^c332\rx\r", fpsim::err::BadParameter},
        {"1^c109\rx\r", fpsim::err::BadParameter},     // a gap in the numbering
        {"1^c331\r2\r", fpsim::err::BadParameter},     // a switch
        {"1^c48\r65536\r", fpsim::err::BadParameter},  // a port
        {"1^c-1\rx\r", fpsim::err::BadParameter},
        {"1^c99999999999\rx\r", fpsim::err::BadParameter},
        {"1^c7\r" + longest + "x\r", fpsim::err::BadParameter},
        {"1^c7\ra\x01b\r", fpsim::err::BadParameter},
        {"2^c7\r1\r400\r2\r", fpsim::err::BadParameter},  // all or nothing
        {"2^c7\r1\r", fpsim::err::BadParameterCount},
        {"0^c", fpsim::err::BadParameter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.substr(0, 20));
        model.Execute(c.body);
        EXPECT_EQ(model.State().lastError, c.error);
        EXPECT_EQ(settings.size(), 1u);
    }
    // Stores 7 and 8 together, and the query reads both back in one reply.
    model.Execute("2^c7\r1\r8\r2\r");
    EXPECT_EQ(model.Execute("0;1^c7/8/")->body, "^c7\r1\r8\r2\r");

    std::string xml = "<pakiet><konfiguracja akcja=\"ustaw\">";
    for (int id = 0; id < 5000; ++id) {
        xml += "<ustaw identyfikator=\"" + std::to_string(id * 7) + "\">1</ustaw>";
    }
    xml += "<ustaw identyfikator=\"9\">" + std::string(100000, 'y') + "</ustaw>";
    model.ApplyXml(xml + "</konfiguracja></pakiet>");
    // The 48 multiples of 7 from 0 to 329 pass, every later id is past 331, and 8 and 327 were
    // already stored: 48 + 2 = 50.
    EXPECT_EQ(settings.size(), 50u);  // the multiples of 7 up to 329, 8 and 327
    // The 100000-byte value is over 255 bytes, so parameter 9 is not stored.
    EXPECT_FALSE(settings.contains(9));
}

TEST(SimStatusReply, PutsTheAccountsInTheirSlots) {
    fpsim::PrinterState state;
    // Totals are kept in units of 1/10000, so 10000 prints as "1.00".
    for (std::size_t i = 0; i < fpsim::kRateCount; ++i) state.totals[i] = (i + 1) * 10000;
    state.totals[6] = 123456;  // G, free of tax: the Z totalizer
    state.cash = -5000;
    state.receiptCount = 42;
    state.lastError = 1002;
    state.mode = fpsim::Mode::Receipt;
    fp::Tokenizer t(fpsim::StatusReplyBody(state, fpsim::StatusForm::Legacy));
    EXPECT_EQ(t.Next("#X"), "1");
    EXPECT_EQ(t.Next(";"), "1002");
    EXPECT_EQ(t.Next(";"), "1");  // fiscal
    EXPECT_EQ(t.Next(";"), "1");  // transaction open
    // Skips five fields that this test does not check.
    t.Next(";");
    t.Next(";");
    t.Next(";");
    t.Next(";");
    t.Next(";");
    t.Next("/");
    for (const char* rate : {"23.00", "8.00", "5.00", "0.00", "98.99", "98.99"}) {
        EXPECT_EQ(t.Next("/"), rate);
    }
    EXPECT_EQ(t.Next("/"), "42");
    for (const char* total : {"1.00", "2.00", "3.00", "4.00", "5.00", "6.00"}) {
        EXPECT_EQ(t.Next("/"), total);
    }
    // 123456 units is 12.3456, printed as 12.35.
    EXPECT_EQ(t.Next("/"), "12.35");  // Z, rounded half away from zero
    // A cash balance of -5000 units prints as "-0.50".
    EXPECT_EQ(t.Next("/"), "-0.50");
    EXPECT_EQ(t.Rest(), "VTA12345678");
}

TEST(SimStatusReply, FiscalMemoryAndLastDocumentRepliesFollowTheDay) {
    PrinterModel model;
    model.Execute("0$h");
    model.Execute("1$lChleb\r1\rA/3.50/3.50/");
    std::optional<fpsim::Reply> memory = model.Execute("24#s");
    ASSERT_TRUE(memory);
    EXPECT_TRUE(memory->checksum);
    EXPECT_EQ(memory->body, "24#X25;01;02;0;1830;0;3.50/0.00/0.00/0.00/0.00/0.00/0.00/");
    model.Execute("1;0$e00A\r0/3.50/");
    EXPECT_EQ(model.Execute("50#s")->body, "50#X1/0/0/");  // printout 1, sales not zero, no invoice
    model.Execute("1;25;3;14#r");
    EXPECT_EQ(model.Execute("50#s")->body, "50#X2/1/0/");
    EXPECT_EQ(model.Execute("24#s")->body.substr(0, 18), "24#X25;01;02;1;182");
}

}  // namespace
