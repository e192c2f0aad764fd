/*
 * A dialog showing the hub channel that matches a protocol kind and letting the user edit two
 * reply timeouts. Ask refreshes the read-only channel fields and runs the dialog modally; the
 * timeout edits keep their text between calls, and the getters parse them on demand with fixed
 * fallbacks.
 */
#include "shell/hub_properties_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/dialog_buttons.h"

namespace fpservice {

namespace {

QLineEdit* Edit(const char* name, const QString& mask, bool readOnly) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    // An empty mask leaves the edit free-form.
    if (!mask.isEmpty()) edit->setInputMask(mask);
    edit->setReadOnly(readOnly);
    return edit;
}

std::uint32_t Number(const QLineEdit* edit, std::uint32_t fallback) {
    bool ok = false;
    const qulonglong value = edit->text().trimmed().toULongLong(&ok);
    // Values above 32 bits fall back too, as does text that isn't a number; an edit left blank, "
    // ", trims to an empty string and gives the fallback.
    return ok && value <= 0xFFFFFFFFull ? static_cast<std::uint32_t>(value) : fallback;
}

}  // namespace

TAXOCommHubPropForm::TAXOCommHubPropForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AXOCommHubPropForm"));
    setWindowTitle(QStringLiteral("AXOCommHub - właściwości"));
    channelNumber_ = Edit("ChannelNumber", QStringLiteral("99"), true);
    channelName_ = Edit("ChannelName", {}, true);
    clientName_ = Edit("ClientName", {}, true);
    // A six-digit mask keeps blanks for the missing digits, as the defaults show.
    standard_ = Edit("StandardTimeoutED", QStringLiteral("999999"), false);
    // The trailing space fills the sixth place of the mask; Number trims it, so this reads as
    // 10000.
    standard_->setText(QStringLiteral("10000 "));
    test_ = Edit("TestTimeoutED", QStringLiteral("999999"), false);
    test_->setText(QStringLiteral("60000 "));

    auto [ok, cancel, buttons] = MakeOkCancelRow();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Numer kanału:"), channelNumber_);
    form->addRow(QStringLiteral("Nazwa kanału:"), channelName_);
    form->addRow(QStringLiteral("Połączony jako Master:"), clientName_);
    auto* timeouts = new QGroupBox(QStringLiteral(" Timeout "));
    auto* timeoutForm = new QFormLayout(timeouts);
    timeoutForm->addRow(QStringLiteral("Standardowy:"), standard_);
    timeoutForm->addRow(QStringLiteral("Podczas testów:"), test_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(timeouts);
    layout->addLayout(buttons);
}

bool TAXOCommHubPropForm::Ask(int protocolKind) {
    // Kind 2 shows channel 3, "OFT-OFP"; every other kind shows channel 1.
    const bool taxi = protocolKind == 2;
    channelNumber_->setText(taxi ? QStringLiteral("3") : QStringLiteral("1"));
    channelName_->setText(taxi ? QStringLiteral("OFT-OFP") : QStringLiteral("Channel 1"));
    clientName_->setText(QStringLiteral("Talmor Pl"));
    // Only the result is returned; the getters read the edits as they stand, also after Cancel.
    return exec() == QDialog::Accepted;
}

std::uint32_t TAXOCommHubPropForm::StandardTimeout() const {
    return Number(standard_, 10000);
}

std::uint32_t TAXOCommHubPropForm::TestTimeout() const {
    return Number(test_, 60000);
}

}  // namespace fpservice
