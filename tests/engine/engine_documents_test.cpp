// Documents built with the engine's command builders, printed on fpsim: the totals and
// counters the status then reports, and the refusals a printer gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "core/regional.h"
#include "core/scope_guard.h"
#include "core/settings_store.h"
#include "engine/tfs115.h"
#include "links/port_registry.h"
#include "tests/engine/recording_host.h"
#include "tests/support/sim_process.h"
#include "tests/support/temp_dir.h"

namespace {

// Returns the first line with the prefix, or a "<missing …>" text, so a failed EXPECT_EQ names the
// absent prefix instead of dereferencing end.
std::string Line(const std::vector<std::string>& lines, const std::string& prefix) {
    auto it = std::find_if(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.starts_with(prefix); });
    return it == lines.end() ? std::string("<missing " + prefix + ">") : *it;
}

// Each test gets a fresh fpsim without TCP, whose paper output goes to a temporary folder, and
// COM7 is mapped straight onto its pty.
class Documents : public ::testing::Test {
protected:
    void SetUp() override {
        // The amounts passed in are written with a comma, matching this global separator.
        fp::RegionalSettings::Current().decimalSeparator = ',';
        registry = std::make_unique<fp::PortRegistry>(sim.Dir() + "/config", sim.Dir() + "/run");
        registry->SetOverride("COM7", sim.PtyPath());
        settings.WriteString("CurrPort", "COM7");
        settings.WriteString("CurrPC2Port", "BRAK");
        engine = std::make_unique<fp::TFS115>(host, settings, registry.get());
        engine->SetReplyTimeout(2000);
        // Status lines are then expected with a point, e.g. "Totalizer A = 7.00", while the
        // amounts passed in keep their comma.
        engine->OutputDecimalSeparator = '.';
        engine->SetErrorHandlingMode(fp::ErrorHandlingMode::DisplayAndCode);
        // The streamed front() is only evaluated when the assertion fails, that is, when there is
        // a message.
        ASSERT_TRUE(host.messages.empty()) << host.messages.front().text;
    }

