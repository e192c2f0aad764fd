// The receipt generator window in the program against fpsim: a run with its progress and
// Stop, the totals check, the question before writing a results file outside the generator
// file's folder, and "Losowo" with no named good.
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "documents/model/generator.h"
#include "documents/windows/bgen_form.h"
#include "tests/documents/editor_fixture.h"
#include "tests/support/temp_dir.h"

namespace doctest {
namespace {

using fpdocs::TBGenForm;

std::string GeneratorFile(const std::string& receipts, const std::string& results = {}) {
    std::string text =
        "[Section]\r\nOption=0\r\n\r\n"
        "[Lines]\r\nOption=1\r\nLines=3\r\n\r\n"
        "[Sending]\r\nCopies=" +
        receipts +
        "\r\n\r\n"
        "[Calculations]\r\nCheck=1\r\nProtocol=2\r\n\r\n"
        "[Database]\r\n11=Chleb\r\n12=A\r\n13=3.50\r\n21=Mleko\r\n22=B\r\n23=2.99\r\n"
        "31=Ser\r\n32=A\r\n33=12.49\r\nLinesCount=3\r\n";
    if (!results.empty()) text += "\r\n[Results]\r\nSave=1\r\nFileName=" + results + "\r\n";
    return text;
}

class GeneratorWindowTest : public EditorTest {
protected:
    TBGenForm* OpenGenerator(const std::string& path) {
        auto* form = dynamic_cast<TBGenForm*>(Main().NewDocument(fpservice::kGenerator));
        EXPECT_NE(form, nullptr);
        if (!form) return nullptr;
        Settle();
        // "Plik" > "Otwórz..." of the generator's own menu.
        ChooseFile(path);
        shelltest::ClickMenuItem(*modals, form->findChild<QMenuBar*>(),
                                 form->findChild<QAction*>("FileOpenItem"));
        modals->Finish();
        Settle();
        return form;
    }
};

TEST_F(GeneratorWindowTest, RunShowsProgressAndStops) {
    Start();
    const std::string path = dir / "gen.pgr";
    fptest::WriteText(path, GeneratorFile("500"));
    TBGenForm* form = OpenGenerator(path);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "gen.pgr");
    auto* stop = form->findChild<QPushButton*>("StopBT");
    // After a few receipts the user presses Stop.
    QTimer watch;
    watch.setInterval(5);
    QString seen;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (form->ProgressText().isEmpty()) return;
        seen = form->ProgressText();
        watch.stop();
        Click(stop);
    });
    watch.start();
    ClickAction("FPSend");
    ASSERT_TRUE(seen.startsWith("Wydrukowano: ")) << seen.toStdString();
    // Stop ends the run before the next receipt; a Stop that came while a receipt was on its
    // way (the window is kept alive during the exchanges) lets that receipt end first.
    const int seenCount = seen.section(' ', 1, 1).toInt();
    const QString last = form->ProgressText();
    const int printed = last.section(' ', 1, 1).toInt();
    EXPECT_TRUE(printed == seenCount || printed == seenCount + 1) << last.toStdString();
    EXPECT_LT(printed, 500);
    EXPECT_EQ(StatusLine("Ilość paragonów"), "Ilość paragonów = " + std::to_string(printed));
    // The totals agreed after every receipt, and nothing is left open.
    EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
    EXPECT_EQ(StatusLine("Tryb transakcyjny"), "Tryb transakcyjny = 0");
    EXPECT_FALSE(stop->isEnabled());
}

TEST_F(GeneratorWindowTest, ResultsFileOutsideTheFolderIsWrittenOnlyWhenTheUserAgrees) {
    Start();
    std::filesystem::create_directories(dir / "gen");
    std::filesystem::create_directories(dir / "elsewhere");
    const std::string results = dir / "elsewhere/wyniki.pgr";
    const std::string path = dir / "gen/gen.pgr";
    fptest::WriteText(path, GeneratorFile("2", results));
    TBGenForm* form = OpenGenerator(path);
    ASSERT_NE(form, nullptr);

    QString question;
    modals->Then([&](QWidget* w) {
        question = qobject_cast<QMessageBox*>(w)->text();
        Click(qobject_cast<QMessageBox*>(w)->button(QMessageBox::No));
    });
    ClickAction("FPSend");
    modals->Finish();
    EXPECT_TRUE(question.contains(QString::fromStdString(results))) << question.toStdString();
    EXPECT_FALSE(std::filesystem::exists(results));
    EXPECT_EQ(form->ProgressText(), "");

    modals->Then(
        [](QWidget* w) { Click(qobject_cast<QMessageBox*>(w)->button(QMessageBox::Yes)); });
    ClickAction("FPSend");
    modals->Finish();
    EXPECT_EQ(form->ProgressText(), "Wydrukowano: 2 z 2");
    // Every generated line went into the results file, which loads as a generator.
    const fp::doc::Generator written = fp::doc::LoadGenerator(fptest::ReadText(results));
    EXPECT_GE(written.goods.size(), 2u);
    EXPECT_LE(written.goods.size(), 6u);
    EXPECT_FALSE(written.goods.front().name.empty());
}

