/*
 * Declares two dialog pages of the service program: one for the shift report with its payment
 * forms, and one for ending a transaction with its payment forms. Each page overrides
 * DialogPage::Execute and exposes its controls as public pointers that start out null.
 * Payments1Page also has ApplyRules, which decides which edits are usable from the protocol, the
 * check boxes and the discount type. QComboBox and QLineEdit are used here without a declaration,
 * so they must come through dialog_page.h.
 */
#pragma once

#include "operations/pages/dialog_page.h"

// Forward declarations are enough because the pages hold these widgets only by pointer.
class QCheckBox;
class QPlainTextEdit;
class QTableWidget;

namespace fpservice {

// "Z formami płatności (1)" of the shift report.
class ShiftReportPage : public DialogPage {
    Q_OBJECT
public:
    explicit ShiftReportPage(QWidget* parent = nullptr);
    void Execute() override;
    void ProtocolChanged();
    QComboBox* CshRep1ProtocolCO = nullptr;
    QLineEdit *CshRep1ShiftInfoED = nullptr, *CshRep1CashierInfoED = nullptr,
              *CshRep1BegStrED = nullptr, *CshRep1EndStrED = nullptr;
    // There are three grids, one each for cards, vouchers and cheques.
    QTableWidget *CshRep1CardsSG = nullptr, *CshRep1VouchersSG = nullptr,
                 *CshRep1ChequesSG = nullptr;
    QLineEdit *CshRep1IncomeED = nullptr, *CshRep1CashED = nullptr, *CshRep1CashInED = nullptr,
              *CshRep1CashOutED = nullptr, *CshRep1CashLevelED = nullptr, *CshRep1DepInED = nullptr,
              *CshRep1DepOutED = nullptr, *CshRep1ReceiptsCountED = nullptr,
              *CshRep1CancelledCountED = nullptr, *CshRep1StornoCountED = nullptr;
};

// "Z formami płatności (1)" of the transaction end.
class Payments1Page : public DialogPage {
    Q_OBJECT
public:
    explicit Payments1Page(QWidget* parent = nullptr);
    void Execute() override;
    // Which edits the protocol, the check boxes and the discount type leave usable.
    void ApplyRules();
    QComboBox* TrXEndProtocolCO = nullptr;
    QLineEdit *TrXEndTotalED = nullptr, *TrXEndCashierInfoED = nullptr;
    // Each TrXEndUse…CB check box is followed by the edits it governs, and ApplyRules reads these
    // boxes.
    QCheckBox* TrXEndUseCashCB = nullptr;
    QLineEdit *TrXEndCashED = nullptr, *TrXEndCash2ED = nullptr;
    QCheckBox* TrXEndUseCardCB = nullptr;
    QLineEdit *TrXEndCardED = nullptr, *TrXEndCardNameED = nullptr, *TrXEndCardCurrencyED = nullptr;
    QCheckBox* TrXEndUseChequeCB = nullptr;
    QLineEdit *TrXEndChequeED = nullptr, *TrXEndChequeNameED = nullptr,
              *TrXEndChequeCurrencyED = nullptr;
    QCheckBox* TrXEndUseVoucherCB = nullptr;
    QLineEdit *TrXEndVoucherED = nullptr, *TrXEndVoucherNameED = nullptr,
              *TrXEndVoucherCurrencyED = nullptr;
    QCheckBox* TrXEndUseDepInCB = nullptr;
    QLineEdit* TrXEndDepInED = nullptr;
    QCheckBox* TrXEndUseDepOutCB = nullptr;
    QLineEdit* TrXEndDepOutED = nullptr;
    QCheckBox* TrXEndUseRestCB = nullptr;
    QLineEdit* TrXEndRestED = nullptr;
    QComboBox* TrXEndDiscountTypeCO = nullptr;
    QLineEdit* TrXEndDiscountEd = nullptr;
    QComboBox* TrXEndEndTypeCO = nullptr;
    QCheckBox* TrXEndShortEndCB = nullptr;
    QCheckBox* TrXEndUseFtrStringsCB = nullptr;
    QPlainTextEdit* TrXEndFtrStringsME = nullptr;
};

}  // namespace fpservice
