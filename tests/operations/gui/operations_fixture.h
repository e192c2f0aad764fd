#pragma once

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "core/regional.h"
#include "engine/tfs115.h"
#include "operations/operations_dialog.h"
#include "operations/operations_window.h"
#include "tests/shell/gui_support.h"

namespace optest {

// The program on fpsim's COM7 with its operations dialog open.
class OperationsTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        fp::RegionalSettings::Current().decimalSeparator = ',';
        StartSim({"--tcp", "0"});
        // The frames' inputs and the dialog's size start from nothing in every test.
        QFile::remove(fpservice::FrameSettingsFilePath());
        StartProgram("CurrPort=COM7\r\nCurrPC2Port=Brak\r\n");
        dialog = fpservice::InstallOperationsDialog(*program);
        ClickAction("FPOperations");
        Engine().OutputDecimalSeparator = '.';
    }

    // Clicks the operation's node in the tree; false when the tree does not show it.
    bool ClickNode(int tag) {
        QTreeWidgetItem* node = dialog->Node(tag);
        if (!node) return false;
        ClickItem(node);
        return dialog->CurrentTag() == tag;
    }
    void ClickItem(QTreeWidgetItem* item) {
        dialog->Tree->scrollToItem(item);
        const QRect rect = dialog->Tree->visualItemRect(item);
        QTest::mouseClick(dialog->Tree->viewport(), Qt::LeftButton, {}, rect.center());
        shelltest::Settle();
    }

    // Shows the operation's page with a click on its tree node.
    template <typename Frame>
    Frame* Open(int tag) {
        EXPECT_TRUE(ClickNode(tag)) << tag;
        shelltest::Settle();
        auto* frame = dynamic_cast<Frame*>(dialog->Frame(tag));
        EXPECT_NE(frame, nullptr) << tag;
        return frame;
    }

    void Press(QPushButton* button) {
        shelltest::Click(button);
        shelltest::Settle();
    }

    // A receipt of two lines paid in cash, through the engine as the editors send it.
    void SellReceipt() {
        auto& engine = Engine();
        engine.BeginReceipt(0, false, false);
        engine.ReceiptLine(1, "Chleb", "", "7,00", "3,50", "A", "2");
        engine.ReceiptLine(2, "Mleko", "", "3,00", "3,00", "B", "1");
        fp::cmd::ReceiptEnd end;
        end.cashierCode = "K1";
        end.discount = "0";
        end.cash = "20,00";
        end.total = "10,00";
        engine.EndReceipt(end);
    }

    fpservice::TOperationsDlg* dialog = nullptr;
};

}  // namespace optest
