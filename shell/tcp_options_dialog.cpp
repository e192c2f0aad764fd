/*
 * A dialog with two line edits for the printer's TCP host and port and an OK/Cancel row wired to
 * accept and reject. SetValues fills both edits, and Host() and Port() read them back, trimmed and
 * checked.
 */
#include "shell/tcp_options_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/dialog_buttons.h"

namespace fpservice {

TTCPOptionsDlgs::TTCPOptionsDlgs(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TCPOptionsDlgs"));
    setWindowTitle(QStringLiteral("Ustawienia TCP/IP"));
    host_ = new QLineEdit;
    host_->setObjectName(QStringLiteral("TCPHostEd"));
    // Starts at 6001, so a fresh dialog already shows a port; SetValues overwrites it.
    port_ = new QLineEdit(QStringLiteral("6001"));
    port_->setObjectName(QStringLiteral("TCPPortEd"));
    auto [ok, cancel, buttons] = MakeOkCancelRow();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Host:"), host_);
    form->addRow(QStringLiteral("Port:"), port_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(300, 0);
}

void TTCPOptionsDlgs::SetValues(const QString& host, std::uint16_t port) {
    host_->setText(host);
    port_->setText(QString::number(port));
}

QString TTCPOptionsDlgs::Host() const {
    // Trimmed, so blanks typed around the host never reach the caller.
    return host_->text().trimmed();
}

std::uint16_t TTCPOptionsDlgs::Port() const {
    bool ok = false;
    // Only a whole number from 1 to 65535 survives: " 6001 " gives 6001, while "abc", "0" and
    // "70000" all give 0.
    const int port = port_->text().trimmed().toInt(&ok);
    return ok && port > 0 && port <= 65535 ? static_cast<std::uint16_t>(port) : 0;
}

}  // namespace fpservice
