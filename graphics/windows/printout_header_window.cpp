/*
 * Edits the printout header: eight line previews in a scroll area, each with a hidden panel of
 * field editors, and toolbars that act on whichever line is being edited. `header_` is the model.
 * Printer replies, header files, the example and the wizard are parsed into it, then AfterParse
 * turns editing off, reapplies the detected printer width and rebuilds each line's editors. Field
 * editors write back into `header_` one field at a time and redraw that line's preview.
 * HeaderPacket builds the packet that Send and Save use, and every printer operation goes through
 * Link, which throws while no printer is attached.
 */
#include "graphics/windows/printout_header_window.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/ini_file.h"
#include "engine/tfs115.h"
#include "frameio/packet_checks.h"
#include "graphics/model/header_errors.h"
#include "graphics/model/header_example.h"
#include "graphics/model/header_packet.h"
#include "graphics/model/header_wizard.h"
#include "graphics/model/rtf_document.h"
#include "graphics/windows/header_line_preview.h"
#include "graphics/windows/header_wizard_dialog.h"
#include "graphics/windows/named_button.h"
#include "graphics/windows/printing_device_detector.h"
#include "shell/file_dialogs.h"
#include "shell/qt_text.h"

namespace fpservice::gfxwin {

namespace {

using fp::gfx::FieldKind;
using fp::gfx::LineAlignment;
namespace attr = fp::gfx::attr;

// Turns a field kind's length limit into a QLineEdit max length: `kUnlimited` becomes 32767, which
// is QLineEdit's own default maximum.
int MaxLength(FieldKind kind) {
    const std::size_t max = fp::gfx::FieldKindMaxLength(kind);
    return max == fp::gfx::kUnlimited ? 32767 : static_cast<int>(max);
}

// The example note as the window's rich text.
QString NoteHtml() {
    // Makes one `<p>` per RTF paragraph and wraps bold runs in `<b>`. Run text goes through
    // From1250 and is HTML-escaped, so characters such as `<` in the note show literally.
    QString html;
    for (const fp::gfx::RtfParagraph& paragraph :
         fp::gfx::ParseRtf(fp::gfx::kExampleNote).paragraphs) {
        html += QStringLiteral("<p>");
        for (const fp::gfx::RtfRun& run : paragraph.runs) {
            const QString text = From1250(run.text).toHtmlEscaped();
            html += run.bold ? QStringLiteral("<b>%1</b>").arg(text) : text;
        }
        html += QStringLiteral("</p>");
    }
    return html;
}

}  // namespace

// The standalone window owns a link to `engine` and keeps the wizard's settings. `charset_` stays
// empty, so Charset reads the engine's configured character set.
PrintoutHeaderWindow::PrintoutHeaderWindow(fp::TFS115& engine, fp::IniFile& settings,
                                           QWidget* parent)
    : QDialog(parent), link_(std::in_place, engine), settings_(&settings) {
    Build();
}

// `Qt::Widget` lets the dialog sit inside the host as an ordinary child widget. Build must come
// before the hides, because it creates Read and Send.
PrintoutHeaderWindow::PrintoutHeaderWindow(std::function<fp::PrinterCharset()> charset,
                                           QWidget* parent)
    : QDialog(parent), charset_(std::move(charset)) {
    setWindowFlags(Qt::Widget);
    Build();
    // The host's own buttons read and send.
    Read->hide();
    Send->hide();
}

// Resetting first means a null `engine` leaves no link, so later printer operations throw through
// Link.
void PrintoutHeaderWindow::Attach(fp::TFS115* engine) {
    link_.reset();
    if (engine) link_.emplace(*engine);
}

// The host's callback takes precedence. Without it the engine's configured set is used, and with
// neither the result is Mazovia.
fp::PrinterCharset PrintoutHeaderWindow::Charset() const {
    if (charset_) return charset_();
    return link_ ? link_->Engine().Settings().characterSet : fp::PrinterCharset::Mazovia;
}

PrinterLink& PrintoutHeaderWindow::Link() {
    if (!link_) throw fp::ops::ECommunicationObjectNotAssigned();
    return *link_;
}

std::string PrintoutHeaderWindow::HeaderPacket() const {
    return fp::gfx::BuildHeaderPacket(header_, Charset());
}

void PrintoutHeaderWindow::LoadReply(const std::string& reply) {
    // A garbled reply leaves the header being edited as it was.
    fp::gfx::TPrintoutHeader read = header_;
    fp::gfx::ParseHeaderReply(reply, ReplySet(), read);
    header_ = read;
    // AfterParse runs before Check, so the editor shows the loaded header even when Check then
    // throws.
    AfterParse();
    header_.Check(Charset());
}

void PrintoutHeaderWindow::Build() {
    setObjectName(QStringLiteral("TPrintoutHeaderFrame"));
    setWindowTitle(Utf8("Nagłówek wydruku"));

    Read = NamedButton(this, "Read", "Odbierz");
    Send = NamedButton(this, "Send", "Wyślij");
    Open = NamedButton(this, "Open", "Otwórz plik z naglówkiem...");
    Save = NamedButton(this, "Save", "Zapisz naglówek do pliku...");
    Example = NamedButton(this, "Example", "Przykład");
    Wizard = NamedButton(this, "Wizard", "Kreator...");
    Clear = NamedButton(this, "Clear", "Wyczyść");
    LeftAlign = NamedButton(this, "LeftAlign", "Do lewej", true);
    CenterAlign = NamedButton(this, "CenterAlign", "Do środka", true);
    RightAlign = NamedButton(this, "RightAlign", "Do prawej", true);
    Bold = NamedButton(this, "Bold", "Pogrubienie", true);
    DoubleHeight = NamedButton(this, "DoubleHeight", "Podwójna wysokość", true);
    DoubleWidth = NamedButton(this, "DoubleWidth", "Podwójna szerokość", true);
    Inverse = NamedButton(this, "Inverse", "Negatyw", true);
    // The detector's current printer type sets the line width used by every preview (see
    // ApplyWidth).
    Detector = new TPrintingDeviceDetectorFrame(fp::gfx::TypeList::Online, this);

    auto* tools = new QHBoxLayout;
    for (QPushButton* b : {Read, Send, Open, Save, Example, Wizard, Clear}) tools->addWidget(b);
    tools->addStretch();
    auto* format = new QHBoxLayout;
    for (QPushButton* b :
         {LeftAlign, CenterAlign, RightAlign, Bold, DoubleHeight, DoubleWidth, Inverse})
        format->addWidget(b);
    format->addStretch();

    auto* linesWidget = new QWidget;
    auto* grid = new QGridLayout(linesWidget);
    // Each header line takes two grid rows. For example, line index 2 puts its label, preview and
    // edit button in row 4 and its editors panel in row 5, across columns 1 and 2.
    for (int i = 0; i < fp::gfx::kHeaderLines; ++i) {
        LineViewer& viewer = Lines[std::size_t(i)];
        auto* label = new QLabel(QStringLiteral("linia\nnr %1").arg(i + 1), linesWidget);
        viewer.preview = new QLabel(linesWidget);
        viewer.preview->setObjectName(QStringLiteral("Preview%1").arg(i + 1));
        viewer.preview->setCursor(Qt::PointingHandCursor);
        // This window filters the preview's mouse events, so clicking a preview toggles editing
        // like the button does (see eventFilter).
        viewer.preview->installEventFilter(this);
        viewer.edit = NamedButton(linesWidget, "EditLine", "Edytuj linię");
        viewer.editors = new QWidget(linesWidget);
        viewer.editorsLayout = new QVBoxLayout(viewer.editors);
        viewer.editorsLayout->setContentsMargins(0, 0, 0, 0);
        // `addField` stays the last widget of `editorsLayout`, and RebuildEditors inserts field
        // rows just before it.
        viewer.addField = NamedButton(viewer.editors, "AddField", "Dodaj pole");
        viewer.editorsLayout->addWidget(viewer.addField);
        viewer.editors->hide();
        grid->addWidget(label, i * 2, 0);
        grid->addWidget(viewer.preview, i * 2, 1);
        grid->addWidget(viewer.edit, i * 2, 2);
        grid->addWidget(viewer.editors, i * 2 + 1, 1, 1, 2);
        connect(viewer.edit, &QPushButton::clicked, this, [this, i] { ToggleEditing(i); });
        connect(viewer.addField, &QPushButton::clicked, this, [this, i] { AddField(i); });
    }
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(linesWidget);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addLayout(format);
    layout->addWidget(Detector);
    layout->addWidget(scroll, 1);
    resize(980, 640);

    // Turns a no-argument member function into a slot that calls it inside RunGuarded, so each
    // toolbar action shares the same handling of thrown errors.
    auto guarded = [this](void (PrintoutHeaderWindow::*action)()) {
        return [this, action] { RunGuarded(this, [&] { (this->*action)(); }); };
    };
    connect(Read, &QPushButton::clicked, this, guarded(&PrintoutHeaderWindow::ReadHeader));
    connect(Send, &QPushButton::clicked, this, guarded(&PrintoutHeaderWindow::SendHeader));
    connect(Example, &QPushButton::clicked, this, guarded(&PrintoutHeaderWindow::ShowExample));
    connect(Wizard, &QPushButton::clicked, this, guarded(&PrintoutHeaderWindow::RunWizard));
    connect(Clear, &QPushButton::clicked, this, guarded(&PrintoutHeaderWindow::ClearHeader));
    connect(Open, &QPushButton::clicked, this, [this] {
        const QString path = AskOpenFile(this, QString(), Utf8(fp::gfx::kHeaderFileFilter));
        if (!path.isEmpty()) RunGuarded(this, [&] { OpenFile(path); });
    });
    connect(Save, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [&] {
            // Checked first: a header the printer refuses is not saved.
            HeaderPacket();
            const QString path = AskSaveFile(this, QString(), Utf8(fp::gfx::kHeaderFileFilter));
            if (!path.isEmpty()) SaveFile(path);
        });
    });
    // Detection needs Link, so without a printer the click throws inside RunGuarded instead of
    // detecting.
    connect(Detector->DetectButton, &QPushButton::clicked, this,
            [this] { RunGuarded(this, [&] { Detector->Detect(Link()); }); });
    // A new printer type changes the line width, so every preview is redrawn at that width.
    connect(Detector, &TPrintingDeviceDetectorFrame::TypeChanged, this, [this] { ApplyWidth(); });
    connect(LeftAlign, &QPushButton::clicked, this,
            [this] { AlignmentClicked(LineAlignment::Left); });
    connect(CenterAlign, &QPushButton::clicked, this,
            [this] { AlignmentClicked(LineAlignment::Center); });
    connect(RightAlign, &QPushButton::clicked, this,
            [this] { AlignmentClicked(LineAlignment::Right); });
    for (QPushButton* b : {Bold, DoubleHeight, DoubleWidth, Inverse})
        connect(b, &QPushButton::clicked, this, [this, b] { AttributeClicked(b); });

    // Gives the header the detector's initial type width and draws all eight previews for the
    // first time.
    ApplyWidth();
}

