/*
 * Provides a widget that edits text the way the printer prints it. The printer type chosen or
 * typed in the combo box is resolved by TypeTyped, and LayOut then sets a fixed-pitch font and a
 * wrap width of exactly that many characters, so each wrapped screen line is one printer line.
 * RTFText reads those laid-out lines back with their bold and alignment. SetRTFText, OpenFile and
 * Detect all feed the same path. busy_ marks the frame's own changes to the editor and the combo,
 * so their signal handlers do not react to them.
 */
#include "graphics/windows/rtf_editor_frame.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <QVBoxLayout>
#include <cmath>

#include "core/errors.h"
#include "frameio/packet_checks.h"
#include "graphics/model/printing_devices.h"
#include "graphics/model/rtf_document.h"
#include "graphics/windows/named_button.h"
#include "graphics/windows/printer_link.h"
#include "shell/program_title.h"
#include "shell/qt_text.h"

namespace fpservice::gfxwin {

namespace {

// Fixed pitch gives every character the advance that LayOut measures on '0'. Hinting is off so
// glyphs are not snapped to the pixel grid.
QFont PrinterFont(int pixels) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(pixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Any alignment other than Center or Right shows as left.
Qt::Alignment QtAlignment(fp::gfx::TextAlignment alignment) {
    switch (alignment) {
        case fp::gfx::TextAlignment::Center: return Qt::AlignHCenter;
        case fp::gfx::TextAlignment::Right: return Qt::AlignRight;
        default: return Qt::AlignLeft;
    }
}

// Centre is tested before right, and anything else, justified included, counts as left.
fp::gfx::TextAlignment ModelAlignment(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter) return fp::gfx::TextAlignment::Center;
    if (alignment & Qt::AlignRight) return fp::gfx::TextAlignment::Right;
    return fp::gfx::TextAlignment::Left;
}

// A line is bold when its first character is (the format after it, at the cursor).
bool BlockStartsBold(const QTextBlock& block, int start = 0) {
    QTextCursor cursor(block);
    // A cursor reports the format of the character before it, so it moves one past start to read
    // the character at start. Take block "AB" (length 3, separator included) with start 0: 0 < 2,
    // so the position is 1 and the format is that of 'A'. For an empty block, 0 < 0 fails and the
    // format at the block start is used.
    cursor.setPosition(block.position() + start + (start < block.length() - 1 ? 1 : 0));
    return cursor.charFormat().fontWeight() >= QFont::Bold;
}

}  // namespace

TRTFEditorFrame::TRTFEditorFrame(fp::TFS115* engine, QWidget* parent)
    : QWidget(parent), link_(engine ? std::make_unique<PrinterLink>(*engine) : nullptr) {
    setObjectName(QStringLiteral("TRTFEditorFrame"));
    PrinterType = new QComboBox(this);
    PrinterType->setObjectName(QStringLiteral("PrinterType"));
    PrinterType->setEditable(true);
    // Typed text is resolved as a type but never added to the list.
    PrinterType->setInsertPolicy(QComboBox::NoInsert);
    PrinterType->setToolTip(Utf8("Ilosc znaków w linii"));
    for (const fp::gfx::EditorPrinterType& type : fp::gfx::EditorPrinterTypes())
        PrinterType->addItem(Utf8(type.caption));
    Ruler = new QLineEdit(this);
    Ruler->setObjectName(QStringLiteral("Ruler"));
    Ruler->setReadOnly(true);
    Ruler->setFrame(false);
    RTF = new QTextEdit(this);
    RTF->setObjectName(QStringLiteral("RTF"));
    // Pasted text arrives plain; bold and alignment come only from the buttons.
    RTF->setAcceptRichText(false);
    Bold = NamedButton(this, "Bold", "Pogrubienie", true);
    LeftJustify = NamedButton(this, "LeftJustify", "Wyrównanie do lewej", true);
    Center = NamedButton(this, "Center", "Wysrodkowanie", true);
    RightJustify = NamedButton(this, "RightJustify", "Wyrównanie do prawej", true);
    OpenRTF = NamedButton(this, "OpenRTF", "Otwórz plik z naglówkiem...", false);
    SaveRTF = NamedButton(this, "SaveRTF", "Zapisz naglówek do pliku...", false);
    ReadButton = NamedButton(this, "ReadButton", "Odbierz", false);
    LeftJustify->setChecked(true);

    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(PrinterType, 1);
    typeRow->addWidget(ReadButton);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Bold, LeftJustify, Center, RightJustify, OpenRTF, SaveRTF})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(Utf8("Ilość znaków (typ mechanizmu drukującego)"), this));
    layout->addLayout(typeRow);
    layout->addLayout(buttons);
    layout->addWidget(Ruler);
    layout->addWidget(RTF, 1);

    connect(PrinterType, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!busy_) TypeTyped(text);
    });
    connect(Bold, &QPushButton::clicked, this, [this](bool on) { SetBold(on); });
    connect(LeftJustify, &QPushButton::clicked, this, [this] { SetAlignment(Qt::AlignLeft); });
    connect(Center, &QPushButton::clicked, this, [this] { SetAlignment(Qt::AlignHCenter); });
    connect(RightJustify, &QPushButton::clicked, this, [this] { SetAlignment(Qt::AlignRight); });
    connect(RTF, &QTextEdit::cursorPositionChanged, this, [this] { FollowSelection(); });
    connect(RTF, &QTextEdit::textChanged, this, [this] {
        if (busy_) return;
        // The printer takes at most this many characters.
        const QString text = RTF->toPlainText();
        // Characters from the limit onward are cut off. busy_ stops the cut from triggering this
        // handler again. Positions in toPlainText match document positions, because each paragraph
        // break counts as one character in both.
        if (text.size() <= fp::gfx::kEditorMaxText) return;
        busy_ = true;
        QTextCursor cursor(RTF->document());
        cursor.setPosition(fp::gfx::kEditorMaxText);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        busy_ = false;
    });
    connect(ReadButton, &QPushButton::clicked, this,
            [this] { RunGuarded(this, [&] { Detect(); }); });
    connect(OpenRTF, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(
            this, Utf8("Otwórz"), QString(), QtFileFilter(Utf8(fp::gfx::kHeaderDocumentFilter)));
        if (!path.isEmpty()) RunGuarded(this, [&] { OpenFile(path); });
    });
    connect(SaveRTF, &QPushButton::clicked, this, [this] {
        QFileDialog dialog(this, Utf8("Zapisz"), QString(),
                           QtFileFilter(Utf8(fp::gfx::kHeaderDocumentFilter)));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QString::fromLatin1(fp::gfx::kHeaderDocumentExtension));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
        RunGuarded(this, [&] { SaveFile(dialog.selectedFiles().constFirst()); });
    });

    // Setting the default type under busy_ and then calling TypeTyped once lays the editor out
    // exactly once.
    busy_ = true;
    PrinterType->setCurrentIndex(fp::gfx::kEditorDefaultType);
    busy_ = false;
    TypeTyped(PrinterType->currentText());
}

