// The receipt editor in the program against fpsim: files opened and saved through the main
// window, lines edited, receipts printed, the layout that follows the file's printer version.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "documents/model/line_grid.h"
#include "documents/windows/bill_form.h"
#include "tests/documents/editor_fixture.h"
#include "tests/support/temp_dir.h"

namespace doctest {
namespace {

using fpdocs::TBillForm;

// Written by hand in the order the program writes its keys, so a save gives it back as it is.
const std::string kHandWritten =
    "[Type]\r\nONLINE=1\r\nRETURN=0\r\nPRINTERVERSION=0\r\n\r\n"
    "[Extra lines]\r\n0=Dzi\xEAkujemy\r\n\r\n"
    "[Bill lines]\r\n10=Chleb\r\n11=2\r\n12=A\r\n13=3.50\r\n14=\r\n"
    "20=Mleko\r\n21=1\r\n22=B\r\n23=2.99\r\n24=\r\n\r\n"
    "[Ending]\r\nCash=20\r\nCard=0\r\nCheque=0\r\nVoucher=0\r\nOther=0\r\nCredit=0\r\n"
    "CardName=\r\nChequeName=\r\nVoucherName=\r\nOtherName=\r\nCreditName=\r\n"
    "Bonus=0\r\nCashier=00A\r\nCopyCount=1\r\nShortEnd=1\r\nEndType=0\r\nCloseEx2=0\r\n";

// Adds nothing to EditorTest. Start, Main, the modals recorder, the printer simulator sim and the
// temporary folder dir all come from it.
class ReceiptEditorTest : public EditorTest {};

// The start-up window is a blank receipt in the Polish layout: two receipt types and six payment
// rows. Saving and sending are enabled from the start.
TEST_F(ReceiptEditorTest, StartsWithOneReceiptWindow) {
    Start();
    ASSERT_EQ(Main().DocumentArea()->subWindowList().size(), 1);
    auto* bill = ActiveAs<TBillForm>();
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(bill->windowTitle(), "Nowy paragon");
    EXPECT_TRUE(Main().Action("FileSave")->isEnabled());
    EXPECT_TRUE(Main().Action("FPSend")->isEnabled());
    EXPECT_EQ(bill->findChild<QComboBox*>("ReceiptTypeCO")->count(), 2);
    EXPECT_EQ(bill->findChild<QTableWidget*>("PaymentFormSG")->rowCount(), 6);
}

// Table row r shows model row r + 1, so row 1 is Mleko (keys 2x) and cell (1, 1) is its quantity.
// Worked: Chleb 2 × 3.50 = 7.00 on A, and Mleko 3 × 2.99 = 8.97 on B. The total is 15.97, shown
// with a comma.
TEST_F(ReceiptEditorTest, HandWrittenFileEditedAndPrinted) {
    Start();
    const std::string path = dir / "zakupy.par";
    fptest::WriteText(path, kHandWritten);
    OpenFile(path);
    auto* bill = ActiveAs<TBillForm>();
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(bill->windowTitle(), "zakupy.par");
    auto* lines = bill->findChild<QTableWidget*>("ReceiptLinesSG");
    EXPECT_EQ(lines->item(1, 0)->text(), "Mleko");
    EXPECT_EQ(bill->findChild<QPlainTextEdit*>("FooterStringsME")->toPlainText(), "Dziękujemy");

    TypeIntoCell(lines, 1, 1, "3");
    Click(bill->findChild<QPushButton*>("CalculateBT"));
    EXPECT_EQ(bill->findChild<QLabel*>("TotalLB")->text(), "15,97 zł");

    ClickAction("FPSend");
    // An empty message list means no dialog appeared during the send. Transaction mode 0
    // afterwards shows the receipt was closed in the printer.
    EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
    EXPECT_EQ(sim->JournalCount("Chleb"), 1);
    EXPECT_EQ(sim->JournalCount("Mleko"), 1);
    EXPECT_EQ(StatusLine("Totalizer A"), "Totalizer A = 7.00");
    EXPECT_EQ(StatusLine("Totalizer B"), "Totalizer B = 8.97");
    EXPECT_EQ(StatusLine("Ilość paragonów"), "Ilość paragonów = 1");
    EXPECT_EQ(StatusLine("Tryb transakcyjny"), "Tryb transakcyjny = 0");
}

// The loader refuses a file cut before [Ending], and its message is shown as it stands. No window
// is added, and the start-up receipt stays active.
TEST_F(ReceiptEditorTest, ATruncatedFileSaysWhatIsMissingAndOpensNoWindow) {
    Start();
    const std::string path = dir / "urwany.par";
    fptest::WriteText(path, kHandWritten.substr(0, kHandWritten.find("[Ending]")));
    OpenFile(path);
    EXPECT_EQ(modals->messages.value(0),
              "Nie można odczytać paragonu: brak sekcji [Ending], plik jest niepełny.");
    EXPECT_EQ(Main().DocumentArea()->subWindowList().size(), 1);
    EXPECT_EQ(ActiveAs<TBillForm>()->windowTitle(), "Nowy paragon");
}

// In the Status mode the simulator's refusal of the unknown letter raises the printer's own error
// dialog. After that comes the question whether to stop the transmission.
TEST_F(ReceiptEditorTest, APrinterErrorOnALineAsksAndNoGoesOn) {
    Start();
    Engine().SetErrorHandlingMode(fp::ErrorHandlingMode::Status);
    std::string text = kHandWritten;
    // A tax letter the printer does not know, on the first line.
    text.replace(text.find("12=A"), 4, "12=X");
    const std::string path = dir / "blad.par";
    fptest::WriteText(path, text);
    OpenFile(path);
    // The handlers are queued before the send, in the order the two dialogs are expected: the
    // first dismisses the error, the second answers No.
    modals->Then([](QWidget* w) { w->close(); });  // the printer's error dialog
    modals->Then([](QWidget* w) {
        EXPECT_EQ(qobject_cast<QMessageBox*>(w)->text(),
                  "Drukarka zgłosiła błąd! Czy przerwać transmisję?");
        Click(qobject_cast<QMessageBox*>(w)->button(QMessageBox::No));
    });
    ClickAction("FPSend");
    modals->Finish();
    // The refused line is left out; the rest of the receipt is printed and closed.
    EXPECT_EQ(StatusLine("Totalizer A"), "Totalizer A = 0.00");
    EXPECT_EQ(StatusLine("Totalizer B"), "Totalizer B = 2.99");
    EXPECT_EQ(StatusLine("Tryb transakcyjny"), "Tryb transakcyjny = 0");
}

// Emptying key 22 leaves Mleko, row 2, without a tax letter. The database check therefore sends
// its begin, Chleb and its end, and no packet for Mleko.
TEST_F(ReceiptEditorTest, DatabaseCheckSendsEveryLineUpToTheFirstWithoutATaxLetter) {
    Start();
    std::string text = kHandWritten;
    text.replace(text.find("22=B"), 4, "22=");
    const std::string path = dir / "baza.par";
    fptest::WriteText(path, text);
    OpenFile(path);
    auto* bill = ActiveAs<TBillForm>();
    shelltest::ClickMenuItem(*modals, bill->findChild<QMenuBar*>(),
                             bill->findChild<QAction*>("DatabaseCheckItem"));
    Settle();
    EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
    EXPECT_EQ(sim->JournalCount("0#b"), 1);
    EXPECT_EQ(sim->JournalCount("1#bChleb"), 1);
    EXPECT_EQ(sim->JournalCount("1#bMleko", 0, 200), 0);
    EXPECT_EQ(sim->JournalCount("2#b"), 1);
}

// Row 0 of the document types list is the receipt. Confirming it adds a second window, which
// becomes the active one.
TEST_F(ReceiptEditorTest, NewOpenSaveThroughTheMainWindow) {
    Start();
    // "Nowy": the document types dialog asks; "Paragon" opens a receipt window.
    modals->Then([](QWidget* w) {
        w->findChild<QListWidget*>("DocTypesLB")->setCurrentRow(0);
        Click(w->findChild<QWidget*>("OKBtn"));
    });
    ClickAction("FileNew");
    modals->Finish();
    ASSERT_EQ(Main().DocumentArea()->subWindowList().size(), 2);
    auto* fresh = ActiveAs<TBillForm>();
    ASSERT_NE(fresh, nullptr);
    TypeIntoCell(fresh->findChild<QTableWidget*>("ReceiptLinesSG"), 0, 0, "Sól");
    // A new receipt is saved through the save dialog, under the name chosen there.
    const std::string saved = dir / "nowy.par";
    ChooseFile(saved);
    ClickAction("FileSave");
    modals->Finish();
    EXPECT_EQ(fresh->windowTitle(), "nowy.par");
    EXPECT_NE(fptest::ReadText(saved).find("10=S\xF3l\r\n"), std::string::npos);

    // A hand-written file opened and saved as it is comes back byte for byte.
    const std::string path = dir / "reczny.par";
    fptest::WriteText(path, kHandWritten);
    // Through the window's own "Otwórz...", which asks the main window to open it.
    ChooseFile(path);
    shelltest::ClickMenuItem(*modals, fresh->findChild<QMenuBar*>(),
                             fresh->findChild<QAction*>("FileOpenItem"));
    modals->Finish();
    Settle();
    // Opening through the receipt window's own menu still adds a third window to the main window's
    // document area.
    ASSERT_EQ(Main().DocumentArea()->subWindowList().size(), 3);
    ASSERT_EQ(ActiveAs<TBillForm>()->windowTitle(), "reczny.par");
    ClickAction("FileSave");
    EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
    EXPECT_EQ(fptest::ReadText(path), kHandWritten);
}

// PRINTERVERSION=1 in the file switches the program's printer version from 0 to 1 and checks
// SelectMKI. The window opened for the file is then laid out for the Macedonian printer.
TEST_F(ReceiptEditorTest, MacedonianFileLaysAPolishWindowOutAgain) {
    Start();
    std::string text = kHandWritten;
    text.replace(text.find("PRINTERVERSION=0"), 16, "PRINTERVERSION=1");
    text.replace(text.find("Mleko"), 5, "\xCC\xEB\xE5\xEA\xEE");  // "Млеко" in Windows-1251
    // These keys land in [Ending] because it is the last section of kHandWritten. Cash2 is the
    // other currency's cash, and CardCurrency fills the card row's currency.
    text +=
        "Cash2=5\r\nCardCurrency=EUR\r\nChequeCurrency=\r\nVoucherCurrency=\r\n"
        "OtherCurrency=\r\nCreditCurrency=\r\n";
    const std::string path = dir / "mk.par";
    fptest::WriteText(path, text);
    ASSERT_EQ(Engine().Settings().printerVersion, 0);
    OpenFile(path);
    auto* bill = ActiveAs<TBillForm>();
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(Engine().Settings().printerVersion, 1);
    EXPECT_TRUE(Main().Action("SelectMKI")->isChecked());
    EXPECT_EQ(bill->LayoutVersion(), fp::doc::PrinterVersion::Macedonian);
    // Worked: the Macedonian layout has four payment columns and five rows. Row 4 holds Cash2=5,
    // and cell (1, 3) holds the card currency EUR. Four receipt types and two close modes are
    // offered.
    auto* payments = bill->findChild<QTableWidget*>("PaymentFormSG");
    EXPECT_EQ(payments->columnCount(), 4);
    EXPECT_EQ(payments->rowCount(), 5);
    EXPECT_EQ(payments->item(4, 0)->text(), "Gotówką w innej walucie");
    EXPECT_EQ(payments->item(4, 1)->text(), "5");
    EXPECT_EQ(payments->item(1, 3)->text(), "EUR");
    EXPECT_EQ(bill->findChild<QComboBox*>("ReceiptTypeCO")->count(), 4);
    EXPECT_EQ(bill->findChild<QComboBox*>("ReceiptCloseCO")->count(), 2);
    EXPECT_EQ(bill->findChild<QTableWidget*>("ReceiptLinesSG")->item(1, 0)->text(), "Млеко");
    // What the window sends is what the file holds: the other currency's cash included.
    const fp::doc::Receipt r = bill->Collect();
    EXPECT_TRUE(r.Macedonian());
    EXPECT_EQ(r.payments[fp::doc::kOther].amount, "5");
    EXPECT_EQ(r.lines.Cell(2, fp::doc::kName), "\xCC\xEB\xE5\xEA\xEE");
    // The start-up window keeps the layout it was made with.
    auto* first = dynamic_cast<TBillForm*>(Main().DocumentArea()->subWindowList()[0]->widget());
    EXPECT_EQ(first->LayoutVersion(), fp::doc::PrinterVersion::Polish);
}

// The last row already holds a line, so inserting would push it off the table. The insert is
// refused with kGridFullMessage, and both lines stay where they were.
TEST_F(ReceiptEditorTest, InsertIntoAFullTableIsRefused) {
    Start();
    auto* bill = ActiveAs<TBillForm>();
    auto* lines = bill->findChild<QTableWidget*>("ReceiptLinesSG");
    TypeIntoCell(lines, 0, 0, "Pierwsza");
    TypeIntoCell(lines, lines->rowCount() - 1, 0, "Ostatnia");
    lines->setCurrentCell(0, 0);
    Click(bill->findChild<QPushButton*>("InsertLineBT"));
    Settle();
    ASSERT_EQ(modals->messages.size(), 1);
    EXPECT_EQ(modals->messages[0].toStdString(), fp::doc::kGridFullMessage);
    EXPECT_EQ(lines->item(0, 0)->text(), "Pierwsza");
    EXPECT_EQ(lines->item(lines->rowCount() - 1, 0)->text(), "Ostatnia");

    // With room below, the line moves down and its row is emptied.
    lines->setCurrentCell(lines->rowCount() - 1, 0);
    Click(bill->findChild<QPushButton*>("DeleteLineBT"));
    lines->setCurrentCell(0, 0);
    Click(bill->findChild<QPushButton*>("InsertLineBT"));
    EXPECT_EQ(lines->item(0, 0)->text(), "");
    EXPECT_EQ(lines->item(1, 0)->text(), "Pierwsza");
    EXPECT_EQ(modals->messages.size(), 1);
}

// The click lands on row 0 of an empty table. Every row's name is filled with consecutive
// characters starting at the space, 20 to a row, with the tax letter A. Row 11 gets the four
// characters left over.
TEST_F(ReceiptEditorTest, ShiftAltCtrlClickFillsAnEmptyTableWithEveryCharacter) {
    Start();
    auto* lines = ActiveAs<TBillForm>()->findChild<QTableWidget*>("ReceiptLinesSG");
    const auto all = Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier;
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, all, QPoint(20, 10));
    ASSERT_NE(lines->item(0, 0), nullptr);
    EXPECT_EQ(lines->item(0, 0)->text(), " !\"#$%&'()*+,-./0123");
    EXPECT_EQ(lines->item(0, 2)->text(), "A");
    EXPECT_EQ(lines->item(11, 0)->text().size(), 4);
    // A table with a line keeps it.
    TypeIntoCell(lines, 0, 0, "Chleb");
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, all, QPoint(20, 10));
    EXPECT_EQ(lines->item(0, 0)->text(), "Chleb");
}