// Replies from the printer are decoded in the code page the detector reports, which can differ
// from the set that Charset uses for packets and files.
fp::PrinterCharset PrintoutHeaderWindow::ReplySet() const {
    return Detector->WindowsCodePage() ? fp::PrinterCharset::Windows : fp::PrinterCharset::Mazovia;
}

// Sets the header's characters per line and small-font flag from the current printer type, then
// redraws the previews only; the field editors are left as they are.
void PrintoutHeaderWindow::ApplyWidth() {
    const fp::gfx::PrinterTypeEntry& type = Detector->Current();
    header_.SetPrinterWidth(type.charsPerLine, fp::gfx::IsSmallFont(type));
    for (int i = 0; i < fp::gfx::kHeaderLines; ++i) RefreshLine(i);
}

void PrintoutHeaderWindow::ReadHeader() {
    LoadReply(Link().AskFramed(std::string(fp::gfx::kReadHeaderRequest)));
}

// LoadReply ends with Check, so an EPrintoutHeaderError can come from parsing or from checking.
// Either one hands `header_` to fp::gfx::VerifyHeader: it holds the read header if parsing
// succeeded and the previous one if it did not. Other errors, such as failed communication,
// propagate unchanged.
void PrintoutHeaderWindow::VerifyHeader() {
    try {
        ReadHeader();
    } catch (const fp::gfx::EPrintoutHeaderError&) {
        fp::gfx::VerifyHeader(header_, Charset());
    }
}

