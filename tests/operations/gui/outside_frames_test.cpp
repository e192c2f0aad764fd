// The ticket printer's frames against fpsim. Their pages have no tree node: a recorded step
// reaches them, so the test brings the page up as the step's editing does.
#include <gtest/gtest.h>

#include <fstream>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextEdit>

#include "graphics/windows/rtf_editor_frame.h"
#include "operations/frames/outside/config_frames.h"
#include "operations/frames/outside/discount_server_frames.h"
#include "operations/frames/outside/taxi_frames.h"
#include "operations/frames/outside/ticket_frames.h"
#include "operations/frames/status/network_interfaces_frame.h"
#include "tests/operations/gui/transactions_fixture.h"

using namespace fpservice;

namespace {

// Builds on TransactionsTest and adds Show, which brings up pages that have no tree node. It also
// adds Read and three helpers: Program, SellTicket and DailyReport. The tests chain these helpers
// in order, so fpsim's state carries from one step to the next within a test.
class OutsideFrames : public optest::TransactionsTest {
protected:
    template <typename Frame>
    Frame* Show(int tag, bool pruned = true) {
        // The default checks that the tree shows no node for the tag. Pages that do have a node,
        // such as 178, are shown with pruned set to false.
        if (pruned) {
            EXPECT_EQ(dialog->Node(tag), nullptr) << tag;
        }
        QWidget* page = dialog->Page(tag);
        // This loop runs at most once. It binds the stack only when the page exists and its parent
        // is a QStackedWidget, makes the page current, then sets the stack to null to end. Without
        // a page or a stack nothing is shown, and the frame lookup below still reports the tag.
        for (auto* stack = page ? qobject_cast<QStackedWidget*>(page->parentWidget()) : nullptr;
             stack; stack = nullptr)
            stack->setCurrentWidget(page);
        // Lets the page change be processed before the frame is looked up.
        shelltest::Settle();
        // The cast gives null when the page's frame is of another type, so the expectation fails
        // with the tag in its message.
        auto* frame = dynamic_cast<Frame*>(dialog->Frame(tag));
        EXPECT_NE(frame, nullptr) << tag;
        return frame;
    }
    // Reads with the frame's button, requires that no message box came up, and returns the memo's
    // whole plain text.
    QString Read(OneShotReadFrame* frame) {
        Press(frame->ButtonRead);
        ExpectNoMessages();
        return frame->Memo->toPlainText();
    }
    // Sends one concession group with index 1, then the concessions. The second column of each
    // concession row is 1, the index the group row gave.
    void Program() {
        auto* groups = Show<TConcessionGroupsFrame>(129);
        TypeRow(groups->Grid, 0, {QStringLiteral("1"), QStringLiteral("Ustawowe")});
        Press(groups->ButtonSend);
        auto* concessions = Show<TConcessionsFrame>(128);
        TypeRow(concessions->Grid, 0,
                {QStringLiteral("37"), QStringLiteral("1"), QStringLiteral("37"),
                 QStringLiteral("Student")});
        // A row without an index is passed over.
        TypeRow(concessions->Grid, 1,
                {QString(), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("Nikt")});
        // Only rows 0 and 2 carry indexes, 37 and 78, so the printer ends up holding two
        // concessions.
        TypeRow(concessions->Grid, 2,
                {QStringLiteral("78"), QStringLiteral("1"), QStringLiteral("78"),
                 QStringLiteral("Emeryt")});
        Press(concessions->ButtonSend);
        ExpectNoMessages();
    }
    // The receipt is opened on the engine directly. ASSERT_TRUE in this void helper returns only
    // from the helper, not from the calling test.
    void SellTicket() {
        ASSERT_TRUE(Engine().BeginReceipt(0, false, false));
        auto* line = Show<TTicketLineFrame>(130);
        // Concession 37 is the one Program stored, so every ticket sold here grants it.
        Type(line->ConcessionIndex, QStringLiteral("37"));
        Type(line->Passenger, QStringLiteral("Jan"));
        line->Editor->RTF->setPlainText(QStringLiteral("Okno"));
        Press(line->ButtonSend);
        auto* info = Show<TAdditionalTicketInformationsFrame>(131);
        info->Editor->RTF->setPlainText(QStringLiteral("Miejsce 12"));
        Press(info->ButtonSend);
        auto* closure = Show<TTicketItemClosureFrame>(132);
        closure->Editor->RTF->setPlainText(QStringLiteral("Koniec biletu"));
        Press(closure->ButtonSend);
        // The receipt is closed with 50,00 paid against a total of 48,60.
        fp::cmd::ReceiptEnd end;
        end.cashierCode = "K1";
        end.discount = "0";
        end.cash = "50,00";
        end.total = "48,60";
        ASSERT_TRUE(Engine().EndReceipt(end));
        ExpectNoMessages();
    }
    void DailyReport() {
        // The report type is picked by its shown text through the modal script. Sending it prints
        // a daily report, which is counted by the range read later.
        auto* report = Show<TTicketReprtsFrame>(133);
        shelltest::ChooseItem(*modals, report->ReportType, QStringLiteral("Dobowy raport dopłat"));
        Press(report->ButtonSend);
        ExpectNoMessages();
    }
};

// The info reads show what Program left in the printer.
TEST_F(OutsideFrames, ConcessionsAreProgrammedAndRead) {
    Program();
    // The count of 2 shows that the row without an index never reached the printer.
    EXPECT_EQ(Read(Show<TConcessionsInfoFrame>(134)),
              QStringLiteral("Ilość ulg: 2\nIndeks ulgi nr 1: 37\nIndeks ulgi nr 2: 78"));
    EXPECT_EQ(
        Read(Show<TConcessionGroupsInfoFrame>(136)),
        QStringLiteral("Ilość grup ulg: 1\nGrupa ulg nr 1 o indeksie 1 ma nazwę \"Ustawowe\""));
    // A single concession is read by its index. Only the tail of the text is checked, where the
    // name 78 was given appears.
    auto* one = Show<TConcessionInfoFrame>(135);
    Type(one->ConcessionIndex, QStringLiteral("78"));
    EXPECT_TRUE(Read(one).endsWith(QStringLiteral("\"Emeryt\"")))
        << one->Memo->toPlainText().toStdString();
}

// The sequence is one ticket, report 1, two more tickets, then report 2.
TEST_F(OutsideFrames, TicketsPrintAndTheRangeReadWalksTheDailyReports) {
    Program();
    SellTicket();
    EXPECT_TRUE(PaperShows("Bilet zwykły")) << Paper();
    EXPECT_TRUE(PaperShows("Pasażer: Jan")) << Paper();
    EXPECT_TRUE(PaperShows("Miejsce 12")) << Paper();
    EXPECT_TRUE(PaperShows("Koniec biletu")) << Paper();
    DailyReport();
    SellTicket();
    SellTicket();
    DailyReport();
    EXPECT_TRUE(PaperShows("DOBOWY RAPORT DOPŁAT")) << Paper();

    // Report 2 covers the two tickets sold after report 1. Each of them granted concession 37, so
    // it counts 2 concessions.
    auto* one = Show<TDailyReportConcessionsInfoFrame>(137);
    Type(one->ReportNumber, QStringLiteral("2"));
    const QString second = Read(one);
    EXPECT_TRUE(second.contains(QStringLiteral("Nr raportu dobowego: 2"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("Ilość udzielonych ulg: 2")))
        << second.toStdString();

    // The range frame is read with its defaults and must list both daily reports without the
    // interruption text.
    auto* range = Show<TDailyReportsConcessionsInfoFrame>(138);
    Press(range->ButtonRead);
    ExpectNoMessages();
    const QString all = range->Memo->toPlainText();
    EXPECT_TRUE(all.contains(QStringLiteral("Nr raportu dobowego: 1"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Nr raportu dobowego: 2"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("przerwany"))) << all.toStdString();
    // A second read starts from an empty memo.
    Press(range->ButtonRead);
    // The second read's memo must equal the first read's, not the first read's text twice.
    EXPECT_EQ(range->Memo->toPlainText(), all);
}

TEST_F(OutsideFrames, TaxiReceiptWithLinesFromAFile) {
    // dir comes from the fixture.
    const std::string file = dir.Path() + "/kurs.tpr";
    {
        // Binary mode writes the CRLF line ends exactly as given.
        std::ofstream out(file, std::ios::binary);
        // Two lines, keyed 10 to 12 and 20 to 22, with amounts 30.00 and 6.00. Their sum, 36, is
        // the total typed into the close frame; 40 paid leaves change on the paper.
        out << "[Lines]\r\n10=CENA UMOWNA\r\n11=A\r\n12=30.00\r\n20=CENA UMOWNA\r\n21=A\r\n"
               "22=6.00\r\n";
    }
    auto* open = Show<TTaxiReceiptOpenFrame>(163);
    Type(open->RegistrationNumber, QStringLiteral("WX 12345"));
    Press(open->ButtonSend);
    auto* lines = Show<TTaxiReceiptLinesFrame>(164);
    lines->LoadLinesFile(QString::fromStdString(file));
    // With this box ticked the grid is emptied after the send, which the next line checks on the
    // first cell.
    lines->ClearLinesAfterSend->setChecked(true);
    Press(lines->ButtonSend);
    EXPECT_TRUE(lines->GridRows()[0][0].empty());
    auto* close = Show<TTaxiReceiptCloseFrame>(165);
    Type(close->Paid, QStringLiteral("40"));
    Type(close->Total, QStringLiteral("36"));
    Press(close->ButtonSend);
    ExpectNoMessages();
    EXPECT_TRUE(PaperShows("PARAGON FISKALNY TAXI")) << Paper();
    EXPECT_TRUE(PaperShows("Nr rejestracyjny: WX 12345")) << Paper();
    EXPECT_TRUE(PaperShows("Reszta")) << Paper();

    // A file far too large for a line list is refused with the frame's message.
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        // 5u << 20 is 5,242,880 bytes of 'x' after the section header. The trunc flag replaces the
        // earlier lines.
        out << "[Lines]\r\n" << std::string(5u << 20, 'x');
    }
    // LoadLinesFile reports the refusal by throwing; returning normally is counted as a failure.
    try {
        lines->LoadLinesFile(QString::fromStdString(file));
        ADD_FAILURE() << "an oversized file loaded";
    } catch (const std::exception& e) {
        EXPECT_TRUE(
            std::string(e.what()).starts_with("Odczyt linii paragonu taxi nie powiódł się..."))
            << e.what();
    }

    // Opens a new taxi receipt with the registration still typed in, then cancels it.
    Press(open->ButtonSend);
    auto* cancel = Show<TTaxiReceiptCancelFrame>(166);
    Press(cancel->ButtonSend);
    ExpectNoMessages();
    EXPECT_TRUE(PaperShows("PARAGON ANULOWANY")) << Paper();
}

TEST_F(OutsideFrames, DiscountServerRulesGoodsAndALineDiscount) {
    // Programs one discount rule for an EAN, then clears three of its fields so that the read must
    // refill them from the printer.
    auto* rule = Show<TDiscountRuleFrame>(147);
    Type(rule->EAN, QStringLiteral("5901234123457"));
    Type(rule->Price, QStringLiteral("1299"));
    Type(rule->PromotionId, QStringLiteral("7"));
    Type(rule->Limit, QStringLiteral("50"));
    Press(rule->ButtonSend);
    for (QLineEdit* edit : {rule->Price, rule->PromotionId, rule->Limit}) edit->clear();
    Press(rule->ButtonRead);
    ExpectNoMessages();
    EXPECT_EQ(rule->State->text(), QStringLiteral("Promocja znaleziona"));
    EXPECT_EQ(rule->Price->text(), QStringLiteral("1299"));
    EXPECT_EQ(rule->PromotionId->text(), QStringLiteral("7"));
    EXPECT_EQ(rule->Limit->text(), QStringLiteral("50"));

    // The goods check on the same EAN finds the rule's price. An EAN of 1 is absent.
    auto* goods = Show<TCheckEANFrame>(148);
    Type(goods->EAN, QStringLiteral("5901234123457"));
    Press(goods->ButtonRead);
    EXPECT_EQ(goods->ReceivedStatus->text(), QStringLiteral("Towar znaleziony"));
    EXPECT_EQ(goods->Price->text(), QStringLiteral("1299"));
    Type(goods->EAN, QStringLiteral("1"));
    Press(goods->ButtonRead);
    EXPECT_EQ(goods->ReceivedStatus->text(), QStringLiteral("Brak towaru w bazie"));

    // After the table is reset, the same rule reads back as absent.
    Press(Show<TResetDiscountsTableFrame>(149)->ButtonSend);
    // Shows the page again; rule still points at the same frame, which comes from
    // dialog->Frame(147).
    Show<TDiscountRuleFrame>(147);
    Press(rule->ButtonRead);
    EXPECT_EQ(rule->State->text(), QStringLiteral("Brak promocji"));
    ExpectNoMessages();

    SellReceipt();
    // The second receipt has one line of 2 × 3,50 = 7,00. The discount sent after it leaves the
    // 6,00 total given at the end, 1,00 less.
    ASSERT_TRUE(Engine().BeginReceipt(0, false, false));
    ASSERT_TRUE(Engine().ReceiptLine(1, "Chleb", "", "7,00", "3,50", "A", "2"));
    auto* discount = Show<TSetDiscountFromRADFrame>(146);
    Type(discount->Description, QStringLiteral("Promocja"));
    Press(discount->ButtonSend);
    fp::cmd::ReceiptEnd end;
    end.cashierCode = "K1";
    end.discount = "0";
    end.cash = "10,00";
    end.total = "6,00";
    ASSERT_TRUE(Engine().EndReceipt(end));
    ExpectNoMessages();
    EXPECT_TRUE(PaperShows("Rabat Promocja")) << Paper();
}

TEST_F(OutsideFrames, NetworkSettingsRefuseAMalformedAddressAndApplyAGoodOne) {
    auto* network = Show<TNetworkSettingsFrame>(85);
    // The last octet, 300, is above 255, so the frame refuses the address with exactly one
    // message.
    Type(network->IPAddress, QStringLiteral("10.0.0.300"));
    Press(network->ButtonSend);
    ASSERT_EQ(modals->messages.size(), 1);
    EXPECT_TRUE(
        modals->messages.front().contains(QStringLiteral("nie jest prawidłowym adresem IP")))
        << modals->messages.front().toStdString();
    modals->messages.clear();
    // The interfaces page has a tree node, so the node check is turned off. Before any change it
    // shows fpsim's own address.
    auto* interfaces = Show<TReadNetworkInterfacesFrame>(178, false);
    Press(interfaces->ButtonRead);
    EXPECT_TRUE(interfaces->Memo->toPlainText().contains(QStringLiteral("192.168.1.50")));

    // network still points at the same frame; only its page is brought back.
    Show<TNetworkSettingsFrame>(85);
    Type(network->IPAddress, QStringLiteral("10.0.0.1"));
    Press(network->ButtonSend);
    ExpectNoMessages();
    Show<TReadNetworkInterfacesFrame>(178, false);
    Press(interfaces->ButtonRead);
    ExpectNoMessages();
    EXPECT_TRUE(interfaces->Memo->toPlainText().contains(QStringLiteral("10.0.0.1")))
        << interfaces->Memo->toPlainText().toStdString();
}

TEST_F(OutsideFrames, DrugOrderAndNonFiscalOption) {
    // The non-fiscal printouts option is sent with its default inputs before the drug order is
    // printed.
    Press(Show<TNonFiscalPrintoutsOptionsFrame>(19)->ButtonSend);
    auto* order = Show<TDrugOrderFrame>(53);
    Type(order->OrderNumber, QStringLiteral("17"));
    Type(order->Patient, QStringLiteral("Jan"));
    Press(order->ButtonSend);
    ExpectNoMessages();
    EXPECT_TRUE(PaperShows("ZAMÓWIENIE NA LEK RECEPTUROWY")) << Paper();
    EXPECT_TRUE(PaperShows("Nr zamówienia: 17")) << Paper();
}

}  // namespace
