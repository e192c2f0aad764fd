// What the cash and cashier pages send, version by version, as the dry run prints it.
#include "tests/operations/packets/transactions_packets_fixture.h"

namespace {

using optest::TransactionsPackets;

TEST_F(TransactionsPackets, CashInAndOut) {
    Check({
        {12, {}, "3\t#i440/\n"},
        {12, {"ContributorNameEnabled=1", "ContributorName=Jan"}, "3\t#i440/<CR><CR><CR>Jan<CR>\n"},
        // A name typed but not ticked stays home.
        {12, {"ContributorName=Jan"}, "3\t#i440/\n"},
        {12, {"ConfirmationNumberEnabled=1", "ConfirmationNumber=7"}, "3\t#i440/<CR><CR>7<CR>\n"},
        {12, {"Currency1=1", "SignaturePlace=1"}, "3\t99;1#i440/\n"},
        {12, {"Currency1=1"}, "3\t99#i440/\n"},
        {12, {"SignaturePlace=1"}, "3\t0;1#i440/\n"},
        {12, {"ProtocolVersion=1"}, "3\t#i440/<CR><CR>2.34/PLN<CR>\n"},
        {12,
         {"ProtocolVersion=1", "Currency2=1", "Value2=5", "SignaturePlace=1", "Currency1=1"},
         "3\t#i440/<CR><CR>5/EUR<CR>\n"},
        {13, {}, "3\t#d440/\n"},
        {13, {"PayerNameEnabled=1", "PayerName=Łukasz"}, "3\t#d440/<CR><CR><CR><#$9C>ukasz<CR>\n"},
        {13, {"Currency1=1", "SignaturePlace=1", "Value1=12.5"}, "3\t99;1#d12.5/\n"},
        {13, {"ProtocolVersion=1", "Value2=1"}, "3\t#d440/<CR><CR>1/PLN<CR>\n"},
        {14, {}, "3\t#t\n"},
    });
}

TEST_F(TransactionsPackets, Cashiers) {
    Check({
        {33, {}, "3\t#pKasjer 1<CR>Kasa 1<CR>\n"},
        {33, {"Cashier=Ola", "CashDesk=2"}, "3\t#pOla<CR>2<CR>\n"},
        // The name is converted to the printer's letters; the password goes as typed.
        {33,
         {"Cashier=Józef", "LogWithPassword=1", "Password=ąb"},
         "3\t6#pJ<#$A2>zef<CR>Kasa 1<CR><#$B9>b<CR>\n"},
        {34, {"Cashier=Ola", "CashDesk=2"}, "3\t#qOla<CR>2<CR>\n"},
        {127, {}, "3\t1#p\n"},
        {167, {"OldPassword=ąb", "NewPassword=x"}, "3\t5#p<#$B9>b<CR>x<CR>\n"},
        {168, {"Cashier=Józef", "Password=ąb"}, "3\t2#pJ<#$A2>zef<CR><#$B9>b<CR>\n"},
        {168, {"Cashier=Ola"}, "3\t2#pOla<CR><CR>\n"},
        {169, {"Cashier=Ola"}, "3\t3#pOla<CR>\n"},
        {170, {}, "3\t4#p\n"},
        // The list read waits for the first cashier before asking for the next.
        {172, {}, "3\t7;0#p\n"},
    });
}

}  // namespace
