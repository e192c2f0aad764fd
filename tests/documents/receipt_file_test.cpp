/*
 * Checks the receipt file format in both directions. StoreReceipt writes the [Type], [Extra
 * lines], [Bill lines] and [Ending] sections with CRLF endings, and the two-argument form rewrites
 * only its own sections inside an existing text. LoadReceipt takes the fallback printer version
 * for files that do not name one. It throws Error with a Polish message on damaged input.
 * ReadFileBytes and WriteFileBytes carry the file's bytes unchanged and report failures as Error.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"
#include "documents/model/receipt_file.h"
#include "tests/support/temp_dir.h"

namespace fp::doc {
namespace {

// A receipt with every field set: a second row with no tax letter, a footer whose middle line is
// empty, a card with a name, and the Payments2 closing. Type 1 is stored as ONLINE=0, as the load
// tests below bear out.
Receipt Sample() {
    Receipt r;
    r.type = 1;
    r.lines.SetCell(1, kName,
                    "Chleb \xB3\xB9"
                    "cki");  // Windows-1250 letters
    r.lines.SetCell(1, kQuantity, "2");
    r.lines.SetCell(1, kRate, "A");
    r.lines.SetCell(1, kPrice, "3.50");
    r.lines.SetCell(2, kName, "(kaucja)");
    r.lines.SetCell(2, kQuantity, "1");
    r.lines.SetCell(2, kPrice, "0.50");
    r.footer = {"Dzi\xEAkujemy", "", "Zapraszamy"};
    r.discount = "5";
    r.payments[kCash].amount = "10";
    r.payments[kCard] = {"2", "VISA", ""};
    r.cashier = "01B";
    r.copies = "2";
    r.shortEnd = false;
    r.endType = 1;
    r.closeMode = CloseMode::Payments2;
    return r;
}

// Row 3 follows an empty row 2 and is left out, so only the rows before the first empty one are
// stored. There is no footer, so no [Extra lines] section is written. The unset payments are
// written empty, and Bonus, Cashier, CopyCount, ShortEnd, EndType and CloseEx2 take their
// defaults.
TEST(ReceiptFile, WritesTheKnownLayout) {
    Receipt r;
    r.lines.SetCell(1, kName, "A");
    r.lines.SetCell(1, kPrice, "1");
    r.lines.SetCell(3, kName, "beyond the end");
    EXPECT_EQ(StoreReceipt(r),
              "[Type]\r\nONLINE=1\r\nRETURN=0\r\nPRINTERVERSION=0\r\n\r\n"
              "[Bill lines]\r\n10=A\r\n11=\r\n12=\r\n13=1\r\n14=\r\n\r\n"
              "[Ending]\r\nCash=\r\nCard=\r\nCheque=\r\nVoucher=\r\nOther=\r\nCredit=\r\n"
              "CardName=\r\nChequeName=\r\nVoucherName=\r\nOtherName=\r\nCreditName=\r\n"
              "Bonus=0\r\nCashier=00A\r\nCopyCount=1\r\nShortEnd=1\r\nEndType=0\r\n"
              "CloseEx2=0\r\n");
}

// The Macedonian pass adds what only that layout stores: the Payments1 closing, a return type, the
// other currency's cash and a card currency. The load is given Polish as the fallback, so
// loaded.version must come from the file itself.
TEST(ReceiptFile, RoundTripsByteForByte) {
    for (PrinterVersion version : {PrinterVersion::Polish, PrinterVersion::Macedonian}) {
        Receipt r = Sample();
        r.version = version;
        if (version == PrinterVersion::Macedonian) {
            r.closeMode = CloseMode::Payments1;
            r.type = 3;
            r.payments[kOther].amount = "7";
            r.payments[kCard].currency = "EUR";
        }
        const std::string text = StoreReceipt(r);
        const Receipt loaded = LoadReceipt(text, PrinterVersion::Polish);
        // Storing over the loaded text and storing from nothing must both rebuild the same bytes.
        EXPECT_EQ(StoreReceipt(loaded, text), text);
        EXPECT_EQ(StoreReceipt(loaded), text);
        EXPECT_EQ(loaded.version, version);
        EXPECT_EQ(loaded.type, r.type);
        EXPECT_EQ(loaded.lines.Cell(1, kName), r.lines.Cell(1, kName));
        EXPECT_EQ(loaded.footer, r.footer);
        EXPECT_EQ(loaded.closeMode, r.closeMode);
        EXPECT_EQ(loaded.payments[kCard].name, "VISA");
        EXPECT_EQ(loaded.payments[kOther].amount, r.payments[kOther].amount);
        EXPECT_EQ(loaded.payments[kCard].currency, r.payments[kCard].currency);
    }
}

// The foreign [Notes] section stays at the front. In [Type], the file's own spelling of the
// "online" key is kept and only its value is rewritten. The unknown Stale key in [Ending] is
// dropped, because the section is written anew.
TEST(ReceiptFile, KeepsOtherSectionsAndRewritesItsOwn) {
    const std::string existing =
        "[Notes]\r\nowner=me\r\n\r\n[Type]\r\nonline=0\r\n\r\n[Ending]\r\nStale=1\r\n";
    const std::string text = StoreReceipt(Receipt{}, existing);
    EXPECT_EQ(text.find("[Notes]\r\nowner=me\r\n"), 0u);
    EXPECT_NE(text.find("[Type]\r\nonline=1\r\nRETURN=0\r\nPRINTERVERSION=0\r\n"),
              std::string::npos);
    EXPECT_EQ(text.find("Stale"), std::string::npos);
}

// Section names are matched regardless of case, and bare LF endings are read. Footer keys may have
// any names and are taken in file order.
TEST(ReceiptFile, AHandWrittenFileLoadsWithDefaultsForWhatItLacks) {
    const std::string text =
        "[type]\nonline=0\nPrinterVersion=1\nreturn=1\n"
        "[Extra lines]\nfirst=Stopka 1\nsecond=Stopka 2\n"
        "[bill lines]\n10=Chleb\n11=2\n12=A\n13=3.50\n20=Mleko\n21=\xA8\n"
        "2993=ignored price of row 299\n"
        "[Ending]\nCash=20\nCash2=4\nCardCurrency=EUR\nEndType=9\nCloseEx2=2\n";
    // Worked through: online=0 and return=1 give type 3 on the Macedonian printer. Cash2 becomes
    // the kOther amount. Row 299 is loaded, yet DocumentRows stays 2 because row 3 is empty. The
    // missing Card amount and Bonus read as "0". EndType 9 and CloseEx2=2 fall back to 0 and
    // WithoutPayments.
    const Receipt r = LoadReceipt(text, PrinterVersion::Polish);
    EXPECT_EQ(r.version, PrinterVersion::Macedonian);
    EXPECT_EQ(r.type, 3);
    EXPECT_EQ(r.footer, (std::vector<std::string>{"Stopka 1", "Stopka 2"}));
    EXPECT_EQ(r.lines.DocumentRows(), 2);
    EXPECT_EQ(r.lines.Cell(1, kPrice), "3.50");
    EXPECT_EQ(r.lines.Cell(2, kQuantity), "");
    EXPECT_EQ(r.lines.Cell(299, kPrice), "ignored price of row 299");
    EXPECT_EQ(r.payments[kCash].amount, "20");
    EXPECT_EQ(r.payments[kCard].amount, "0");
    EXPECT_EQ(r.payments[kOther].amount, "4");
    EXPECT_EQ(r.payments[kCard].currency, "EUR");
    EXPECT_EQ(r.discount, "0");
    EXPECT_EQ(r.cashier, "00A");
    EXPECT_EQ(r.copies, "1");
    EXPECT_TRUE(r.shortEnd);
    EXPECT_EQ(r.endType, 0);  // out of the list
    EXPECT_EQ(r.closeMode,
              CloseMode::WithoutPayments);  // mode 2 is not offered to the Macedonian printer
}

// There is no [Type] here, so the fallback is used. An explicit 1 means Macedonian. An unknown 7
// means Polish, even when the fallback is Macedonian.
TEST(ReceiptFile, VersionComesFromTheFileOrTheProgram) {
    EXPECT_EQ(LoadReceipt("[Ending]\r\n", PrinterVersion::Macedonian).version,
              PrinterVersion::Macedonian);
    EXPECT_EQ(
        LoadReceipt("[Type]\r\nPRINTERVERSION=1\r\n[Ending]\r\n", PrinterVersion::Polish).version,
        PrinterVersion::Macedonian);
    EXPECT_EQ(LoadReceipt("[Type]\r\nPRINTERVERSION=7\r\n[Ending]\r\n", PrinterVersion::Macedonian)
                  .version,
              PrinterVersion::Polish);
    // The Polish printer has no returns: a return file opens as the sale of its kind.
    EXPECT_EQ(
        LoadReceipt("[Type]\r\nONLINE=0\r\nRETURN=1\r\n[Ending]\r\n", PrinterVersion::Polish).type,
        1);
}

// A line key is the row then the column; keys that name no cell are passed over, the first
// of equal keys wins and letters in a key never make it a cell's.
TEST(ReceiptFile, LineKeysNameTheirCellsOnly) {
    // Traced: "10" is row 1, column 0 and keeps "first". "2990" and "2993" are row 299, columns 0
    // and 3. "113" is row 11, column 3. "010", "15" (there is no column 5) and "1a" fill nothing,
    // so exactly four cells hold text.
    const Receipt r = LoadReceipt(
        "[Bill lines]\r\n"
        "10=first\r\n10=second\r\n"
        "2990=last row\r\n2993=its price\r\n"
        "010=leading zero\r\n"
        "15=no such column\r\n"
        "1a=letter\r\n"
        "113=eleventh\r\n"
        "21=\xA8\r\n"  // the load marker reads as empty
        "[Ending]\r\n",
        PrinterVersion::Polish);
    struct {
        int row, column;
        const char* text;
    } cells[] = {
        {1, kName, "first"},      {299, kName, "last row"}, {299, kPrice, "its price"},
        {11, kPrice, "eleventh"}, {2, kQuantity, ""},       {1, kQuantity, ""},
        {1, kRate, ""},
    };
    for (const auto& c : cells)
        EXPECT_EQ(r.lines.Cell(c.row, c.column), c.text) << c.row << "/" << c.column;
    int filled = 0;
    for (int row = 1; row <= r.lines.Rows(); ++row) {
        for (int column = 0; column < r.lines.Columns(); ++column)
            filled += r.lines.Cell(row, column).empty() ? 0 : 1;
    }
    // Row 300, from key "3000", is past the 299 rows, so the whole load throws.
    EXPECT_EQ(filled, 4);
    // A line past the table would be lost without a word: the file is refused.
    EXPECT_THROW(
        LoadReceipt("[Bill lines]\r\n3000=past the table\r\n[Ending]\r\n", PrinterVersion::Polish),
        Error);
}

// A file that is not a receipt's, or was cut short, is refused with what could not be read,
// never opened as a partial or empty receipt.
TEST(ReceiptFile, DamagedFilesSayWhatCouldNotBeRead) {
    // Each case is loaded with the Polish fallback and must throw. Messages that end in "wpisem"
    // also get the "klucz=wartość" hint, and the others end with a full stop. The last case is a
    // whole stored receipt cut just before [Ending].
    const std::string whole = StoreReceipt(Sample());
    const struct {
        std::string bytes;
        const char* message;
    } cases[] = {
        {"", "plik jest pusty"},
        {std::string("\0\x01\xff[", 4), "wiersz 1 zawiera znaki, które nie są tekstem"},
        {"=\r\n[]\n=", "wiersz 1 nie jest wpisem"},
        {"[Type\r\nONLINE=1\r\n", "wiersz 1 nie jest nazwą sekcji"},
        {"[Type]\r\nONLINE=1\r\nzepsuty tekst\r\n[Ending]\r\n", "wiersz 3 nie jest wpisem"},
        // Cut before its last section.
        {whole.substr(0, whole.find("[Ending]")), "brak sekcji [Ending], plik jest niepełny"},
    };
    for (const auto& c : cases) {
        try {
            LoadReceipt(c.bytes, PrinterVersion::Polish);
            ADD_FAILURE() << c.message;
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Nie można odczytać paragonu: ") + c.message +
                          (std::string_view(c.message).ends_with("wpisem") ? " \"klucz=wartość\"."
                                                                           : "."));
        }
    }
    // Keys may be missing, comments and blank lines stand anywhere.
    const Receipt r = LoadReceipt(
        "\xEF\xBB\xBF; written by hand\r\n\r\n[ending]\r\nCashier=02C\r\n", PrinterVersion::Polish);
    EXPECT_EQ(r.cashier, "02C");
}

// The first write goes into a "sub" folder that was not made beforehand, so WriteFileBytes creates
// the missing folders. An empty file reads back as an empty string rather than as an error.
TEST(ReceiptFile, ReadsAndWritesFilesWithClearMessages) {
    const fptest::TempDir temp;
    const std::string dir = temp.Path();
    const std::string path = dir + "/sub/paragon.par";
    WriteFileBytes(path, StoreReceipt(Sample()));
    EXPECT_EQ(LoadReceipt(ReadFileBytes(path), PrinterVersion::Polish).cashier, "01B");
    WriteFileBytes(dir + "/empty.par", "");
    EXPECT_EQ(ReadFileBytes(dir + "/empty.par"), "");
    // A missing file and a folder picked by mistake both give the message, never a raw
    // stream failure.
    for (const std::string& unreadable : {dir + "/missing.par", dir + "/sub"}) {
        try {
            ReadFileBytes(unreadable);
            FAIL() << unreadable;
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find("Nie można odczytać pliku"), std::string::npos);
        }
    }
    // The path runs through a regular file, so no folder can be made there and the write throws
    // Error.
    EXPECT_THROW(WriteFileBytes(path + "/below_a_file.par", "x"), Error);
}

}  // namespace
}  // namespace fp::doc