void PrintoutHeaderWindow::DetectOnce() {
    if (!Detector->Detected()) Detector->Detect(Link());
}

// The packet is built, and so checked, before anything is sent. CheckPrinterError afterwards
// reports a refusal from the printer as an error.
void PrintoutHeaderWindow::SendHeader() {
    PrinterLink& link = Link();
    link.Send(HeaderPacket());
    link.Engine().CheckPrinterError();
}

// Uses the same copy-then-replace pattern as LoadReply, but the file is decoded with Charset
// rather than ReplySet.
void PrintoutHeaderWindow::OpenFile(const QString& path) {
    fp::gfx::TPrintoutHeader opened = header_;
    fp::gfx::OpenHeaderFile(path.toStdString(), Charset(), opened);
    header_ = opened;
    AfterParse();
    header_.Check(Charset());
}

void PrintoutHeaderWindow::SaveFile(const QString& path) {
    fp::gfx::SaveHeaderFile(path.toStdString(), header_, Charset());
}

// The example reply is picked to match the detector's code page and parsed straight into
// `header_`, with no copy. The explanatory note is then shown as rich text.
void PrintoutHeaderWindow::ShowExample() {
    fp::gfx::ParseHeaderReply(fp::gfx::ExampleHeaderReply(Detector->WindowsCodePage()), ReplySet(),
                              header_);
    AfterParse();
    QMessageBox note(QMessageBox::Information, Utf8(fp::gfx::kExampleNoteCaption), NoteHtml(),
                     QMessageBox::Ok, this);
    note.setTextFormat(Qt::RichText);
    note.exec();
}

