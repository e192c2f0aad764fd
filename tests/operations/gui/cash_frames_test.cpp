// The cash and cashier frames driven from the dialog against fpsim.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>

#include "operations/frames/cash/cash_frames.h"
#include "operations/frames/cash/cashier_frames.h"
#include "operations/operations_window.h"
#include "operations/pages/sent_sequence_page.h"
#include "tests/operations/gui/transactions_fixture.h"

using namespace fpservice;

namespace {

class CashFrames : public optest::TransactionsTest {
protected:
    // Adds a cashier through the frame of tag 168; an empty password is typed as it is, as for Ola
    // below.
    void AddCashier(const QString& name, const QString& password) {
        auto* add = Open<TCashierAddToListFrame>(168);
        Type(add->Cashier, name);
        Type(add->Password, password);
        Press(add->ButtonSend);
    }
    // The cash desk is always K1 here. The checkbox is clicked only when it is unticked, because a
    // click toggles it and the frame keeps its state between calls, so a second LogIn would
    // otherwise untick it.
    void LogIn(const QString& name, const QString& password) {
        auto* login = Open<TCashierLoginFrame>(33);
        Type(login->Cashier, name);
        Type(login->CashDesk, QStringLiteral("K1"));
        if (!login->LogWithPassword->isChecked()) shelltest::Click(login->LogWithPassword);
        Type(login->Password, password);
        Press(login->ButtonSend);
    }
    // Returns the memo text after a read; an empty list reads back as an empty string, with no
    // header line.
    QString ReadList() {
        auto* list = Open<TCashiersReadFrame>(172);
        Press(list->ButtonRead);
        return list->Memo->toPlainText();
    }
};

// A password with a Polish letter given when the cashier is added opens the login.
TEST_F(CashFrames, CashierAddedWithAPolishPasswordLogsInAndIsListed) {
    AddCashier(QStringLiteral("Józef"), QStringLiteral("żółw1"));
    LogIn(QStringLiteral("Józef"), QStringLiteral("żółw1"));
    // The status fields are filled from the printer only when ButtonRead is pressed, so the checks
    // below see what the printer reports after the login.
    auto* status = Open<TCashierStatusFrame>(127);
    Press(status->ButtonRead);
    ExpectNoMessages();
    EXPECT_EQ(status->Cashier->text(), QStringLiteral("Józef"));
    EXPECT_EQ(status->CashDesk->text(), QStringLiteral("K1"));
    EXPECT_EQ(status->Status->currentText(), QStringLiteral("Zalogowany"));
    // PaperShows looks at fpsim's printed paper; Paper() is streamed so that a failure shows the
    // whole printout.
    EXPECT_TRUE(PaperShows("ZALOGOWANIE KASJERA")) << Paper();
    EXPECT_TRUE(PaperShows("Kasjer Józef")) << Paper();

    // Ola has no password. Cashiers are numbered in the order they were added, so Józef is 1 and
    // Ola is 2.
    AddCashier(QStringLiteral("Ola"), QString());
    EXPECT_EQ(ReadList(), QStringLiteral("Numer: 1, Nazwa: \"Józef\", Status: Dostępny\n"
                                         "Numer: 2, Nazwa: \"Ola\", Status: Dostępny"));
    ExpectNoMessages();
}

TEST_F(CashFrames, PasswordChangeLogoutRemoveAndClear) {
    AddCashier(QStringLiteral("Józef"), QStringLiteral("ą"));
    LogIn(QStringLiteral("Józef"), QStringLiteral("ą"));
    // The old password must be the one used at login; the new one is proved by the second login
    // below.
    auto* change = Open<TCashierPasswordChangeFrame>(167);
    Type(change->OldPassword, QStringLiteral("ą"));
    Type(change->NewPassword, QStringLiteral("ę"));
    Press(change->ButtonSend);
    auto* logout = Open<TCashierLogoutFrame>(34);
    Type(logout->Cashier, QStringLiteral("Józef"));
    Type(logout->CashDesk, QStringLiteral("K1"));
    Press(logout->ButtonSend);
    auto* status = Open<TCashierStatusFrame>(127);
    Press(status->ButtonRead);
    EXPECT_EQ(status->Status->currentText(), QStringLiteral("Niezalogowany"));
    // The new password is the one that opens now.
    LogIn(QStringLiteral("Józef"), QStringLiteral("ę"));
    // The expectation reads through status, the pointer from the first Open, so it relies on the
    // same frame being returned for tag 127.
    Press(Open<TCashierStatusFrame>(127)->ButtonRead);
    EXPECT_EQ(status->Status->currentText(), QStringLiteral("Zalogowany"));
    ExpectNoMessages();

    auto* remove = Open<TCashierRemoveFromListFrame>(169);
    Type(remove->Cashier, QStringLiteral("Józef"));
    Press(remove->ButtonSend);
    // Removing the only cashier leaves a list that reads back empty.
    EXPECT_EQ(ReadList(), QString());
    AddCashier(QStringLiteral("Ola"), QString());
    EXPECT_FALSE(ReadList().isEmpty());
    // This frame takes no input and clears the whole list, Ola included.
    Press(Open<TCashiersListRemoveFrame>(170)->ButtonSend);
    EXPECT_EQ(ReadList(), QString());
    EXPECT_TRUE(PaperShows("WYZEROWANIE LISTY KASJERÓW")) << Paper();
    ExpectNoMessages();
}

// A printer that never sends the closing empty name is cut off, and says why.
TEST_F(CashFrames, ListReadStopsOnAReplyOfAnotherForm) {
    AddCashier(QStringLiteral("Ola"), QString());
    sim->Control("fault garbage 1");
    auto* list = Open<TCashiersReadFrame>(172);
    Press(list->ButtonRead);
    // Only that at least one message appeared is checked, not its wording.
    EXPECT_FALSE(modals->messages.isEmpty());
    modals->messages.clear();
}

TEST_F(CashFrames, CashInOutAndStatePrint) {
    auto* in = Open<TContributionFrame>(12);
    // The amount is typed with a decimal comma, while the paper shows amounts with a point.
    Type(in->Value1, QStringLiteral("40,50"));
    // The person field stays disabled until its checkbox is ticked, as the last test checks, so
    // the click comes before the typing.
    shelltest::Click(in->PersonEnabled);
    Type(in->Person, QStringLiteral("Łukasz"));
    Press(in->ButtonSend);
    auto* out = Open<TDisbursementFrame>(13);
    Type(out->Value1, QStringLiteral("10,50"));
    Press(out->ButtonSend);
    // Tag 14 prints the cash state and takes no input; it runs last so the printed total includes
    // both transfers.
    Press(Open<TCashFrame>(14)->ButtonSend);
    EXPECT_TRUE(PaperShows("WPŁATA DO KASY")) << Paper();
    EXPECT_TRUE(PaperShows("Łukasz")) << Paper();
    EXPECT_TRUE(PaperShows("WYPŁATA Z KASY")) << Paper();
    EXPECT_TRUE(PaperShows("STAN KASY")) << Paper();
    // 100.00 at start, 40.50 in, 10.50 out.
    EXPECT_TRUE(PaperShows("130.00")) << Paper();
    ExpectNoMessages();
}

// The printer gets the password; the sent view, and so what is saved or recorded from it,
// shows it masked.
TEST_F(CashFrames, TheSentViewMasksThePassword) {
    AddCashier(QStringLiteral("Jan"), QStringLiteral("SEKRET33"));
    LogIn(QStringLiteral("Jan"), QStringLiteral("SEKRET33"));
    ExpectNoMessages();
    EXPECT_TRUE(PaperShows("ZALOGOWANIE KASJERA")) << Paper();
    // The sent view lives on the dialog's page 47 and is found as a child of that page.
    auto* sent = dialog->Page(47)->findChild<fpservice::SentSequencePage*>();
    ASSERT_NE(sent, nullptr);
    const QString view = sent->SendSequenceME->toPlainText();
    // The mask is four asterisks although SEKRET33 has eight characters, so the view does not give
    // away the password's length.
    EXPECT_TRUE(view.contains(QStringLiteral("6#pJan<CR>K1<CR>****<CR>"))) << view.toStdString();
    EXPECT_FALSE(view.contains(QStringLiteral("SEKRET33"))) << view.toStdString();
}

// Password edits show no text and never reach the frame settings file; the other inputs do.
TEST_F(CashFrames, PasswordsAreMaskedAndNotRemembered) {
    auto* login = Open<TCashierLoginFrame>(33);
    EXPECT_EQ(login->Password->echoMode(), QLineEdit::Password);
    Type(login->Cashier, QStringLiteral("Józef"));
    shelltest::Click(login->LogWithPassword);
    Type(login->Password, QStringLiteral("Sekret1"));
    auto* add = Open<TCashierAddToListFrame>(168);
    EXPECT_EQ(add->Password->echoMode(), QLineEdit::Password);
    Type(add->Password, QStringLiteral("Sekret2"));
    auto* change = Open<TCashierPasswordChangeFrame>(167);
    EXPECT_EQ(change->OldPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(change->NewPassword->echoMode(), QLineEdit::Password);
    Type(change->OldPassword, QStringLiteral("Sekret3"));
    Type(change->NewPassword, QStringLiteral("Sekret4"));
    // The settings file is read only after the program has stopped.
    StopProgram();

    QFile file(fpservice::FrameSettingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_FALSE(text.contains("Sekret")) << text.toStdString();
    // The section header shows that the login frame's other inputs were written even though the
    // passwords were not.
    EXPECT_TRUE(text.contains("[CashierLoginFrame]")) << text.toStdString();

    // Restarts with the same port settings and rebuilds the dialog, so the login frame below can
    // be filled only from the saved file.
    StartProgram("CurrPort=COM7\r\nCurrPC2Port=Brak\r\n");
    dialog = fpservice::InstallOperationsDialog(*program);
    ClickAction("FPOperations");
    login = Open<TCashierLoginFrame>(33);
    EXPECT_EQ(login->Cashier->text(), QStringLiteral("Józef"));
    EXPECT_TRUE(login->LogWithPassword->isChecked());
    // The password box comes back empty, although the checkbox beside it is restored.
    EXPECT_TRUE(login->Password->text().isEmpty());
}

}  // namespace

TEST_F(CashFrames, TickingAnOptionalFieldOfACashTransferMakesItEditable) {
    // Tags 12 and 13 are the contribution and disbursement frames opened in the test above; both
    // must be a CashTransferFrame.
    for (int tag : {12, 13}) {
        // dynamic_cast gives null when the frame of the tag is of another type, and the assertion
        // then reports the tag.
        auto* transfer = dynamic_cast<CashTransferFrame*>(dialog->Frame(tag));
        ASSERT_NE(transfer, nullptr) << tag;
        ASSERT_TRUE(ClickNode(tag)) << tag;
        // The checks below hold for the first protocol version; the test stops if another version
        // is selected.
        ASSERT_EQ(transfer->ProtocolVersion->currentIndex(), 0);
        // Each optional field is paired with its checkbox; the fields are cast to QWidget so that
        // both pairs have the same type for the braced list.
        for (auto [check, field] :
             {std::pair{transfer->ConfirmationNumberEnabled,
                        static_cast<QWidget*>(transfer->ConfirmationNumber)},
              std::pair{transfer->PersonEnabled, static_cast<QWidget*>(transfer->Person)}}) {
            ASSERT_FALSE(check->isChecked());
            EXPECT_FALSE(field->isEnabled());
            // The disabled field's base colour is kept so that unticking can be checked to restore
            // it exactly.
            const QColor grey = field->palette().color(QPalette::Base);
            shelltest::Click(check);
            // Editable, and painted as the other edits are.
            EXPECT_TRUE(field->isEnabled()) << tag << " " << check->objectName().toStdString();
            // Value1 is always editable, so its base colour is the reference for an enabled edit.
            EXPECT_EQ(field->palette().color(QPalette::Base),
                      transfer->Value1->palette().color(QPalette::Base))
                << tag << " " << check->objectName().toStdString();
            shelltest::Click(check);
            EXPECT_FALSE(field->isEnabled());
            EXPECT_EQ(field->palette().color(QPalette::Base), grey);
        }
    }
}
