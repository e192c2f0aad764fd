// What the Transakcje pages send from their defaults and in each version, as the dry run
// prints it.
#include "tests/operations/packets/transactions_packets_fixture.h"

namespace {

using optest::TransactionsPackets;

// A row of the lines grid: name, quantity, PTU, price, gross and the cells after them.
std::vector<std::string> Row(int row, std::vector<std::string> cells,
                             std::vector<std::string> sets = {}) {
    // Column c of the cells becomes Lines[row,c]; for example, Row(1, {"Chleb","2"}) adds
    // Lines[1,0]=Chleb and Lines[1,1]=2.
    for (std::size_t c = 0; c < cells.size(); ++c)
        if (!cells[c].empty())
            sets.push_back("Lines[" + std::to_string(row) + "," + std::to_string(c) +
                           "]=" + cells[c]);
    // The given settings come first and the cell assignments after them, since sets is taken by
    // value and appended to.
    return sets;
}

// Joins two assignment lists, keeping a's order before b's, so rows and settings can be combined
// in one case.
std::vector<std::string> Plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Covers pages 7 and 95 in each protocol version; the version changes both the leading fields and
// the command, for example Protocol=2 sends $s where the others send $h.
TEST_F(TransactionsPackets, ReceiptAndInvoiceOpen) {
    // An assignment with nothing after "=" clears a control's default, as the NIP= and
    // PaymentType= cases show by sending empty fields.
    Check({
        {7, {}, "3\t0;0$h\n"},
        {7, {"CustomerIdType=1", "CustomerId=1234563218"}, "3\t0;0;0;1;0$h1234563218<CR>\n"},
        {7, {"ReceiptType=1", "LinesCount=3", "AdditionalLines=a\nb"}, "3\t3;2$ha<CR>b<CR>\n"},
        {7, {"Protocol=0", "AdditionalLines=a"}, "3\t0;1$ha<CR>\n"},
        {7, {"Protocol=1", "ReceiptType=3"}, "3\t1$h\n"},
        {7, {"Protocol=2", "CustomerIdType=3", "CustomerId=9"}, "3\t0;0;3;0$s9<CR>\n"},
        {7, {"Protocol=3", "ReceiptType=2"}, "3\t0;0;1$h\n"},
        {95,
         {"InvoiceType=1", "AddPlaceForSigns=1", "Number=7", "NIP=", "PaymentType="},
         "3\t0;3;1;0;0;0;1;0;0;0;0$h7<CR><CR><CR><CR><CR><CR><CR><CR><CR><CR><CR>\n"},
        {95,
         {"InvoiceType=2", "Number=7", "NIP=1", "PaymentType=", "AdditionalLines=A",
          "UsePaymentDate=1", "PaymentDate=2026-02-01", "PLInNIP=1", "FormType=2"},
         "3\t1;1;2;0;0;2;1;0;0;1;1$h7<CR>A<CR>1<CR>01-02-2026<CR><CR><CR><CR><CR><CR>\n"},
    });
}

// A negative quantity is sent without its sign and with a 0 in the first field, and "-10%" is sent
// as 10; the PTU cell "P10" is sent as P, with the 10 in the leading fields.
TEST_F(TransactionsPackets, ReceiptLines) {
    // Name, quantity, PTU, price and gross for a row with no extra cells, used by several protocol
    // versions below.
    const std::vector<std::string> bread = {"Chleb", "2", "A", "1.50", "3.00"};
    // Rows 1 and 2 are sent and row 4 is not, because row 3 has no name; a page with no rows sends
    // nothing.
    Check({
        {8, Row(1, bread, {"Protocol=0", "LineNumber=5"}), "3\t5$lChleb<CR>2<CR>A/1.50/3.00/\n"},
        {8, Row(1, {"Chleb", "-2", "A", "1.50", "3.00"}, {"Protocol=0"}),
         "3\t0$lChleb<CR>2<CR>A/1.50/3.00/\n"},
        {8, Row(1, {"Chleb", "2", "A", "1.50", "3.00", "-10%"}, {"Protocol=1"}),
         "3\t1;4$lChleb<CR>2<CR>A/1.50/3.00/10/\n"},
        {8, Row(1, {"Kaucja", "1", "P10", "1.50", "1.50"}), "3\t10$lKaucja<CR>1<CR>P/1.50/1.50/\n"},
        {8, Row(1, {"Chleb", "2", "A", "1.50", "3.00", "5", "", "Rab", "Opis"}, {"Protocol=2"}),
         "3\t1;1;16;1$lChleb<CR>2<CR>A/1.50/3.00/5/Rab<CR>Opis<CR>\n"},
        {8, Row(1, bread, {"Protocol=3", "TicketVersion=1"}),
         "3\t1;0;@L2Chleb<CR><CR>2<CR>A/1.50/3.00//<CR>\n"},
        {8, Row(1, {"Chleb", "2", "A", "1.50", "3.00", "", "I", "N2", "N3"}, {"Protocol=4"}),
         "3\t1;0$lI<CR>Chleb<CR>N2<CR>N3<CR>2<CR>A/1.50/3.00/\n"},
        {8, Row(1, {"Chleb", "2", "A", "1.50", "3.00", "1", "2", "R", "O"}, {"Protocol=5"}),
         "3\t1;1;2^lChleb<CR>O<CR>2<CR>A/1.50/3.00/1/R<CR>\n"},
        // Rows go one packet each, numbered on, up to the first without a name.
        {8, Plus(Row(1, bread, {"Protocol=0"}), Plus(Row(2, bread), Row(4, bread))),
         "3\t1$lChleb<CR>2<CR>A/1.50/3.00/\n3\t2$lChleb<CR>2<CR>A/1.50/3.00/\n"},
        {8, {}, ""},
        {139, Row(1, {"Lek", "1", "A", "5", "5", "Rp", "2", "K", "O"}),
         "3\t1$aLek<CR>1<CR>Rp<CR>A/5/5/2/\n"},
        {139, Row(1, {"Lek", "1", "A", "5", "5", "Rp", "2", "K", "O"}, {"Protocol=1"}),
         "3\t1^aLek<CR>1<CR>Rp<CR>K<CR>O<CR>A/5/5/2/\n"},
    });
}

// On page 29, each deposit row is its own packet, with a leading code that depends on the row's
// kind; on page 46, a second payment form adds a second packet.
TEST_F(TransactionsPackets, DepositsPaymentsAndClosings) {
    // Closing pages 9, 10 and 11 send different leading fields and amount lists for each protocol
    // version and option.
    Check({
        {29, {}, "3\t6$d1,00/\n"},
        {29,
         {"Deposits[1,0]=Zwrócona", "Deposits[1,1]=-2", "Deposits[1,3]=4", "Deposits[2,0]=Pobrana",
          "Deposits[2,1]=-1"},
         "3\t11$d2/<CR>4<CR>\n3\t7$d1/\n"},
        {46, {}, "3\t1;0$b10.00/<CR>\n"},
        {46,
         {"Operation=1", "Protocol=1", "PaymentForms[1,3]=EUR", "PaymentForms[2,0]=Karta",
          "PaymentForms[2,1]=5", "PaymentForms[2,2]=VISA"},
         "3\t2;0$b10.00/<CR>EUR<CR>\n3\t2;1$b5/VISA<CR>\n"},
        {46,
         {"PaymentForms[1,0]=Waluta", "PaymentForms[1,3]=EUR", "PaymentForms[1,4]=10",
          "PaymentForms[1,5]=44671"},
         "3\t1;7;0;0;0;0$b10.00/EUR<CR>44671<CR>10/\n"},
        {171, {}, "3\t0;0;0;0;0;4;0$b57.23/EUR<CR>44671<CR>12,81/100.00/\n"},
        {171,
         {"PaymentType=1", "EFT=1", "Operation=1", "ValueType=1"},
         "3\t2;1;0;0;1;4;1$b57.23/EUR<CR>44671<CR>12,81/100.00/\n"},
        {9, {}, "3\t0$e\n"},
        {9, {"UseEndType=1", "EndType=2"}, "3\t0;2$e\n"},
        {9, {"UseSystemNumber=1"}, "3\t0;0;1$e123456<CR>\n"},
        {10, {}, "3\t1;0$e00A<CR>0/0/\n"},
        {10,
         {"SendFooterLines=1", "FooterLines=a\nb", "EndType=1"},
         "3\t1;0;2;1$e00A<CR>a<CR>b<CR>0/0/\n"},
        {10, {"Protocol=1", "DiscountType=1", "Discount=5"}, "3\t1;0;0;0;1;0$e00A<CR>0/0/5/\n"},
        {10, {"Protocol=1"}, "3\t1;0$e00A<CR>0/0/\n"},
        {10, {"Protocol=2", "Charge=2"}, "3\t1$e00A<CR>0/0/2/\n"},
        {10, {"Protocol=3", "Cash2=3"}, "3\t1;0;0;0;0$e00A<CR>0/0/0/3/\n"},
        {10,
         {"Protocol=4", "Options.1=1", "Options.4=1"},
         "3\t1;0;0;0;0;0;0;1;2;0;0;0;0;0;1$e00A<CR><CR><CR><CR>0/0/\n"},
        {11, {}, "3\t0;0;0;0;0;0;0;1;0;0;0;0$y01<CR>Jan Kowalski<CR>123456<CR>0/0/0///\n"},
        {11,
         {"PaymentForms[1,0]=Karta", "PaymentForms[1,1]=5", "PaymentForms[1,2]=VISA",
          "TakenDeposits[1,0]=1", "TakenDeposits[1,1]=N", "UseCash=1", "Cash=20"},
         "3\t0;0;0;0;0;1;0;1;1;0;1;1;0$y01<CR>Jan Kowalski<CR>123456<CR>VISA<CR>N<CR><CR>"
         "0/0/0/20/5//1/\n"},
    });
}

// On page 65, FooterType is not sent as given: 71 goes as 140, 63 as 122 and 122 as 191, while 35
// goes unchanged.
TEST_F(TransactionsPackets, AdditionalLinesOptionsAndTheRest) {
    // Defined lines skip empty rows rather than stopping at them: rows 1 and 3 set give a count of
    // 2 and both texts.
    Check({
        {65, {}, "3\t4$zOpakowanie<CR>1<CR>1,34/\n"},
        {65, {"LineType=1"}, "3\t8$zOpakowanie<CR>1<CR>1,34/\n"},
        {65, {"LineType=2"}, "3\t12$z\n"},
        {65, {"LineType=3", "FooterType=71", "Text=123"}, "3\t20;140$z123<CR>\n"},
        // The two "Klient" entries keep their own ids.
        {65, {"LineType=3", "FooterType=35", "Text=x"}, "3\t20;35$zx<CR>\n"},
        {65, {"LineType=3", "FooterType=63", "Text=x"}, "3\t20;122$zx<CR>\n"},
        {65, {"LineType=3", "FooterType=122", "Text=x"}, "3\t20;191$zx<CR>\n"},
        {65, {"LineType=4", "DefinedLines[1,0]=a", "DefinedLines[3,0]=b"}, "3\t24;2$za<CR>b<CR>\n"},
        {65, {"LineType=5", "DefinedLines[1,0]=a"}, "3\t99;1$za<CR>\n"},
        {65, {"LineType=6", "EndType=2"}, "3\t28;2$z\n"},
        {96,
         {"SaleDate=2026-02-01", "Paid=tak", "PrintingOptions.0=1", "PrintingOptions.18=1"},
         "3\t1;0;0;1;26;02;01;1;0;0;16;0@c<CR>Przelew<CR><CR><CR>tak<CR>1500/100/"
         "900<CR><CR><CR>\n"},
        {96,
         {"Protocol=0", "SaleDate=2026-02-01", "UsePaymentDate=1", "PaymentDate=2026-03-04"},
         "3\t1;0;0;0;26;02;01;0;0;0;0@c2026-03-04<CR>Przelew<CR><CR><CR><CR>1500/100/900<CR>\n"},
        {118, {}, "3\t0@zTelewizor<CR>A<CR>100/900/\n"},
        {118, {"Action=3"}, "3\t3@zTelewizor<CR>A<CR>100/900/\n"},
        {160, {}, "3\t@eTR-0001<CR>\n"},
        {160, {"Mode=1"}, "3\t2@e<CR>\n"},
        // Without a checksum; the receipt number comes in the reply.
        {77, {}, "2\t0>fSzynka surowa<CR>2.73 kg<CR>A/17.99/49.11/50.00/<CR>\n"},
        {77,
         {"PaymentType=1", "PaymentDescription=VISA"},
         "2\t1>fSzynka surowa<CR>2.73 kg<CR>A/17.99/49.11/50.00/VISA<CR>\n"},
    });
}

}  // namespace
