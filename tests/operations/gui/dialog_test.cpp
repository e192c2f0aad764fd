// The operations dialog itself: its tree, pages, the sent-sequence page and the error list.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "operations/frames/base/basic_frame.h"
#include "operations/pages/sent_sequence_page.h"
#include "tests/operations/gui/operations_fixture.h"

using shelltest::Click;
using shelltest::Settle;

namespace {

class DialogTest : public optest::OperationsTest {};

}  // namespace

TEST_F(DialogTest, TreeShowsTheCatalogueAfterPruning) {
    int operations = 0;
    QStringList groups;
    for (QTreeWidgetItemIterator it(dialog->Tree); *it; ++it) {
        if (fpservice::TOperationsDlg::NodeNumber(*it) >= 0) ++operations;
        if (!(*it)->parent()) groups << (*it)->text(0);
    }
    EXPECT_EQ(operations, 94);
    for (const char* gone :
         {"Drukarka apteczna", "Bileterka", "Taxi", "Kosowo", "VRAD", "SDF-3", "Testy"})
        EXPECT_FALSE(groups.contains(QString::fromUtf8(gone))) << gone;
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Operacje sterujące drukarki fiskalnej"));
}

TEST_F(DialogTest, NodesShowTheirPagesAndGroupsNone) {
    ASSERT_TRUE(ClickNode(126));
    EXPECT_EQ(dialog->PageControl->currentWidget()->objectName().left(5), QStringLiteral("TS126"));
    ClickItem(dialog->Tree->topLevelItem(0));  // a group
    EXPECT_EQ(dialog->CurrentTag(), -1);
    // A page whose frame comes later says so; hidden operations have pages but no node.
    ASSERT_TRUE(ClickNode(1));
    EXPECT_TRUE(dialog->Page(1)->findChild<QLabel*>(QStringLiteral("LaterNote"))->isVisible());
    EXPECT_FALSE(ClickNode(177));
    EXPECT_NE(dialog->Frame(177), nullptr);
    EXPECT_NE(dialog->Page(84), nullptr);
}

TEST_F(DialogTest, SentSequencePageRechecksumsSavesLoadsAndSends) {
    ASSERT_TRUE(ClickNode(47));
    auto* page = dialog->Page(47)->findChild<fpservice::TSentSequencePage*>();
    ASSERT_NE(page, nullptr);
    // What the last send put there.
    Engine().ReadClock();
    EXPECT_TRUE(page->SendSequenceME->toPlainText().contains(QStringLiteral("#c")));
    // ... and what came back shows on the received-sequence page.
    auto* received = dialog->Frame(57)->findChild<QPlainTextEdit*>(QStringLiteral("Sequence"));
    ASSERT_NE(received, nullptr);
    EXPECT_TRUE(received->toPlainText().startsWith(QStringLiteral("<ESC>P")))
        << received->toPlainText().toStdString();

    page->SendSequenceME->setPlainText(QStringLiteral("<ESC>P0#cXX<ESC>\\"));
    Click(page->ChecksumBT);
    const QString fixed = page->SendSequenceME->toPlainText();
    // 0xFF ^ '0' ^ '#' ^ 'c' = 0x8F.
    EXPECT_EQ(fixed, QStringLiteral("<ESC>P0#c8F<ESC>\\"));

    page->CodeED->setText(QStringLiteral("zz"));
    Click(page->CodeBT);
    ASSERT_EQ(modals->messages.size(), 1);
    EXPECT_EQ(modals->messages[0], QStringLiteral("Nieprawidłowy kod znaku."));

    // Kept in a file and read back through the file dialogs; the open dialog starts in the
    // folder the save dialog ended in.
    const std::string file = dir / "clock.seq";
    auto typeName = [](QWidget* window, const std::string& name) {
        auto* edit = window->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setText(QString::fromStdString(name));
        QTest::keyClick(edit, Qt::Key_Return);
    };
    modals->Then([&](QWidget* save) {
        EXPECT_EQ(save->windowTitle(),
                  QStringLiteral("Do jakiego pliku zapisać sekwencję sterującą?"));
        typeName(save, file);
    });
    Click(page->SaveSequenceBT);
    modals->Finish();
    EXPECT_EQ(fptest::ReadText(file), fixed.toStdString());
    page->SendSequenceME->clear();
    modals->Then([&](QWidget* open) {
        auto* files = qobject_cast<QFileDialog*>(open);
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->directory().absolutePath().toStdString(), dir.Path());
        typeName(open, "clock.seq");
    });
    Click(page->OpenSequenceBT);
    modals->Finish();
    EXPECT_EQ(page->SendSequenceME->toPlainText(), fixed);

    const int before = sim->JournalCount("#c", 1);
    Click(page->WriteSequenceBT);
    Settle();
    EXPECT_GE(sim->JournalCount("#c", before + 1), before + 1);
}

TEST_F(DialogTest, ErrorListHoldsBothTables) {
    ASSERT_TRUE(ClickNode(15));
    auto* list = dialog->Frame(15)->findChild<QTableWidget*>(QStringLiteral("ErrorList"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rowCount(), 223 + 1 + 37);
    EXPECT_EQ(list->horizontalHeaderItem(0)->text(), QStringLiteral("Kod"));
    EXPECT_EQ(list->item(0, 1)->text(), QStringLiteral("Niezaprogramowany zegar"));
    EXPECT_EQ(list->item(222, 0)->text(), QStringLiteral("9999"));
    EXPECT_EQ(list->item(223, 1)->text(),
              QStringLiteral("Błędy zgłaszane przez drukarki apteczne"));
    EXPECT_EQ(list->item(224, 1)->text(), QStringLiteral("Błąd napisu <recepta>"));
    EXPECT_EQ(list->columnWidth(0), 50);
}

TEST_F(DialogTest, FailedReplayStepReturnsToIdle) {
    dialog->BeginPlaying();
    EXPECT_FALSE(dialog->Tree->isEnabled());
    EXPECT_FALSE(dialog->PlayStep([] { throw fp::Error("Błąd kroku"); }));
    EXPECT_FALSE(dialog->Playing());
    EXPECT_TRUE(dialog->Tree->isEnabled());
    EXPECT_EQ(modals->messages.value(0), QStringLiteral("Błąd kroku"));
}

TEST_F(DialogTest, OptionsButtonOpensTheCommunicationPage) {
    QString page;
    modals->Then([&page](QWidget* window) {
        if (auto* tabs = window->findChild<QTabWidget*>())
            page = tabs->tabText(tabs->currentIndex());
        Click(shelltest::BoxButton(window, QStringLiteral("Anuluj")));
    });
    Click(dialog->ConfigureCOMSbt);
    modals->Finish();
    EXPECT_EQ(page, QStringLiteral("Komunikacja"));
}
