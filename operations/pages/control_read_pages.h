/*
 * Declares the read-style control pages. Each page exposes the widgets its constructor creates as
 * public members and overrides Execute to ask its query and fill them. The tests page also keeps a
 * per-tab list of checkboxes with their test numbers and result labels, and overrides DryRun.
 */
#pragma once

#include "operations/pages/dialog_page.h"

class QCheckBox;
class QPlainTextEdit;
class QTabWidget;

namespace fpservice {

// "Informacje kasowe".
class CashInformationPage : public DialogPage {
    Q_OBJECT
public:
    explicit CashInformationPage(QWidget* parent = nullptr);
    void Execute() override;
    QComboBox* FstRqProtocolCO = nullptr;
    QPlainTextEdit* FstRqME = nullptr;
};

// "Zegar".
class ClockPage : public DialogPage {
    Q_OBJECT
public:
    explicit ClockPage(QWidget* parent = nullptr);
    void Execute() override;
    QLabel* ClockLb = nullptr;
};

// "Typ i wersja".
class VersionPage : public DialogPage {
    Q_OBJECT
public:
    explicit VersionPage(QWidget* parent = nullptr);
    void Execute() override;
    // Relabels the version rows for the chosen protocol and resets their values.
    void ProtocolChanged();
    QComboBox* IDRqProtocolCO = nullptr;
    QLabel* PrinterTypeHeader = nullptr;
    QLabel* PrinterTypeLB = nullptr;
    QLabel* SecondHeader = nullptr;
    QLabel* SecondLB = nullptr;
    QLabel* ApplicationHeader = nullptr;
    QLabel* ApplicationLB = nullptr;
};

// "Możliwość sprzedaży".
class SaleAllowedPage : public DialogPage {
    Q_OBJECT
public:
    explicit SaleAllowedPage(QWidget* parent = nullptr);
    void Execute() override;
    QLineEdit* DBRepRSNameED = nullptr;
    QLineEdit* DBRepRSPTUED = nullptr;
    QLabel* DBRepRSResultLB = nullptr;
};

// "Kurs waluty" (the read).
class ExchangeRateReadPage : public DialogPage {
    Q_OBJECT
public:
    explicit ExchangeRateReadPage(QWidget* parent = nullptr);
    void Execute() override;
    QLineEdit* CurrencyName1ED = nullptr;
    QLabel* ExchangeRateLB = nullptr;
};

// "Wartość bieżącego paragonu".
class CurrentReceiptValuePage : public DialogPage {
    Q_OBJECT
public:
    explicit CurrentReceiptValuePage(QWidget* parent = nullptr);
    void Execute() override;
    QLabel* CurrentReceiptValueLb = nullptr;
};

// "Stan autoryzacji".
class AuthorizationStatePage : public DialogPage {
    Q_OBJECT
public:
    explicit AuthorizationStatePage(QWidget* parent = nullptr);
    void Execute() override;
    QLabel* StateLB = nullptr;
    QLabel* ErrorLB = nullptr;
    QLabel* DescriptionLB = nullptr;
    QPlainTextEdit* EFTAuthorizationInfoME = nullptr;
};

// "Testy": the checked tests of the tab shown.
class PrinterTestsPage : public DialogPage {
    Q_OBJECT
public:
    explicit PrinterTestsPage(QWidget* parent = nullptr);
    void Execute() override;
    // Gives indices into tests of the tab shown, for boxes that are checked and run a test.
    std::vector<int> CheckedTests() const;
    QTabWidget* TestsPgC = nullptr;
    QPlainTextEdit* TestInfoRE = nullptr;
    // One test checkbox: the box, the test number sent (0 runs nothing) and the label that begins
    // its result line.
    struct Test {
        QCheckBox* box;
        int number;
        const char* label;
    };
    // One list per tab, index 0 for the fiscal module tab and 1 for the application module tab.
    std::vector<Test> tests[2];

protected:
    // Every checked test is asked; the answers are not waited for.
    void DryRun(const fp::ops::CollectingEngine& collector) override;
};

// "Informacje o wydruku": "Odbierz" reads the paper used, "Kasuj" starts counting again.
class PrintoutInfoPage : public DialogPage {
    Q_OBJECT
public:
    explicit PrintoutInfoPage(QWidget* parent = nullptr);
    void Execute() override;
    // Sends the command that starts the paper count again.
    void ResetPaperLongBTClick();
    QLabel* PaperLongLB = nullptr;
    QPushButton* ResetPaperLongBT = nullptr;
};

}  // namespace fpservice
