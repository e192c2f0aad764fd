// The formatted printer text editor: printer texts in and out, each wrapped line a printer
// line, custom widths, bold by printer type, files, and detection against fpsim.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "core/errors.h"
#include "graphics/model/rtf_document.h"
#include "graphics/windows/formatted_text_window.h"
#include "graphics/windows/rtf_editor_frame.h"
#include "tests/graphics/gui/windows_fixture.h"
#include "tests/support/temp_dir.h"

using fpservice::gfxwin::FormattedTextWindow;
using fpservice::gfxwin::TRTFEditorFrame;

namespace {

// Each text is set and read back unchanged: codes followed by a line break, a code directly
// followed by text, and an empty line between two lines.
TEST(RtfEditor, PrinterTextsComeBackAsTheyWent) {
    TRTFEditorFrame editor(nullptr);
    editor.resize(900, 300);
    // The code and its letter are two literals so the hex escape ends at 1b instead of taking the
    // A as another hex digit.
    const char* texts[] = {
        "\x1b+\x1b|ABC\nDEF",
        ("\x1b"
         "Akeeps its code"),
        "\x1b>right\n\nafter an empty line",
    };
    for (const char* text : texts) {
        editor.SetRTFText(text);
        EXPECT_EQ(editor.RTFText(), text);
    }
}

TEST(RtfEditor, EachWrappedLineIsAPrinterLine) {
    TRTFEditorFrame editor(nullptr);
    editor.resize(900, 300);
    editor.PrinterType->setCurrentIndex(0);  // 18 characters
    editor.SetRTFText(std::string(40, 'X'));
    // 40 characters at 18 per line give 18 + 18 + 4, joined by line breaks.
    EXPECT_EQ(editor.RTFText(), std::string(18, 'X') + "\n" + std::string(18, 'X') + "\nXXXX");
    // Bold characters are twice as wide: nine of them fill the line.
    editor.SetRTFText("\x1b+" + std::string(20, 'B'));
    // At twice the width a line holds 18 / 2 = 9, so 20 characters give 9 + 9 + 2, and the leading
    // code is repeated at the start of each printer line.
    EXPECT_EQ(editor.RTFText(),
              "\x1b+" + std::string(9, 'B') + "\n\x1b+" + std::string(9, 'B') + "\n\x1b+BB");
}

// A width above the top is clamped to 85 and the box text rewritten, as is a number too large to
// read. A typed 10 stays as typed while the width becomes 18, and text with no number gives 40. In
// each case the ruler has as many characters as the width.
TEST(RtfEditor, TypedWidths) {
    struct Case {
        const char* typed;
        int width;
        const char* shown;
    };
    const Case cases[] = {
        {"100 znaków", 85, "85 znaków"},
        {"10", 18, "10"},
        {"abc", 40, "abc"},
        {"99999999999999999999999 znaków", 85, "85 znaków"},
    };
    for (const Case& c : cases) {
        // A fresh editor per case keeps one typed width from carrying into the next.
        TRTFEditorFrame editor(nullptr);
        editor.PrinterType->setEditText(QString::fromUtf8(c.typed));
        EXPECT_EQ(editor.CharsPerLine(), c.width) << c.typed;
        EXPECT_EQ(editor.PrinterType->currentText(), QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(editor.Ruler->text().size(), c.width) << c.typed;
    }
}

// Indexes 2, 4 and 5 disable the bold control. Index 1 enables it, and the width factor is then 1.
TEST(RtfEditor, BoldFollowsThePrinterType) {
    TRTFEditorFrame editor(nullptr);
    for (int index : {2, 4, 5}) {
        editor.PrinterType->setCurrentIndex(index);
        EXPECT_FALSE(editor.Bold->isEnabled()) << index;
    }
    editor.PrinterType->setCurrentIndex(1);
    EXPECT_TRUE(editor.Bold->isEnabled());
    EXPECT_EQ(editor.BoldFactor(), 1);
}

// Escape codes and bytes above 127 must survive the file. Setting other text before opening shows
// that opening replaces the content, and opening a missing file raises fp::Error.
TEST(RtfEditor, AHeaderDocumentIsSavedAndOpened) {
    fptest::TempDir dir;
    TRTFEditorFrame editor(nullptr);
    editor.resize(900, 300);
    const std::string text =
        "\x1b+\x1b|Serwis \xA3\xF3"
        "d\x9F\n\x1b>ul. Kr\xF3tka 5";
    editor.SetRTFText(text);
    const QString path = QString::fromStdString(dir / "naglowek.vhd");
    editor.SaveFile(path);
    editor.SetRTFText("inny");
    editor.OpenFile(path);
    EXPECT_EQ(editor.RTFText(), text);
    EXPECT_THROW(editor.OpenFile(QString::fromStdString(dir / "brak.vhd")), fp::Error);
}

// A paragraph typed at one width is kept whole in the file, so it wraps again at the width
// that opens it; only the text sent is cut at the printer's width.
TEST(RtfEditor, SavedParagraphsWrapAgainAtTheNextWidth) {
    fptest::TempDir dir;
    TRTFEditorFrame editor(nullptr);
    editor.resize(900, 300);
    // The frame is shown and the text box focused, so the simulated key clicks reach the box as
    // typing would.
    editor.show();
    editor.PrinterType->setCurrentIndex(0);
    ASSERT_EQ(editor.CharsPerLine(), 18);
    const QString typed = QStringLiteral("Serwis drukarek fiskalnych i kas");
    editor.RTF->setFocus();
    QTest::keyClicks(editor.RTF, typed);
    const std::string narrow = editor.RTFText();
    // 32 typed characters at width 18 must wrap, so the text read back has at least one line
    // break.
    ASSERT_NE(narrow.find('\n'), std::string::npos) << narrow;
    const QString path = QString::fromStdString(dir / "naglowek.vhd");
    editor.SaveFile(path);
    // The file keeps the typed text as a single paragraph, not one per wrapped line.
    EXPECT_EQ(fp::gfx::OpenRtfFile(path.toStdString()).paragraphs.size(), 1u);

    editor.PrinterType->setEditText(QStringLiteral("40"));
    ASSERT_EQ(editor.CharsPerLine(), 40);
    // At width 40 the 32 characters fit on one line, so the opened text has no break. Returning to
    // index 0 wraps it exactly as before.
    editor.OpenFile(path);
    EXPECT_EQ(editor.RTFText(), typed.toStdString());
    editor.PrinterType->setCurrentIndex(0);
    EXPECT_EQ(editor.RTFText(), narrow);
}

struct DetectCase {
    const char* model;
    int index;
};

class EditorDetection : public gfxtest::GraphicsWindowsTest,
                        public ::testing::WithParamInterface<DetectCase> {};

// fpsim runs the given model. Reading from the printer must show no message and must leave the
// printer type at the index the case expects.
TEST_P(EditorDetection, ThePrinterTypeFollowsThePrinter) {
    Start({"--tcp", "0", "--model", GetParam().model});
    auto* window = OpenWindow<FormattedTextWindow>("FormattedText");
    Press(window->Editor->ReadButton);
    ExpectNoMessages();
    EXPECT_EQ(window->Editor->PrinterType->currentIndex(), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Models, EditorDetection,
                         ::testing::Values(DetectCase{"mirtel-4", 10},
                                           DetectCase{"trivel-online-44", 9},
                                           DetectCase{"ludric", 4}, DetectCase{"dp614", 3}));

}  // namespace
