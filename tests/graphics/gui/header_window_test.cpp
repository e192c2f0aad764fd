// The header window against fpsim: laid out by the wizard, sent, read back; the printer's
// width detected for each printer fpsim poses as.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include "core/errors.h"
#include "graphics/model/header_errors.h"
#include "graphics/windows/header_wizard_dialog.h"
#include "graphics/windows/printing_device_detector.h"
#include "graphics/windows/printout_header_window.h"
#include "shell/qt_text.h"
#include "tests/graphics/gui/windows_fixture.h"

using fpservice::gfxwin::HeaderWizardDialog;
using fpservice::gfxwin::PrintoutHeaderWindow;

namespace {

// Fixture that opens the header window against the simulator.
class HeaderWindow : public gfxtest::GraphicsWindowsTest {
protected:
    void SetUp() override {
        GraphicsWindowsTest::SetUp();
        Start();
        window = OpenWindow<PrintoutHeaderWindow>("HeaderEditor");
    }
    // Each line's text as its preview's tooltip shows it, in line order.
    QStringList LineTexts() {
        QStringList texts;
        for (const auto& viewer : window->Lines) texts << viewer.preview->toolTip();
        return texts;
    }
    PrintoutHeaderWindow* window = nullptr;
};

TEST_F(HeaderWindow, AHeaderFromTheWizardIsSentAndReadBack) {
    // Fills the wizard's edits in order with the values below and accepts it.
    modals->Then([](QWidget* w) {
        auto* wizard = qobject_cast<HeaderWizardDialog*>(w);
        ASSERT_NE(wizard, nullptr);
        const char* values[] = {"Piekarnia Łódzka", "Piotrkowska", "12",         "3",
                                "90-001",           "Łódź",        "czynne 6-22"};
        for (std::size_t i = 0; i < wizard->Edits.size(); ++i) {
            // Typed keys are ASCII only in QTest: the Polish letters are pasted.
            wizard->Edits[i]->selectAll();
            wizard->Edits[i]->insert(QString::fromUtf8(values[i]));
        }
        shelltest::Click(wizard->OkButton);
    });
    Press(window->Wizard);
    modals->Finish();
    const QStringList laidOut = LineTexts();
    // The wizard joins street, number and flat into one line and postal code with city into
    // another.
    EXPECT_EQ(laidOut.mid(0, 4),
              (QStringList{QString::fromUtf8("Piekarnia Łódzka"), "Piotrkowska 12 / 3",
                           QString::fromUtf8("90-001 Łódź"), "czynne 6-22"}));

    Press(window->Send);
    ExpectNoMessages();
    Press(window->Clear);
    // Clear leaves every line empty, so the read below must bring all text back from the printer.
    EXPECT_EQ(LineTexts().join(""), "");
    Press(window->Read);
    ExpectNoMessages();
    EXPECT_EQ(LineTexts(), laidOut);
    // The second line comes back as four fields rather than one flattened text, and the first
    // stays centred.
    EXPECT_EQ(window->Header().Line(1).fields.size(), 4u);
    EXPECT_EQ(window->Header().Line(0).alignment, fp::gfx::LineAlignment::Center);

    // Kept in a header file and opened again.
    const QString path = QString::fromStdString(dir / "naglowek.txt");
    // SaveFile and OpenFile round-trip the header through a text file.
    window->SaveFile(path);
    Press(window->Clear);
    window->OpenFile(path);
    EXPECT_EQ(LineTexts(), laidOut);
    fptest::WriteText(dir / "zly.txt", "nie jest nagłówkiem");
    // A file that is no header throws fp::Error, and the header loaded before is kept, as the next
    // check shows.
    EXPECT_THROW(window->OpenFile(QString::fromStdString(dir / "zly.txt")), fp::Error);
    // The line text is passed through From1250 before comparing it with the QString previews.
    EXPECT_EQ(fpservice::From1250(window->Header().Line(0).Text()), laidOut[0]);
}

TEST_F(HeaderWindow, AFieldIsTypedIntoALineAndItsKindCutsTheText) {
    Press(window->Clear);
    Press(window->Lines[2].edit);
    Press(window->Lines[2].addField);
    ASSERT_EQ(window->Lines[2].fields.size(), 1u);
    QTest::keyClicks(window->Lines[2].fields[0].text, QStringLiteral("00-9501"));
    // As free text the field shows all seven characters.
    EXPECT_EQ(window->Lines[2].preview->toolTip(), QStringLiteral("00-9501"));
    shelltest::ChooseItem(*modals, window->Lines[2].fields[0].kind, QStringLiteral("Kod pocztowy"));
    EXPECT_EQ(window->Header().Line(2).fields[0].Kind(), fp::gfx::FieldKind::PostalCode);
    // Choosing the postal code kind cuts the text to six characters, "00-950".
    EXPECT_EQ(window->Lines[2].preview->toolTip(), QStringLiteral("00-950"));

    // Seven fields at most; "Usuń pole" takes its own field away.
    for (int i = 1; i < 7; ++i) Press(window->Lines[2].addField);
    // Seven fields are now in the line, and adding is disabled at that limit.
    EXPECT_FALSE(window->Lines[2].addField->isEnabled());
    Press(window->Lines[2].fields[1].remove);
    ASSERT_EQ(window->Lines[2].fields.size(), 6u);
    EXPECT_TRUE(window->Lines[2].addField->isEnabled());
    // Removing field 1 five times leaves only the first field, still holding its cut text.
    for (int i = 1; i < 6; ++i) Press(window->Lines[2].fields[1].remove);
    ASSERT_EQ(window->Header().Line(2).fields.size(), 1u);
    EXPECT_EQ(window->Lines[2].fields[0].text->text(), QStringLiteral("00-950"));

    // Header font with double width is refused and double width released.
    Press(window->DoubleWidth);
    modals->Then([](QWidget* box) {
        EXPECT_EQ(box->windowTitle(), QStringLiteral("UWAGA!"));
        shelltest::Click(shelltest::BoxButton(box, QStringLiteral("OK")));
    });
    // Bold brings header font, which clashes with double width: the warning box is confirmed and
    // only HeaderFont remains.
    Press(window->Bold);
    modals->Finish();
    EXPECT_FALSE(window->DoubleWidth->isChecked());
    EXPECT_EQ(window->Header().Line(2).attributes, fp::gfx::attr::HeaderFont);

    // Sending it fails the check: no taxpayer name.
    modals->Then([](QWidget* box) {
        EXPECT_TRUE(qobject_cast<QMessageBox*>(box)->text().contains(
            QString::fromUtf8("Brak nazwy podatnika")));
        shelltest::Click(shelltest::BoxButton(box, QStringLiteral("OK")));
    });
    Press(window->Send);
    modals->Finish();
}

TEST_F(HeaderWindow, TheExampleIsShownWithItsNoteAndAProgrammedOneIsVerified) {
    Press(window->Example);
    modals->Finish();
    ASSERT_EQ(modals->messages.size(), 1);
    // Example's note mentions the taxpayer name.
    EXPECT_TRUE(modals->messages[0].contains(QStringLiteral("nazwa podatnika")));
    EXPECT_EQ(window->Header().LastUsedLine(), 5);
    EXPECT_NO_THROW(window->Header().Check());
    Press(window->Send);
    // Sending adds no message to the note already counted.
    EXPECT_EQ(modals->messages.size(), 1);
    EXPECT_NO_THROW(window->VerifyHeader());
    // Verifying against the printer leaves the header as it was.
    EXPECT_EQ(window->Header().LastUsedLine(), 5);

    // A line past its maximum is refused before anything goes out.
    window->Header().Line(0).fields.clear();
    window->Header().Line(0).fields.emplace_back(fp::gfx::FieldKind::TaxPayerName,
                                                 std::string(40, 'A'));
    window->Header().Line(0).attributes = fp::gfx::attr::HeaderFont;
    // 40 characters in header font are over the line's maximum; ELineTooLong is the error thrown.
    EXPECT_THROW(window->SendHeader(), fp::gfx::ELineTooLong);

    // Programmed for 64 characters, verified for 42: the printer's header is invalid there.
    window->Header().Line(0).attributes = 0;
    window->Header().Line(0).fields.front().SetText(std::string(50, 'A'));
    window->SendHeader();
    window->Detector->PrinterType->setCurrentIndex(2);
    try {
        window->VerifyHeader();
        // Reached only if VerifyHeader threw nothing, which fails the test.
        FAIL() << "verified";
    } catch (const fp::gfx::EInvalidPrintoutHeader& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with(
            "Nieprawidłowy nagłówek wydruku (linia 1 jest zbyt długa"))
            << e.what();
    }
}

