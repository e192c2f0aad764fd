// Documents built by the model, sent through the engine to fpsim as an editor sends them: the
// printer takes every packet and its totals agree with the model's.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>

#include "core/regional.h"
#include "core/settings_store.h"
#include "documents/model/generator_run.h"
#include "documents/model/invoice.h"
#include "documents/model/pharmacy.h"
#include "documents/model/profile_date.h"
#include "documents/model/receipt_send.h"
#include "engine/tfs115.h"
#include "links/port_registry.h"
#include "tests/engine/recording_host.h"
#include "tests/support/sim_process.h"

namespace fp::doc {
namespace {

// Returns the first line that starts with the prefix, or a "<missing ...>" marker, so a failed
// EXPECT shows which line was absent.
std::string Line(const std::vector<std::string>& lines, const std::string& prefix) {
    auto it = std::find_if(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.starts_with(prefix); });
    return it == lines.end() ? std::string("<missing " + prefix + ">") : *it;
}

class DocumentsOnSim : public ::testing::Test {
protected:
    // The engine reaches the simulator through COM7, which the registry overrides to the
    // simulator's pty. A reply timeout of 2000 bounds each wait.
    void SetUp() override {
        RegionalSettings::Current().decimalSeparator = ',';
        registry = std::make_unique<PortRegistry>(sim.Dir() + "/config", sim.Dir() + "/run");
        registry->SetOverride("COM7", sim.PtyPath());
        settings.WriteString("CurrPort", "COM7");
        settings.WriteString("CurrPC2Port", "BRAK");
        engine = std::make_unique<TFS115>(host, settings, registry.get());
        engine->SetReplyTimeout(2000);
        engine->SetErrorHandlingMode(ErrorHandlingMode::DisplayAndCode);
        // The streamed message is only evaluated when the assertion fails, so front() is never
        // called on an empty list.
        ASSERT_TRUE(host.messages.empty()) << host.messages.front().text;
    }

    // The engine as an editor hands it a plan; the printer's error code after each packet.
    class EngineTarget : public PlanTarget {
    public:
        explicit EngineTarget(TFS115& engine) : engine_(engine) {}
        void ClearInput() override { engine_.ClearInput(); }
        void BeginCollect() override { engine_.BeginCollect(); }
        void EndCollect() override { engine_.EndCollect(); }
        void CancelCollect() override { engine_.CancelCollect(); }
        // Returns true only when the error code after this packet is 0. Each code is kept, so
        // ExpectAccepted can match codes to packets one by one.
        bool Send(const Packet& packet) override {
            engine_.Send(packet.body, packet.options);
            if (packet.checkError) engine_.CheckPrinterError();
            codes.push_back(engine_.LastErrorCode());
            return codes.back() == 0;
        }
        // Never asks to stop, so a plan runs to its end or to a printer error.
        bool AskStop(const std::string&) override { return false; }
        void RaisePrinterError() override { throw Error("printer error"); }
        std::vector<int> codes;

    private:
        TFS115& engine_;
    };

    // A dot is set as the output decimal separator for this run and reset to 0 afterwards. A code
    // for every packet shows that none was skipped.
    void ExpectAccepted(const SendPlan& plan) {
        engine->OutputDecimalSeparator = '.';
        EngineTarget target(*engine);
        EXPECT_EQ(RunPlan(plan, target), SendOutcome::Done);
        engine->OutputDecimalSeparator = 0;
        ASSERT_EQ(target.codes.size(), plan.packets.size());
        for (std::size_t i = 0; i < target.codes.size(); ++i)
            EXPECT_EQ(target.codes[i], 0) << plan.packets[i].body;
        EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
    }
    // Uses the engine's context with a comma separator, matching the comma set in SetUp.
    cmd::BuildContext Context() const {
        cmd::BuildContext ctx = engine->BuildContext();
        ctx.systemDecimalSeparator = ',';
        return ctx;
    }

