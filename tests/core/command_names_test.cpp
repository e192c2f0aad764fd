// Every body the core builders make decodes to a named command with a right checksum: a builder
// whose code the name table lacks shows up here as "nieznany rozkaz".
#include "core/command_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/command_builders.h"
#include "core/framing.h"
#include "core/graphic_packets.h"
#include "core/service_builders.h"
#include "core/traffic_decoder.h"

namespace {

using namespace fp::cmd;
using fp::traffic::ChecksumState;
using fp::traffic::Direction;

// One builder's output: a label for the trace, the body, and the command title the decoder must
// assign to it.
struct Built {
    std::string builder;
    std::string body;
    std::string title;
};

// Calls each core, graphic-packet and service builder with minimal arguments, since only which
// named command the body decodes to is checked, not its values.
std::vector<Built> EveryCoreBuilder() {
    BuildContext ctx;
    ctx.cashName = "Kasa 1";
    ctx.cashierName = "Jan";
    const DateTime at{2026, 12, 14, 10, 30, 0};
    // The first and last entries of GraphicDevices give the two devices whose graphic packets are
    // checked.
    const fp::gfx::GraphicDevice& classic = fp::gfx::GraphicDevices().front();
    const fp::gfx::GraphicDevice& online = fp::gfx::GraphicDevices().back();

    ReceiptEnd end;
    end.cashierCode = "01";
    end.cash = end.total = "10";
    InvoiceEnd invoiceEnd;
    invoiceEnd.cashierCode = "01";
    Payments1 payments1;
    payments1.footerCount = 2;
    Payments2 payments2;
    payments2.paymentAmounts = {"1"};
    SaleLine plain;
    plain.name = "a";
    plain.rate = "A";
    SaleLine ticket = plain;
    ticket.ticket = true;

    // Each entry pairs a builder call with the title its body should decode to; several different
    // builders share one title.
    std::vector<Built> built = {
        {"BeginReceipt", BeginReceipt(0, false, false), "Paragon"},
        {"BeginReceipt macedonian", BeginReceipt(3, true, true), "Paragon"},
        {"BeginPharmacyReceipt", BeginPharmacyReceipt(0), "Paragon"},
        {"BeginInvoice", BeginInvoice(ctx, {}), "Faktura"},
        {"ReceiptLine", ReceiptLine(ctx, 1, "Chleb", "10%", "7.00", "3.50", "A", "2"),
         "Standardowa"},
        {"ReceiptLine deposit", ReceiptLine(ctx, 1, "Butelka", "", "0.50", "0.50", "P6", "1"),
         "Standardowa"},
        {"PharmacyLine", PharmacyLine(ctx, 1, "Lek", "1.00", "R1", "5.00", "5.00", "B", "1"),
         "Apteczna"},
        {"Deposit", Deposit(ctx, DepositKind(true, false), "1.00", "12", "2 szt."),
         "Kaucja pobrana / zwrócona"},
        {"CancelTransaction", CancelTransaction(ctx), "Anulowanie transakcji"},
        {"EndReceipt", EndReceipt(ctx, end), "Bez form płatności"},
        {"EndInvoice", EndInvoice(ctx, invoiceEnd), "Bez form płatności"},
        {"EndReceiptWithPayments1", EndReceiptWithPayments1(ctx, payments1),
         "Z formami płatności (1)"},
        {"EndReceiptWithPayments2", EndReceiptWithPayments2(ctx, payments2),
         "Z formami płatności (2)"},
        {"EndPharmacyReceipt", EndPharmacyReceipt(ctx, "01", "2", {}, "3", "1"),
         "Bez form płatności"},
        {"DrawerCommand", DrawerCommand(1, " "), "Szuflada"},
        {"CashWithdrawal", CashWithdrawal(ctx, "5.00"), "Wypłata z kasy"},
        {"DepositReturnCommand", DepositReturnCommand(ctx, "0.45"), "Zwrot kaucji"},
        {"GoodsReturnCommand", GoodsReturnCommand(ctx, "1.00"), "Zwrot towaru"},
        {"DailyReport", DailyReport(ctx, Date{2026, 12, 14}), "Raport dobowy"},
        {"DailyReport undated", DailyReport(ctx, std::nullopt), "Raport dobowy"},
        {"ErrorHandlingMode", ErrorHandlingMode(2), "Obsługa błędów"},
        {"DatabaseTest", DatabaseTest(ctx, 1, "Chleb", "A"), "Kontrola bazy towarowej"},
        {"StatusCommand", StatusCommand(ctx, true, false, false), "Informacje kasowe"},
        {"StatusCommand #u", StatusCommand(ctx, false, true, false), "Informacje kasowe"},
        {"DrugValuation", DrugValuation(ctx, {}, {}, {}), "Wycena leku"},
        {"DrugDescription", DrugDescription(ctx, "Lek", "opis"), "Opis działania leku"},
        {"PrescriptionValuation", PrescriptionValuation(ctx, "00000", "a", "b", {{}}, {}),
         "Wycena recepty"},
        {"ShiftReport", ShiftReport(ctx, {}), "Z formami płatności (1)"},
        {"CardSaleReceipt", CardSaleReceipt(ctx, true, 1, {}, "1.00"), "Pokwitowanie sprzedaży"},
        {"CardCreditTransaction", CardCreditTransaction(ctx, false, 2, {}, "1.00"),
         "Transakcja uznania"},
        {"ProtocolOptionCommand", ProtocolOptionCommand(5), "Parametry pracy drukarki"},
        {"PrinterTest", PrinterTest(3), "Testy"},
        {"TunnelNotification", TunnelNotification("1", "2"), "Informacje o zdarzeniach"},
        {"SaleAllowedQuery", SaleAllowedQuery(ctx, "Chleb", "1.00"), "Możliwość sprzedaży"},
        {"ReadExchangeRate", ReadExchangeRate(ctx, "EUR"), "Kurs waluty"},
        {"InvoiceCheck0", InvoiceCheck0(), "Weryfikacja faktury"},
        {"InvoiceCheck1", InvoiceCheck1("FV 1", 2), "Weryfikacja faktury"},
        {"InvoiceCheck2", InvoiceCheck2("a", "b", "1", "2", "c", at), "Weryfikacja faktury"},
        {"ElectronicCopyCommand", ElectronicCopyCommand(ctx, 1, "a", "b", true, 2, "c"),
         "Kopia elektroniczna"},
        {"ReadPaperLength", ReadPaperLength(), "Informacje o wydruku"},
        {"ResetPaperLength", ResetPaperLength(), "Informacje o wydruku"},
        {"AdvertParameters", AdvertParameters({}), "Parametry reklamy"},
        {"AdvertClear", AdvertClear(), "Kasowanie reklam"},
        {"PlayListItem", PlayListItem(true, 0, 1, 127, at, at, 1), "Pozycja listy odtwarzania"},
        {"PlayList", PlayList(true, 5, 100, 1, at, at), "Lista odtwarzania"},
        {"AdvertCommand1", AdvertCommand1(), "Reklamy"},
        {"AdvertCommand2", AdvertCommand2(), "Reklamy"},
        {"AnimationCommand9", AnimationCommand9("a.gif"), "Programowanie animacji"},
        {"AnimationCommand10", AnimationCommand10("a.gif"), "Programowanie animacji"},
        {"AnimationQuery21", AnimationQuery21(), "Programowanie animacji"},
        {"AnimationQuery30", AnimationQuery30(), "Programowanie animacji"},
        {"AnimationCommand20", AnimationCommand20("a.gif"), "Programowanie animacji"},
        {"FilePiece", FilePiece(true, 3, "a.gif", "abc"), "Programowanie animacji"},
        {"DeleteGraphicPacket", fp::gfx::DeleteGraphicPacket(classic, "3"),
         "Programowanie grafiki"},
        {"DeleteGraphicPacket online", fp::gfx::DeleteGraphicPacket(online, "3"),
         "Programowanie grafiki"},
        {"ReadGraphicRequest", fp::gfx::ReadGraphicRequest(classic, "3", 0),
         "Programowanie grafiki"},
        {"ReadGraphicChecksumRequest", fp::gfx::ReadGraphicChecksumRequest(online, "3"),
         "Programowanie grafiki"},
        {"DailyReportPacket", fp::gfx::DailyReportPacket({2026, 12, 14}), "Raport dobowy"},
    };
    // A plain and a ticket sale line go through each of the six page layouts, twelve bodies,
    // because a ticket line carries a different code.
    for (const SaleLine& line : {plain, ticket}) {
        for (LineLayout layout : {LineLayout::V1, LineLayout::V234, LineLayout::V2004,
                                  LineLayout::V2005, LineLayout::Kosovo, LineLayout::Macedonian})
            built.push_back({"SaleLineBody", SaleLineBody(ctx, layout, line), "Standardowa"});
    }
    built.push_back(
        {"PharmacyLineBody", PharmacyLineBody(ctx, PharmacyLayout::Extended, {}), "Apteczna"});
    // Types 0, 1 and 2 are each built and must all decode to the same title.
    for (int type : {0, 1, 2})
        built.push_back({"CompoundDrugValuation", CompoundDrugValuation(ctx, type, "0", {}, {}, {}),
                         "Wycena leku robionego"});
    // A 2-by-2 graphic with every pixel set is split into pieces, and each piece must decode on
    // its own.
    for (const std::string& piece :
         GraphicPieces(1, GraphicData(2, 2, [](int, int) { return true; })))
        built.push_back({"GraphicPieces", piece, "Grafika reklamy"});
    // Programming packets are built for both devices from the same graphic number and data string.
    for (const auto* device : {&classic, &online}) {
        for (const std::string& packet : fp::gfx::ProgramGraphicPackets(*device, "5", "0101FF"))
            built.push_back({"ProgramGraphicPackets", packet, "Programowanie grafiki"});
    }
    // Every body DescriptorReport returns is checked separately.
    for (const std::string& body : DescriptorReport())
        built.push_back({"DescriptorReport", body, "Raport deskryptorów"});
    return built;
}

TEST(CommandNames, EveryCoreBuilderDecodesToItsTitle) {
    for (const Built& b : EveryCoreBuilder()) {
        // The trace names the builder, so a failure points at it.
        SCOPED_TRACE(b.builder);
        // Each body is framed as the native protocol sends it, with checksum and wrapping, then
        // decoded as traffic to the printer. Framing, the checksum and the name table are
        // therefore tested together.
        const auto frame = fp::traffic::DecodeFrame(
            fp::FrameForSend(b.body, fp::opt::ChecksumAndWrap, fp::ProtocolKind::Native),
            Direction::ToPrinter);
        // When the decoder doesn't know the command, its explanation text shows what it saw.
        EXPECT_TRUE(frame.known) << fp::traffic::ExplainText(frame);
        EXPECT_EQ(frame.title, b.title);
        EXPECT_EQ(frame.checksum, ChecksumState::Right);
    }
}

// Several forms share one code, and FindCommand tells them apart by their parameters and fields;
// the page each entry carries shows which form matched. For "$d" the four rows reach four pages:
// one parameter 6 with an amount, one parameter 1 with a blank, two parameters, and one parameter
// 2. The "#o" rows differ only in their last parameter, 20 or 0.
TEST(CommandNames, SharedCodesTellTheirFormsApart) {
    struct {
        const char* code;
        std::vector<std::string> params;
        const char* fields;
        int page;
    } cases[] = {
        {"$d", {"6"}, "1.00/", 29},
        {"$d", {"1"}, " ", 27},
        {"$d", {"2", "0"}, "a\r", 117},
        {"$d", {"2"}, "a", 26},
        {"$n", {"0"}, "/", 4},
        {"$n", {"1"}, "Promocja\r10/", 69},
        {"#o", {"26", "12", "14", "26", "12", "14", "20"}, "", 133},
        {"#o", {"26", "12", "14", "26", "12", "14", "0"}, "", 17},
        {"#s", {"112", "1"}, "", 135},
        {"#s", {}, "", 21},
        {"$h", std::vector<std::string>(11, "0"), "", 95},
        {"^x", {"0", "1", "2"}, "", 80},
        {"^x", {"2", "1", "1"}, "", 79},
    };
    for (const auto& c : cases) {
        // FindCommand gives null when nothing matches, so the ASSERT ends the case before name is
        // dereferenced.
        const fp::names::CommandName* name =
            fp::names::FindCommand(c.code, c.params, c.fields, false);
        ASSERT_NE(name, nullptr) << c.code;
        EXPECT_EQ(name->page, c.page) << c.code << " " << testing::PrintToString(c.params);
    }
    // An unknown code yields null rather than any fallback entry.
    EXPECT_EQ(fp::names::FindCommand("%q", {}, "", false), nullptr);
}

}  // namespace
