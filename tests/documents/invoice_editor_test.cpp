// The invoice editor in the program against fpsim: a hand-written ".fv" opened, printed, and
// saved back byte for byte.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

#include "documents/windows/invoice_form.h"
#include "tests/documents/editor_fixture.h"
#include "tests/support/temp_dir.h"

namespace doctest {
namespace {

using fpdocs::TInvoiceForm;

// The invoice in .fv INI form, with CRLF lines and single-byte text. Saving must reproduce it byte
// for byte, so any key or order change here must match what the editor writes. Bill keys are
// row*10 + column: row 2 is Kabel, 2 × 4.50 at rate B with a 10% discount.
const std::string kInvoiceFile =
    "[Type]\r\nONLINE=1\r\nRETURN=0\r\nPRINTERVERSION=0\r\n\r\n"
    "[Extra lines]\r\n0=Firma Kowalski\r\n1=ul. D\xB3uga 1\r\n\r\n"
    "[Bill lines]\r\n10=Us\xB3uga\r\n11=1\r\n12=A\r\n13=100\r\n14=\r\n"
    "20=Kabel\r\n21=2\r\n22=B\r\n23=4.50\r\n24=10%\r\n\r\n"
    "[Ending]\r\nCash=110\r\nCard=0\r\nCheque=0\r\nVoucher=0\r\nOther=0\r\nCredit=0\r\n"
    "CardName=\r\nChequeName=\r\nVoucherName=\r\nOtherName=\r\nCreditName=\r\n"
    "Bonus=0\r\nCashier=00A\r\nCopyCount=1\r\nShortEnd=1\r\nEndType=0\r\nCloseEx2=0\r\n"
    "InvoiceNumberEd=FV 7/2026\r\nInvoiceCopyCountEd=1\r\nNIPEd=1234563218\r\n"
    "PaymentTypeEd=got\xF3wka\r\nInvoiceReceiverEd=Jan\r\nInvoiceSetUpEd=Anna\r\n"
    "InvoiceSystemNoEd=S-1\r\nPayInEd=110\r\nBuyerEd=Jan Kowalski\r\nSellerEd=Anna Nowak\r\n"
    "BuyerOptCB=1\r\nSellerOptCB=2\r\nInvoiceDescriptionCB=1\r\nPaidDateEd=2026-01-31\r\n"
    "InvoiceSignChb=1\r\nMarginChb=0\r\nTrExitShortEndCB=0\r\nSkipDescriptionChb=1\r\n"
    "SkipCurrenctRecordChb=1\r\n";

class InvoiceEditorTest : public EditorTest {};

// Opening must fill the widgets from the file, saving right after must reproduce the file exactly,
// and printing must reach the simulator's journal and totalizers.
TEST_F(InvoiceEditorTest, HandWrittenInvoiceOpenedPrintedAndSavedBack) {
    Start();
    const std::string path = dir / "faktura.fv";
    fptest::WriteText(path, kInvoiceFile);
    OpenFile(path);
    // Null if the active window is not an invoice form, which the next assertion catches.
    auto* invoice = ActiveAs<TInvoiceForm>();
    ASSERT_NE(invoice, nullptr);
    EXPECT_EQ(invoice->windowTitle(), "faktura.fv");
    EXPECT_EQ(invoice->findChild<QLineEdit*>("InvoiceNumberEd")->text(), "FV 7/2026");
    EXPECT_EQ(invoice->findChild<QLineEdit*>("PaymentTypeEd")->text(), "gotówka");
    EXPECT_EQ(invoice->findChild<QDateEdit*>("PaidDateEd")->date(), QDate(2026, 1, 31));
    EXPECT_EQ(invoice->findChild<QComboBox*>("SellerOptCB")->currentIndex(), 2);
    EXPECT_TRUE(invoice->findChild<QCheckBox*>("SkipCurrenctRecordChb")->isChecked());
    // With both skip checkboxes set to 1 in the file, SkipFlags gives 3.
    EXPECT_EQ(invoice->CollectInvoice().SkipFlags(), 3);

    ClickAction("FileSave");
    EXPECT_EQ(fptest::ReadText(path), kInvoiceFile);

    ClickAction("FPSend");
    EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
    EXPECT_EQ(sim->JournalCount("FV 7/2026"), 1);
    // No transaction cancel goes ahead of an invoice.
    EXPECT_EQ(sim->JournalCount("0$e", 0, 200), 0);
    // Row 1 is 1 × 100 at rate A, which gives 100.00.
    EXPECT_EQ(StatusLine("Totalizer A"), "Totalizer A = 100.00");
    // Row 2 is 2 × 4.50 = 9.00, and less 10% (0.90) that leaves 8.10 at rate B.
    EXPECT_EQ(StatusLine("Totalizer B"), "Totalizer B = 8.10");
    // A transaction mode of 0 shows the invoice was closed on the printer.
    EXPECT_EQ(StatusLine("Tryb transakcyjny"), "Tryb transakcyjny = 0");
}

// A new invoice is titled "Nowa faktura" and has today's paid date. Having no path, its first save
// takes the chosen file name, which then becomes the title.
TEST_F(InvoiceEditorTest, NewInvoiceSavesUnderTheChosenName) {
    Start();
    Main().Action("FileNewInvoice")->trigger();
    Settle();
    auto* invoice = ActiveAs<TInvoiceForm>();
    ASSERT_NE(invoice, nullptr);
    EXPECT_EQ(invoice->windowTitle(), "Nowa faktura");
    EXPECT_EQ(invoice->findChild<QDateEdit*>("PaidDateEd")->date(), QDate::currentDate());
    const std::string path = dir / "nowa.fv";
    ChooseFile(path);
    ClickAction("FileSave");
    modals->Finish();
    EXPECT_EQ(invoice->windowTitle(), "nowa.fv");
    EXPECT_NE(fptest::ReadText(path).find("InvoiceNumberEd="), std::string::npos);
}

// Each editor is opened maximised in a small main window, and CutOffControls must report no
// control left out of reach. The invoice editor gets a larger window than the other three.
TEST_F(InvoiceEditorTest, EditorsScrollInASmallMainWindow) {
    Start();
    const struct {
        int type;
        QSize mainWindow;
    } cases[] = {
        {fpservice::kInvoice, {1000, 752}},
        {fpservice::kReceipt, {800, 500}},
        {fpservice::kPharmacyReceipt, {800, 500}},
        {fpservice::kGenerator, {800, 500}},
    };
    for (const auto& c : cases) {
        Main().resize(c.mainWindow);
        ASSERT_NE(Main().NewDocument(c.type), nullptr);
        Main().DocumentArea()->activeSubWindow()->showMaximized();
        Settle();
        // The editor type is printed so a failure shows which editor cut a control off.
        EXPECT_EQ(CutOffControls().join(", ").toStdString(), "") << c.type;
    }
}

// A new editor in a large main window opens at the size that shows all of it, not at the
// scroll area's small default with its columns cut.
TEST_F(InvoiceEditorTest, NewEditorsOpenShowingEveryColumn) {
    Start();
    Main().resize(1366, 768);
    for (const int type : {fpservice::kInvoice, fpservice::kReceipt, fpservice::kPharmacyReceipt,
                           fpservice::kGenerator}) {
        SCOPED_TRACE(type);
        QWidget* editor = Main().NewDocument(type);
        ASSERT_NE(editor, nullptr);
        Settle();
        auto* scroll = editor->findChild<QScrollArea*>(QStringLiteral("ContentScroll"));
        ASSERT_NE(scroll, nullptr);
        const QSize area = Main().DocumentArea()->viewport()->size();
        const QSize content = scroll->widget()->sizeHint();
        // All columns must be visible only when the content fits the area with 40 pixels to spare.
        // Wider content may scroll.
        if (content.width() <= area.width() - 40) {
            EXPECT_GE(scroll->viewport()->width(), content.width()) << "columns cut";
        }
        EXPECT_LE(Main().DocumentArea()->activeSubWindow()->width(), area.width());
        // Closing each editor means the next type opens as the only subwindow.
        Main().DocumentArea()->activeSubWindow()->close();
        Settle();
    }
}

// Non-ASCII bytes are put into four header fields. The printed header line must carry each one as
// the simulator's <#$xx> code in the printer's character set.
TEST_F(InvoiceEditorTest, HeaderTextsGoOutInThePrintersCharacterSet) {
    Start();
    std::string file = kInvoiceFile;
    // Each replace length equals the found text, for example 18 + 3 = 21 for
    // "InvoiceReceiverEd=Jan", so exactly the old key and value are swapped.
    file.replace(file.find("InvoiceReceiverEd=Jan"), 21, "InvoiceReceiverEd=Wi\x9Cniewska");
    file.replace(file.find("InvoiceSetUpEd=Anna"), 19, "InvoiceSetUpEd=\xA3ucja");
    file.replace(file.find("InvoiceNumberEd=FV 7/2026"), 25, "InvoiceNumberEd=FV \xB3/7");
    file.replace(file.find("InvoiceSystemNoEd=S-1"), 21, "InvoiceSystemNoEd=\xA5-1");
    const std::string path = dir / "faktura.fv";
    fptest::WriteText(path, file);
    OpenFile(path);
    ASSERT_NE(ActiveAs<TInvoiceForm>(), nullptr);
    // The expected codes belong to the Mazovia set, so the test stops if the engine is set to
    // another.
    ASSERT_EQ(Engine().Settings().characterSet, fp::PrinterCharset::Mazovia);
    ClickAction("FPSend");
    EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
    // Mazovia: ó A2, ś 9E, Ł 9C, ł 92, Ą 8F.
    const std::vector<std::string> journal =
        sim->JournalWhen([](const auto& lines) { return lines.size() > 2; });
    std::string header;
    // The last journal line containing "$h" is taken as the header.
    for (const std::string& line : journal)
        if (line.find("$h") != std::string::npos) header = line;
    for (const char* text : {"FV <#$92>/7<CR>", "got<#$A2>wka<CR>", "Wi<#$9E>niewska<CR>",
                             "<#$9C>ucja<CR>", "<#$8F>-1<CR>"})
        EXPECT_NE(header.find(text), std::string::npos) << text << " in " << header;
}

}  // namespace
}  // namespace doctest
