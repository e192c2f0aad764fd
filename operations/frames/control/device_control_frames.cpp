/*
 * Three send-only frames for the display, the printer menu and paper feed. Each GetPackets lets
 * the base class add its packets first, then appends one command body built from the widgets. The
 * display frame also picks the send options the body calls for. Text from the widgets goes through
 * To1250 and, where the printer shows it, through the engine's printer charset.
 */
#include "operations/frames/control/device_control_frames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/command_names.h"
#include "core/errors.h"
#include "operations/model/control/control_bodies.h"
#include "shell/input_controls.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace control = fp::ops::control;

namespace {

// Index of "Tekst na wyświetlaczu klienta" in Command: seven fixed items take 0–6, the eight
// per-line items take 7–14, so this one is 15 and "Wyłączenie wyświetlacza klienta" is 16.
constexpr int kCustomerDisplayText = 15;

}  // namespace

// ---- "Wyświetlacz"

TDisplayFrame::TDisplayFrame(QWidget* parent) : TSendFrame(parent) {
    auto* form = new QFormLayout;
    Command = new QComboBox(this);
    Command->setObjectName(QStringLiteral("Command"));
    Command->addItems({QStringLiteral("Wyczyszczenie"), QStringLiteral("Tryb zegara i daty"),
                       QStringLiteral("Tryb kasowy"), QStringLiteral("Tryb ceny, nazwy i podsumy"),
                       QStringLiteral("Tryb nazwy i podsumy"),
                       QStringLiteral("Tekst na obu wyświetlaczach"),
                       QStringLiteral("Tekst na wyświetlaczu operatora")});
    for (int line = 1; line <= 8; ++line)
        Command->addItem(QStringLiteral("Tekst w %1 linii wyświetlacza klienta").arg(line));
    Command->addItems({QStringLiteral("Tekst na wyświetlaczu klienta"),
                       QStringLiteral("Wyłączenie wyświetlacza klienta")});
    form->addRow(QStringLiteral("Opcje"), Command);
    Contents = new QLineEdit(this);
    Contents->setObjectName(QStringLiteral("Contents"));
    form->addRow(QStringLiteral("Tekst"), Contents);
    Lines = new QPlainTextEdit(this);
    Lines->setObjectName(QStringLiteral("Lines"));
    form->addRow(QStringLiteral("Linie"), Lines);
    Body()->addLayout(form);
    // The one-line edit or the memo, as the mode takes.
    auto follow = [this] {
        const int mode = Command->currentIndex();
        // Only mode 15 takes several lines from the memo.
        SetControlState(Lines, mode == kCustomerDisplayText);
        // Modes 5 to 14 take one line of text (both displays, the operator display, or one
        // customer line). Modes 0–4 and 16 enable neither input.
        SetControlState(Contents, mode >= 5 && mode < kCustomerDisplayText);
    };
    connect(Command, &QComboBox::currentIndexChanged, this, follow);
    // Run once so the enabled state matches the starting index before any change signal fires.
    follow();
}

void TDisplayFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    auto& engine = Engine();
    std::vector<std::string> lines;
    const QString memo = Lines->toPlainText();
    // Skips the split on an empty memo, since splitting empty text would still give one empty
    // line.
    if (!memo.isEmpty())
        for (const QString& line : memo.split(QLatin1Char('\n')))
            lines.push_back(engine.ToPrinterCharset(To1250(line)));
    const control::DisplayBody body = control::DisplayCommand(
        Command->currentIndex(), engine.ToPrinterCharset(To1250(Contents->text())), lines);
    // "$d" goes without a checksum, "!d" with one.
    SetSendOptions(body.options);
    fp::ops::AddPacket(packets, body.body);
}

// ---- "Menu"

TMenuFrame::TMenuFrame(QWidget* parent) : TSendFrame(parent) {
    Body()->addStretch(1);
}

void TMenuFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    fp::ops::AddPacket(packets, fp::names::code::kMenu);
}

// ---- "Wysuw papieru"

TPaperFeedFrame::TPaperFeedFrame(QWidget* parent) : TSendFrame(parent) {
    auto* form = new QFormLayout;
    // Starts at 7 lines. The validator bounds what can be typed to 0–999 but still lets the field
    // be left empty.
    LinesCount = new QLineEdit(QStringLiteral("7"), this);
    LinesCount->setObjectName(QStringLiteral("LinesCount"));
    LinesCount->setValidator(new QIntValidator(0, 999, LinesCount));
    form->addRow(QStringLiteral("Liczba linii"), LinesCount);
    CutAfterFeed = new QCheckBox(QStringLiteral("Obetnij po wysunięciu"), this);
    CutAfterFeed->setObjectName(QStringLiteral("CutAfterFeed"));
    form->addRow(CutAfterFeed);
    Body()->addLayout(form);
    Body()->addStretch(1);
}

void TPaperFeedFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    const QString lines = LinesCount->text().trimmed();
    // An empty field gets past the validator, so it is caught here before a packet is built.
    if (lines.isEmpty()) throw fp::Error("Podaj liczbę linii.");
    // The count is passed on as text, not parsed into a number.
    fp::ops::AddPacket(packets, control::PaperFeed(To1250(lines), CutAfterFeed->isChecked()));
}

}  // namespace fpservice
