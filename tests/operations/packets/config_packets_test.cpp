// What the "Programowanie" pages send, as the dry run prints it.
#include "tests/operations/packets/transactions_packets_fixture.h"

namespace {

using optest::TransactionsPackets;

using ConfigPackets = TransactionsPackets;

// Page 1 writes the date as two-digit fields. Page 39's default rate goes as 4,3000 with a comma,
// while a typed 3.95 goes as typed. Page 66 sends 1 by default and 0 for CalculationMethod=1.
TEST_F(ConfigPackets, ClockCurrencyAndDeviceSettings) {
    Check({
        {1, {"DateAndTime=2027-03-04 05:06:07"}, "3\t27;03;04;05;06;07$c\n"},
        {39, {}, "3\t&cEUR<CR>4,3000/\n"},
        {39, {"CurrencyName=USD", "ExchangeRate=3.95"}, "3\t&cUSD<CR>3.95/\n"},
        {66, {}, "3\t1$r\n"},
        {66, {"CalculationMethod=1"}, "3\t0$r\n"},
        {87, {"SerialNumber=ABC123"}, "3\t^pABC123<CR>\n"},
        // Each device starts its controls at their maxima, the missing ones at 0.
        {88, {}, "3\t^z7/100/100/0/\n"},
        {88, {"DeviceType=1"}, "3\t^z127/0/0/127/\n"},
        {88, {"DeviceType=4", "LCD1Contrast=60"}, "3\t^z60/0/0/0/\n"},
        {88, {"DeviceType=7", "KeyboardBacklight=0"}, "3\t^z127/100/0/0/\n"},
        // Sending on every change is for a user's moves: the dry run still plans one packet.
        {88, {"SendOnChange=1", "LCD1Contrast=3"}, "3\t^z3/100/100/0/\n"},
        {93,
         {"DateAndTime=2027-01-01 00:00:00", "CurrencyName=EUR", "ExchangeRate=4.25"},
         "3\t1^b27-01-01-00-00-EUR<CR>4.25/\n"},
        {94, {}, "3\t0;0^b0/0/0/0/0/EUR<CR>4,3000/\n"},
        {94, {"Mode=3", "Flag1=1", "Flag5=1"}, "3\t0;3^b1/0/0/0/1/EUR<CR>4,3000/\n"},
    });
}

// The default rates print as 23/8/5/0. In version 1, D=ZW gives 100, and an empty D gives 99.99.
// CommandType changes the leading parameter and how many rates follow; version 4 with PTUCount=2
// sends three fields.
TEST_F(ConfigPackets, TaxRates) {
    Check({
        {2, {}, "3\t$p23/8/5/0/\n"},
        {2, {"ProtocolVersion=1", "D=ZW"}, "3\t$p23/8/5/100/\n"},
        {2, {"D="}, "3\t$p23/8/5/99.99/\n"},
        {2, {"CommandType=1"}, "3\t6$p23/8/5/0/98.99/99.99/\n"},
        {2, {"ProtocolVersion=2", "CommandType=2", "G=7"}, "3\t7$p23/8/5/0/98.99/99.99/7/\n"},
        {2,
         {"ProtocolVersion=4", "CommandType=2", "PTUCount=2", "CurrencyPrecision=1"},
         "3\t2$p23/8/2/\n"},
        {2, {"CommandType=3", "PTUCount=5"}, "3\t5$p23/8/5/0/98.99/\n"},
    });
    // A rate of 105 makes the run fail, and the message quotes the rejected value in brackets.
    const auto r = Run(2, {"A=105"});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("Nieprawidłowa stawka PTU (105)"), std::string::npos) << r.err;
}

// Action 1 puts the date as two-digit fields after its leading 1. Version 1 with
// ConfirmationType=1 ends the parameters in 1 and sends 100/101/101 where the 99.99 rates were.
// ActionType=0 drops both the date and the rates.
TEST_F(ConfigPackets, PlannedRateChange) {
    Check({
        {111,
         {"DateAndTime=2031-02-03 04:05:06"},
         "3\t1;31;02;03;04;05;06;0$P23/8/5/0/98.99/99.99/99.99/\n"},
        {111,
         {"DateAndTime=2031-02-03 04:05:06", "ProtocolVersion=1", "ConfirmationType=1"},
         "3\t1;31;02;03;04;05;06;1$P23/8/5/0/100/101/101/\n"},
        {111, {"ActionType=0"}, "3\t0$P\n"},
    });
}

// Language=1 with IsFiscal=0 turns the last two parameters from 0;1 into 1;0. In both cases the
// text ends with the byte shown as <#$FF>.
TEST_F(ConfigPackets, TextHeader) {
    Check({
        {161, {"RTF=SKLEP"}, "3\t0;0;0;1$fSKLEP<#$FF>\n"},
        {161, {"RTF=SKLEP", "Language=1", "IsFiscal=0"}, "3\t0;0;1;0$fSKLEP<#$FF>\n"},
    });
}

// The NIP packet grows with the protocol version: version 1 adds the second NIP, and version 2
// adds CRN and precision. FileNumber goes in version 4 but not in version 3.
TEST_F(ConfigPackets, FiscalizationAndEndOfFiscalMode) {
    Check({
        {4, {"NIP1=5252525252"}, "3\t0$n5252525252/\n"},
        {4, {"NIP1=5252525252", "FiscalMode=1"}, "3\t1$n5252525252/\n"},
        {4, {"ProtocolVersion=1", "NIP1=1", "NIP2=2"}, "3\t0$n1/2/\n"},
        {4, {"ProtocolVersion=2", "NIP1=1", "CRN=K7", "PricePrecision=1"}, "3\t0$n1/K7/1/\n"},
        // The online versions read the header first.
        {4,
         {"ProtocolVersion=3", "NIP1=5252525252", "TaxOfficeCode=1435", "TaxOfficeText=US",
          "ServicemanName=Jan", "UseType=3", "FileNumber=E1"},
         "3\t^h\n3\t0;0;4;0;0@f5252525252<CR>1435<CR>US<CR><CR>Jan<CR><CR><CR><CR>\n"},
        {4,
         {"ProtocolVersion=4", "NIP1=5252525252", "FileNumber=E1", "DeviceCategory=2"},
         "3\t^h\n3\t0;2;0;0;0@f5252525252<CR><CR><CR><CR><CR><CR>E1<CR><CR>\n"},
        {37, {}, "3\t1@a\n"},
        {37,
         {"Mode=1", "FromDate=2026-01-02", "ToDate=2026-03-04", "ReportType=1"},
         "3\t2@a2026-01-02<CR>2026-03-04<CR>1/\n"},
    });
}

// Both pages check the rate before building, so an unparsable rate leaves stdout empty and no
// packet is planned.
TEST_F(ConfigPackets, ABadRateIsRefusedWithItsMessage) {
    for (int page : {93, 94}) {
        const auto r = Run(page, {"ExchangeRate=abc"});
        EXPECT_NE(r.exitCode, 0) << page;
        EXPECT_NE(r.err.find("Błędna wartość kursu"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
