// The printer parameter table page driven from the dialog against fpsim.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

#include "core/framing.h"
#include "frameio/collecting_engine.h"
#include "graphics/windows/printout_graphic_window.h"
#include "graphics/windows/printout_header_window.h"
#include "operations/frames/params/printer_settings_frame.h"
#include "operations/frames/params/printout_graphic_frame.h"
#include "operations/frames/params/printout_header_frame.h"
#include "operations/frames/sequences/read_sequence_frame.h"
#include "operations/operations_window.h"
#include "sequences/model/opr_file.h"
#include "sequences/model/step_secrets.h"
#include "shell/grid_cells.h"
#include "tests/operations/gui/transactions_fixture.h"

using namespace fpservice;

namespace {

class ParamsFrames : public optest::TransactionsTest {
protected:
    // Opens the page: the program reads the printer's values first and says so.
    TPrinterSettingsFrame* OpenParameters() {
        auto* frame = Open<TPrinterSettingsFrame>(74);
        EXPECT_EQ(modals->messages.size(), 1);
        EXPECT_TRUE(modals->messages.value(0).startsWith(QStringLiteral("Przed zmianami")));
        modals->messages.clear();
        return frame;
    }
    static int Row(int number) { return TPrinterSettingsFrame::Row(number); }
    QString Shown(TPrinterSettingsFrame* frame, int number) const {
        return CellText(frame->Parameters, Row(number), TPrinterSettingsFrame::ValueColumn);
    }
    void ClickCell(QTableWidget* grid, int row, int column) {
        grid->scrollToItem(grid->item(row, column));
        shelltest::Settle();
        const QRect rect = grid->visualItemRect(grid->item(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
        shelltest::Settle();
    }
    // Types a password as the user does: the value cell's editor masks it.
    void TypeSecret(QTableWidget* grid, int row, const QString& text) {
        Activate(grid);
        grid->setFocus();
        grid->setCurrentCell(row, TPrinterSettingsFrame::ValueColumn);
        QTest::keyClick(grid, Qt::Key_F2);
        shelltest::Settle();
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor && grid->isAncestorOf(editor));
        EXPECT_EQ(editor->echoMode(), QLineEdit::Password);
        editor->selectAll();
        KeysInto(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        shelltest::Settle();
    }
    // A value, a switch clicked on and a password; fpsim's journal gets the frame.
    void ChangeThree(TPrinterSettingsFrame* frame) {
        TypeCell(frame->Parameters, Row(9), TPrinterSettingsFrame::ValueColumn,
                 QStringLiteral("Kasa 7"));
        ClickCell(frame->Parameters, Row(138), TPrinterSettingsFrame::ValueColumn);
        TypeSecret(frame->Parameters, Row(152), QStringLiteral("wifi-sekret"));
    }
};

TEST_F(ParamsFrames, TheTickedValuesReachThePrinterAndComeBackOnARead) {
    auto* frame = OpenParameters();
    ASSERT_TRUE(frame->ParametersRead());
    // fpsim's factory values.
    EXPECT_EQ(Shown(frame, 39), QStringLiteral("4"));
    EXPECT_EQ(Shown(frame, 138), QStringLiteral("0"));
    EXPECT_EQ(Shown(frame, 9), QString());

    ChangeThree(frame);
    for (int number : {9, 138, 152}) EXPECT_TRUE(frame->Ticked(Row(number))) << number;
    EXPECT_FALSE(frame->Ticked(Row(39)));
    EXPECT_EQ(Shown(frame, 138), QStringLiteral("1"));
    EXPECT_EQ(Shown(frame, 152), QStringLiteral("****"));
    Press(frame->ButtonSend);
    ExpectNoMessages();
    EXPECT_EQ(sim->JournalCount("<ESC>P3^c9<CR>Kasa 7<CR>138<CR>1<CR>152<CR>wifi-sekret<CR>"), 1);
    // The sent view masks the password.
    EXPECT_FALSE(dialog->SendSequenceME->toPlainText().contains(QStringLiteral("wifi-sekret")));
    EXPECT_TRUE(dialog->SendSequenceME->toPlainText().contains(QStringLiteral("152<CR>****<CR>")))
        << dialog->SendSequenceME->toPlainText().toStdString();

    // The values as fpsim holds them now, read as a range.
    TypeCell(frame->Parameters, Row(9), TPrinterSettingsFrame::ValueColumn, QStringLiteral("x"));
    frame->CommandVersion->setCurrentIndex(1);
    frame->FromParameter->setValue(5);
    frame->ToParameter->setValue(160);
    Press(frame->ButtonRead);
    ExpectNoMessages();
    EXPECT_EQ(Shown(frame, 9), QStringLiteral("Kasa 7"));
    EXPECT_EQ(Shown(frame, 138), QStringLiteral("1"));
    EXPECT_EQ(Shown(frame, 152), QStringLiteral("****"));
    EXPECT_EQ(frame->Value(Row(152)), "wifi-sekret");
    // So does the received view.
    auto* received = dynamic_cast<TReadSequenceFrame*>(dialog->Frame(57));
    ASSERT_NE(received, nullptr);
    EXPECT_FALSE(received->Sequence->toPlainText().contains(QStringLiteral("wifi-sekret")));
    EXPECT_TRUE(received->Sequence->toPlainText().contains(QStringLiteral("152<CR>****<CR>")))
        << received->Sequence->toPlainText().toStdString();
    for (int number : {9, 138, 152}) EXPECT_FALSE(frame->Ticked(Row(number))) << number;
}

TEST_F(ParamsFrames, ValuesThePrinterDoesNotTakeAreRefusedAndNothingChanges) {
    auto* frame = OpenParameters();
    struct Case {
        int number;
        const char* value;
    } cases[] = {{138, "2"}, {48, "70000"}, {278, "24"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        TypeCell(frame->Parameters, Row(c.number), TPrinterSettingsFrame::ValueColumn,
                 QString::fromLatin1(c.value));
        EXPECT_TRUE(frame->Ticked(Row(c.number)));
        Press(frame->ButtonSend);
        // A plain send reads no answer; fpsim keeps its refusal ("Błąd parametru").
        sim->JournalCount("^c" + std::to_string(c.number) + "<CR>" + c.value);
        EXPECT_NE(sim->Control("state").find(" error=4 "), std::string::npos)
            << sim->Control("state");
        modals->messages.clear();
        frame->SetTicked(Row(c.number), false);
    }
    // A read shows what the printer holds: nothing where it holds nothing.
    Press(frame->ButtonRead);
    ExpectNoMessages();
    EXPECT_EQ(Shown(frame, 138), QStringLiteral("0"));
    EXPECT_EQ(Shown(frame, 48), QString());
    EXPECT_EQ(Shown(frame, 278), QString());

    // Nothing ticked: nothing goes.
    const int frames = sim->JournalCount("^c", 0, 0);
    Press(frame->ButtonSend);
    ASSERT_EQ(modals->messages.size(), 1);
    EXPECT_EQ(modals->messages[0],
              QStringLiteral("Nie zaznaczono żadnych parametrów do wysłania."));
    modals->messages.clear();
    EXPECT_EQ(sim->JournalCount("^c", 0, 0), frames);
}

// Neither a recorded step, nor its operations file, nor the frame settings file gets a password
// in clear; the step asks for it at replay.
TEST_F(ParamsFrames, PasswordsStayOutOfStepsAndSettings) {
    auto* frame = OpenParameters();
    shelltest::Click(dialog->RecordBT);
    modals->Finish();
    ASSERT_TRUE(dialog->Recorder().Recording());
    ChangeThree(frame);
    Press(frame->ButtonSend);
    shelltest::Click(dialog->StopBT);
    modals->Finish();
    ASSERT_EQ(dialog->Recorder().Steps().size(), 1u);
    const fp::Step& step = dialog->Recorder().Steps()[0];
    EXPECT_TRUE(fp::HasSecretInput(step));
    EXPECT_EQ(step.packets.find("wifi-sekret"), std::string::npos);
    EXPECT_NE(step.packets.find("Kasa 7"), std::string::npos);
    const std::string file = fp::SaveOperations(dialog->Recorder().Steps());
    EXPECT_EQ(file.find("wifi-sekret"), std::string::npos);
    // The tick is kept with the step.
    EXPECT_NE(file.find("\xFE"), std::string::npos);

    // A step of the page without a password ticked needs nothing at replay.
    frame->SetTicked(Row(152), false);
    EXPECT_FALSE(frame->Parameters->property("secretInput").toBool());

    StopProgram();
    QFile settings(fpservice::FrameSettingsFilePath());
    if (settings.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(settings.readAll().contains("wifi-sekret"));
    }
}

TEST_F(ParamsFrames, SearchFindsTheNextParameterByPartOfItsName) {
    auto* frame = OpenParameters();
    Type(frame->SearchText, QStringLiteral("hasło"));
    for (int number : {75, 135, 137, 152, 164, 236}) {
        Press(frame->SearchButton);
        EXPECT_EQ(frame->Parameters->currentRow(), Row(number));
    }
    Type(frame->SearchText, QStringLiteral("nic takiego"));
    Press(frame->SearchButton);
    EXPECT_EQ(modals->messages.size(), 1);
    modals->messages.clear();
    EXPECT_EQ(frame->Parameters->currentRow(), Row(236));
}

// The header page is the menu window's editor: what it programs, fpsim gives back.
TEST_F(ParamsFrames, TheHeaderPageProgramsTheHeaderAndReadsItBack) {
    auto* frame = Open<TPrintoutHeaderFrame>(145);
    ASSERT_NE(frame, nullptr);
    modals->messages.clear();
    // The page's own buttons read and send; the editor's are not shown.
    EXPECT_FALSE(frame->Editor->Read->isVisible());
    EXPECT_FALSE(frame->Editor->Send->isVisible());
    auto lines = [&] {
        QStringList texts;
        for (const auto& viewer : frame->Editor->Lines) texts << viewer.preview->toolTip();
        return texts;
    };
    Press(frame->Editor->Example);
    ASSERT_EQ(modals->messages.size(), 1);  // the note on the example
    modals->messages.clear();
    const QStringList example = lines();
    ASSERT_FALSE(example[0].isEmpty());

    Press(frame->ButtonSend);
    ExpectNoMessages();
    EXPECT_EQ(sim->JournalCount("#a"), 1);
    Press(frame->Editor->Clear);
    EXPECT_TRUE(lines()[0].isEmpty());
    Press(frame->ButtonRead);
    ExpectNoMessages();
    EXPECT_EQ(lines(), example);

    // Shown again, the page reads the printer's header by itself.
    Press(frame->Editor->Clear);
    Open<TPrinterSettingsFrame>(74);
    modals->messages.clear();
    Open<TPrintoutHeaderFrame>(145);
    ExpectNoMessages();
    EXPECT_EQ(lines(), example);
}

// The graphic page is the menu window's editor: what it programs, fpsim holds and gives back.
TEST_F(ParamsFrames, TheGraphicPageProgramsAPictureAndReadsItBack) {
    auto* frame = Open<TPrintoutGraphicFrame>(125);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->ButtonSend->text(), QStringLiteral("Wykonaj"));
    EXPECT_FALSE(frame->Editor->ExecuteButton->isVisible());
    QImage image(40, 12, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).drawRect(0, 0, 39, 11);
    const QString path = QString::fromStdString(dir.Path() + "/frame.png");
    ASSERT_TRUE(image.save(path));
    ASSERT_TRUE(frame->Editor->LoadPicture(path));
    const fp::gfx::MonoBitmap sent = frame->Editor->Converted();
    Type(frame->Editor->GraphicNumber, QStringLiteral("3"));
    frame->Editor->Operation->setCurrentIndex(2);  // program
    Press(frame->ButtonSend);
    ExpectNoMessages();
    // 8 characters of size and 5 bytes a row, as hexadecimal digits.
    EXPECT_NE(sim->Control("slots").find("printout graphic 3 128 "), std::string::npos)
        << sim->Control("slots");

    frame->Editor->Operation->setCurrentIndex(3);  // read
    Press(frame->ButtonSend);
    ExpectNoMessages();
    EXPECT_EQ(frame->Editor->Converted(), sent);
}

// Values out of range, read from a printer: marked and named in one warning.
TEST(ParamsFrame, AReadMarksValuesOutOfRangeAndWarnsOnce) {
    shelltest::ModalScript modals;
    fp::ops::CollectingEngine engine;
    TPrinterSettingsFrame frame;
    frame.SetCommunicationObject(&engine);
    const std::string body = "^c48\r70000\r138\r5\r139\r5\r";
    frame.ProcessReply("\x1bP" + body + fp::NativeChecksum(body) + "\x1b\\");
    modals.Finish();
    ASSERT_EQ(modals.messages.size(), 1);
    EXPECT_EQ(modals.messages[0], QStringLiteral("Parametry 48, 138 mają wartości poza zakresem."));
    auto shown = [&](int number) {
        return CellText(frame.Parameters, TPrinterSettingsFrame::Row(number),
                        TPrinterSettingsFrame::ValueColumn);
    };
    EXPECT_EQ(shown(48), QStringLiteral("70000 - < poza zakresem >"));
    EXPECT_EQ(shown(138), QStringLiteral("5 - < poza zakresem >"));
    // The last value is the value, not the checksum.
    EXPECT_EQ(shown(139), QStringLiteral("5"));
    EXPECT_TRUE(frame.ParametersRead());
}

}  // namespace
