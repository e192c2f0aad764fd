// What the ticket printer pages send, as the dry run prints it.
#include "tests/operations/packets/transactions_packets_fixture.h"

namespace {

using optest::TransactionsPackets;

// Rows count from 1, under the title row.
std::vector<std::string> Cells(const char* grid, int row, const std::vector<std::string>& cells,
                               std::vector<std::string> sets = {}) {
    // Column c of each non-empty cell becomes the assignment grid[row,c]=value. Empty cells add
    // nothing, so the page sees them as unset.
    for (std::size_t c = 0; c < cells.size(); ++c)
        if (!cells[c].empty())
            sets.push_back(std::string(grid) + "[" + std::to_string(row) + "," + std::to_string(c) +
                           "]=" + cells[c]);
    // The list passed in comes back with these cells appended, so calls nest: Cells("Lines", 3,
    // ..., Cells("Lines", 2, ...)) builds row 2 and then row 3.
    return sets;
}

// Joins two assignment lists, keeping the first list's items first.
std::vector<std::string> Plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Page 128 with no rows sends 1@R alone. Row 2 lacks its index, so only rows 1 and 3 go, each
// ending in CR. Page 129 sends its groups with parameter 2.
TEST_F(TransactionsPackets, ConcessionTables) {
    Check({
        {128, {}, "3\t1@R\n"},
        // A row without an index is skipped; the rows after it still go.
        {128,
         Plus(Cells("Concessions", 1, {"37", "1", "37.50", "Student"}),
              Cells("Concessions", 3, {"78", "1", "78", "Emeryt"},
                    Cells("Concessions", 2, {"", "1", "5", "Zgubiona"}))),
         "3\t1@R37/1/37.50/Student<CR>78/1/78/Emeryt<CR>\n"},
        {129, Cells("ConcessionGroups", 1, {"1", "Ustawowe"}), "3\t2@R1/Ustawowe<CR>\n"},
    });
}

// Dates entered as year-month-day go as day.month.year. CommandType=1 puts 3 before the text and
// adds the concession index and charge fields, here 37 and 1.50.
TEST_F(TransactionsPackets, TicketLines) {
    const std::vector<std::string> days = {"ValidFrom=2026-01-02", "ValidTo=2026-02-03"};
    Check({
        {130, days,
         "3\t1;0@LBilet<CR>2/24.30/48.60/A/0/02.01.2026<CR>03.02.2026<CR><CR><CR><CR><CR><CR>"
         "<CR>\n"},
        {130,
         Plus(days,
              {"CommandType=1", "TicketType=6", "TicketKind=2", "DiscountType=2", "Discount=10",
               "ChargeCheckBox=1", "Charge=1.50", "ConcessionIndex=37", "Passenger=Jan",
               "FromBusStop=A", "AwayCourse=1", "ToBusStop=B", "ReturnCourse=2", "StornoFlag=1"}),
         "3\t7;2;2;1;1;1@L3Bilet<CR>2/24.30/48.60/A/10/37/1.50/02.01.2026<CR>03.02.2026<CR>"
         "Jan<CR>A<CR>1<CR>B<CR>2<CR><CR>\n"},
        // A ticked refund sends 0.
        {130, Plus(days, {"CommandType=1", "ConcessionRefund=1"}),
         "3\t1;0;0;0;0;0@L3Bilet<CR>2/24.30/48.60/A/0/0/0.00/02.01.2026<CR>03.02.2026<CR><CR>"
         "<CR><CR><CR><CR><CR>\n"},
        {131, {"RTF=Miejsce 12"}, "3\t@IMiejsce 12<CR>\n"},
        {132, {"RTF=Koniec"}, "3\t0@LKoniec<CR>\n"},
        {133,
         {"FromDate=2026-01-02", "ToDate=2026-02-03", "ReportType=2", "Cashier=Ola", "CashDesk=3"},
         "3\t26;01;02;26;02;03;22#oOla<CR>3<CR>\n"},
    });
}

// By default page 138 asks for the number range 0 to 10000. ByDates=1 switches its first packet to
// 115 with the dates as typed.
TEST_F(TransactionsPackets, ConcessionReads) {
    Check({
        {134, {}, "3\t110#s\n"},
        {135, {"ConcessionIndex=37"}, "3\t112;37#s\n"},
        {136, {}, "3\t111#s\n"},
        {137, {"ReportNumber=4"}, "3\t113#s4/\n"},
        // The range goes first, then the first request of the loop.
        {138, {}, "3\t114#s0/10000/\n3\t116#s\n"},
        {138,
         {"ByDates=1", "FromDate=2026-01-02", "ToDate=2026-02-03"},
         "3\t115#s2026-01-02<CR>2026-02-03<CR>\n3\t116#s\n"},
    });
}

// Page 163's default sends three empty trailing fields, and off-line mode adds the customer ID,
// registration and taxi number. Page 164 still sends a lowercase service name. Page 165 drops the
// seconds from both trip times and fills the cashier and desk with Kasjer and 1.
TEST_F(TransactionsPackets, TaxiReceipt) {
    Check({
        {163, {}, "3\t0;0;1;0;0xh<CR><CR><CR>\n"},
        {163, {"AdditionalLines=a\nb"}, "3\t0;2;1;0;0xha<CR>b<CR><CR><CR><CR>\n"},
        // Off-line sends its line count; only three additional lines go.
        {163,
         {"ReceiptType=1", "LinesCount=4", "AdditionalLines=a\nb\nc\nd", "CustomerIdType=1",
          "CustomerId=1234563218", "PLPrefix=1", "RegistrationNumber=WX 1", "TaxiNumber=7"},
         "3\t4;3;1;1;1xha<CR>b<CR>c<CR>1234563218<CR>WX 1<CR>7<CR>\n"},
        // Rows go up to the first without a service, even when later rows are filled.
        {164,
         Plus(Cells("Lines", 1, {"CENA UMOWNA", "A", "30.00"}),
              Cells("Lines", 3, {"CENA UMOWNA", "B", "9"}, Cells("Lines", 2, {"", "A", "5"}))),
         "3\t0xlA/30.00/\n"},
        {164,
         Plus(Cells("Lines", 1, {"cena umowna", "A", "1"}), Cells("Lines", 2, {"1", "B", "2"})),
         "3\t0xlA/1/\n3\t0xlB/2/\n"},
        {165,
         {"TripStart=2026-01-02 10:00:00", "TripEnd=2026-01-02 10:32:00", "DiscountType=3",
          "Paid=50", "Total=36", "Discount=4", "Distance=12.5", "SystemNumber=S7",
          "AdditionalLines=x"},
         "3\t1;1;1;3xeKasjer<CR>1<CR>S7<CR>x<CR>50/36/4/2026-01-02 10:00<CR>2026-01-02 "
         "10:32<CR>12.5/\n"},
        {166,
         {"TripTime=600", "Distance=4", "Cashier=Ola", "CashDesk=2"},
         "3\t0xeOla<CR>2<CR><CR>600/4/\n"},
    });
}

// Page 146 sends its description in the printer's letters. Page 147 splits both dates into
// two-digit fields ahead of the EAN.
TEST_F(TransactionsPackets, DiscountServer) {
    Check({
        {146, {}, "3\t@sd1/100/Rabat<CR>\n"},
        {146, {"Position=3", "Value=250", "Description=Zniżka"}, "3\t@sd3/250/Zni<#$A7>ka<CR>\n"},
        // The page plans its send; the read asks for the EAN's rule.
        {147,
         {"Start=2026-01-02 03:04:05", "Stop=2026-12-31 23:59:58", "EAN=123", "Price=10",
          "PromotionId=2", "Limit=5"},
         "3\t26;01;02;03;04;05;26;12;31;23;59;58?r123<CR>10/2/5/\n"},
        {148, {"EAN=4000000000001"}, "3\t?a4000000000001<CR>\n"},
        {149, {}, "3\t@dc\n"},
    });
}

// Page 53 without a receipt number still sends "Paragon nr " with nothing after it. Page 85 pads
// every address part to three digits. On its second tab, an unparsable ServerPort=x does not stop
// the send.
TEST_F(TransactionsPackets, SettingsOutsideTheTree) {
    // Fifteen spaces, the width of a padded address such as 010.000.000.001.
    const std::string blanks(15, ' ');
    Check({
        {19, {}, "3\t0#a\n"},
        {19, {"Option=1"}, "3\t1#a\n"},
        // The sample rows, then a right-aligned third one.
        {48, Cells("Descriptors", 3, {"3", "Kasa:", "##", "", "X"}),
         "3\t1/Numer dok.:<CR>##########<CR>1/\n3\t2/Numer par.:<CR>@@/##/####<CR>1/\n"
         "3\t3/Kasa:<CR>##<CR>0/\n"},
        {53,
         {"Accepted=2026-01-02", "Collected=2026-01-05", "Copies=2", "OrderNumber=17", "Staff=Anna",
          "Patient=Jan", "Doctor=Nowak", "ReceiptNumbered=1", "ReceiptNumber=12"},
         "3\t26;01;02;26;01;05;0;2*k17<CR>Anna<CR>Jan<CR>Nowak<CR>Paragon nr 12/\n"},
        {53,
         {"Accepted=2026-01-02", "Collected=2026-01-05"},
         "3\t26;01;02;26;01;05;1;1*k1<CR><CR><CR><CR>Paragon nr /\n"},
        // 10.0.0.1 fills its field exactly once normalised.
        {85,
         {"IPAddress=10.0.0.1"},
         "3\t^n010.000.000.001<CR>255.255.255.000<CR>192.168.001.001<CR>" + blanks + "<CR>\n"},
        {85,
         {"Tab=1", "ServiceType=1", "ServiceActive=1", "SerialFallback=1", "HostIP=10.1.2.3",
          "HostPort=9100", "ServerPort=x", "Protocol=1"},
         "3\t1;3^U0/010.001.002.003<CR>9100/1/\n"},
    });
    // A malformed address is refused with a message and nothing goes.
    for (const std::vector<std::string>& sets : {std::vector<std::string>{"IPAddress=192.168.1"},
                                                 {"Gateway=1.2.3.256"},
                                                 {"Tab=1", "HostIP=a.b.c.d"}}) {
        // Three parts, a part of 256, and letters in the second tab's host address are each
        // refused with nothing printed.
        const auto r = Run(85, sets);
        EXPECT_NE(r.exitCode, 0) << sets.front();
        EXPECT_EQ(r.out, "") << sets.front();
        EXPECT_NE(r.err.find("nie jest prawidłowym adresem IP"), std::string::npos) << r.err;
    }
}

}  // namespace

// The power-off packet goes only on protocol kind 3; a printer not known to be on its power
// supply gets it.
TEST_F(TransactionsPackets, AutoPowerOff) {
    // The expected print for the power-off packet, shared by both kind-3 cases.
    const std::string powerOff =
        "0\t<SOH>2<WCK><#$F6><#$00><#$FF><EOT><#$00><#$00><#$00><EOT><#$00><#$00><#$00><#$00>9\n";
    // The cases are raw arguments because the protocol kind comes through --option.
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"--packets", "162"}, ""},
        {{"--packets", "162", "--option", "ProtocolKind=0"}, ""},
        {{"--packets", "162", "--option", "ProtocolKind=3"}, powerOff},
        {{"--packets", "162", "--option", "ProtocolKind=3", "--set", "AutoPowerOffTime=abc"},
         powerOff},
    };
    // AutoPowerOffTime=abc is not refused, and the same packet still goes. The trace names each
    // case by its last argument.
    for (const auto& c : cases) {
        const auto r = DryRun(c.args);
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
    }
}
