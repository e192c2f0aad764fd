/*
 * Edits a serial port's rate, data bits, parity, stop bits and flow control through combo boxes
 * whose indexes map straight onto the port's values. Ask loads the port's current values into the
 * boxes through Show and runs the dialog; on OK, Apply writes each index back. The defaults button
 * only refills the boxes. Flow control has no single port value, so FlowOf reads it from the
 * control block flags and WithFlow writes it back.
 */
#include "shell/port_settings_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "links/comm_device.h"
#include "shell/dialog_buttons.h"

namespace fpservice {

namespace {

QComboBox* Combo(const char* name, const QStringList& items) {
    auto* combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(name));
    combo->addItems(items);
    return combo;
}

// These are all the flags the flow choice owns; WithFlow clears them all before setting the chosen
// ones, so a switch never leaves bits of the old choice behind.
constexpr unsigned kFlowBits = fp::dcb::OutX | fp::dcb::InX | fp::dcb::OutxCtsFlow |
                               fp::dcb::OutxDsrFlow | fp::dcb::DtrEnable | fp::dcb::DtrHandshake |
                               fp::dcb::RtsEnable | fp::dcb::RtsHandshake;

}  // namespace

FlowControl FlowOf(unsigned flags) {
    // XON/XOFF wins when either direction uses it, then hardware when CTS flow or RTS handshake is
    // on; for example, flags holding only DtrEnable and RtsEnable read as None.
    if (flags & (fp::dcb::OutX | fp::dcb::InX)) return FlowControl::XonXoff;
    if (flags & (fp::dcb::OutxCtsFlow | fp::dcb::RtsHandshake)) return FlowControl::Hardware;
    return FlowControl::None;
}

unsigned WithFlow(unsigned flags, FlowControl flow) {
    flags &= ~kFlowBits;
    switch (flow) {
        case FlowControl::XonXoff:
            return flags | fp::dcb::OutX | fp::dcb::InX | fp::dcb::DtrEnable | fp::dcb::RtsEnable;
        case FlowControl::Hardware:
            return flags | fp::dcb::OutxCtsFlow | fp::dcb::OutxDsrFlow | fp::dcb::DtrHandshake |
                   fp::dcb::RtsHandshake;
        // None still raises DTR and RTS; an index outside the three items reaches the last return
        // with every flow bit cleared.
        case FlowControl::None: return flags | fp::dcb::DtrEnable | fp::dcb::RtsEnable;
    }
    return flags;
}

PortSettingsDialog::PortSettingsDialog(fp::TMPXCommDevice& port, QWidget* parent)
    : QDialog(parent), port_(port) {
    setObjectName(QStringLiteral("PortSettingsDlg"));
    setWindowTitle(QStringLiteral("Właściwości: %1").arg(QString::fromStdString(port.PortName())));
    QStringList rates;
    // Each combo index equals the baud rate value, from 0 to cbr256000, which Apply relies on when
    // it casts the index back.
    for (int i = 0; i <= static_cast<int>(fp::TMPXCommBaudRate::cbr256000); ++i)
        rates << QString::number(fp::BaudRateBits(static_cast<fp::TMPXCommBaudRate>(i)));
    rate_ = Combo("BaudRateCB", rates);
    dataBits_ = Combo("DataBitsCB", {"5", "6", "7", "8"});
    // In the order of the port's parity values.
    parity_ = Combo("ParityCB", {QStringLiteral("Brak"), QStringLiteral("Nieparzysta"),
                                 QStringLiteral("Parzysta"), QStringLiteral("Znacznik"),
                                 QStringLiteral("Odstęp")});
    stopBits_ = Combo("StopBitsCB", {"1", "1,5", "2"});
    flow_ = Combo("FlowControlCB", {QStringLiteral("Xon / Xoff"), QStringLiteral("Sprzętowe"),
                                    QStringLiteral("Brak")});

    auto* defaults = new QPushButton(QStringLiteral("Przywróć domyślne"));
    defaults->setObjectName(QStringLiteral("DefaultsBtn"));
    auto [ok, cancel, buttons] = MakeOkCancelRow();
    connect(defaults, &QPushButton::clicked, this, [this] {
        // Refills the boxes only: 9600, 8 data bits, no parity, one stop bit and no flow control,
        // which reach the port only if OK follows.
        Show(static_cast<int>(fp::TMPXCommBaudRate::cbr9600), 8, 0, 0,
             static_cast<int>(FlowControl::None));
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Bity na sekundę:"), rate_);
    form->addRow(QStringLiteral("Bity danych:"), dataBits_);
    form->addRow(QStringLiteral("Parzystość:"), parity_);
    form->addRow(QStringLiteral("Bity stopu:"), stopBits_);
    form->addRow(QStringLiteral("Sterowanie przepływem:"), flow_);
    buttons->insertWidget(0, defaults);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

void PortSettingsDialog::Show(int rate, int dataBits, int parity, int stopBits, int flow) {
    rate_->setCurrentIndex(rate);
    // The four items start at 5 bits, so 8 bits is index 3; clamping keeps any other value inside
    // the list.
    dataBits_->setCurrentIndex(std::clamp(dataBits, 5, 8) - 5);
    parity_->setCurrentIndex(parity);
    stopBits_->setCurrentIndex(stopBits);
    flow_->setCurrentIndex(flow);
}

bool PortSettingsDialog::Ask() {
    Show(static_cast<int>(port_.BaudRate()), port_.DataBits(), static_cast<int>(port_.Parity()),
         static_cast<int>(port_.StopBits()), static_cast<int>(FlowOf(port_.DCBFlags())));
    // Cancel leaves the port as it was.
    if (exec() != QDialog::Accepted) return false;
    Apply();
    return true;
}

void PortSettingsDialog::Apply() {
    port_.SetBaudRate(static_cast<fp::TMPXCommBaudRate>(rate_->currentIndex()));
    port_.SetDataBits(static_cast<std::uint8_t>(dataBits_->currentIndex() + 5));
    port_.SetParity(static_cast<fp::TMPXCommParity>(parity_->currentIndex()));
    port_.SetStopBits(static_cast<fp::TMPXCommStopBits>(stopBits_->currentIndex()));
    // Only the flow bits change; the port's other control block flags are kept.
    port_.SetDCBFlags(WithFlow(port_.DCBFlags(), static_cast<FlowControl>(flow_->currentIndex())));
}

}  // namespace fpservice
