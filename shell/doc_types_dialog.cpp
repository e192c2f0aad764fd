/*
 * A modal list of three document kinds whose Ask returns the chosen row as a number from 1 to 3,
 * or 0 when cancelled; OK and a double-click both go through Choose, which stores the number
 * before accepting.
 */
#include "shell/doc_types_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/dialog_buttons.h"

namespace fpservice {

TDocTypesDlg::TDocTypesDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DocTypesDlg"));
    setWindowTitle(QStringLiteral("Typy dokumentów"));
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("DocTypesLB"));
    list_->addItems(
        {QStringLiteral("Paragon"), QStringLiteral("Paragon apteczny"), QStringLiteral("Faktura")});
    list_->setCurrentRow(0);
    auto [ok, cancel, buttons] = MakeOkCancelRow();
    connect(ok, &QPushButton::clicked, this, [this] { Choose(); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { Choose(); });
    connect(cancel, &QPushButton::clicked, this, [this] {
        result_ = 0;
        reject();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Otwórz jako :")));
    layout->addWidget(list_);
    layout->addLayout(buttons);
}

void TDocTypesDlg::showEvent(QShowEvent* event) {
    // Resetting on each show means Escape or closing the window, which bypass Cancel, also leave 0
    // rather than the previous answer.
    result_ = 0;
    QDialog::showEvent(event);
}

void TDocTypesDlg::Choose() {
    // Row 0 (Paragon) gives 1 and row 2 (Faktura) gives 3; no current row (-1) gives 0.
    result_ = list_->currentRow() + 1;
    accept();
}

int TDocTypesDlg::Ask() {
    exec();
    return result_;
}

}  // namespace fpservice
