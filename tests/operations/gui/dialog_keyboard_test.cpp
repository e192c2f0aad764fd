// The operations dialog from the keyboard: Tab goes round the tree, the page and its buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "tests/operations/gui/operations_fixture.h"

namespace {

class DialogKeyboardTest : public optest::OperationsTest {
protected:
    static QWidget* Focus() { return QApplication::focusWidget(); }
    static void Key(int key) {
        QTest::keyClick(Focus(), Qt::Key(key));
        shelltest::Settle();
    }
    // The object names that had the focus, one Tab after another, until the tree again.
    QStringList TabRound() {
        QStringList names;
        for (int i = 0; i < 50 && (names.isEmpty() || Focus() != dialog->Tree); ++i) {
            Key(Qt::Key_Tab);
            names << (Focus() ? Focus()->objectName() : QStringLiteral("(none)"));
        }
        return names;
    }
};

TEST_F(DialogKeyboardTest, TabGoesFromTheTreeThroughThePageToItsButtonsAndBack) {
    dialog->activateWindow();
    ASSERT_TRUE(ClickNode(7));  // "Paragon"
    EXPECT_EQ(Focus(), dialog->Tree);
    const QStringList round = TabRound();
    ASSERT_FALSE(round.isEmpty());
    EXPECT_EQ(round.back(), QStringLiteral("Tree")) << round.join(' ').toStdString();
    ASSERT_GE(round.size(), 3) << round.join(' ').toStdString();
    EXPECT_EQ(round[round.size() - 2], QStringLiteral("ButtonSend"))
        << round.join(' ').toStdString();
    EXPECT_EQ(round.count(QStringLiteral("ButtonSend")), 1);
    // Backwards from the tree: the page's last stop, its send button.
    Key(Qt::Key_Backtab);
    EXPECT_EQ(Focus()->objectName(), QStringLiteral("ButtonSend"));
}

TEST_F(DialogKeyboardTest, ArrowsAndEnterWorkInTheTree) {
    dialog->activateWindow();
    ASSERT_TRUE(ClickNode(7));
    Key(Qt::Key_Down);
    EXPECT_EQ(Focus(), dialog->Tree);
    const int below = dialog->CurrentTag();
    EXPECT_NE(below, 7);
    Key(Qt::Key_Up);
    EXPECT_EQ(dialog->CurrentTag(), 7);
    EXPECT_EQ(Focus(), dialog->Tree);
    // Enter goes into the page, to its first input, and sends nothing.
    Key(Qt::Key_Return);
    ASSERT_NE(Focus(), dialog->Tree);
    EXPECT_TRUE(dialog->Page(7)->isAncestorOf(Focus()));
    EXPECT_NE(Focus()->objectName(), QStringLiteral("ButtonSend"));
    // Enter on a group closes it.
    QTreeWidgetItem* group = dialog->Node(7)->parent();
    ASSERT_NE(group, nullptr);
    dialog->Tree->setFocus();
    dialog->Tree->setCurrentItem(group);
    Key(Qt::Key_Return);
    EXPECT_FALSE(group->isExpanded());
    EXPECT_EQ(Focus(), dialog->Tree);
}

// The header page reads the printer's header when shown; the arrow keys only pass it.
TEST_F(DialogKeyboardTest, APageReadsThePrinterOnlyWhenTheSelectionRests) {
    constexpr int kHeaderPage = 145;
    dialog->activateWindow();
    QTreeWidgetItem* header = dialog->Node(kHeaderPage);
    ASSERT_NE(header, nullptr);
    QTreeWidgetItem* above = dialog->Tree->itemAbove(header);
    ASSERT_NE(above, nullptr);
    ASSERT_NE(dialog->Tree->itemBelow(header), nullptr);
    auto* rest = dialog->findChild<QTimer*>(QStringLiteral("PageRestTimer"));
    ASSERT_NE(rest, nullptr);
    auto headerReads = [&](int atLeast = 0) {
        return sim->JournalCount("^h", atLeast, atLeast ? 3000 : 0);
    };
    auto waitRest = [&] { QTRY_VERIFY_WITH_TIMEOUT(!rest->isActive(), 3000); };

    // Down onto the page and on past it before it rests: nothing is read.
    ClickItem(above);
    waitRest();
    Key(Qt::Key_Down);
    EXPECT_EQ(dialog->CurrentTag(), kHeaderPage);
    Key(Qt::Key_Down);
    EXPECT_NE(dialog->CurrentTag(), kHeaderPage);
    waitRest();
    EXPECT_EQ(headerReads(), 0);

    // Back onto it and left there: the read comes once the selection rests.
    Key(Qt::Key_Up);
    ASSERT_EQ(dialog->CurrentTag(), kHeaderPage);
    EXPECT_TRUE(rest->isActive());
    EXPECT_EQ(headerReads(), 0);
    waitRest();
    EXPECT_EQ(headerReads(1), 1);

    // Enter does not wait, nor does a click.
    Key(Qt::Key_Down);
    waitRest();
    Key(Qt::Key_Up);
    dialog->Tree->setFocus();
    Key(Qt::Key_Return);
    EXPECT_FALSE(rest->isActive());
    EXPECT_EQ(headerReads(2), 2);
    ClickItem(above);
    waitRest();
    ClickItem(header);
    EXPECT_FALSE(rest->isActive());
    EXPECT_EQ(headerReads(3), 3);
}

}  // namespace
