#pragma once

#include "operations/pages/dialog_page.h"

class QGroupBox;
class QRadioButton;

namespace fpservice {

// "Obsługa błędów": the engine's error handling, told to the printer too.
class ErrorHandlingPage : public DialogPage {
    Q_OBJECT
public:
    explicit ErrorHandlingPage(QWidget* parent = nullptr);
    // Starts at the mode the engine is in.
    void SetCommunicationObject(fp::ops::FrameEngine* engine) override;
    void Execute() override;
    int Mode() const;
    // Checks the mode the engine is in: the settings or another page may have changed it.
    void ShowModeInEffect();
    QGroupBox* SErMRG = nullptr;
    std::vector<QRadioButton*> modes;

protected:
    void showEvent(QShowEvent* event) override;
};

// A page whose button sends one fixed body: "Szuflada", "Testowy wydruk niefiskalny".
class FixedBodyPage : public DialogPage {
    Q_OBJECT
public:
    FixedBodyPage(const char* buttonName, const QString& caption, std::string body,
                  unsigned options, QWidget* parent = nullptr);
    void Execute() override;

private:
    std::string body_;
    unsigned options_;
};

// "Dźwięk": the single BEL byte.
class BeepPage : public DialogPage {
    Q_OBJECT
public:
    explicit BeepPage(QWidget* parent = nullptr);
    void Execute() override;
};

// "Zwrot kaucji".
class DepositReturnPage : public DialogPage {
    Q_OBJECT
public:
    explicit DepositReturnPage(QWidget* parent = nullptr);
    void Execute() override;
    QLineEdit* OpakInfoED = nullptr;
};

// "Rabat / narzut w trakcie transakcji".
class DiscountInTransactionPage : public DialogPage {
    Q_OBJECT
public:
    explicit DiscountInTransactionPage(QWidget* parent = nullptr);
    void Execute() override;
    QComboBox* DiscountInTransactionCB = nullptr;
    QLineEdit* DiscountInTransactionNameED = nullptr;
    QLineEdit* DiscountInTransactionValueED = nullptr;
};

// "Rabat / narzut do towarów w danej stawce PTU".
class DiscountInTaxGroupPage : public DialogPage {
    Q_OBJECT
public:
    explicit DiscountInTaxGroupPage(QWidget* parent = nullptr);
    void Execute() override;
    QComboBox* DiscountInTaxGroupPTUCB = nullptr;
    QComboBox* DiscountInTaxGroupTypeCB = nullptr;
    QComboBox* DiscountInTaxGroupDescriptionTypeCB = nullptr;
    QLineEdit* DiscountInTaxGroupDescriptionTotalED = nullptr;
    QLineEdit* DiscountInTaxGroupDescriptionValueED = nullptr;
    QLineEdit* DiscountInTaxGroupDescriptionNameED = nullptr;
};

// "Rabat / narzut od podsumy".
class SubtotalDiscountPage : public DialogPage {
    Q_OBJECT
public:
    explicit SubtotalDiscountPage(QWidget* parent = nullptr);
    void Execute() override;
    QComboBox* SubtotalDiscountTypeCB = nullptr;
    QComboBox* SubtotalDiscountTypeDescriptionTypeCB = nullptr;
    QLineEdit* SubtotalDiscountTypeDescriptionSubtotalED = nullptr;
    QLineEdit* SubtotalDiscountTypeDescriptionValueED = nullptr;
    QLineEdit* SubtotalDiscountTypeDescriptionED = nullptr;
};

// "Identyfikator nabywcy": the type stays "NIP" on the page; a recorded step may bring
// another.
class BuyerIdPage : public DialogPage {
    Q_OBJECT
public:
    explicit BuyerIdPage(QWidget* parent = nullptr);
    void Execute() override;
    QComboBox* BuyerIDTypeCB = nullptr;
    QLineEdit* BuyerIDEd = nullptr;
};

}  // namespace fpservice
