/*
 * Tests the receipt generator model without a printer. ReceiptGenerator is built from a Generator
 * and a string of active rate letters, and it draws from a seeded std::mt19937. It chooses goods
 * rows in all, range or random mode, then builds line values, quantities, names, rates and packets
 * for ordinary and pharmacy receipts. It also schedules daily reports and compares its totals with
 * printer status lines. The constructor checks the settings first, so bad counts or an empty
 * random pool throw before any receipt. Further tests cover the .pgr text format, the results log,
 * receipt import, the results-path question and the duplicate-name check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/errors.h"
#include "documents/model/generator.h"
#include "documents/model/generator_run.h"
#include "documents/model/receipt_file.h"
#include "tests/documents/document_fixture.h"
#include "tests/support/temp_dir.h"

namespace fp::doc {
namespace {

using testing::Context;
using testing::M;

// Builds a default generator that holds only the given goods, for tests needing a few rows and
// otherwise default settings.
Generator WithGoods(std::initializer_list<Good> goods) {
    Generator g = NewGenerator("/tmp");
    g.goods = goods;
    return g;
}

// Index i-1 holds the name "Ti", each with rate A and price 1, so a row's number can be read back
// from its name.
std::vector<Good> Numbered(int count) {
    std::vector<Good> goods;
    for (int i = 1; i <= count; ++i) goods.push_back({"T" + std::to_string(i), "A", "1"});
    return goods;
}

// Returns the 1-based rows the generator would use: FirstGood, then NextGood fed the previous row
// each time. The vector starts with one row, so a steps value of 1 or less still yields that first
// row.
std::vector<int> Walk(ReceiptGenerator& gen, int steps) {
    std::vector<int> rows{gen.FirstGood()};
    while (static_cast<int>(rows.size()) < steps) rows.push_back(gen.NextGood(rows.back()));
    return rows;
}

// Section 1 cycles from begin to end and back to begin. Section 0 walks from row 1 and wraps to
// row 1 at the first row without a name, rather than at the table's end.
TEST(GeneratorGoods, RangeAndAllWrapAround) {
    Generator g = NewGenerator("/tmp");
    g.goods = Numbered(6);
    std::mt19937 random(1);
    g.settings.section = 1;
    g.settings.begin = "3";
    g.settings.end = "5";
    ReceiptGenerator range(g, "A", random);
    EXPECT_EQ(Walk(range, 6), (std::vector<int>{3, 4, 5, 3, 4, 5}));
    g.settings.section = 0;
    // Blanking index 3 empties row 4, so the all-goods walk goes 1, 2, 3 and then back to 1, never
    // reaching rows 5 and 6.
    g.goods[3].name.clear();  // row 4 has no name
    ReceiptGenerator all(g, "A", random);
    EXPECT_EQ(Walk(all, 5), (std::vector<int>{1, 2, 3, 1, 2}));
    g.settings.section = 1;
    // Only the number in each text counts, so "Od: 5" begins at row 5. An end of 99 on a six-row
    // table stops the range at row 6, giving 5, 6, 5, 6.
    g.settings.begin = "Od: 5";
    g.settings.end = "Do:99";  // past the table: up to its last good
    ReceiptGenerator wide(g, "A", random);
    EXPECT_EQ(Walk(wide, 4), (std::vector<int>{5, 6, 5, 6}));
}

// Section 2 draws among the first `items` rows and skips rows without a name. With items 4 and row
// 2 blanked, 400 draws from seed 7 land on exactly rows 1, 3 and 4, never on row 2 or on row 5 or
// later.
TEST(GeneratorGoods, RandomDrawsOnlyNamedGoodsOfItsRange) {
    Generator g = NewGenerator("/tmp");
    g.goods = Numbered(10);
    g.goods[1].name.clear();
    g.settings.section = 2;
    g.settings.items = "4";
    std::mt19937 random(7);
    ReceiptGenerator gen(g, "A", random);
    std::set<int> seen;
    for (int row : Walk(gen, 400)) seen.insert(row);
    EXPECT_EQ(seen, (std::set<int>{1, 3, 4}));
}

// T3 is the only named good but lies outside the first two rows, so the random pool is empty and
// the constructor throws. The message quotes the items count.
TEST(GeneratorGoods, RandomWithNoNamedGoodStopsWithAMessage) {
    Generator g = NewGenerator("/tmp");
    g.goods = {{"", "A", "1"}, {"", "A", "1"}, {"T3", "A", "1"}};
    g.settings.section = 2;
    g.settings.items = "2";
    std::mt19937 random(1);
    try {
        ReceiptGenerator gen(g, "A", random);
        // Reached only if construction did not throw.
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(),
                     "Wśród pierwszych 2 towarów tabeli nie ma żadnego z nazwą: nie ma czego "
                     "losować.");
    }
    // An items count of 0 also leaves nothing to draw from and must throw.
    g.settings.items = "0";
    EXPECT_THROW(ReceiptGenerator(g, "A", random), Error);
}

// Each of the six count fields, set to the non-number "x", must make the constructor throw
// ConversionError, so a run is refused before any packet is built.
TEST(GeneratorCounts, ANonNumberStopsTheRunBeforeItStarts) {
    std::mt19937 random(1);
    for (auto field : {&GeneratorSettings::receipts, &GeneratorSettings::lines,
                       &GeneratorSettings::items, &GeneratorSettings::receiptCount,
                       &GeneratorSettings::nameMaxLength, &GeneratorSettings::quantity}) {
        Generator g = WithGoods({{"T", "A", "1"}});
        // Assigns through the member pointer, so only the field under test is broken and the
        // others keep their defaults.
        g.settings.*field = "x";
        EXPECT_THROW(ReceiptGenerator(g, "A", random), ConversionError);
    }
}

TEST(GeneratorLines, ValueAtLeastOneGroszAndRandomQuantities) {
    Generator g =
        WithGoods({{"Gwo\xBC"
                    "dzie",
                    "A", "0.001"}});
    std::mt19937 random(3);
    ReceiptGenerator fixed(g, "A", random);
    const GeneratedReceipt receipt = fixed.Next(Context());
    ASSERT_EQ(receipt.lines.size(), 1u);
    EXPECT_EQ(receipt.lines[0].value, M("0.01"));

    g.settings.quantitiesOption = 1;
    g.settings.quantity = "2";
    ReceiptGenerator randomQuantities(g, "A", random);
    // low starts above any possible draw and high at zero, so the first quantity replaces both.
    Money low = M("100"), high = 0;
    for (int i = 0; i < 20000; ++i) {
        const Money q = randomQuantities.NextQuantity();
        low = std::min(low, q);
        high = std::max(high, q);
    }
    EXPECT_GE(low, M("1"));
    EXPECT_LE(high, M("2.9999"));
    EXPECT_LT(low, M("1.01"));
    EXPECT_GT(high, M("2.99"));
}

// The price text "2,50" with a comma is read as 2.50. Two lines give the header packet, lines
// numbered 1 and 2, and an end packet with 5.00, and the same 5.00 lands in the rate-A totalizer.
// Pharmacy mode uses different header, line and end bodies, and each line adds the "R 100%" field
// and a third amount.
TEST(GeneratorLines, ReceiptAndPharmacyPackets) {
    Generator g = WithGoods({{"Chleb", "A", "2,50"}});
    g.settings.lines = "2";
    std::mt19937 random(1);
    ReceiptGenerator gen(g, "A", random);
    const GeneratedReceipt receipt = gen.Next(Context());
    std::vector<std::string> bodies;
    for (const Packet& p : receipt.packets) bodies.push_back(p.body);
    EXPECT_EQ(bodies,
              (std::vector<std::string>{"0$h", "1$lChleb\r1.0000\rA/2.50/2.50/",
                                        "2$lChleb\r1.0000\rA/2.50/2.50/", "1;0$e00A\r5.00/5.00/"}));
    // Only goods-line packets carry the line flag, and packets[1] is the first of them.
    EXPECT_TRUE(receipt.packets[1].line);
    EXPECT_EQ(receipt.total, M("5"));
    EXPECT_EQ(gen.Total('A'), M("5"));

    g.settings.pharmacy = true;
    g.settings.lines = "1";
    ReceiptGenerator pharmacy(g, "A", random);
    bodies.clear();
    for (const Packet& p : pharmacy.Next(Context()).packets) bodies.push_back(p.body);
    EXPECT_EQ(bodies,
              (std::vector<std::string>{"0;0$s", "1$aChleb\r1.0000\rR 100%\rA/2.50/2.50/2.50/",
                                        "1;0;0$e00A\r2.50/2.50/2.50/"}));
}

// Random line counts, quantities and names, with rates across A, B and C, must still be
// reproducible. Five receipts from seed 42 match a second run from 42 and differ from seed 43.
TEST(GeneratorLines, TheSameSeedMakesTheSameReceipts) {
    Generator g = WithGoods({{"A1", "A", "1"}, {"B1", "B", "2"}, {"C1", "C", "3.33"}});
    g.settings.section = 2;
    g.settings.items = "3";
    g.settings.linesOption = 1;
    g.settings.lines = "9";
    g.settings.quantitiesOption = 1;
    g.settings.quantity = "5";
    g.settings.randomNames = 1;
    // Each call builds its own engine and generator, so every sequence starts fresh from its seed.
    const auto run = [&](unsigned seed) {
        std::mt19937 random(seed);
        ReceiptGenerator gen(g, "ABC", random);
        std::vector<std::string> bodies;
        for (int i = 0; i < 5; ++i) {
            for (const Packet& p : gen.Next(Context()).packets) bodies.push_back(p.body);
        }
        return bodies;
    };
    EXPECT_EQ(run(42), run(42));
    EXPECT_NE(run(42), run(43));
}

struct RateCase {
    const char* name;
    const char* active;
    const char* rate;
};
class RandomRateTest : public ::testing::TestWithParam<RateCase> {};
// The expected rates follow the first character of the name, case-insensitively. "b7x" with AB
// gives B, and "zed" with Z active gives Z. A first character that is not an active letter gives
// the first active letter ("9q" gives A; "x3" with only D gives D), and an empty name gives A even
// when only B is active.
TEST_P(RandomRateTest, FirstCharacterNamingAnActiveLetter) {
    const Generator g = WithGoods({{"T", "A", "1"}});
    std::mt19937 random(1);
    ReceiptGenerator gen(g, GetParam().active, random);
    EXPECT_EQ(gen.RandomRate(GetParam().name), GetParam().rate) << GetParam().name;
}
INSTANTIATE_TEST_SUITE_P(Cases, RandomRateTest,
                         ::testing::Values(RateCase{"b7x", "AB", "B"},
                                           RateCase{"9q", "ABCDEFG", "A"}, RateCase{"x3", "D", "D"},
                                           RateCase{"xyz", "ABCDEFG", "A"},
                                           RateCase{"zed", "ABCDEFGZ", "Z"},
                                           RateCase{"", "B", "A"}));

TEST(GeneratorNames, LengthsReachTheirMaximumEitherWayRound) {
    struct Case {
        const char* min;
        const char* max;
        std::set<std::size_t> lengths;
    };
    for (const Case& c : {Case{"2", "4", {2, 3, 4}}, Case{"3", "3", {3}},
                          Case{"5", "2", {2, 3, 4, 5}}, Case{"0", "1", {1}}}) {
        Generator g = WithGoods({{"T", "A", "1"}});
        g.settings.nameMinLength = c.min;
        g.settings.nameMaxLength = c.max;
        g.settings.nameCharacters = "xy";
        std::mt19937 random(5);
        ReceiptGenerator gen(g, "A", random);
        std::set<std::size_t> lengths;
        for (int i = 0; i < 500; ++i) {
            const std::string name = gen.RandomName();
            lengths.insert(name.size());
            EXPECT_EQ(name.find_first_not_of("xy"), std::string::npos);
        }
        EXPECT_EQ(lengths, c.lengths) << c.min << ".." << c.max;
    }
    // With nameCharacters emptied, names still come only from the lowercase letters a to y.
    Generator g = WithGoods({{"T", "A", "1"}});
    g.settings.nameCharacters.clear();
    std::mt19937 random(5);
    ReceiptGenerator gen(g, "A", random);
    EXPECT_EQ(gen.RandomName().find_first_not_of("abcdefghijklmnopqrstuvwxy"), std::string::npos);
}

// NextDailyReport takes the current receipt number. Mode 0 returns 0, meaning no report. Mode 1
// adds receiptCount, so 3 + 4 = 7. Mode 2 adds a random 1 to receiptCount, so after 10 it gives 11
// to 14, and a count of 1 leaves only 11.
TEST(GeneratorDailyReport, FixedRandomOrNever) {
    Generator g = WithGoods({{"T", "A", "1"}});
    std::mt19937 random(9);
    g.settings.receiptCount = "4";
    g.settings.dailyReport = 0;
    EXPECT_EQ(ReceiptGenerator(g, "A", random).NextDailyReport(3), 0);
    g.settings.dailyReport = 1;
    EXPECT_EQ(ReceiptGenerator(g, "A", random).NextDailyReport(3), 7);
    g.settings.dailyReport = 2;
    ReceiptGenerator gen(g, "A", random);
    std::set<int> next;
    for (int i = 0; i < 400; ++i) next.insert(gen.NextDailyReport(10));
    EXPECT_EQ(next, (std::set<int>{11, 12, 13, 14}));
    g.settings.receiptCount = "1";
    EXPECT_EQ(ReceiptGenerator(g, "A", random).NextDailyReport(10), 11);
}

// One receipt of 2.50 at rate A makes the computer's totals A 2.50 and every other rate 0. The
// printer's A and B agree, so only its Z = 1.00 is listed, with the computer's value printed using
// the ',' separator passed in. The receipt-count and cash lines are not compared.
TEST(GeneratorTotals, MismatchedTotalizersAreListed) {
    Generator g = WithGoods({{"T", "A", "2.50"}});
    std::mt19937 random(1);
    ReceiptGenerator gen(g, "A", random);
    gen.Next(Context());
    const std::vector<std::string> status = {"Ilość paragonów = 1", "Totalizer A = 2.50",
                                             "Totalizer B = 0.00", "Totalizer Z = 1.00",
                                             "Gotówka w kasie = 5.00"};
    const std::vector<std::string> mismatch = gen.TotalsMismatch(status, ',');
    ASSERT_EQ(mismatch.size(), 1u);
    EXPECT_EQ(mismatch[0], "Totalizer drukarki: Totalizer Z = 1.00, komputera: 0,00");
    EXPECT_EQ(CalculationErrorMessage(mismatch),
              "Błąd obliczeniowy:\r\nTotalizer drukarki: Totalizer Z = 1.00, komputera: 0,00");
    EXPECT_TRUE(AnyTotalizerSet(status));
    // A totalizer written as "0,00" with a comma still counts as zero.
    EXPECT_FALSE(AnyTotalizerSet({"Totalizer A = 0,00", "Gotówka w kasie = 5.00"}));
    // Clears the generator's accumulated totals, so the next run's comparison starts from zero.
    gen.ZeroTotals();
    EXPECT_EQ(gen.Total('A'), 0);
    EXPECT_EQ(ProgressMessage(3, 10), "Wydrukowano: 3 z 10");
}

// Goods are stored under [Database] with LinesCount and then keys row*10 + column: 11 is the name,
// 12 the rate and 13 the price of row 1. Loading and storing gives back the same text.
TEST(GeneratorFile, RoundTripDefaultsAndTheEmptyTable) {
    Generator g = WithGoods({{"Chleb", "A", "2.50"}, {"Mleko", "B", "3"}});
    g.settings.section = 1;
    g.settings.dailyReport = 2;
    g.settings.enq = true;
    g.settings.resultsFile = "wyniki.pgr";
    const std::string text = StoreGenerator(g);
    EXPECT_NE(text.find("[Database]\r\nLinesCount=2\r\n11=Chleb\r\n12=A\r\n13=2.50\r\n21=Mleko"),
              std::string::npos);
    const Generator loaded = LoadGenerator(text);
    // The second argument is the text read earlier, and storing against it must reproduce that
    // text byte for byte.
    EXPECT_EQ(StoreGenerator(loaded, text), text);
    EXPECT_EQ(loaded.goods.size(), 2u);
    EXPECT_EQ(loaded.settings.dailyReport, 2);
    EXPECT_TRUE(loaded.settings.enq);

    // Option=9 is not a valid section mode and loads as 0. Missing keys load their defaults.
    const Generator empty =
        LoadGenerator("[Section]\r\nOption=9\r\n[Database]\r\nLinesCount=0\r\n");
    EXPECT_TRUE(empty.Empty());
    EXPECT_EQ(empty.settings.section, 0);
    EXPECT_EQ(empty.settings.items, "10");
    EXPECT_EQ(empty.settings.protocol, 0);
    EXPECT_EQ(empty.settings.nameCharacters, DefaultNameCharacters());
    const std::string emptyText = StoreGenerator(empty);
    EXPECT_EQ(emptyText.substr(emptyText.find("[Database]")), "[Database]\r\nLinesCount=0\r\n");
    // A damaged count reads no further than any table could hold.
    EXPECT_EQ(LoadGenerator("[Database]\r\nLinesCount=2000000000\r\n").goods.size(),
              static_cast<std::size_t>(kMaxGeneratorGoods));
    EXPECT_EQ(LoadGenerator("[Database]\r\nLinesCount=-5\r\n").goods.size(), 1u);
}

// ResultsLog writes the settings followed by each appended good, in the generator file format, so
// its text loads as a generator and stores back unchanged.
TEST(GeneratorFile, TheResultsFileLoadsAsAGeneratorOfItsOwn) {
    GeneratorSettings settings = NewGenerator("/tmp").settings;
    settings.receipts = "7";
    ResultsLog log(settings);
    log.Append({"Chleb", "A", "2.50"});
    log.Append({"Mleko", "B", "3"});
    const Generator loaded = LoadGenerator(log.Text());
    EXPECT_EQ(loaded.settings.receipts, "7");
    ASSERT_EQ(loaded.goods.size(), 2u);
    EXPECT_EQ(loaded.goods[1].name, "Mleko");
    EXPECT_EQ(loaded.goods[1].rate, "B");
    EXPECT_EQ(StoreGenerator(loaded), log.Text());
}

// Receipt rows become goods in order, with the unset rate of row 2 kept empty, and the lines
// setting becomes "1". Empty text imports as an empty generator.
TEST(GeneratorFile, ImportTakesTheReceiptsGoods) {
    Receipt r;
    r.lines.SetCell(1, kName, "Chleb");
    r.lines.SetCell(1, kRate, "A");
    r.lines.SetCell(1, kPrice, "2.50");
    r.lines.SetCell(2, kName, "Mleko");
    const Generator g = ImportReceipt(StoreReceipt(r));
    ASSERT_EQ(g.goods.size(), 2u);
    EXPECT_EQ(g.goods[0].price, "2.50");
    EXPECT_EQ(g.goods[1].rate, "");
    EXPECT_EQ(g.settings.lines, "1");
    EXPECT_TRUE(ImportReceipt("").Empty());
}

// Relative result names resolve against the .pgr file's folder. A question is returned only when
// the resolved path leaves that folder. ".." is normalised, so "sub/../" stays inside while
// "sub/../../gen2" does not.
TEST(GeneratorResults, AFileOutsideTheGeneratorsFolderIsAskedAbout) {
    namespace fs = std::filesystem;
    const fptest::TempDir temp;
    const std::string dir = temp.Path();
    fs::create_directories(dir + "/gen/sub");
    fs::create_directories(dir + "/gen2");
    const std::string pgr = dir + "/gen/test.pgr";
    EXPECT_EQ(ResolveResultsPath(pgr, "wyniki.pgr"), dir + "/gen/wyniki.pgr");
    EXPECT_FALSE(ResultsOutsideQuestion(pgr, "wyniki.pgr"));
    EXPECT_FALSE(ResultsOutsideQuestion(pgr, "sub/wyniki.pgr"));
    EXPECT_FALSE(ResultsOutsideQuestion(pgr, dir + "/gen/sub/../wyniki.pgr"));
    for (const std::string& outside :
         {std::string("../wyniki.pgr"), dir + "/gen2/wyniki.pgr", std::string("/etc/passwd"),
          std::string("sub/../../gen2/x.pgr")}) {
        const std::optional<std::string> question = ResultsOutsideQuestion(pgr, outside);
        ASSERT_TRUE(question) << outside;
        EXPECT_NE(question->find("leży poza folderem pliku generatora"), std::string::npos);
    }
    // "link/x.pgr" looks like it is inside the folder, but the link leads to gen2, so the link is
    // followed and the question is asked.
    fs::create_directory_symlink(dir + "/gen2", dir + "/gen/link");
    EXPECT_TRUE(ResultsOutsideQuestion(pgr, "link/x.pgr"));
    // With no generator path there is no folder to leave, so no question is asked.
    EXPECT_FALSE(ResultsOutsideQuestion("", "/anywhere/x.pgr"));
}

// The first name that occurs again, ignoring letter case, is reported in the spelling of its
// earlier row. Non-ASCII names in the file's single-byte encoding fold the same way. Empty names
// are skipped, so two blanks are not a repeat.
TEST(GeneratorNamesCheck, FirstRepeatedNameLetterCaseAside) {
    EXPECT_EQ(NameCheckMessage({{"Mleko", "A", "1"}, {"chleb", "A", "1"}, {"Chleb", "A", "1"}}),
              "Nazwa \"chleb\" powtarza się.");
    EXPECT_EQ(NameCheckMessage({{"\xA3\xF3"
                                 "d\x9F",
                                 "A", "1"},
                                {"\xB3\xF3"
                                 "d\x9F",
                                 "A", "1"}}),
              "Nazwa \"Łódź\" powtarza się.");
    EXPECT_EQ(NameCheckMessage({{"A", "A", "1"}, {"", "A", "1"}, {"", "A", "1"}}),
              "Żadna z nazw nie powtarza się.");
}

// The plan is a "0#b" opener, one name/rate packet per good and a closing "2#b". The list ends at
// row 4, whose rate is empty, so row 5 is not sent either. A range of 2..2 leaves the opener, T2
// and the closer.
TEST(GeneratorDatabase, OverTheChosenGoods) {
    Generator g = NewGenerator("/tmp");
    g.goods = Numbered(5);
    g.goods[3].rate.clear();
    std::vector<std::string> bodies;
    for (const Packet& p : GeneratorDatabasePlan(g, Context()).packets) bodies.push_back(p.body);
    EXPECT_EQ(bodies,
              (std::vector<std::string>{"0#b", "1#bT1\rA/", "1#bT2\rA/", "1#bT3\rA/", "2#b"}));
    g.settings.section = 1;
    g.settings.begin = "2";
    g.settings.end = "2";
    EXPECT_EQ(GeneratorDatabasePlan(g, Context()).packets.size(), 3u);
    EXPECT_TRUE(GeneratorDatabasePlan(g, Context()).collect);
}

}  // namespace
}  // namespace fp::doc