// The 200 copies keep the send running long enough for Stop to be pressed part way. Stop is
// enabled only during a send.
TEST_F(ReceiptEditorTest, ManyCopiesShowProgressAndStop) {
    // A printer at 9600 bit/s: Stop is mostly pressed while the engine waits for a reply.
    Start({"--tcp", "0", "--baud", "9600"});
    auto* bill = ActiveAs<TBillForm>();
    auto* lines = bill->findChild<QTableWidget*>("ReceiptLinesSG");
    TypeIntoCell(lines, 0, 0, "Woda");
    TypeIntoCell(lines, 0, 1, "1");
    TypeIntoCell(lines, 0, 2, "A");
    TypeIntoCell(lines, 0, 3, "1.00");
    auto* copies = bill->findChild<QLineEdit*>("CopiesEd");
    copies->selectAll();
    QTest::keyClicks(copies, "200");
    Click(bill->findChild<QPushButton*>("CalculateBT"));
    auto* progress = bill->findChild<QProgressBar*>("ProgressBar");
    auto* stop = bill->findChild<QPushButton*>("StopBT");
    EXPECT_FALSE(stop->isEnabled());
    // Once the run has got going the user presses Stop.
    int seen = 0;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (progress->value() < 2 || !stop->isEnabled()) return;
        seen = progress->value();
        watch.stop();
        Click(stop);
    });
    watch.start();
    ClickAction("FPSend");
    EXPECT_GE(seen, 2);
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
    // Stopped part way: fewer receipts than asked for, none left open in the printer.
    const std::string count = StatusLine("Ilość paragonów = ");
    const int printed = std::stoi(count.substr(std::string("Ilość paragonów = ").size()));
    EXPECT_GT(printed, 0);
    EXPECT_LT(printed, 200);
    EXPECT_EQ(StatusLine("Tryb transakcyjny"), "Tryb transakcyjny = 0");
}

