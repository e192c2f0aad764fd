// The pharmacy receipt editor in the program against fpsim: a hand-written ".apt" opened,
// calculated, printed and saved back; the sent log is off again however a send ends.
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "documents/windows/pharm_receipt_form.h"
#include "tests/documents/editor_fixture.h"
#include "tests/support/temp_dir.h"

namespace doctest {
namespace {

using fpdocs::TPharmReceiptForm;

const std::string kPharmacyFile =
    "[Type]\r\nONLINE=1\r\n\r\n"
    "[Extra lines]\r\n0=Zdrowia!\r\n\r\n"
    "[Receipt lines]\r\n10=Lek\r\n11=1\r\n12=B\r\n13=20\r\n14=5\r\n15=Rp\r\n"
    "20=Syrop\r\n21=2\r\n22=A\r\n23=7.50\r\n24=1.25\r\n25=R 100%\r\n\r\n"
    "[Ending]\r\nCash=0\r\nCashier=00A\r\nCopyCount=2\r\n";

class PharmacyEditorTest : public EditorTest {};

TEST_F(PharmacyEditorTest, HandWrittenFileCalculatedPrintedAndSavedBack) {
    Start();
    const std::string path = dir / "apteka.apt";
    fptest::WriteText(path, kPharmacyFile);
    OpenFile(path);
    auto* form = ActiveAs<TPharmReceiptForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "apteka.apt");
    ClickAction("FileSave");
    EXPECT_EQ(fptest::ReadText(path), kPharmacyFile);

    Click(form->findChild<QPushButton*>("CalculateBT"));
    EXPECT_EQ(form->findChild<QLineEdit*>("CashED")->text(), "6,25");
    ClickAction("FPSend");
    EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
    EXPECT_FALSE(Engine().SentLogOn());
    EXPECT_EQ(sim->JournalCount("Syrop", 2), 2);
    EXPECT_EQ(StatusLine("Totalizer A"), "Totalizer A = 30.00");
    EXPECT_EQ(StatusLine("Totalizer B"), "Totalizer B = 40.00");
    EXPECT_EQ(StatusLine("Tryb transakcyjny"), "Tryb transakcyjny = 0");
}

// The longest name a line takes shows whole in the pharmacy editor as in the receipt editor.
TEST_F(PharmacyEditorTest, LongNamesShowWholeAsInTheReceiptEditor) {
    Start();
    const std::string name = "Paracetamol 500 mg tabletki powlekane 20";
    ASSERT_EQ(name.size(), 40u);
    const std::string receipt = dir / "paragon.par";
    fptest::WriteText(receipt, "[Bill lines]\r\n10=" + name + "\r\n[Ending]\r\n");
    const std::string pharmacy = dir / "apteka.apt";
    fptest::WriteText(pharmacy, "[Receipt lines]\r\n10=" + name + "\r\n[Ending]\r\n");
    OpenFile(receipt);
    OpenFile(pharmacy);
    for (QMdiSubWindow* window : Main().DocumentArea()->subWindowList()) {
        auto* lines = window->widget()->findChild<QTableWidget*>("ReceiptLinesSG");
        ASSERT_NE(lines, nullptr);
        if (lines->item(0, 0) == nullptr) continue;  // the empty receipt of the start
        const QFontMetrics metrics(lines->font());
        EXPECT_GE(lines->columnWidth(0), metrics.horizontalAdvance(lines->item(0, 0)->text()))
            << window->windowTitle().toStdString();
    }
}

TEST_F(PharmacyEditorTest, APrinterErrorAnsweredWithOkStopsTheSendAndTheSentLog) {
    Start();
    Engine().SetErrorHandlingMode(fp::ErrorHandlingMode::Status);
    std::string text = kPharmacyFile;
    // A tax letter the printer does not know.
    text.replace(text.find("22=A"), 4, "22=X");
    const std::string path = dir / "blad.apt";
    fptest::WriteText(path, text);
    OpenFile(path);
    auto* form = ActiveAs<TPharmReceiptForm>();
    ASSERT_NE(form, nullptr);
    // The printer's error shows its dialog first, then the question.
    modals->Then([](QWidget* w) { w->close(); });
    modals->Then([](QWidget* w) {
        EXPECT_EQ(qobject_cast<QMessageBox*>(w)->text(),
                  "Drukarka zgłosiła błąd! Czy zakończyć generację?");
        Click(shelltest::BoxButton(w, "OK"));
    });
    ClickAction("FPSend");
    modals->Finish();
    EXPECT_FALSE(Engine().SentLogOn());
    // The send ended at the error: the second copy never began.
    EXPECT_EQ(sim->JournalCount("Lek", 1), 1);
    EXPECT_EQ(sim->JournalCount("Lek", 2, 300), 1);
}

}  // namespace
}  // namespace doctest
