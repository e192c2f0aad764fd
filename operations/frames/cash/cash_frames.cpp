/*
 * Two cash pages for the device. CashTransferFrame builds a cash-in or withdrawal form, chosen by
 * `in`, and keeps its controls enabled to match the chosen protocol version. GetPackets reads
 * every control into a CashTransfer and appends one packet after the base frame's packets.
 * TCashFrame has no inputs and appends one cash-state packet.
 */
#include "operations/frames/cash/cash_frames.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "core/command_names.h"
#include "operations/frames/base/frame_form.h"
#include "shell/input_controls.h"
#include "shell/qt_text.h"

namespace fpservice {

CashTransferFrame::CashTransferFrame(bool in, QWidget* parent) : TSendFrame(parent), in_(in) {
    RememberInputs();
    FrameForm form(this);
    ProtocolVersion = form.Combo(
        "ProtocolVersion", QStringLiteral("Wersja protokołu"),
        {QStringLiteral("Polska wersja protokołu"), QStringLiteral("Macedońska wersja protokołu")});
    const QString what = in ? QStringLiteral("wpłaty") : QStringLiteral("wypłaty");
    Value1 = form.Edit("Value1", QStringLiteral("Kwota %1 1").arg(what), QStringLiteral("440"));
    Currency1 = form.Combo("Currency1", QStringLiteral("Waluta %1 1").arg(what),
                           {QStringLiteral("PLN"), QStringLiteral("EUR")});
    Value2 = form.Edit("Value2", QStringLiteral("Kwota %1 2").arg(what), QStringLiteral("2.34"));
    Currency2 = form.Combo("Currency2", QStringLiteral("Waluta %1 2").arg(what),
                           {QStringLiteral("PLN"), QStringLiteral("EUR")});
    SignaturePlace =
        form.Check("SignaturePlace", QStringLiteral("Wydrukuj miejsce na podpis na potwierdzeniu"));
    ConfirmationNumber =
        form.CheckedEdit(&ConfirmationNumberEnabled, "ConfirmationNumberEnabled",
                         "ConfirmationNumber", QStringLiteral("Numer pokwitowania"));
    // The two directions give the name controls different code names, so the cash-in and
    // withdrawal pages use separate keys for them in settings and --set.
    Person = in ? form.CheckedEdit(&PersonEnabled, "ContributorNameEnabled", "ContributorName",
                                   QStringLiteral("Nazwa wpłacającego"))
                : form.CheckedEdit(&PersonEnabled, "PayerNameEnabled", "PayerName",
                                   QStringLiteral("Nazwa wypłacającego"));
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
    connect(ProtocolVersion, &QComboBox::currentIndexChanged, this,
            [this] { ProtocolVersionChange(); });
    // Called once after connecting, so the initial enabled states match the default index 0.
    ProtocolVersionChange();
}

void CashTransferFrame::ProtocolVersionChange() {
    // Index 0 enables Currency1, the signature check and both option boxes; index 1 enables only
    // Value2 and Currency2. An edit beside an option box is enabled only when its box is ticked as
    // well.
    const bool polish = ProtocolVersion->currentIndex() == 0;
    for (QWidget* control :
         {static_cast<QWidget*>(Currency1), static_cast<QWidget*>(SignaturePlace),
          static_cast<QWidget*>(ConfirmationNumberEnabled), static_cast<QWidget*>(PersonEnabled)})
        SetControlState(control, polish);
    SetControlState(ConfirmationNumber, polish && ConfirmationNumberEnabled->isChecked());
    SetControlState(Person, polish && PersonEnabled->isChecked());
    SetControlState(Value2, !polish);
    SetControlState(Currency2, !polish);
}

// Every field is filled from its control whether or not it is enabled. Currency1 is sent as a flag
// for index 1, Currency2 as its shown text.
void CashTransferFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    fp::ops::CashTransfer v;
    v.macedonian = ProtocolVersion->currentIndex() == 1;
    v.value1 = Text1250(Value1);
    v.euro = Currency1->currentIndex() == 1;
    v.signaturePlace = SignaturePlace->isChecked();
    v.useConfirmation = ConfirmationNumberEnabled->isChecked();
    v.confirmation = Text1250(ConfirmationNumber);
    v.usePerson = PersonEnabled->isChecked();
    v.person = Text1250(Person);
    v.value2 = Text1250(Value2);
    v.currency2 = To1250(Currency2->currentText());
    fp::ops::AddPacket(packets,
                       fp::ops::CashTransferBody(
                           fp::ops::BodyContext(Engine()),
                           in_ ? fp::names::code::kCashIn : fp::names::code::kCashWithdrawal, v));
}

// Once the base class has loaded the settings, this re-derives every enabled state. The
// CheckedEdit toggles alone would enable an edit without regard to the protocol version, and an
// unchanged combo index emits no signal.
void CashTransferFrame::LoadSettings(fp::IniFile& settings) {
    TBasicFrame::LoadSettings(settings);
    ProtocolVersionChange();
}

// The stretch keeps the otherwise empty body aligned to the top.
TCashFrame::TCashFrame(QWidget* parent) : TSendFrame(parent) {
    Body()->addStretch(1);
}

void TCashFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    fp::ops::AddPacket(packets, fp::ops::CashStateBody(fp::ops::BodyContext(Engine())));
}

}  // namespace fpservice