// The bool is passed to Start as its second argument. The instantiation below names false "Serial"
// and true "Tcp", one run for each link.
class ReceiptEditorEscTest : public ReceiptEditorTest,
                             public ::testing::WithParamInterface<bool> {};

TEST_P(ReceiptEditorEscTest, EscDuringASendCancelsTheReceiptAsStopDoes) {
    Start({"--tcp", "0"}, GetParam());
    std::string lines;
    // Row r is written as keys r0 to r3: name, quantity, letter A and price. Row 10 becomes key
    // 100, and so on. The file holds only ONLINE in [Type] and an empty [Ending], so every other
    // key takes its default.
    for (int row = 1; row <= 12; ++row) {
        const std::string r = std::to_string(row);
        lines += r + "0=Towar " + r + "\r\n" + r + "1=1\r\n" + r + "2=A\r\n" + r + "3=1.00\r\n";
    }
    const std::string path = dir / "long.par";
    fptest::WriteText(path, "[Type]\r\nONLINE=1\r\n\r\n[Bill lines]\r\n" + lines + "[Ending]\r\n");
    OpenFile(path);
    auto* bill = ActiveAs<TBillForm>();
    ASSERT_NE(bill, nullptr);
    ASSERT_EQ(bill->windowTitle(), "long.par");
    // Esc while a slow printer takes the lines, in a receipt it has begun; its state is
    // read after every command.
    Engine().SetErrorHandlingMode(fp::ErrorHandlingMode::Status);
    // The simulator is told to delay its replies. EscOnceJournalHas presses Esc once, when a "$l"
    // line packet first shows in the journal.
    ASSERT_EQ(sim->Control("fault delay 100 100"), "ok");
    EscOnceJournalHas(bill, "$l");
    ClickAction("FPSend");
    modals->Finish();
    // Esc asks for confirmation first, then reports that the user broke off the link. There are
    // exactly these two messages, and fewer than all 12 lines reach the printer.
    EXPECT_EQ(modals->messages.value(0), "Czy rzeczywiście chcesz przerwać transmisję?");
    EXPECT_EQ(modals->messages.value(1), "Komunikacja została przerwana przez użytkownika.");
    EXPECT_EQ(modals->messages.size(), 2) << modals->messages.join("|").toStdString();
    EXPECT_LT(sim->JournalCount("$l", 12, 0), 12);
    // The delay is lifted before the status lines are read. A cancelled receipt counts as no
    // receipt and leaves transaction mode 0.
    ASSERT_EQ(sim->Control("fault delay 0"), "ok");
    EXPECT_EQ(StatusLine("Tryb transakcyjny"), "Tryb transakcyjny = 0");
    EXPECT_EQ(StatusLine("Ilość paragonów = "), "Ilość paragonów = 0");
}