// Defined here, where PrinterLink is complete, because unique_ptr needs the full type to delete
// it.
TRTFEditorFrame::~TRTFEditorFrame() = default;

void TRTFEditorFrame::TypeTyped(const QString& text) {
    type_ = fp::gfx::ResolvePrinterType(text.toStdString());
    if (type_.correctedText) {
        // Written back once: the corrected text resolves to itself.
        busy_ = true;
        // The combo shows the corrected text with the caret at its end and nothing selected.
        PrinterType->setEditText(QString::fromStdString(*type_.correctedText));
        PrinterType->lineEdit()->end(false);
        busy_ = false;
    }
    LayOut();
}

void TRTFEditorFrame::LayOut() {
    // busy_ is restored to its earlier value rather than cleared, so an outer caller that holds it
    // keeps it.
    const bool wasBusy = busy_;
    busy_ = true;
    Bold->setEnabled(type_.boldEnabled);
    const QFont base = PrinterFont(BasePixels());
    Ruler->setFont(base);
    Ruler->setText(From1250(fp::gfx::RulerText(type_.charsPerLine)));
    const double advance = QFontMetricsF(base).horizontalAdvance(QLatin1Char('0'));
    RTF->setFont(base);
    // With no margin, the wrap width is all text. For example, an advance of 8.4 px and 40
    // characters give floor(8.4 × 40.5) = 340 px. That holds 40 characters (336 px) but not 41
    // (344.4 px), and the extra half character keeps a full line from wrapping through rounding.
    RTF->document()->setDocumentMargin(0);
    RTF->setLineWrapMode(QTextEdit::FixedPixelWidth);
    RTF->setLineWrapColumnOrWidth(
        static_cast<int>(std::floor(advance * (type_.charsPerLine + 0.5))));
    QTextCursor all(RTF->document());
    all.select(QTextCursor::Document);
    // Every character takes the printer's font, bold ones at the bold factor.
    for (QTextBlock block = RTF->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCursor cursor(RTF->document());
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            QTextCharFormat format;
            const bool bold = fragment.charFormat().fontWeight() >= QFont::Bold;
            // Fonts are applied again per fragment after a type change. With BasePixels 14 and a
            // bold factor of 2, bold text becomes 28 px.
            format.setFont(PrinterFont(BasePixels() * (bold ? type_.boldFactor : 1)));
            format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
            cursor.mergeCharFormat(format);
        }
    }
    busy_ = wasBusy;
    FollowSelection();
}

