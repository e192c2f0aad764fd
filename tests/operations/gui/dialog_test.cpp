// The operations dialog itself: its tree, pages, the sent-sequence page and the error list.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "operations/frames/base/basic_frame.h"
#include "operations/frames/status/dle_enq_status_frame.h"
#include "operations/frames/status/read_last_error_frame.h"
#include "operations/model/catalogue/operation_catalogue.h"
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
    // (Any such page: the families fill them in one by one.)
    for (int tag = 1; tag <= fp::ops::kLastOperation; ++tag) {
        QWidget* page = dialog->Page(tag);
        if (!page || !page->findChild<QLabel*>(QStringLiteral("LaterNote")) || !ClickNode(tag))
            continue;
        EXPECT_TRUE(page->findChild<QLabel*>(QStringLiteral("LaterNote"))->isVisible()) << tag;
        break;
    }
    EXPECT_FALSE(ClickNode(177));
    EXPECT_NE(dialog->Frame(177), nullptr);
    EXPECT_NE(dialog->Page(84), nullptr);
}

TEST_F(DialogTest, SentSequencePageRechecksumsSavesLoadsAndSends) {
    ASSERT_TRUE(ClickNode(47));
    auto* page = dialog->Page(47)->findChild<fpservice::SentSequencePage*>();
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

TEST_F(DialogTest, ErrorDescriptionsShowWholeOnFirstDisplay) {
    ASSERT_TRUE(ClickNode(15));
    auto* list = dialog->Frame(15)->findChild<QTableWidget*>(QStringLiteral("ErrorList"));
    ASSERT_NE(list, nullptr);
    // No resize since the page came up: the description column already fills the table.
    EXPECT_EQ(list->columnWidth(0) + list->columnWidth(1), list->viewport()->width());
    const QFontMetrics metrics(list->font());
    EXPECT_GT(list->columnWidth(1), metrics.horizontalAdvance(list->item(0, 1)->text()) + 12);
}

TEST_F(DialogTest, AtTheDefaultSizeNoCaptionIsCut) {
    const QFontMetrics metrics(dialog->Tree->font());
    const int room = dialog->Tree->viewport()->width();
    for (QTreeWidgetItemIterator it(dialog->Tree); *it; ++it) {
        const QRect rect = dialog->Tree->visualItemRect(*it);
        // The text starts past the indentation and keeps a small margin on either side.
        EXPECT_LE(rect.left() + metrics.horizontalAdvance((*it)->text(0)) + 8, room)
            << (*it)->text(0).toStdString();
    }
    auto* status = Open<fpservice::TDLEAndENQStatusFrame>(44);
    ASSERT_NE(status, nullptr);
    for (QListWidget* list : {status->DLE.items, status->ENQ.items}) {
        const QFontMetrics listMetrics(list->font());
        for (int i = 0; i < list->count(); ++i) {
            const QRect rect = list->visualItemRect(list->item(i));
            // Past the check box indicator, the caption needs its own width.
            EXPECT_LE(rect.left() + 24 + listMetrics.horizontalAdvance(list->item(i)->text()),
                      list->viewport()->width())
                << list->item(i)->text().toStdString();
        }
    }
}

TEST_F(DialogTest, OnA1366By768ScreenEveryPageFitsItsWidthAndReachesItsButtons) {
    // What a 1366 x 768 screen leaves a dialog inside its frame, title and task bar.
    const QSize room(1366 - 40, 768 - 40);
    const QSize least = dialog->minimumSizeHint().expandedTo(dialog->minimumSize());
    ASSERT_LE(least.width(), room.width());
    ASSERT_LE(least.height(), room.height());
    dialog->resize(room);
    Settle();
    ASSERT_EQ(dialog->size(), room);
    int pages = 0;
    for (QTreeWidgetItemIterator it(dialog->Tree); *it; ++it) {
        const int tag = fpservice::TOperationsDlg::NodeNumber(*it);
        if (tag < 0 || !dialog->Page(tag)) continue;
        ASSERT_TRUE(ClickNode(tag)) << tag;
        auto* page = qobject_cast<QScrollArea*>(dialog->Page(tag));
        ASSERT_NE(page, nullptr) << tag;
        ++pages;
        Settle();
        // Up and down is how a page scrolls; its buttons never hide to the side.
        EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0) << (*it)->text(0).toStdString();
        for (QPushButton* button : page->widget()->findChildren<QPushButton*>()) {
            if (!button->isVisibleTo(page->widget())) continue;
            // The user scrolls the page until the button shows.
            page->ensureWidgetVisible(button);
            Settle();
            const QRect shown(button->mapTo(page->viewport(), QPoint()), button->size());
            EXPECT_TRUE(page->viewport()->rect().contains(shown))
                << (*it)->text(0).toStdString() << ": " << button->text().toStdString();
            const QRect view(page->viewport()->mapTo(dialog, QPoint()), page->viewport()->size());
            EXPECT_TRUE(dialog->rect().contains(view)) << (*it)->text(0).toStdString();
        }
    }
    EXPECT_GT(pages, 90);
}