INSTANTIATE_TEST_SUITE_P(Links, ReceiptEditorEscTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tcp" : "Serial"; });

// The same file is opened a second time and closed again untouched, which must happen without a
// question. The window count then comes back to its value after the first open.
TEST_F(ReceiptEditorTest, ClosingUnsavedEditsAsksToSaveThem) {
    Start();
    const std::string path = dir / "shop.par";
    fptest::WriteText(path, kHandWritten);
    OpenFile(path);
    auto* bill = ActiveAs<TBillForm>();
    ASSERT_NE(bill, nullptr);
    QMdiArea* area = Main().DocumentArea();
    const qsizetype windows = area->subWindowList().size();
    auto* lines = bill->findChild<QTableWidget*>("ReceiptLinesSG");
    // Unchanged: it closes without a word.
    OpenFile(path);
    area->activeSubWindow()->close();
    Settle();
    EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
    ASSERT_EQ(area->subWindowList().size(), windows);
    // Table row 2 is model row 3, so the edit later appears in the file as key 30.
    TypeIntoCell(lines, 2, 0, "Ser");
    const QString question = "Czy zapisać zmiany w dokumencie \"shop.par\"?";

    // "Anuluj" keeps the window and its edits; so does "Koniec" answered so.
    modals->Then([](QWidget* box) { Click(shelltest::BoxButton(box, "Anuluj")); });
    area->setActiveSubWindow(area->subWindowList().constLast());
    area->activeSubWindow()->close();
    modals->Finish();
    EXPECT_EQ(modals->messages.value(0), question);
    EXPECT_EQ(area->subWindowList().size(), windows);
    modals->Then([](QWidget* box) { Click(shelltest::BoxButton(box, "Anuluj")); });
    ClickAction("FileExit");
    modals->Finish();
    EXPECT_EQ(modals->messages.value(1), question);
    EXPECT_TRUE(Main().isVisible());
    EXPECT_EQ(lines->item(2, 0)->text(), "Ser");

    // "Tak" writes the file and closes the window.
    modals->Then([](QWidget* box) { Click(shelltest::BoxButton(box, "Tak")); });
    area->setActiveSubWindow(area->subWindowList().constLast());
    area->activeSubWindow()->close();
    modals->Finish();
    Settle();
    EXPECT_EQ(area->subWindowList().size(), windows - 1);
    EXPECT_NE(fptest::ReadText(path).find("30=Ser\r\n"), std::string::npos);
}

// Both grids run the same check: Delete empties the current cell that was just typed into, here
// cell (0, 1).
TEST_F(ReceiptEditorTest, DeleteEmptiesTheCurrentCell) {
    Start();
    auto* bill = ActiveAs<TBillForm>();
    for (const char* name : {"ReceiptLinesSG", "PaymentFormSG"}) {
        auto* grid = bill->findChild<QTableWidget*>(name);
        ASSERT_NE(grid, nullptr) << name;
        TypeIntoCell(grid, 0, 1, "12");
        ASSERT_EQ(grid->item(0, 1)->text(), "12") << name;
        grid->setFocus();
        grid->setCurrentCell(0, 1);
        QTest::keyClick(grid, Qt::Key_Delete);
        EXPECT_EQ(grid->item(0, 1)->text(), "") << name;
    }
}

}  // namespace
}  // namespace doctest
