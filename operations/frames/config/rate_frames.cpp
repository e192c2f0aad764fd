/*
 * Builds two forms for the printer's PTU tax rates: one sends a rate change at once, the other
 * sends, switches off or reads back a change the printer makes by itself at a set time. Both
 * frames hold their rate edits in an array filled by AddRateRow and turn the widgets into a change
 * record from fp::ops, which a body builder packs into a packet. In TSetPTUFrame the protocol
 * version decides which command types are listed, and the version, command type and rate count
 * together decide which inputs are enabled. TPreparePTUChangeFrame enables its inputs only while
 * the action is "on", and fills them back in from a decoded reply.
 */
#include "operations/frames/config/rate_frames.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/errors.h"

#include "operations/datetime/datetime_selector.h"
#include "operations/datetime/datetime_value.h"
#include "operations/frames/base/frame_form.h"
#include "operations/frames/config/settings_frames.h"
#include "operations/model/config/planned_rates.h"
#include "shell/input_controls.h"
#include "shell/qt_text.h"

namespace fpservice {

using fp::ops::AddPacket;
using fp::ops::BodyContext;

namespace {

// Each string goes through QString::fromStdString, so the lists coming from the model are read as
// UTF-8.
QStringList Items(const std::vector<std::string>& texts) {
    QStringList items;
    for (const auto& text : texts) items << QString::fromStdString(text);
    return items;
}

// A row of rate edits named by their letters, with their defaults.
void AddRateRow(QFormLayout* form, QWidget* owner, const QString& caption, std::size_t first,
                std::size_t last, std::array<QLineEdit*, fp::ops::kRateCells>& edits) {
    // Indexed by the rate's position, so every index passed in must be below these seven entries;
    // the last two rates start empty.
    static const char* const kDefaults[] = {"23", "8", "5", "0", "ZW", "", ""};
    auto* row = new QHBoxLayout;
    for (std::size_t i = first; i < last; ++i) {
        // The letter comes from the position, not from the row: with first = 4 the first edit of
        // the row is E, matching its slot Rates[4].
        const QString letter(QChar('A' + static_cast<int>(i)));
        auto* edit = new QLineEdit(QString::fromLatin1(kDefaults[i]), owner);
        edit->setObjectName(letter);
        edit->setMaximumWidth(60);
        row->addWidget(new QLabel(letter, owner));
        row->addWidget(edit);
        edits[i] = edit;
    }
    row->addStretch(1);
    form->addRow(caption, row);
}

}  // namespace

// RememberInputs runs before any widget is made; the CommandType combo starts empty and is only
// filled by the ProtocolVersionChange call at the end.
TSetPTUFrame::TSetPTUFrame(QWidget* parent) : TSendFrame(parent) {
    RememberInputs();
    FrameForm form(this);
    QStringList versions;
    for (int v = 0; v < fp::ops::kRateVersionCount; ++v)
        versions << QString::fromUtf8(
            fp::ops::RateVersionName(static_cast<fp::ops::RateVersion>(v)));
    ProtocolVersion = form.Combo("ProtocolVersion", QStringLiteral("Wersja protokołu"), versions);
    CommandType = form.Combo("CommandType", QStringLiteral("Odmiana rozkazu"), {});
    PTUCount =
        form.Combo("PTUCount", QStringLiteral("Ilość stawek"), Items(fp::ops::RateCountItems()));
    CurrencyPrecision = form.Combo("CurrencyPrecision", QStringLiteral("Precyzja"),
                                   {QStringLiteral("0. 1"), QStringLiteral("2. 0.01")});
    AddRateRow(form.Layout(), this, QStringLiteral("Stawki podstawowe:"), 0, 4, Rates);
    AddRateRow(form.Layout(), this, QStringLiteral("Dodatkowe:"), 4, fp::ops::kRateCells, Rates);
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
    connect(ProtocolVersion, &QComboBox::currentIndexChanged, this,
            [this] { ProtocolVersionChange(); });
    connect(CommandType, &QComboBox::currentIndexChanged, this, [this] { CommandTypeChange(); });
    // The rate count also goes into Change(), and Change() decides what is enabled, so a new count
    // must refresh the enabled inputs too.
    connect(PTUCount, &QComboBox::currentIndexChanged, this, [this] { CommandTypeChange(); });
    // Fills CommandType for the first version and sets the first enabled state; no combo signal
    // has fired yet at this point.
    ProtocolVersionChange();
}

fp::ops::RateChange TSetPTUFrame::Change() const {
    fp::ops::RateChange change;
    // std::max(0, …) turns -1, the index of a combo with no item chosen, into the first entry, so
    // the record always holds an index that can be used.
    change.version =
        static_cast<fp::ops::RateVersion>(std::max(0, ProtocolVersion->currentIndex()));
    change.commandType = std::max(0, CommandType->currentIndex());
    change.count = std::max(0, PTUCount->currentIndex());
    // Only the second item ("2. 0.01") means hundredths; index 0 and no choice (-1) both mean
    // whole units.
    change.hundredths = CurrencyPrecision->currentIndex() == 1;
    // Every rate is copied, enabled or not; RatesSent decides how many of them the command uses.
    for (std::size_t i = 0; i < Rates.size(); ++i) change.cells[i] = Text1250(Rates[i]);
    return change;
}

// The command types are the version's own; the choice is kept where the new list has it.
void TSetPTUFrame::ProtocolVersionChange() {
    // Read before clear(), which resets the index. Example: type 3 with a new list of 2 items
    // gives min(3, 1) = 1; an empty new list gives -1.
    const int type = std::max(0, CommandType->currentIndex());
    // Keeps CommandTypeChange from running on the half-built list while it is cleared and
    // refilled; since the blocker also swallows the final index change, the handler is called by
    // hand at the end.
    const QSignalBlocker block(CommandType);
    CommandType->clear();
    CommandType->addItems(Items(fp::ops::RateCommandTypes(
        static_cast<fp::ops::RateVersion>(std::max(0, ProtocolVersion->currentIndex())))));
    CommandType->setCurrentIndex(std::min(type, CommandType->count() - 1));
    CommandTypeChange();
}

// Only the inputs the command sends are enabled.
void TSetPTUFrame::CommandTypeChange() {
    const fp::ops::RateChange change = Change();
    // The enabled state of each control follows from the same record that GetPackets sends, so
    // what is editable and what is sent cannot drift apart.
    SetControlState(PTUCount, fp::ops::UsesRateCount(change));
    SetControlState(CurrencyPrecision, fp::ops::UsesPrecision(change));
    const std::size_t sent = fp::ops::RatesSent(change);
    // Example: with RatesSent = 4 only A to D stay enabled, and E onward are disabled.
    for (std::size_t i = 0; i < Rates.size(); ++i) SetControlState(Rates[i], i < sent);
}

void TSetPTUFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    AddPacket(packets, fp::ops::RateChangeBody(BodyContext(Engine()), Change()));
}

