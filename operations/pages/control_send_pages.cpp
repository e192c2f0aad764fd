/*
 * Builds the dialog pages that send control commands: error handling mode, fixed bodies, beep,
 * deposit return, three kinds of discount or surcharge, and the buyer identifier. Each constructor
 * lays out its controls in the page body, directly or through AddForm, and ends with
 * AddActionButton, whose button runs the page's Execute. Most Execute methods read the current
 * control values, turn texts into bytes with PrinterText or To1250, and hand one body to
 * Engine().Send for the current Port(). ErrorHandlingPage also reads the engine's error mode back,
 * so its radio buttons show the mode in effect whenever the page is shown or gets an engine.
 */
#include "operations/pages/control_send_pages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/command_builders.h"
#include "core/command_names.h"
#include "operations/model/control/control_bodies.h"
#include "shell/input_controls.h"
#include "shell/qt_text.h"

namespace fpservice {

using namespace fp::names::code;

namespace control = fp::ops::control;

namespace {

// Shared description choices for the tax-group and subtotal discount pages. Execute passes the
// combo's index, not its text, to the body builders, so reordering these entries changes the index
// that is passed on.
QStringList DiscountDescriptions() {
    return {QStringLiteral("Brak"),
            QStringLiteral("\"specjalny\""),
            QStringLiteral("\"okolicznosciowy\""),
            QStringLiteral("\"okazja\""),
            QStringLiteral("\"swiateczny\""),
            QStringLiteral("\"staly klient\""),
            QStringLiteral("\"jubileuszowy\""),
            QStringLiteral("\"urodzinowy\""),
            QStringLiteral("\"dla pracownika\""),
            QStringLiteral("\"promocja\""),
            QStringLiteral("\"nagroda\""),
            QStringLiteral("\"wyprzedaz\""),
            QStringLiteral("\"przecena\""),
            QStringLiteral("\"sezonowy\""),
            QStringLiteral("\"nocny\""),
            QStringLiteral("\"obsluga\""),
            QStringLiteral("Definiowany przez uzytkownika")};
}

// The name is typed only for the user's own description.
void FollowDescription(QComboBox* description, QLineEdit* name) {
    // Enables the name edit only while the selected description index equals
    // control::kOwnDiscountName. The lambda captures both pointers, so the same code serves the
    // connection and the initial state.
    auto apply = [description, name] {
        SetControlState(name, description->currentIndex() == control::kOwnDiscountName);
    };
    // With name as the context object, Qt drops the connection if the edit is destroyed before the
    // combo.
    QObject::connect(description, &QComboBox::currentIndexChanged, name, apply);
    // Applied once now so the edit starts in the right state for the combo's initial index, before
    // any change signal fires.
    apply();
}

}  // namespace

// ---- "Obsługa błędów"

ErrorHandlingPage::ErrorHandlingPage(QWidget* parent) : DialogPage(parent) {
    SErMRG = new QGroupBox(QStringLiteral(" Typ obslugi "), this);
    SErMRG->setObjectName(QStringLiteral("SErMRG"));
    auto* layout = new QVBoxLayout(SErMRG);
    // Caption order is the mode number. Mode() returns the index of the checked button, and
    // ShowModeInEffect checks the button at the engine's mode index.
    const QString captions[] = {QStringLiteral("Wyswietlanie komunikatów na wyswietlaczu"),
                                QStringLiteral("Odczytywanie pelnych informacji"),
                                QStringLiteral("Odczytywanie statusu"),
                                QStringLiteral("Wyswietlanie komunikatów i odsylanie kodu bledu"),
                                QStringLiteral("Odsylanie kodu bledu")};
    for (const QString& caption : captions) {
        auto* button = new QRadioButton(caption, SErMRG);
        // modes.size() is read before the push_back below, so the buttons are named SErMRG0,
        // SErMRG1 and so on, each with its own index.
        button->setObjectName(QStringLiteral("SErMRG%1").arg(modes.size()));
        layout->addWidget(button);
        modes.push_back(button);
    }
    // One button is checked from the start, so Mode() has a choice before the engine's mode is
    // known.
    modes.front()->setChecked(true);
    Body()->addWidget(SErMRG);
    Body()->addStretch(1);
    AddActionButton("SErMBT", QStringLiteral("Ustaw"));
}

// Refreshes the buttons once an engine is attached. A null engine skips the read, because
// ShowModeInEffect goes through Engine().
void ErrorHandlingPage::SetCommunicationObject(fp::ops::FrameEngine* engine) {
    DialogPage::SetCommunicationObject(engine);
    if (engine) ShowModeInEffect();
}

// Re-read each time the page appears, so a mode changed elsewhere while the page was hidden shows
// correctly.
void ErrorHandlingPage::showEvent(QShowEvent* event) {
    DialogPage::showEvent(event);
    ShowModeInEffect();
}

void ErrorHandlingPage::ShowModeInEffect() {
    // With no value the buttons keep whatever is checked.
    const std::optional<int> inEffect = Engine().ErrorMode();
    if (!inEffect) return;
    // An engine mode of 2 checks the third button. A value at or past modes.size() falls to the
    // clearing loop below; a negative value becomes a huge size_t after the cast and lands there
    // too.
    const auto mode = static_cast<std::size_t>(*inEffect);
    if (mode < modes.size()) {
        modes[mode]->setChecked(true);
        return;
    }
    // A mode this page does not offer (DLE + ENQ): none of its choices is in effect.
    for (QRadioButton* button : modes) {
        // A checked auto-exclusive radio button cannot be unchecked. Exclusivity is therefore
        // turned off around setChecked(false) and restored afterwards.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

// Returns the index of the first checked button. When all were cleared for an unoffered mode, it
// falls back to 0, so Execute would then send mode 0.
int ErrorHandlingPage::Mode() const {
    for (std::size_t i = 0; i < modes.size(); ++i)
        if (modes[i]->isChecked()) return static_cast<int>(i);
    return 0;
}

void ErrorHandlingPage::Execute() {
    Engine().SetErrorMode(Mode(), Port());
}

// ---- fixed bodies

FixedBodyPage::FixedBodyPage(const char* buttonName, const QString& caption, std::string body,
                             unsigned options, QWidget* parent)
    : DialogPage(parent), body_(std::move(body)), options_(options) {
    // There is no form. The body and options are fixed at construction, and the factory supplies
    // them.
    Body()->addStretch(1);
    AddActionButton(buttonName, caption);
}

void FixedBodyPage::Execute() {
    // The same body_ and options_ are sent unchanged on every click.
    Engine().Send(body_, options_, Port());
}

// ---- "Dźwięk"

BeepPage::BeepPage(QWidget* parent) : DialogPage(parent) {
    Body()->addStretch(1);
    AddActionButton("SoundBT", QStringLiteral("Wyslij"));
}

void BeepPage::Execute() {
    // Only the port is given; the engine makes what goes out.
    Engine().Beep(Port());
}

// ---- "Zwrot kaucji"

DepositReturnPage::DepositReturnPage(QWidget* parent) : DialogPage(parent) {
    FrameForm form = AddForm();
    OpakInfoED = form.Edit("OpakInfoED", QStringLiteral("Wartosc kaucji"), QStringLiteral("0.45"));
    AddActionButton("OpakBT", QStringLiteral("Drukuj"));
}

void DepositReturnPage::Execute() {
    // A fresh BuildContext rather than Context(): only ignoredParameter is taken from the engine,
    // and every other field keeps its default.
    fp::cmd::BuildContext ctx;
    ctx.ignoredParameter = Engine().IgnoredParameter();
    // The amount goes through PrinterText, so it ends up in the printer's character set and not
    // only in 1250.
    Engine().Send(fp::cmd::DepositReturnCommand(ctx, PrinterText(OpakInfoED->text())),
                  fp::opt::ChecksumAndWrap, Port());
}

// ---- "Rabat / narzut w trakcie transakcji"

DiscountInTransactionPage::DiscountInTransactionPage(QWidget* parent) : DialogPage(parent) {
    FrameForm form = AddForm();
    // The index goes to DiscountInTransaction as the type, so entry order matters; "Brak" is index
    // 0.
    DiscountInTransactionCB = form.Combo(
        "DiscountInTransactionCB", QStringLiteral("Rodzaj rabatu"),
        {QStringLiteral("Brak"), QStringLiteral("Rabat procentowy"),
         QStringLiteral("Narzut procentowy"), QStringLiteral("Rabat kwotowy"),
         QStringLiteral("Narzut kwotowy"), QStringLiteral("Rabat procentowy natychmiastowy"),
         QStringLiteral("Narzut procentowy natychmiastowy"),
         QStringLiteral("Rabat kwotowy natychmiastowy"),
         QStringLiteral("Narzut kwotowy natychmiastowy")});
    DiscountInTransactionNameED = form.Edit(
        "DiscountInTransactionNameED", QStringLiteral("Nazwa rabatu"), QStringLiteral("Promocja"));
    DiscountInTransactionValueED = form.Edit(
        "DiscountInTransactionValueED", QStringLiteral("Wartosc rabatu"), QStringLiteral("10"));
    AddActionButton("SetDiscountInTransactionBT", QStringLiteral("Wyslij"));
}

void DiscountInTransactionPage::Execute() {
    // The name goes through PrinterText into the printer's character set, while the value is only
    // converted by To1250.
    Engine().Send(control::DiscountInTransaction(DiscountInTransactionCB->currentIndex(),
                                                 PrinterText(DiscountInTransactionNameED->text()),
                                                 To1250(DiscountInTransactionValueED->text())),
                  fp::opt::ChecksumAndWrap, Port());
}

// ---- "Rabat / narzut do towarów w danej stawce PTU"

DiscountInTaxGroupPage::DiscountInTaxGroupPage(QWidget* parent) : DialogPage(parent) {
    FrameForm form = AddForm();
    // Rates are passed by index: A is 0 and G is 6.
    DiscountInTaxGroupPTUCB = form.Combo("DiscountInTaxGroupPTUCB", QStringLiteral("Stawka"),
                                         {"A", "B", "C", "D", "E", "F", "G"});
    // This list has no "Brak" entry, so "Rabat procentowy" is index 0 here but index 1 on the
    // subtotal page.
    DiscountInTaxGroupTypeCB =
        form.Combo("DiscountInTaxGroupTypeCB", QStringLiteral("Rodzaj rabatu"),
                   {QStringLiteral("Rabat procentowy"), QStringLiteral("Narzut procentowy"),
                    QStringLiteral("Rabat kwotowy"), QStringLiteral("Narzut kwotowy")});
    DiscountInTaxGroupDescriptionTypeCB =
        form.Combo("DiscountInTaxGroupDescriptionTypeCB", QStringLiteral("Opis rabatu"),
                   DiscountDescriptions());
    DiscountInTaxGroupDescriptionTotalED =
        form.Edit("DiscountInTaxGroupDescriptionTotalED",
                  QStringLiteral("Wartosc sprzedazy w stawce PTU przed rabatem / narzutem"),
                  QStringLiteral("100"));
    DiscountInTaxGroupDescriptionValueED =
        form.Edit("DiscountInTaxGroupDescriptionValueED", QStringLiteral("Wartosc rabatu"),
                  QStringLiteral("10"));
    DiscountInTaxGroupDescriptionNameED =
        form.Edit("DiscountInTaxGroupDescriptionNameED", QStringLiteral("Nazwa rabatu / narzutu"),
                  QStringLiteral("Rabat dla stalych klientów"));
    // The name edit is usable only while the description combo selects the user's own description.
    FollowDescription(DiscountInTaxGroupDescriptionTypeCB, DiscountInTaxGroupDescriptionNameED);
    AddActionButton("BitBtn1", QStringLiteral("Wyslij"));
}

void DiscountInTaxGroupPage::Execute() {
    // All three combos pass indices. Both amounts go through To1250 and the name through
    // PrinterText.
    Engine().Send(
        control::DiscountInTaxGroup(DiscountInTaxGroupPTUCB->currentIndex(),
                                    DiscountInTaxGroupTypeCB->currentIndex(),
                                    DiscountInTaxGroupDescriptionTypeCB->currentIndex(),
                                    To1250(DiscountInTaxGroupDescriptionTotalED->text()),
                                    To1250(DiscountInTaxGroupDescriptionValueED->text()),
                                    PrinterText(DiscountInTaxGroupDescriptionNameED->text())),
        fp::opt::ChecksumAndWrap, Port());
}

// ---- "Rabat / narzut od podsumy"

SubtotalDiscountPage::SubtotalDiscountPage(QWidget* parent) : DialogPage(parent) {
    FrameForm form = AddForm();
    // Index 0 is "Brak", so every real type sits one index higher than on the tax-group page.
    SubtotalDiscountTypeCB =
        form.Combo("SubtotalDiscountTypeCB", QStringLiteral("Rodzaj rabatu"),
                   {QStringLiteral("Brak"), QStringLiteral("Rabat procentowy"),
                    QStringLiteral("Narzut procentowy"), QStringLiteral("Rabat kwotowy"),
                    QStringLiteral("Narzut kwotowy")});
    SubtotalDiscountTypeDescriptionTypeCB =
        form.Combo("SubtotalDiscountTypeDescriptionTypeCB", QStringLiteral("Opis rabatu"),
                   DiscountDescriptions());
    SubtotalDiscountTypeDescriptionSubtotalED =
        form.Edit("SubtotalDiscountTypeDescriptionSubtotalED", QStringLiteral("Podsuma"),
                  QStringLiteral("100"));
    SubtotalDiscountTypeDescriptionValueED =
        form.Edit("SubtotalDiscountTypeDescriptionValueED", QStringLiteral("Wartosc rabatu"),
                  QStringLiteral("10"));
    SubtotalDiscountTypeDescriptionED =
        form.Edit("SubtotalDiscountTypeDescriptionED", QStringLiteral("Nazwa rabatu / narzutu"));
    // The subtotal page's name field starts empty and is enabled only for the user's own
    // description.
    FollowDescription(SubtotalDiscountTypeDescriptionTypeCB, SubtotalDiscountTypeDescriptionED);
    AddActionButton("SetSubtotalDiscountBT", QStringLiteral("Wyslij"));
}

void SubtotalDiscountPage::Execute() {
    Engine().Send(
        control::SubtotalDiscount(SubtotalDiscountTypeCB->currentIndex(),
                                  SubtotalDiscountTypeDescriptionTypeCB->currentIndex(),
                                  To1250(SubtotalDiscountTypeDescriptionSubtotalED->text()),
                                  To1250(SubtotalDiscountTypeDescriptionValueED->text()),
                                  PrinterText(SubtotalDiscountTypeDescriptionED->text())),
        fp::opt::ChecksumAndWrap, Port());
}

// ---- "Identyfikator nabywcy"

BuyerIdPage::BuyerIdPage(QWidget* parent) : DialogPage(parent) {
    FrameForm form = AddForm();
    // The combo is disabled, so a user cannot change it. Execute still reads currentIndex, so an
    // index set in code is the one sent.
    BuyerIDTypeCB =
        form.Combo("BuyerIDTypeCB", QStringLiteral("Typ identyfikatora:"),
                   {QStringLiteral("NIP"), QStringLiteral("REGON"), QStringLiteral("PESEL"),
                    QStringLiteral("Identyfikator zakupowy (IDZ)")});
    BuyerIDTypeCB->setEnabled(false);
    BuyerIDEd = form.Edit("BuyerIDEd", QStringLiteral("Identyfikator:"));
    AddActionButton("BuyerIDSendBT", QStringLiteral("Zapisz"));
}

void BuyerIdPage::Execute() {
    // The identifier goes as typed, unconverted.
    Engine().Send(control::BuyerId(BuyerIDTypeCB->currentIndex(), To1250(BuyerIDEd->text())),
                  fp::opt::ChecksumAndWrap, Port());
}

}  // namespace fpservice