std::string TRTFEditorFrame::RTFText() const {
    QTextDocument* document = RTF->document();
    // Forces layout of every block so that lineCount and lineAt give the current wrapping.
    document->documentLayout()->documentSize();  // lays every line out
    std::vector<fp::gfx::PrinterTextLine> lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const fp::gfx::TextAlignment alignment = ModelAlignment(block.blockFormat().alignment());
        QTextLayout* layout = block.layout();
        // Each wrapped line becomes one printer line, with bold taken from its own first character
        // and alignment from its block. A block that has not been laid out is one line.
        const int count = layout ? layout->lineCount() : 0;
        auto add = [&](int start, int length) {
            lines.push_back(
                {To1250(text.mid(start, length)), BlockStartsBold(block, start), alignment});
        };
        if (count == 0) add(0, static_cast<int>(text.size()));
        for (int i = 0; i < count; ++i)
            add(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
    }
    return fp::gfx::PrinterTextOf(lines);
}

// busy_ keeps the length handler from cutting text while it is being built. LayOut then applies
// the current type's fonts and wrap width.
void TRTFEditorFrame::SetRTFText(const std::string& text) {
    busy_ = true;
    RTF->clear();
    QTextCursor cursor(RTF->document());
    bool first = true;
    for (const fp::gfx::PrinterTextLine& line : fp::gfx::ParsePrinterText(text)) {
        // The first line goes into the empty block left by clear; each later line starts a new
        // block.
        if (!first) cursor.insertBlock();
        first = false;
        QTextBlockFormat block;
        block.setAlignment(QtAlignment(line.alignment));
        cursor.setBlockFormat(block);
        QTextCharFormat format;
        format.setFontWeight(line.bold ? QFont::Bold : QFont::Normal);
        format.setFont(PrinterFont(BasePixels() * (line.bold ? type_.boldFactor : 1)));
        // The weight is set again because setFont replaces the whole font, weight included.
        format.setFontWeight(line.bold ? QFont::Bold : QFont::Normal);
        cursor.insertText(From1250(line.text), format);
    }
    busy_ = false;
    LayOut();
}

void TRTFEditorFrame::SetBold(bool bold) {
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFont(PrinterFont(BasePixels() * (bold ? type_.boldFactor : 1)));
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    // The format is merged into the selection and into the current format, so text typed next also
    // takes it.
    RTF->textCursor().mergeCharFormat(format);
    RTF->mergeCurrentCharFormat(format);
}

void TRTFEditorFrame::SetAlignment(Qt::Alignment alignment) {
    // Alignment applies to every block the selection touches, and the buttons then show it.
    RTF->setAlignment(alignment);
    FollowSelection();
}

void TRTFEditorFrame::FollowSelection() {
    const QTextCursor cursor = RTF->textCursor();
    Bold->setChecked(cursor.charFormat().fontWeight() >= QFont::Bold);
    // ModelAlignment gives exactly one value, so exactly one alignment button ends up checked.
    const fp::gfx::TextAlignment alignment = ModelAlignment(cursor.blockFormat().alignment());
    LeftJustify->setChecked(alignment == fp::gfx::TextAlignment::Left);
    Center->setChecked(alignment == fp::gfx::TextAlignment::Center);
    RightJustify->setChecked(alignment == fp::gfx::TextAlignment::Right);
}

void TRTFEditorFrame::OpenFile(const QString& path) {
    const fp::gfx::RtfDocument document = fp::gfx::OpenRtfFile(path.toStdString());
    // The file's lines are turned into printer text and go through SetRTFText, the same path as
    // text given from outside.
    SetRTFText(fp::gfx::PrinterTextOf(fp::gfx::LinesOf(document)));
}

void TRTFEditorFrame::SaveFile(const QString& path) const {
    // Paragraphs as typed: the file is wrapped again at whatever width opens it.
    std::vector<fp::gfx::PrinterTextLine> paragraphs;
    for (QTextBlock block = RTF->document()->begin(); block.isValid(); block = block.next())
        paragraphs.push_back({To1250(block.text()), BlockStartsBold(block),
                              ModelAlignment(block.blockFormat().alignment())});
    fp::gfx::SaveRtfFile(path.toStdString(), fp::gfx::DocumentOf(paragraphs, 20, type_.boldFactor));
}

void TRTFEditorFrame::Detect() {
    // Without an engine there is no link to ask.
    if (!link_) throw fp::ops::ECommunicationObjectNotAssigned();
    const fp::gfx::DetectedType found =
        fp::gfx::DetectPrinterType(fp::gfx::TypeList::Editor, link_->Answers());
    if (!found.index) {
        QMessageBox::critical(this, fpservice::ProgramTitle(),
                              Utf8(fp::gfx::kUnknownMechanismMessage).replace("\r\n", "\n"));
        return;
    }
    // Changing the index fires currentTextChanged with busy_ clear, so TypeTyped and LayOut run
    // for the detected type.
    PrinterType->setCurrentIndex(*found.index);
}

}  // namespace fpservice::gfxwin