void TSetPTUFrame::LoadSettings(fp::IniFile& settings) {
    // While the base class restores the inputs, a change of version must not rebuild CommandType,
    // or the command-type index it is restoring would be lost.
    const QSignalBlocker block(ProtocolVersion);
    TBasicFrame::LoadSettings(settings);
    // Whatever index the restore left. ProtocolVersionChange then rebuilds the list for the loaded
    // version, and the index is set again on the new list; this last change is not blocked, so the
    // enabled state is refreshed.
    const int type = CommandType->currentIndex();
    ProtocolVersionChange();
    CommandType->setCurrentIndex(type);
}

// ---- planned rate change

TPreparePTUChangeFrame::TPreparePTUChangeFrame(QWidget* parent) : TSendOrReadFrame(parent) {
    // The two versions are fixed here, not taken from the rate model; GetSendPackets only checks
    // whether PosNet (index 1) is chosen.
    RememberInputs();
    FrameForm form(this);
    ProtocolVersion = form.Combo("ProtocolVersion", QStringLiteral("Wersja protokołu"),
                                 {QStringLiteral("VORMENA"), QStringLiteral("PosNet")});
    ActionType = form.Combo("ActionType", QStringLiteral("Akcja"),
                            {QStringLiteral("Wyłącz automatyczną zmianę stawek PTU"),
                             QStringLiteral("Włącz automatyczną zmianę stawek PTU")},
                            1);
    auto* title = new QLabel(
        QStringLiteral("Stawki PTU oraz data i czas ich automatycznego zaprogramowania"), this);
    form.Layout()->addRow(title);
    AddRateRow(form.Layout(), this, QStringLiteral("Stawki:"), 0, fp::ops::kRateCells, Rates);
    DateAndTime = AddDateTime(this, "DateAndTime");
    form.Layout()->addRow(QStringLiteral("Data i czas"), DateAndTime);
    ConfirmationType =
        form.Combo("ConfirmationType", QStringLiteral("Tryb potwierdzenia"),
                   {QStringLiteral("Wymagane jest  potwierdzenie z klawiatury"),
                    QStringLiteral("Nie wymaga potwierdzenia - zmiana jest w pełni automatyczna")});
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
    connect(ActionType, &QComboBox::currentIndexChanged, this, [this] { ActionTypeChange(); });
    // Sets the first enabled state, because the default chosen in the combo fires no signal.
    ActionTypeChange();
}