// The wizard starts from stored values when there are settings. Cancelling changes nothing;
// accepted values are stored and written to disk only when the settings have a file path.
// LayOutHeader receives the current header together with the new values.
void PrintoutHeaderWindow::RunWizard() {
    HeaderWizardDialog wizard(this);
    if (settings_) wizard.SetValues(fp::gfx::LoadWizardValues(*settings_));
    if (wizard.exec() != QDialog::Accepted) return;
    const fp::gfx::HeaderWizardValues values = wizard.Values();
    if (settings_) {
        fp::gfx::StoreWizardValues(*settings_, values);
        if (!settings_->Path().empty()) settings_->Save();
    }
    header_ = fp::gfx::LayOutHeader(values, header_);
    AfterParse();
}

void PrintoutHeaderWindow::ClearHeader() {
    header_.Clear();
    AfterParse();
}

// Each replaced header starts with no line being edited, so every editors panel is hidden until a
// line is chosen again.
void PrintoutHeaderWindow::AfterParse() {
    for (fp::gfx::TPrintoutHeaderLine& line : header_.Lines()) line.editing = false;
    ApplyWidth();
    for (int i = 0; i < fp::gfx::kHeaderLines; ++i) RebuildEditors(i);
}

// The preview is the line rendered as a picture, and the tooltip shows the same line as plain
// text.
void PrintoutHeaderWindow::RefreshLine(int line) {
    LineViewer& viewer = Lines[std::size_t(line)];
    viewer.preview->setPixmap(QPixmap::fromImage(RenderHeaderLine(header_.Line(line))));
    viewer.preview->setToolTip(From1250(header_.Line(line).Text()));
}

