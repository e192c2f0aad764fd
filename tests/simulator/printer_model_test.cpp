#include "simulator/printer_model.h"

#include <gtest/gtest.h>

#include "simulator/command.h"
#include "core/framing.h"
#include "simulator/status_reply.h"
#include "core/text_utils.h"

namespace {

using fpsim::Command;
using fpsim::PrinterModel;
using fpsim::PrinterProtocol;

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

TEST(SimPrinterModel, ProtocolSwitchesAreRemembered) {
    auto packet = [](const char* value) {
        return std::string("<pakiet><konfiguracja akcja=\"ustaw\"><ustaw identyfikator=\"5\">") +
               value + "</ustaw></konfiguracja></pakiet>";
    };
    PrinterModel model;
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

TEST(SimStatusReply, PutsTheAccountsInTheirSlots) {
    fpsim::PrinterState state;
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
    EXPECT_EQ(t.Next("/"), "12.35");  // Z, rounded half away from zero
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
    EXPECT_EQ(model.Execute("50#s")->body, "50#X1/0/");  // printout 1, sales not zero
    model.Execute("1;25;3;14#r");
    EXPECT_EQ(model.Execute("50#s")->body, "50#X2/1/");
    EXPECT_EQ(model.Execute("24#s")->body.substr(0, 18), "24#X25;01;02;1;182");
}

}  // namespace
