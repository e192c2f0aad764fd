// What the pages whose controls sit on the dialog would send, by `fpservice --packets`.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/operations/packets/dry_run_fixture.h"

namespace {

// These cases name controls by their dialog names and pass raw arguments, page number first,
// straight to DryRun.
class ControlPagesPackets : public optest::DryRunFixture {
protected:
    // One case holds the arguments that follow --packets and the whole expected stdout, which is
    // empty when the page sends nothing.
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };

    // Prefixing --packets pairs it with the page number, because DryRun reads arguments two at a
    // time. Every later item must then come as a --set and value pair.
    void Check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            std::vector<std::string> args{"--packets"};
            args.insert(args.end(), c.args.begin(), c.args.end());
            const auto result = DryRun(args);
            // A failing exit names the page (args[1]) along with stderr; an output mismatch prints
            // the case's own arguments.
            EXPECT_EQ(result.exitCode, 0) << args[1] << " " << result.err;
            EXPECT_EQ(result.out, c.out) << testing::PrintToString(c.args);
        }
    }
};

// FstRqProtocolCO picks the form of the query. Items 0 and 1 send #u, items 2 and 4 send a bare
// #s, and the others send a numbered #s. Item 8 also changes the options from 2 to 3. On page 41,
// item 0 turns the #v query into 1$v.
TEST_F(ControlPagesPackets, ReadsSendTheirQueryAndStopAtTheReply) {
    Check({
        // "Informacje kasowe" starts at item 3; item 1 asks as item 0 (the #u form wins).
        {{"21"}, "2\t23#s\n"},
        {{"21", "--set", "FstRqProtocolCO=0"}, "2\t#u\n"},
        {{"21", "--set", "FstRqProtocolCO=1"}, "2\t#u\n"},
        {{"21", "--set", "FstRqProtocolCO=2"}, "2\t#s\n"},
        {{"21", "--set", "FstRqProtocolCO=4"}, "2\t#s\n"},
        {{"21", "--set", "FstRqProtocolCO=5"}, "2\t24#s\n"},
        {{"21", "--set", "FstRqProtocolCO=6"}, "2\t22#s\n"},
        {{"21", "--set", "FstRqProtocolCO=7"}, "2\t99#s\n"},
        {{"21", "--set", "FstRqProtocolCO=8"}, "3\t50#s\n"},
        {{"23"}, "2\t#c\n"},
        // "Typ i wersja" starts at "PosNet".
        {{"41"}, "2\t#v\n"},
        {{"41", "--set", "IDRqProtocolCO=0"}, "3\t1$v\n"},
        {{"25", "--set", "DBRepRSNameED=Chleb", "--set", "DBRepRSPTUED=A"}, "3\t$gChleb<CR>A/\n"},
        {{"40"}, "3\t&mEUR<CR>\n"},
        {{"40", "--set", "CurrencyName1ED=USD"}, "3\t&mUSD<CR>\n"},
        {{"64"}, "2\t&r\n"},
        {{"63"}, "2\t&a\n"},
        {{"112"}, "3\t@p1/\n"},
    });
}

// Only ticked boxes on the tab shown send, one $t each. Test1CB4 is ignored while tab 0 shows, and
// it sends 37$t once TestsPgC=1 selects tab 1.
TEST_F(ControlPagesPackets, TestsRunTheCheckedBoxesOfTheTabShown) {
    Check({
        {{"24"}, ""},
        {{"24", "--set", "Test0CB0=1", "--set", "Test0CB3=1", "--set", "Test1CB4=1"},
         "3\t1$t\n3\t5$t\n"},
        {{"24", "--set", "TestsPgC=1", "--set", "Test1CB4=1", "--set", "Test1CB17=1"},
         "3\t37$t\n3\t38$t\n"},
        // The customer display's backlight box runs no test.
        {{"24", "--set", "TestsPgC=1", "--set", "Test1CB18=1"}, ""},
    });
}

