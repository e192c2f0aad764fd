// What the dialog tells of an action the printer did not do: the printer's own error in the
// box at once, whatever the error mode, and the failure, never "OK", left in the status panel.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

#include "engine/engine_errors.h"
#include "operations/frames/online/notifications_frame.h"
#include "operations/frames/transactions/receipt_open_frames.h"
#include "operations/pages/control_read_pages.h"
#include "tests/operations/gui/operations_fixture.h"

using namespace fpservice;

namespace {

class FailurePanel : public optest::OperationsTest {
protected:
    void SetUp() override {
        OperationsTest::SetUp();
        // A time-out that would pass for an answer shows in seconds, not in ten.
        Engine().SetReplyTimeout(800);
    }
    QString Panel() const { return dialog->StatusPanel->text(); }
    std::string State() const { return sim->Control("state"); }
    // A panel that vouches for the printer.
    bool SaysOk() const { return Panel() == "OK" || Panel().startsWith("OK –"); }
};

// Each mode that learns of a refusal: the report after the command (3) or the ENQ answer
// (1, 2, 5) names it, and the engine's words for it are shown without waiting for a reply
// that never comes.
TEST_F(FailurePanel, ARefusedReadShowsThePrintersErrorAtOnceInEveryMode) {
    for (const fp::ErrorHandlingMode mode :
         {fp::ErrorHandlingMode::DisplayAndCode, fp::ErrorHandlingMode::FullInfo,
          fp::ErrorHandlingMode::Status, fp::ErrorHandlingMode::DleEnq}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Engine().SetErrorHandlingMode(mode);
        modals->messages.clear();
        auto* page = Open<ClockPage>(23);
        ASSERT_EQ(sim->Control("fault refuse 1 82 on=#c"), "ok");
        QElapsedTimer clock;
        clock.start();
        Press(page->ActionButton);
        EXPECT_LT(clock.elapsed(), 700);
        ASSERT_EQ(modals->messages.size(), 1) << modals->messages.join("|").toStdString();
        const QString box = modals->messages.value(0);
        EXPECT_TRUE(box.startsWith("Komenda: ")) << box.toStdString();
        EXPECT_TRUE(box.contains("Kod błędu: 82")) << box.toStdString();
        EXPECT_TRUE(box.contains("Opis błędu: ")) << box.toStdString();
        EXPECT_TRUE(Panel().contains("Kod błędu: 82")) << Panel().toStdString();
        // The next read goes through and says so.
        Press(page->ActionButton);
        EXPECT_EQ(modals->messages.size(), 1);
        EXPECT_EQ(Panel(), "OK");
    }
}

TEST_F(FailurePanel, APageThatFailsLeavesItsFailureInThePanel) {
    const struct {
        const char* name;
        fp::ErrorHandlingMode mode;
        int page;
        const char* fault;  // empty: none
        const char* said;   // the panel's text begins so
    } cases[] = {
        {"silent read, display mode", fp::ErrorHandlingMode::Display, 23, "noreply 1 on=#c",
         fp::kPrinterSilentMessage},
        {"silent read, code mode", fp::ErrorHandlingMode::DisplayAndCode, 23, "noreply 1 on=#c",
         fp::kPrinterSilentMessage},
        // The notifications page works on the second link, and none is chosen.
        {"no second port", fp::ErrorHandlingMode::Display, 80, "",
         "Wybierz port, Drugi port (PC2) nie jest wybrany: ustaw go w \"Ustawienia...\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine().SetErrorHandlingMode(c.mode);
        modals->messages.clear();
        if (*c.fault) {
            ASSERT_EQ(sim->Control(std::string("fault ") + c.fault), "ok");
        }
        if (c.page == 80) {
            Press(Open<TNotificationsFrame>(80)->ButtonSend);
        } else {
            Press(Open<ClockPage>(23)->ActionButton);
        }
        EXPECT_EQ(modals->messages.size(), 1) << modals->messages.join("|").toStdString();
        EXPECT_FALSE(SaysOk()) << Panel().toStdString();
        EXPECT_TRUE(Panel().startsWith(QString::fromUtf8(c.said))) << Panel().toStdString();
    }
}

// The technician drives a receipt command by command: a failure there cancels nothing, but the
// panel says when the printer holds a document open.
TEST_F(FailurePanel, AFailedTransactionPageSaysWhetherADocumentIsOpen) {
    Engine().SetErrorHandlingMode(fp::ErrorHandlingMode::DisplayAndCode);
    auto* open = Open<TReceiptOpenFrame>(7);
    const QString note = "Urządzenie jest w trybie transakcji";

    ASSERT_EQ(sim->Control("fault refuse 1 82 on=$h"), "ok");
    Press(open->ButtonSend);
    EXPECT_TRUE(Panel().contains("Kod błędu: 82")) << Panel().toStdString();
    EXPECT_FALSE(Panel().contains(note)) << Panel().toStdString();

    Press(open->ButtonSend);
    ASSERT_NE(State().find("mode=receipt"), std::string::npos) << State();
    ASSERT_EQ(sim->Control("fault refuse 1 82 on=$h"), "ok");
    Press(open->ButtonSend);
    EXPECT_TRUE(Panel().contains("Kod błędu: 82")) << Panel().toStdString();
    EXPECT_TRUE(Panel().contains(note)) << Panel().toStdString();
    EXPECT_NE(State().find("mode=receipt"), std::string::npos) << State();
    EXPECT_EQ(sim->JournalCount("0$e", 1, 0), 0) << "nothing was cancelled";
}

}  // namespace
