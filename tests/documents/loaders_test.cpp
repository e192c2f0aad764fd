#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/errors.h"
#include "documents/model/generator.h"
#include "documents/model/invoice.h"
#include "documents/model/money_rounding.h"
#include "documents/model/pharmacy.h"
#include "documents/model/receipt_file.h"
#include "documents/model/send_plan.h"

namespace fp::doc {
namespace {

// Bytes shaped like a profile file: sections and keys the loaders know, mixed with junk.
std::string Garbled(std::mt19937& random) {
    static const char* const kPieces[] = {
        "[Type]",
        "[Bill lines]",
        "[Receipt lines]",
        "[Ending]",
        "[Database]",
        "[Extra lines]",
        "ONLINE=",
        "PRINTERVERSION=",
        "10=",
        "13=",
        "2993=",
        "LinesCount=",
        "CloseEx2=",
        "EndType=",
        "PaidDateEd=",
        "Option=",
        "\xA8",
        "=",
        "[",
        "]",
        "\r\n",
        "\n",
        "\r",
        "-1",
        "99999999999",
        "1",
        "$FFFFFFFF",
        "0x7fffffff",
        "\0",
        "\xEF\xBB\xBF",
        "2024-02-30",
        "abc",
        " ",
        "\xFF\xFE",
        "%",
    };
    std::string text;
    const int pieces = std::uniform_int_distribution<int>(0, 200)(random);
    for (int i = 0; i < pieces; ++i) {
        const std::size_t at =
            std::uniform_int_distribution<std::size_t>(0, std::size(kPieces) - 1)(random);
        // The NUL piece reads as an empty C string: add its byte by hand.
        text += kPieces[at][0] == '\0' ? std::string(1, '\0') : std::string(kPieces[at]);
    }
    return text;
}

// Whatever a file holds, loading never crashes, and what is stored loads back to the same text.
TEST(Loaders, AnyBytesLoadAndTheirStoreIsStable) {
    std::mt19937 random(2024);
    RegionalSettings regional;
    for (int round = 0; round < 300; ++round) {
        const std::string bytes = Garbled(random);
        SCOPED_TRACE(round);

        // A receipt file that is damaged is refused with its message instead.
        try {
            const std::string receipt = StoreReceipt(LoadReceipt(bytes, PrinterVersion::Polish));
            EXPECT_EQ(StoreReceipt(LoadReceipt(receipt, PrinterVersion::Polish)), receipt);
        } catch (const Error& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with("Nie można odczytać paragonu: "));
        }

        const std::string invoice =
            StoreInvoice(LoadInvoice(bytes, PrinterVersion::Macedonian, 45000, regional), regional);
        EXPECT_EQ(StoreInvoice(LoadInvoice(invoice, PrinterVersion::Polish, 1, regional), regional),
                  invoice);

        const std::string pharmacy = StorePharmacyReceipt(LoadPharmacyReceipt(bytes));
        EXPECT_EQ(StorePharmacyReceipt(LoadPharmacyReceipt(pharmacy)), pharmacy);

        const std::string generator = StoreGenerator(LoadGenerator(bytes));
        EXPECT_EQ(StoreGenerator(LoadGenerator(generator)), generator);
        EXPECT_FALSE(ImportReceipt(bytes).goods.empty());
    }
}

TEST(Loaders, CharacterTestFillsAnEmptyTableOnly) {
    Receipt r;
    ASSERT_TRUE(FillCharacterTest(r.lines));
    EXPECT_EQ(r.lines.DocumentRows(), 12);
    EXPECT_EQ(r.lines.Cell(1, kName), " !\"#$%&'()*+,-./0123");
    EXPECT_EQ(r.lines.Cell(12, kName), "\xFC\xFD\xFE\xFF");
    EXPECT_EQ(r.lines.Cell(12, kRate), "A");
    // It is stored and read back like any other receipt.
    const Receipt loaded = LoadReceipt(StoreReceipt(r), PrinterVersion::Polish);
    EXPECT_EQ(loaded.lines.Cell(5, kName), r.lines.Cell(5, kName));
    EXPECT_FALSE(FillCharacterTest(r.lines));
}

TEST(Loaders, SmallHelpers) {
    EXPECT_EQ(ElapsedMessage(1254, ','), "Czas: 1,25 s");
    EXPECT_EQ(ElapsedMessage(0, '.'), "Czas: 0.00 s");
    EXPECT_EQ(AddCapped(INT64_MAX - 1, 5), INT64_MAX);
    EXPECT_EQ(AddCapped(INT64_MIN + 1, -5), INT64_MIN);
    EXPECT_EQ(AddCapped(2, 3), 5);
    EXPECT_EQ(RoundMoney(1e300), RoundMoney(1e20));
}

}  // namespace
}  // namespace fp::doc