TEST_F(GeneratorWindowTest, FileSavedBackAsItWasRead) {
    Start();
    const std::string text = fp::doc::StoreGenerator(fp::doc::LoadGenerator(GeneratorFile("7")));
    const std::string path = dir / "zapis.pgr";
    fptest::WriteText(path, text);
    TBGenForm* form = OpenGenerator(path);
    ASSERT_NE(form, nullptr);
    ClickAction("FileSave");
    EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
    EXPECT_EQ(fptest::ReadText(path), text);

    // "Sprawdzenie nazw" over the goods: none repeats, then one does (letter case aside).
    shelltest::ClickMenuItem(*modals, form->findChild<QMenuBar*>(),
                             form->findChild<QAction*>("NameCheckItem"));
    Settle();
    TypeIntoCell(form->findChild<QTableWidget*>("BaseGridSG"), 2, 1, "chleb");
    shelltest::ClickMenuItem(*modals, form->findChild<QMenuBar*>(),
                             form->findChild<QAction*>("NameCheckItem"));
    Settle();
    ASSERT_EQ(modals->messages.size(), 2);
    EXPECT_EQ(modals->messages[0], "Żadna z nazw nie powtarza się.");
    EXPECT_TRUE(modals->messages[1].contains("powtarza się.")) << modals->messages[1].toStdString();

    // Enter in the price cell of the last row adds a numbered row and moves to its name.
    auto* goods = form->findChild<QTableWidget*>("BaseGridSG");
    const int rows = goods->rowCount();
    goods->setCurrentCell(rows - 1, 3);
    QTest::keyClick(goods, Qt::Key_Return);
    ASSERT_EQ(goods->rowCount(), rows + 1);
    EXPECT_EQ(goods->item(rows, 0)->text(), QString::number(rows + 1));
    EXPECT_EQ(goods->currentRow(), rows);
    EXPECT_EQ(goods->currentColumn(), 1);
}

TEST_F(GeneratorWindowTest, RandomChoiceWithoutANamedGoodSaysSo) {
    Start();
    std::string text = GeneratorFile("5");
    text.replace(text.find("[Section]\r\nOption=0"), 19, "[Section]\r\nOption=2\r\nItems=1");
    text.replace(text.find("11=Chleb"), 8, "11=");
    const std::string path = dir / "losowo.pgr";
    fptest::WriteText(path, text);
    TBGenForm* form = OpenGenerator(path);
    ASSERT_NE(form, nullptr);
    ClickAction("FPSend");
    ASSERT_EQ(modals->messages.size(), 1);
    EXPECT_TRUE(modals->messages[0].contains("nie ma czego losować"))
        << modals->messages[0].toStdString();
    EXPECT_EQ(form->ProgressText(), "");
    EXPECT_EQ(sim->JournalCount("$h", 0, 200), 0);
}

TEST_F(GeneratorWindowTest, EscDuringARunCancelsTheReceiptAsStopDoes) {
    Start();
    const std::string path = dir / "gen.pgr";
    fptest::WriteText(path, GeneratorFile("20"));
    TBGenForm* form = OpenGenerator(path);
    ASSERT_NE(form, nullptr);
    // A slow printer whose state is read after every command; Esc once a line has gone out.
    Engine().SetErrorHandlingMode(fp::ErrorHandlingMode::Status);
    ASSERT_EQ(sim->Control("fault delay 100 100"), "ok");
    EscOnceJournalHas(form, "$l");
    ClickAction("FPSend");
    modals->Finish();
    EXPECT_EQ(modals->messages.value(0), "Czy rzeczywiście chcesz przerwać transmisję?");
    EXPECT_EQ(modals->messages.value(1), "Komunikacja została przerwana przez użytkownika.");
    EXPECT_EQ(modals->messages.size(), 2) << modals->messages.join("|").toStdString();
    ASSERT_EQ(sim->Control("fault delay 0"), "ok");
    EXPECT_EQ(StatusLine("Tryb transakcyjny"), "Tryb transakcyjny = 0");
    EXPECT_EQ(StatusLine("Ilość paragonów = "), "Ilość paragonów = 0");
}

TEST_F(GeneratorWindowTest, AnotherGeneratorLoadedDropsTheEarlierRunsCount) {
    Start();
    const std::string first = dir / "first.pgr";
    const std::string second = dir / "second.pgr";
    fptest::WriteText(first, GeneratorFile("2"));
    fptest::WriteText(second, GeneratorFile("20"));
    TBGenForm* form = OpenGenerator(first);
    ASSERT_NE(form, nullptr);
    ClickAction("FPSend");
    ASSERT_EQ(form->ProgressText(), "Wydrukowano: 2 z 2");
    ChooseFile(second);
    shelltest::ClickMenuItem(*modals, form->findChild<QMenuBar*>(),
                             form->findChild<QAction*>("FileOpenItem"));
    modals->Finish();
    Settle();
    EXPECT_EQ(form->windowTitle(), "second.pgr");
    EXPECT_EQ(form->ProgressText(), "");
}

}  // namespace
}  // namespace doctest
