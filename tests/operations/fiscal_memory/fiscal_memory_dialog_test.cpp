// The fiscal memory read against fpsim, after a receipt and three daily reports.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "frameio/tfs115_frame_engine.h"
#include "operations/frames/fiscal_memory/read_fiscal_memory_frame.h"
#include "tests/operations/gui/operations_fixture.h"

namespace {

using fpservice::TReadFiscalMemoryFrame;

// Uses the OperationsTest fixture unchanged, with its engine, dialog, modals and Press helpers.
class FiscalMemoryRead : public optest::OperationsTest {};

TEST_F(FiscalMemoryRead, ReadsTheDailyReportsFpsimWrote) {
    SellReceipt();
    // Each of the three daily reports must succeed, or the counts checked below would not hold.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Engine().DailyReport(std::nullopt));
    // The page is left out of the tree but is there all the same.
    EXPECT_EQ(dialog->Node(62), nullptr);
    // The frame for page 62 exists and is a TReadFiscalMemoryFrame even though no tree node leads
    // to it.
    ASSERT_NE(dynamic_cast<TReadFiscalMemoryFrame*>(dialog->Frame(62)), nullptr);

    // A fresh frame, not the dialog's own, reads through a Tfs115FrameEngine over the same engine
    // the reports were written with.
    fp::ops::Tfs115FrameEngine engine(Engine());
    TReadFiscalMemoryFrame frame;
    frame.SetCommunicationObject(&engine);
    frame.show();
    // Version index 0 shows the daily reports as daily report records with the A-rate sale of the
    // one receipt. Version index 3 shows them as universal records carrying the report number.
    for (int version : {0, 3}) {
        SCOPED_TRACE(version);
        frame.Version->setCurrentIndex(version);
        Press(frame.ButtonRead);
        EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
        const QString text = frame.Data->toPlainText();
        const QString daily = version == 0
                                  ? QStringLiteral("Rodzaj rekordu: Dane raportu dobowego\n")
                                  : QStringLiteral("Rodzaj rekordu: Dane uniwersalnego rekordu");
        // Version 0's expected text ends in a newline so that it matches only the exact record
        // kind line.
        EXPECT_EQ(text.count(daily), 3) << text.toStdString();
        EXPECT_TRUE(text.contains(version == 0
                                      ? QStringLiteral("Wartość sprzedaży w stawce A: 7.00\n")
                                      : QStringLiteral("Numer raportu dobowego: 3\n")));
        EXPECT_TRUE(text.contains(
            QStringLiteral("--- Rekord nr 4 ---\nRodzaj rekordu: Koniec rekordów w pamięci "
                           "fiskalnej\nData i czas zapisu: ")));
        // ReadState 3 is the same state the frame tests reach after a normal end record.
        EXPECT_EQ(frame.ReadState, 3);
    }
}

}  // namespace