// On page 22, SErMRG2 and SErMRG4 send 1 and 3. Page 69 passes a typed 2,5 unchanged. Page 70 with
// description type 16 adds its default text in the printer's letters, and page 71 sends a
// description only for type 16.
TEST_F(ControlPagesPackets, SendPagesBuildTheirBodies) {
    Check({
        {{"22"}, "3\t0#e\n"},
        {{"22", "--set", "SErMRG2=1"}, "3\t1#e\n"},
        {{"22", "--set", "SErMRG4=1"}, "3\t3#e\n"},
        {{"27"}, "2\t1$d \n"},
        {{"43"}, "0\t<BEL>\n"},
        {{"115"}, "3\t^d0/0/\n"},
        {{"35"}, "3\t#w0.45<CR>\n"},
        {{"69"}, "3\t0$nPromocja<CR>10/\n"},
        {{"69", "--set", "DiscountInTransactionCB=8", "--set", "DiscountInTransactionValueED=2,5"},
         "3\t8$nPromocja<CR>2,5/\n"},
        {{"70", "--set", "DiscountInTaxGroupPTUCB=2", "--set", "DiscountInTaxGroupTypeCB=3",
          "--set", "DiscountInTaxGroupDescriptionTypeCB=3"},
         "3\t2;4;3$L100/10/\n"},
        {{"70", "--set", "DiscountInTaxGroupDescriptionTypeCB=16"},
         "3\t0;1;16$L100/10/Rabat dla stalych klient<#$A2>w<CR>\n"},
        {{"71", "--set", "SubtotalDiscountTypeDescriptionTypeCB=16", "--set",
          "SubtotalDiscountTypeDescriptionED=Zniżka"},
         "3\t0;16$Y100/10/Zni<#$A7>ka<CR>\n"},
        {{"71", "--set", "SubtotalDiscountTypeCB=3", "--set",
          "SubtotalDiscountTypeDescriptionTypeCB=5"},
         "3\t3;5$Y100/10/\n"},
    });
}

// The type box is locked to "NIP" on the page: only a recorded step brings another type.
TEST_F(ControlPagesPackets, BuyerIdIsSentAsNip) {
    // By default the packet carries 100;1. Setting BuyerIDTypeCB=3 gives 101 with no second
    // parameter.
    Check({
        {{"114", "--set", "BuyerIDEd=5260001246"}, "3\t100;1$z5260001246<CR>\n"},
        {{"114", "--set", "BuyerIDTypeCB=3", "--set", "BuyerIDEd=ABC"}, "3\t101$zABC<CR>\n"},
    });
}

// Page 26's Lines are split at each newline, and each line ends in CR. Page 20 sends an opening
// 0#b, then one 1#b per filled Goods row (row 2 is empty and is skipped), then a closing 2#b. Page
// 57 sends nothing.
TEST_F(ControlPagesPackets, ControlFrames) {
    Check({
        // The display's "$d" go without a checksum, "!d" with one.
        {{"26"}, "2\t2$d<FF>\n"},
        {{"26", "--set", "Command=4"}, "2\t9$d\n"},
        {{"26", "--set", "Command=5", "--set", "Contents=Dzień"}, "2\t2$d<FF>Dzie<#$A4>\n"},
        {{"26", "--set", "Command=6", "--set", "Contents=AB"}, "2\t5$d<FF>AB\n"},
        {{"26", "--set", "Command=9", "--set", "Contents=ABC"}, "2\t103$dABC\n"},
        {{"26", "--set", "Command=14", "--set", "Contents=X"}, "2\t108$dX\n"},
        {{"26", "--set", "Command=15", "--set", "Lines=L1\nL2"}, "3\t0!dL1<CR>L2<CR>\n"},
        {{"26", "--set", "Command=16"}, "3\t1!d\n"},
        {{"98"}, "3\t$m\n"},
        {{"42"}, "3\t7#l\n"},
        {{"42", "--set", "LinesCount=3", "--set", "CutAfterFeed=1"}, "3\t3;1#l\n"},
        {{"20", "--set", "Goods[1,0]=Chleb", "--set", "Goods[1,1]=A", "--set", "Goods[3,0]=Mleko",
          "--set", "Goods[3,1]=B"},
         "3\t0#b\n3\t1#bChleb<CR>A/\n3\t1#bMleko<CR>B/\n3\t2#b\n"},
        {{"20", "--set", "Mode=1"}, "3\t4#b\n3\t2#b\n"},
        {{"173"}, "3\t1?db\n"},
        {{"174"}, "3\t1@db\n"},
        {{"175", "--set", "FromDateTime=2024-01-02 03:04:05", "--set",
          "ToDateTime=2024-12-31 23:59:59"},
         "3\t0;24;01;02;03;04;05;24;12;31;23;59;59?rc\n"},
        {{"57"}, ""},
    });
}