TEST_F(DialogTest, SizeAndTreeWidthAreRemembered) {
    auto* splitter = dialog->findChild<QSplitter*>(QStringLiteral("TreeSplitter"));
    ASSERT_NE(splitter, nullptr);
    dialog->resize(dialog->width() + 120, dialog->height() + 60);
    Settle();
    // The user drags the handle between the tree and the pages to the right.
    QSplitterHandle* handle = splitter->handle(1);
    const QPoint from = handle->rect().center();
    const int before = splitter->sizes().value(0);
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    QTest::mouseMove(handle, from + QPoint(70, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, from + QPoint(70, 0));
    Settle();
    const QList<int> sizes = splitter->sizes();
    ASSERT_EQ(sizes.value(0), before + 70);
    const QSize size = dialog->size();

    StopProgram();
    StartProgram("CurrPort=COM7\r\nCurrPC2Port=Brak\r\n");
    dialog = fpservice::InstallOperationsDialog(*program);
    ClickAction("FPOperations");
    EXPECT_EQ(dialog->size(), size);
    EXPECT_EQ(dialog->findChild<QSplitter*>(QStringLiteral("TreeSplitter"))->sizes(), sizes);
}

TEST_F(DialogTest, WhileThePrinterIsBusyTheDialogSaysSo) {
    auto* frame = Open<fpservice::TReadLastErrorFrame>(45);
    ASSERT_NE(frame, nullptr);
    // A slow printer: the wait is long enough to be seen.
    sim->Control("fault delay 1 600");
    QStringList seen;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QString text = dialog->StatusPanel->text();
        if (seen.isEmpty() || seen.last() != text) seen << text;
    });
    watch.start();
    Press(frame->ButtonRead);
    watch.stop();
    EXPECT_TRUE(seen.contains(QStringLiteral("Odbieranie... (Esc-STOP)")))
        << seen.join(QStringLiteral("|")).toStdString();
    EXPECT_TRUE(dialog->StatusPanel->isVisible());
    // The display mode asks the status after the command: what it says is vouched for.
    EXPECT_EQ(dialog->StatusPanel->text(), QStringLiteral("OK"));

    // A mode in which the printer reports its refusals itself.
    Engine().SetErrorHandlingMode(fp::ErrorHandlingMode::Code);
    Press(frame->ButtonRead);
    EXPECT_EQ(dialog->StatusPanel->text(), QStringLiteral("OK"));
}

// The ENQ question after each command tells a refusal in the display mode too: it is shown,
// and the panel keeps it instead of an "OK".
TEST_F(DialogTest, InTheDisplayModeARefusalTheEnqAnswerNamesIsShown) {
    ASSERT_EQ(Engine().ErrorMode(), fp::ErrorHandlingMode::Display);
    ASSERT_TRUE(ClickNode(115));
    auto* print = dialog->Page(115)->findChild<QPushButton*>("BitBtn13");
    ASSERT_NE(print, nullptr);
    ASSERT_EQ(sim->Control("fault refuse 1 82"), "ok");
    Press(print);
    ASSERT_EQ(modals->messages.size(), 1);
    EXPECT_TRUE(modals->messages.front().contains("Kod błędu: 82"))
        << modals->messages.front().toStdString();
    EXPECT_TRUE(dialog->StatusPanel->text().contains("Kod błędu: 82"))
        << dialog->StatusPanel->text().toStdString();
}

TEST_F(DialogTest, FailedReplayStepReturnsToIdle) {
    dialog->Recorder().BeginPlaying();
    EXPECT_FALSE(dialog->Tree->isEnabled());
    EXPECT_FALSE(dialog->Recorder().PlayStep([] { throw fp::Error("Błąd kroku"); }));
    EXPECT_FALSE(dialog->Recorder().Playing());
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

TEST_F(DialogTest, APageIsTitledAsTheNodeThatOpenedIt) {
    // The header page has a node in two groups, under two names.
    const QList<QTreeWidgetItem*> nodes = dialog->Tree->findItems(
        QString::fromUtf8("Programowanie nagłówka"), Qt::MatchStartsWith | Qt::MatchRecursive);
    QStringList names;
    for (QTreeWidgetItem* node : nodes) {
        if (fpservice::TOperationsDlg::NodeNumber(node) != 145) continue;
        names << node->text(0);
        ClickItem(node);
        ASSERT_EQ(dialog->CurrentTag(), 145);
        auto* title = dialog->Page(145)->findChild<QLabel*>(QStringLiteral("Title"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), node->text(0));
    }
    EXPECT_TRUE(names.contains(QString::fromUtf8("Programowanie nagłówka wydruku")))
        << names.join('|').toStdString();
    // A page with a frame, too.
    ASSERT_TRUE(ClickNode(7));
    EXPECT_EQ(dialog->Frame(7)->findChild<QLabel*>(QStringLiteral("Title"))->text(),
              QStringLiteral("Paragon"));
}
