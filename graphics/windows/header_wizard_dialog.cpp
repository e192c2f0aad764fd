/*
 * A dialog of seven line edits, one per field of the header wizard values, which SetValues fills
 * and Values reads back. Three parallel tables list, in the same order, the pointer to each
 * member, its row label and its object name, so index i of every table belongs to Edits[i]. Text
 * is converted from Windows-1250 when shown and back to it when read. Clear empties every edit, OK
 * accepts and Cancel rejects.
 */
#include "graphics/windows/header_wizard_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "graphics/windows/printer_link.h"
#include "shell/qt_text.h"

namespace fpservice::gfxwin {

namespace {

using Member = std::string fp::gfx::HeaderWizardValues::*;
// The order here must match kLabels, kNames and the seven slots of Edits; reordering one table
// alone swaps fields between the form and the values.
constexpr Member kMembers[] = {
    &fp::gfx::HeaderWizardValues::taxPayerName, &fp::gfx::HeaderWizardValues::street,
    &fp::gfx::HeaderWizardValues::building,     &fp::gfx::HeaderWizardValues::flat,
    &fp::gfx::HeaderWizardValues::postalCode,   &fp::gfx::HeaderWizardValues::city,
    &fp::gfx::HeaderWizardValues::additional,
};
constexpr const char* kLabels[] = {
    "Nazwa podatnika",     "Ulica", "Numer", " / ", "Kod pocztowy", "Miejscowość",
    "Dodatkowe informacje"};
constexpr const char* kNames[] = {"TaxPayerName", "Street", "Building",  "Flat",
                                  "PostalCode",   "City",   "Additional"};

}  // namespace

HeaderWizardDialog::HeaderWizardDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("THeaderWizardDlg"));
    setWindowTitle(Utf8("Kreator nagłówka dla urządzeń online"));
    auto* form = new QFormLayout;
    // The loop is bounded by the size of Edits and indexes the tables with the same i, so each
    // table needs at least seven entries.
    for (std::size_t i = 0; i < Edits.size(); ++i) {
        Edits[i] = new QLineEdit(this);
        Edits[i]->setObjectName(QString::fromLatin1(kNames[i]));
        form->addRow(Utf8(kLabels[i]), Edits[i]);
    }
    OkButton = new QPushButton(QStringLiteral("OK"), this);
    CancelButton = new QPushButton(QStringLiteral("Anuluj"), this);
    ClearButton = new QPushButton(Utf8("Wyczyść"), this);
    OkButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ClearButton);
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ClearButton, &QPushButton::clicked, this, [this] {
        for (QLineEdit* edit : Edits) edit->clear();
    });
}

void HeaderWizardDialog::SetValues(const fp::gfx::HeaderWizardValues& values) {
    // values.*kMembers[i] selects the member for row i, e.g. row 4 reads postalCode into the "Kod
    // pocztowy" edit.
    for (std::size_t i = 0; i < Edits.size(); ++i) Edits[i]->setText(From1250(values.*kMembers[i]));
}

fp::gfx::HeaderWizardValues HeaderWizardDialog::Values() const {
    fp::gfx::HeaderWizardValues values;
    // Every field is overwritten from its edit, so an empty edit yields an empty field.
    for (std::size_t i = 0; i < Edits.size(); ++i) values.*kMembers[i] = To1250(Edits[i]->text());
    return values;
}

}  // namespace fpservice::gfxwin