void TPreparePTUChangeFrame::ActionTypeChange() {
    // Index 1 is "Włącz", so the rates, the date and the confirmation mode are editable only when
    // a change is being set up.
    const bool on = ActionType->currentIndex() == 1;
    for (QLineEdit* rate : Rates) SetControlState(rate, on);
    SetControlState(DateAndTime, on);
    SetControlState(ConfirmationType, on);
}

void TPreparePTUChangeFrame::GetSendPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetSendPackets(packets);
    fp::ops::PlannedRateChange change;
    change.on = ActionType->currentIndex() == 1;
    change.posnet = ProtocolVersion->currentIndex() == 1;
    // The date is read only when switching on. ClockOf throws when no date is chosen, so an empty
    // date blocks only the "on" command.
    if (change.on) change.at = ClockOf(DateAndTime);
    // The confirmation index is sent even when switching off; std::max keeps -1 out of it.
    change.confirmation = std::max(0, ConfirmationType->currentIndex());
    for (std::size_t i = 0; i < Rates.size(); ++i) change.cells[i] = Text1250(Rates[i]);
    AddPacket(packets, fp::ops::PlannedRatesBody(BodyContext(Engine()), change));
}

void TPreparePTUChangeFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetPackets(packets);
    AddPacket(packets, fp::ops::kPlannedRatesRequest);
}

// The reply carries no checksum: only its frame is checked.
void TPreparePTUChangeFrame::ProcessReply(const std::string& reply) {
    // The base ProcessReply is not called here, so a reply without a frame is rejected on this
    // line.
    if (!fp::ops::IsFramed(reply)) throw fp::ops::EInvalidPacketFrame(reply);
    const auto change = fp::ops::DecodePlannedRates(fp::ops::Unframe(reply));
    if (!change)
        throw fp::Error("Odpowiedź drukarki na odczyt planowanej zmiany stawek PTU jest niepełna.");
    // The index change fires ActionTypeChange, which updates the enabled inputs before the fields
    // below are filled.
    ActionType->setCurrentIndex(change->on ? 1 : 0);
    // A switched-off change carries nothing more to show, so the rates, the date and the
    // confirmation keep their earlier values.
    if (!change->on) return;
    const auto& at = change->at;
    // An impossible date or time from the printer is dropped rather than encoded, and the selector
    // keeps its previous value.
    if (fp::ops::IsValidDate(at.year, at.month, at.day) &&
        fp::ops::IsValidTime(at.hour, at.minute, at.second)) {
        DateAndTime->SetDateTime(
            fp::ops::ComposeDateTime(fp::ops::EncodeDate(at.year, at.month, at.day),
                                     fp::ops::EncodeTime(at.hour, at.minute, at.second)));
    }
    // Out-of-range modes are skipped, so the combo never gets an index it does not have.
    if (change->confirmation >= 0 && change->confirmation < ConfirmationType->count())
        ConfirmationType->setCurrentIndex(change->confirmation);
    for (std::size_t i = 0; i < Rates.size(); ++i)
        Rates[i]->setText(From1250(Engine().FromPrinterCharset(change->cells[i])));
}

void TPreparePTUChangeFrame::LoadSettings(fp::IniFile& settings) {
    TBasicFrame::LoadSettings(settings);
    // Called by hand because restoring an index equal to the current one fires no signal, yet the
    // enabled state must match the loaded action.
    ActionTypeChange();
}

}  // namespace fpservice