// A simulator model paired with the PrinterType index detection should reach.
struct DetectCase {
    const char* model;
    int index;  // -1: the unknown-mechanism box
};

class HeaderDetection : public gfxtest::GraphicsWindowsTest,
                        public ::testing::WithParamInterface<DetectCase> {};

TEST_P(HeaderDetection, TheWidthFollowsThePrinter) {
    Start({"--tcp", "0", "--model", GetParam().model});
    auto* window = OpenWindow<PrintoutHeaderWindow>("HeaderEditor");
    QComboBox* type = window->Detector->PrinterType;
    // Index 1 is preset: in the unknown cases the box is confirmed and index 1 must stay.
    type->setCurrentIndex(1);
    if (GetParam().index < 0) {
        modals->Then([](QWidget* box) {
            EXPECT_TRUE(qobject_cast<QMessageBox*>(box)->text().contains(
                QString::fromUtf8("Nieznany typ mechanizmu drukującego!")));
            shelltest::Click(shelltest::BoxButton(box, QStringLiteral("OK")));
        });
    }
    Press(window->Detector->DetectButton);
    modals->Finish();
    EXPECT_EQ(type->currentIndex(), GetParam().index < 0 ? 1 : GetParam().index);
    const fp::gfx::TPrintoutHeaderLine& line = window->Header().Line(0);
    EXPECT_EQ(line.charsPerLine, window->Detector->Current().charsPerLine);
    EXPECT_EQ(line.smallFont, type->currentIndex() == 1);
}

// Two models map to index 2; talmor and unknown raise the unknown-mechanism box.
INSTANTIATE_TEST_SUITE_P(Models, HeaderDetection,
                         ::testing::Values(DetectCase{"trivel-online", 0},
                                           DetectCase{"trivel-online-44", 1},
                                           DetectCase{"mirtel-online", 2}, DetectCase{"darven", 2},
                                           DetectCase{"talmor", -1}, DetectCase{"unknown", -1}));

}  // namespace