    // The whole paper file fpsim printed so far.
    std::string Paper() const {
        std::ifstream in(paperDir / "paper.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fptest::TempDir paperDir;
    // Declared after paperDir because members are built in declaration order and its arguments use
    // that folder.
    fptest::SimProcess sim{{"--no-tcp", "--paper", paperDir / "paper.txt"}};
    std::unique_ptr<fp::PortRegistry> registry;
    fptest::RecordingHost host;
    fp::MemorySettings settings;
    std::unique_ptr<fp::TFS115> engine;
};

TEST_F(Documents, ReceiptMovesTotalsAndCounters) {
    engine->BeginReceipt(0, false, false);
    // 2 × 3,50 = 7,00 in rate A; the next line puts 3,00 in B, so the total is 10,00, paid with
    // 20,00 in cash.
    engine->ReceiptLine(1, "Chleb", "", "7,00", "3,50", "A", "2");
    engine->ReceiptLine(2, "Mleko", "", "3,00", "3,00", "B", "1");
    fp::cmd::ReceiptEnd end;
    end.cashierCode = "K1";
    end.discount = "0";
    end.cash = "20,00";
    end.total = "10,00";
    engine->EndReceipt(end);
    EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
    EXPECT_EQ(engine->LastErrorCode(), 0);

    std::vector<std::string> status = engine->ReadStatus();
    // One receipt is counted, and each rate's totalizer holds its line.
    EXPECT_EQ(Line(status, "Ilość paragonów"), "Ilość paragonów = 1");
    EXPECT_EQ(Line(status, "Totalizer A"), "Totalizer A = 7.00");
    EXPECT_EQ(Line(status, "Totalizer B"), "Totalizer B = 3.00");
    EXPECT_EQ(Line(status, "Tryb transakcyjny"), "Tryb transakcyjny = 0");
}

TEST_F(Documents, ReadsOfTheLastDocumentMemoryTotalizersAndRates) {
    fp::RegionalSettings& regional = fp::RegionalSettings::Current();
    const char dateSeparator = std::exchange(regional.dateSeparator, '.');
    fp::ScopeGuard restore([&] { regional.dateSeparator = dateSeparator; });
    auto sell = [&] {
        engine->BeginReceipt(0, false, false);
        engine->ReceiptLine(1, "Chleb", "", "7,00", "3,50", "A", "2");
        fp::cmd::ReceiptEnd end;
        end.cashierCode = "K1";
        end.discount = "0";
        end.cash = "7,00";
        end.total = "7,00";
        engine->EndReceipt(end);
    };

    std::vector<std::string> last = engine->ReadLastDocument();
    ASSERT_EQ(last.size(), 2u);
    EXPECT_TRUE(last[0].starts_with("Numer ostatniego dokumentu = ")) << last[0];
    EXPECT_EQ(last[1], "Stan totalizerów: Zerowe");
    // A fresh fpsim has seven zero totalizers, read back with the comma.
    EXPECT_EQ(engine->ReadTotalizers(), std::vector<std::string>(7, "0,00"));

    sell();
    last = engine->ReadLastDocument();
    EXPECT_EQ(last[1], "Stan totalizerów: Niezerowe");
    const std::vector<std::string> totals = engine->ReadTotalizers();
    ASSERT_EQ(totals.size(), 7u);
    // The 7,00 sale in rate A fills the first slot only.
    EXPECT_EQ(totals[0], "7,00");
    EXPECT_EQ(totals[1], "0,00");
    // The long status has the same rate totalizers, and no "Totalizer Z".
    EXPECT_EQ(engine->ReadTotalizers(true),
              std::vector<std::string>(totals.begin(), totals.end() - 1));

    // fpsim's rates: A to D set, E and F unused; only "23#s" names G, which is exempt.
    EXPECT_EQ(engine->ReadActiveRates(), "ABCD");
    EXPECT_EQ(engine->ReadActiveRates(false, true), "ABCDG");

    // The fiscal memory, read in the middle of a receipt: its running values per rate.
    engine->BeginReceipt(0, false, false);
    engine->ReceiptLine(1, "Mleko", "", "3,00", "3,00", "B", "1");
    const std::vector<std::string> memory = engine->ReadFiscalMemoryInfo();
    // Cancelled right after the read, so the line's 3,00 shows in rate B of the memory without a
    // sale being recorded.
    engine->CancelTransaction();
    // Only the first six of the eleven lines are checked.
    ASSERT_EQ(memory.size(), 11u);
    EXPECT_TRUE(memory[0].starts_with("Data fiskalizacji: ")) << memory[0];
    EXPECT_EQ(std::count(memory[0].begin(), memory[0].end(), '.'), 2) << memory[0];
    EXPECT_EQ(memory[1], "Liczba zapisanych rekordów dobowych: 0");
    EXPECT_TRUE(memory[2].starts_with("Liczba wolnych rekordów w pamięci fiskalnej: "));
    EXPECT_EQ(memory[3], "Liczba towarów zablokowanych: 0");
    EXPECT_EQ(memory[4], "Aktualna wartość paragonu w stawce A: 0.00");
    EXPECT_EQ(memory[5], "Aktualna wartość paragonu w stawce B: 3.00");
    EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
}

TEST_F(Documents, RefusalsComeBackWithTheirCodes) {
    engine->ReceiptLine(1, "Chleb", "", "7,00", "3,50", "A", "2");  // no receipt open
    // The refusal's code is kept by the engine.
    EXPECT_EQ(engine->LastErrorCode(), 21);
    ASSERT_FALSE(host.messages.empty());
    // The first line of the message, up to its CRLF, names the refused command.
    EXPECT_EQ(host.messages.back().text.substr(0, host.messages.back().text.find("\r\n")),
              "Komenda: $l");
    EXPECT_NE(host.messages.back().text.find(
                  "Kod błędu: 21\r\nOpis błędu: Paragon nie został rozpoczęty"),
              std::string::npos);
    // Asked of the printer, the code matches the one the engine kept.
    EXPECT_EQ(engine->ReadLastErrorCode(), 21);

    host.Clear();
    engine->BeginReceipt(0, false, false);
    engine->BeginReceipt(0, false, false);  // already open
    EXPECT_NE(engine->LastErrorCode(), 0);
    engine->DailyReport(std::nullopt);  // not during a transaction
    EXPECT_NE(engine->LastErrorCode(), 0);
    engine->CancelTransaction();
    // A successful cancel resets the last error to 0, and no receipt is counted.
    EXPECT_EQ(engine->LastErrorCode(), 0);
    EXPECT_EQ(Line(engine->ReadStatus(), "Ilość paragonów"), "Ilość paragonów = 0");
}

TEST_F(Documents, InvoiceAndPharmacyReceipt) {
    fp::cmd::InvoiceBegin begin;
    begin.invoiceNumber = "FV 1/2026";
    begin.nip = "1234563218";
    begin.receiver = "Odbiorca";
    begin.issuer = "Wystawca";
    engine->BeginInvoice(begin);
    // The invoice puts 100,00 in rate A, and the pharmacy receipt below puts 20,00 in rate B.
    engine->ReceiptLine(1, "Usługa", "", "100,00", "100,00", "A", "1");
    fp::cmd::InvoiceEnd end;
    end.cashierCode = "K1";
    end.discount = "0";
    end.cash = "100,00";
    end.total = "100,00";
    engine->EndInvoice(end);
    EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;

    engine->BeginPharmacyReceipt(0);
    engine->PharmacyLine(1, "Lek", "5,00", "Rp", "20,00", "20,00", "B", "1");
    // Cash, then the receipt total, then the fees the patient pays.
    engine->EndPharmacyReceipt("K1", "20,00", {}, std::string("5,00"), "5,00");
    EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
    EXPECT_EQ(engine->LastErrorCode(), 0);

    std::vector<std::string> status = engine->ReadStatus();
    EXPECT_EQ(Line(status, "Totalizer A"), "Totalizer A = 100.00");
    EXPECT_EQ(Line(status, "Totalizer B"), "Totalizer B = 20.00");
    // The printed paper holds the pharmacy line's name.
    EXPECT_NE(Paper().find("Lek"), std::string::npos);
}

TEST_F(Documents, DailyReportZeroesTheTotals) {
    engine->BeginReceipt(0, false, false);
    engine->ReceiptLine(1, "Chleb", "", "3,50", "3,50", "A", "1");
    fp::cmd::ReceiptEnd end;
    end.cashierCode = "K1";
    end.discount = "0";
    end.cash = "3,50";
    end.total = "3,50";
    engine->EndReceipt(end);
    engine->DailyReport(std::nullopt);
    EXPECT_EQ(engine->LastErrorCode(), 0);
    // After the daily report, rate A reads 0.00 again.
    EXPECT_EQ(Line(engine->ReadStatus(), "Totalizer A"), "Totalizer A = 0.00");
}

TEST_F(Documents, UploadsStopOnARefusedPiece) {
    // A picture of two pieces, then one the printer refuses.
    engine->AdvertGraphic(1, 132, 2, [](int x, int) { return x % 2 == 0; });  // the display's width
    EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
    // The fault set here makes the next upload refused, so the second picture must throw
    // fp::Error.
    sim.Control("fault refuse 1 1075");
    EXPECT_THROW(engine->AdvertGraphic(2, 10, 3, [](int, int) { return true; }), fp::Error);

    fptest::TempDir dir;
    const std::string file = dir / "anim.bin";
    // 25000 bytes, reported in steps of 10000, 20000 and then 25000.
    std::ofstream(file, std::ios::binary) << std::string(25000, '\x5a');
    std::vector<std::size_t> progress;
    EXPECT_TRUE(engine->UploadFile(
        file, "anim.bin", [&](std::size_t at, std::size_t) { progress.push_back(at); }, true));
    EXPECT_EQ(progress, (std::vector<std::size_t>{10000, 20000, 25000}));
    // The journal may lag behind the reply, so JournalCount waits; the two counts together match
    // the three progress calls.
    EXPECT_EQ(sim.JournalCount("0;1@A25000/"), 1);
    EXPECT_EQ(sim.JournalCount("1;1@A25000/", 2), 2);

    host.Clear();
    sim.Control("fault refuse 1 1079");
    // After the next refusal this upload returns false and tells the host instead of throwing.
    EXPECT_FALSE(engine->UploadFile(file, "anim.bin", nullptr, false));
    EXPECT_FALSE(host.messages.empty());
    // A missing file also gives false.
    EXPECT_FALSE(engine->UploadFile(dir / "missing.bin", "x", nullptr, false));
}

}  // namespace