void PrintoutHeaderWindow::ToggleEditing(int line) {
    const bool on = !header_.Line(line).editing;
    for (int i = 0; i < fp::gfx::kHeaderLines; ++i) {
        header_.Line(i).editing = on && i == line;
        RebuildEditors(i);
    }
    if (on) FollowLine(line);
}

// While `following_` is true, AttributeClicked ignores calls, so setting the toolbar from the line
// writes nothing back into the header.
void PrintoutHeaderWindow::FollowLine(int line) {
    const fp::gfx::TPrintoutHeaderLine& l = header_.Line(line);
    following_ = true;
    LeftAlign->setChecked(l.alignment == LineAlignment::Left);
    CenterAlign->setChecked(l.alignment == LineAlignment::Center);
    RightAlign->setChecked(l.alignment == LineAlignment::Right);
    const fp::gfx::AttributeButtons buttons = fp::gfx::ButtonsOf(l.attributes);
    Bold->setChecked(buttons.headerFont);
    DoubleHeight->setChecked(buttons.doubleHeight);
    DoubleWidth->setChecked(buttons.doubleWidth);
    Inverse->setChecked(buttons.inverse);
    following_ = false;
}

// The three alignment buttons act as one exclusive group. The choice is applied to the line being
// edited; when no line is being edited, only the buttons change.
void PrintoutHeaderWindow::AlignmentClicked(LineAlignment alignment) {
    LeftAlign->setChecked(alignment == LineAlignment::Left);
    CenterAlign->setChecked(alignment == LineAlignment::Center);
    RightAlign->setChecked(alignment == LineAlignment::Right);
    for (int i = 0; i < fp::gfx::kHeaderLines; ++i) {
        if (!header_.Line(i).editing) continue;
        header_.Line(i).alignment = alignment;
        RefreshLine(i);
    }
}

void PrintoutHeaderWindow::AttributeClicked(QPushButton* button) {
    if (following_) return;
    fp::gfx::AttributeButtons buttons{Bold->isChecked(), DoubleHeight->isChecked(),
                                      DoubleWidth->isChecked(), Inverse->isChecked()};
    // Bold maps to the header font, and that font cannot be combined with double width. The
    // combination triggers a warning and DoubleWidth is unchecked before the attribute byte is
    // computed.
    if (fp::gfx::HeaderFontWithDoubleWidth(buttons)) {
        QMessageBox::warning(this, QStringLiteral("UWAGA!"),
                             Utf8(fp::gfx::kHeaderFontDoubleWidthWarning));
        DoubleWidth->setChecked(false);
        buttons.doubleWidth = false;
    }
    (void)button;
    const std::uint8_t attributes = fp::gfx::AttributesOf(buttons);
    for (int i = 0; i < fp::gfx::kHeaderLines; ++i) {
        if (!header_.Line(i).editing) continue;
        header_.Line(i).attributes = attributes;
        RefreshLine(i);
    }
}

// Does nothing once the line is full. A new field is an empty `Other`; after the rebuild, the last
// row's text box belongs to the new field and gets the focus.
void PrintoutHeaderWindow::AddField(int line) {
    fp::gfx::TPrintoutHeaderLine& l = header_.Line(line);
    if (!l.CanAddField()) return;
    l.fields.emplace_back(FieldKind::Other, "");
    RebuildEditors(line);
    Lines[std::size_t(line)].fields.back().text->setFocus();
}