// Page 116 takes its packet from AnimationActionCB. Actions 1 to 3 carry the file name; actions 4
// and 5 send 20;0 and 30;0 with an empty name.
TEST_F(ControlPagesPackets, ShiftReportPaymentsAndAnimation) {
    // This head is shared by both protocol items of page 28. The default item places the two
    // cheque numbers between head and tail; item 0 places nothing there.
    const std::string shiftHead =
        "3\t3;2;2#f01<CR>003<CR>VISA<CR>EUROCARD<CR>PBK<CR><CR><CR><CR><CR><CR>";
    const std::string shiftTail =
        "Gwiazdkowy<CR><#$98>wi<#$86>teczny<CR><CR><CR>Poczatek<CR>Koniec<CR>12345/2345/"
        "1000/2000/2500/0/0/0/0/0/10/15/0/0/100/150/0/0/345/65/45/56/98765/123<CR>23<CR>32<CR>\n";
    // Each expected print is the head, the cheque part for that item and the fixed tail joined
    // together.
    Check({
        // Three cards, two vouchers, two cheques: eight card names and amounts all the same;
        // cheque names only in protocol "4".
        {{"28"}, shiftHead + "123-456<CR>789-012<CR><CR><CR>" + shiftTail},
        {{"28", "--set", "CshRep1ProtocolCO=0"}, shiftHead + shiftTail},
        // Protocol item 0 with no extra lines writes five empty footer lines.
        {{"30"},
         "3\t5;0;1;0;0;0;0;0;0;0;0$x00A<CR><CR><CR><CR><CR><CR>VISA<CR><CR><CR>1/0/2/0/0/0/0/0/0/"
         "\n"},
        {{"30", "--set", "TrXEndProtocolCO=1", "--set", "TrXEndUseFtrStringsCB=1", "--set",
          "TrXEndFtrStringsME=A"},
         "3\t1;0;1;0;0;0;0;0;0;0;0$x00A<CR>A<CR>VISA<CR><CR><CR>1/0/2/0/0/0/0/0/0/\n"},
        {{"116", "--set", "AnimationFileEd=anim.bin", "--set", "AnimationActionCB=1"},
         "3\t9;0@A0/0/anim.bin<CR><CR>\n"},
        {{"116", "--set", "AnimationFileEd=anim.bin", "--set", "AnimationActionCB=2"},
         "3\t10;0@A0/0/anim.bin<CR><CR>\n"},
        {{"116", "--set", "AnimationFileEd=anim.bin", "--set", "AnimationActionCB=3"},
         "3\t20;0@A0/0/anim.bin<CR><CR>\n"},
        {{"116", "--set", "AnimationActionCB=4"}, "3\t20;0@A0/0/<CR><CR>\n"},
        {{"116", "--set", "AnimationActionCB=5"}, "3\t30;0@A0/0/<CR><CR>\n"},
    });
    // No name for an action before "Wyłącz".
    const auto refused = fptest::RunProcess(FPSERVICE_PATH, {"--packets", "116"});
    // This run goes through a separate fpservice process. With no file and the default action, it
    // must exit with exactly 1 and print only the message.
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "Wybierz plik z animacją lub podaj nazwę\n");
}

// The pages the catalogue hides, as a recorded step reaches them.
TEST_F(ControlPagesPackets, HiddenPages) {
    // Page 38 sends its report and then a bare ENQ with options 0. Page 61 keeps only the lines
    // that hold a command sign, so "note" is dropped. On page 97, CheckInvoiceFormCO decides which
    // fields go.
    Check({
        {{"31"}, "3\t0;1#g<CR><CR><CR><CR><CR><CR><CR><CR><CR><CR>10.00/\n"},
        {{"32", "--set", "CardFlagCB=1", "--set", "CardLinesME=A\nB"},
         "3\t1;1#hA<CR>B<CR><CR><CR><CR><CR><CR><CR><CR><CR>10.00/\n"},
        {{"36", "--set", "StoCshAmountED=2.50"}, "3\t#z2.50/\n"},
        // The report, then the ENQ status is asked for.
        {{"38"}, "3\t1@d\n0\t<ENQ>\n"},
        {{"38", "--set", "DscrpRepProtocolCO=1"}, "3\t#j\n0\t<ENQ>\n"},
        {{"60"}, ""},
        // Lines without "$", "#", "@" or "&" are skipped; "<cr>" is a CR.
        {{"61", "--set", "TextFileME=note\n1#s\n$gX<cr>A/"}, "3\t1#s\n3\t$gX<CR>A/\n"},
        {{"97"}, "3\t0$j\n"},
        {{"97", "--set", "CheckInvoiceFormCO=1", "--set", "CheckInvoiceText1ED=FV1", "--set",
          "CheckInvoiceNumberED=7"},
         "3\t1;7$jFV1<CR>\n"},
        {{"97", "--set", "CheckInvoiceFormCO=2", "--set", "CheckInvoiceAmount1ED=1", "--set",
          "CheckInvoiceAmount2ED=2"},
         "3\t2;25;1;2;10;0$j<CR><CR><CR>2/1/\n"},
        {{"108"}, "3\t0@EP1/1/<CR><CR><CR>1/\n"},
        {{"100", "--set", "FieldsED=Chleb<CR>1.00/"}, "3\t$kPChleb<CR>1.00/\n"},
        {{"101", "--set", "ReadReplyCB=1"}, "3\t$kG\n"},
        {{"49"}, "3\t0;0;0;0;0;0*w\n"},
        {{"91"}, "3\t0;200$w\n"},
    });
}

}  // namespace