    // Declared first, so it is destroyed last. The engine, declared last, is destroyed first,
    // while the host, settings and registry it holds are still alive.
    fptest::SimProcess sim{{"--no-tcp"}};
    std::unique_ptr<PortRegistry> registry;
    fptest::RecordingHost host;
    MemorySettings settings;
    std::unique_ptr<TFS115> engine;
};

// Prices and quantities are typed with a comma or a dot ("3,50", "2.99", "2 szt"), and one line
// has a 10% discount. Rows are filled from 1.
Receipt Shopping(int closeMode) {
    Receipt r;
    r.closeMode = static_cast<CloseMode>(closeMode);
    const char* rows[][5] = {{"Chleb", "2 szt", "A", "3,50", ""},
                             {"Mleko", "1", "B", "2.99", "10%"},
                             {"(kaucja)", "2", "A", "0.50", ""},
                             {"#-4", "1", "A", "0.20", ""}};
    for (int row = 0; row < 4; ++row) {
        for (int c = 0; c < 5; ++c) r.lines.SetCell(row + 1, c, rows[row][c]);
    }
    r.footer = {"Dzi\xEAkujemy"};
    return r;
}

TEST_F(DocumentsOnSim, ReceiptsInEveryCloseModeArePrinted) {
    // One receipt per close mode 0 to 2. Modes above 0 add a card payment of 5, set after
    // Calculate.
    for (int mode = 0; mode <= 2; ++mode) {
        SCOPED_TRACE(mode);
        Receipt r = Shopping(mode);
        DocumentSettings doc;
        Calculate(r, doc, ',');
        if (mode > 0) r.payments[kCard] = {"5", "VISA", ""};
        ExpectAccepted(ReceiptSendPlan(r, Context(), doc));
        EXPECT_EQ(Line(engine->ReadStatus(), "Tryb transakcyjny"), "Tryb transakcyjny = 0");
        // Cleared so the next receipt's message check sees only its own messages.
        host.Clear();
    }
    const std::vector<std::string> status = engine->ReadStatus();
    EXPECT_EQ(Line(status, "Ilość paragonów"), "Ilość paragonów = 3");
    EXPECT_EQ(Line(status, "Totalizer A"), "Totalizer A = 21.00");
    // The B line, 2.99 less 10%, is 2.69 on each receipt, and three receipts give 8.07.
    EXPECT_EQ(Line(status, "Totalizer B"), "Totalizer B = 8.07");
}

TEST_F(DocumentsOnSim, InvoiceAndPharmacyReceipt) {
    Invoice inv = NewInvoice(DayNumber(2026, 1, 15));
    inv.receipt.lines.SetCell(1, kName, "Us\xB3uga");
    inv.receipt.lines.SetCell(1, kQuantity, "1");
    inv.receipt.lines.SetCell(1, kRate, "A");
    inv.receipt.lines.SetCell(1, kPrice, "100");
    inv.receipt.payments[kCash].amount = "100";
    inv.number = "FV 1/2026";
    inv.nip = "1234563218";
    // The only line is 100 at rate A, paid in cash, and it reappears as Totalizer A = 100.00
    // below.
    ExpectAccepted(InvoiceSendPlan(inv, Context(), {}));

    PharmacyReceipt apt;
    const char* cells[] = {"Lek", "1", "B", "20", "5", "Rp"};
    for (int c = 0; c < 6; ++c) apt.lines.SetCell(1, c, cells[c]);
    CalculatePharmacy(apt, ',');
    apt.copies = "2";
    // Written in one block, the commands' replies would race the status read below: the
    // collected copies go in the mode where the printer sends no error reports.
    engine->SetErrorHandlingMode(ErrorHandlingMode::Display);
    ExpectAccepted(PharmacySendPlan(apt, Context()));
    // The simulator's journal must show 2 for this command, matching the 2 copies asked for.
    EXPECT_EQ(sim.JournalCount("1;0;0$e", 2), 2);

    const std::vector<std::string> status = engine->ReadStatus();
    EXPECT_EQ(Line(status, "Totalizer A"), "Totalizer A = 100.00");
    EXPECT_EQ(Line(status, "Totalizer B"), "Totalizer B = 40.00");
}

TEST_F(DocumentsOnSim, GeneratedReceiptsAgreeWithThePrintersTotalizers) {
    Generator g = NewGenerator(sim.Dir());
    g.goods = {{"Chleb", "A", "3,50"}, {"Mleko", "B", "2.99"}, {"Ser", "A", "12.49"}};
    g.settings.section = 2;
    g.settings.items = "3";
    g.settings.linesOption = 1;
    g.settings.lines = "4";
    g.settings.quantitiesOption = 1;
    g.settings.quantity = "3";
    g.settings.checkCalculations = true;
    // A fixed seed gives the same four receipts on every run.
    std::mt19937 random(11);
    ReceiptGenerator gen(g, engine->ReadActiveRates(), random);
    for (int number = 1; number <= 4; ++number) {
        SendPlan plan;
        // The generated packets are sent without clearing input first.
        plan.clearInput = false;
        plan.packets = gen.Next(Context()).packets;
        ExpectAccepted(plan);
        // An empty list means every total of the model agreed with the printer's status after this
        // receipt.
        EXPECT_EQ(gen.TotalsMismatch(engine->ReadStatus(), ','), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace fp::doc
