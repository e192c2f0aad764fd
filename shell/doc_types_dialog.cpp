#include "doc_types_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace fpservice {

TDocTypesDlg::TDocTypesDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DocTypesDlg"));
    setWindowTitle(QStringLiteral("Typy dokumentów"));
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("DocTypesLB"));
    list_->addItems(
        {QStringLiteral("Paragon"), QStringLiteral("Paragon apteczny"), QStringLiteral("Faktura")});
    list_->setCurrentRow(0);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Anuluj"));
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    connect(ok, &QPushButton::clicked, this, [this] { Choose(); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { Choose(); });
    connect(cancel, &QPushButton::clicked, this, [this] {
        result_ = 0;
        reject();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Otwórz jako :")));
    layout->addWidget(list_);
    layout->addLayout(buttons);
}

void TDocTypesDlg::showEvent(QShowEvent* event) {
    result_ = 0;
    QDialog::showEvent(event);
}

void TDocTypesDlg::Choose() {
    result_ = list_->currentRow() + 1;
    accept();
}

int TDocTypesDlg::Ask() {
    exec();
    return result_;
}

}  // namespace fpservice