// Deletes each old row through its combo's parent, the row widget, which takes the row's children
// and their connections with it. Rows are recreated only for the line being edited.
void PrintoutHeaderWindow::RebuildEditors(int line) {
    LineViewer& viewer = Lines[std::size_t(line)];
    for (FieldEditor& editor : viewer.fields) {
        delete editor.kind->parentWidget();
    }
    viewer.fields.clear();
    fp::gfx::TPrintoutHeaderLine& l = header_.Line(line);
    viewer.editors->setVisible(l.editing);
    if (l.editing) {
        for (std::size_t f = 0; f < l.fields.size(); ++f) {
            auto* row = new QWidget(viewer.editors);
            auto* rowLayout = new QHBoxLayout(row);
            rowLayout->setContentsMargins(0, 0, 0, 0);
            rowLayout->addWidget(new QLabel(
                QStringLiteral("linia nr %1  pole nr %2").arg(line + 1).arg(f + 1), row));
            FieldEditor editor{new QComboBox(row), new QLineEdit(row),
                               NamedButton(row, "RemoveField", "Usuń pole")};
            editor.kind->setObjectName(QStringLiteral("FieldKind"));
            editor.text->setObjectName(QStringLiteral("FieldText"));
            for (int k = 1; k <= fp::gfx::kFieldKindCount; ++k)
                editor.kind->addItem(Utf8(fp::gfx::FieldKindName(static_cast<FieldKind>(k))));
            // Combo entries are listed from kind 1 upward, so the index is the kind minus one. For
            // example, kind 3 selects index 2.
            editor.kind->setCurrentIndex(static_cast<int>(l.fields[f].Kind()) - 1);
            editor.text->setMaxLength(MaxLength(l.fields[f].Kind()));
            editor.text->setText(From1250(l.fields[f].Text()));
            rowLayout->addWidget(editor.kind);
            rowLayout->addWidget(editor.text, 1);
            rowLayout->addWidget(editor.remove);
            viewer.editorsLayout->insertWidget(viewer.editorsLayout->count() - 1, row);
            // The handlers capture the field index `f` by value. Because removing a field shifts
            // the indices, each handler first checks that `f` still exists.
            connect(editor.kind, &QComboBox::currentIndexChanged, this, [this, line, f](int index) {
                auto& fields = header_.Line(line).fields;
                if (index < 0 || f >= fields.size()) return;  // a row on its way out
                fp::gfx::TPrintoutHeaderLineField& field = fields[f];
                field.SetKind(static_cast<FieldKind>(index + 1));
                QLineEdit* text = Lines[std::size_t(line)].fields.at(f).text;
                text->setMaxLength(MaxLength(field.Kind()));
                // Changing the text here fires textChanged, which stores the text back into the
                // field through To1250 and redraws the line.
                text->setText(From1250(field.Text()));
                text->setFocus();
                RefreshLine(line);
            });
            connect(editor.text, &QLineEdit::textChanged, this,
                    [this, line, f](const QString& text) {
                        auto& fields = header_.Line(line).fields;
                        if (f >= fields.size()) return;
                        fields[f].SetText(To1250(text));
                        RefreshLine(line);
                    });
            connect(editor.remove, &QPushButton::clicked, this, [this, line, f] {
                auto& fields = header_.Line(line).fields;
                if (f >= fields.size()) return;
                fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(f));
                // Rebuilt once this click is over: the button goes with its row.
                QMetaObject::invokeMethod(
                    this, [this, line] { RebuildEditors(line); }, Qt::QueuedConnection);
                RefreshLine(line);
            });
            // Stored in the same order as `l.fields`, so the kind handler finds its text box by
            // the same index `f`.
            viewer.fields.push_back(editor);
        }
    }
    // The Add field button is disabled when the line cannot take another field.
    viewer.addField->setEnabled(l.CanAddField());
    RefreshLine(line);
}

// Only the preview labels are filtered. A mouse release on one toggles editing for its line and is
// consumed; all other events go to QDialog.
bool PrintoutHeaderWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < fp::gfx::kHeaderLines; ++i) {
            if (watched == Lines[std::size_t(i)].preview) {
                ToggleEditing(i);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace fpservice::gfxwin
