#include "shell/msg_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace fpservice {

TMsgDlg::TMsgDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MsgDlg"));
    setWindowTitle(QStringLiteral("Wiadomość"));
    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("MessageLabel"));
    message_->setWordWrap(true);
    confirm_ = new QCheckBox(QStringLiteral("Potwierdzam wykonanie"));
    confirm_->setObjectName(QStringLiteral("ConfirmCB"));
    ok_ = new QPushButton(QStringLiteral("Ok"));
    ok_->setObjectName(QStringLiteral("OkBtn"));
    connect(confirm_, &QCheckBox::toggled, ok_, &QPushButton::setEnabled);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(confirm_);
    row->addStretch();
    row->addWidget(ok_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message_, 1);
    layout->addLayout(row);
    resize(420, 160);
}

void TMsgDlg::SetMessage(const QString& text) {
    message_->setText(text);
}

void TMsgDlg::ShowModal(const QString& text) {
    SetMessage(text);
    exec();
}

void TMsgDlg::showEvent(QShowEvent* event) {
    confirm_->setChecked(false);
    ok_->setEnabled(false);
    QDialog::showEvent(event);
}

}  // namespace fpservice
