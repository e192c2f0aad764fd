#pragma once

#include <QDialog>
#include <array>

#include "graphics/model/header_wizard.h"

class QLineEdit;
class QPushButton;

namespace fpservice::gfxwin {

// "Kreator nagłówka dla urządzeń online": the seven parts of an address.
class HeaderWizardDialog : public QDialog {
    Q_OBJECT
public:
    explicit HeaderWizardDialog(QWidget* parent = nullptr);

    void SetValues(const fp::gfx::HeaderWizardValues& values);
    fp::gfx::HeaderWizardValues Values() const;

    // "Nazwa podatnika", "Ulica", "Numer", " / ", "Kod pocztowy", "Miejscowość",
    // "Dodatkowe informacje".
    std::array<QLineEdit*, 7> Edits{};
    QPushButton* OkButton;
    QPushButton* CancelButton;
    QPushButton* ClearButton;
};

}  // namespace fpservice::gfxwin
