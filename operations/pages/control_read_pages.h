#pragma once

#include "operations/pages/dialog_page.h"

class QCheckBox;
class QPlainTextEdit;
class QTabWidget;

namespace fpservice {

// "Informacje kasowe".
class TCashInformationPage : public TDialogPage {
    Q_OBJECT
public:
    explicit TCashInformationPage(QWidget* parent = nullptr);
    void Execute() override;
    QComboBox* FstRqProtocolCO = nullptr;
    QPlainTextEdit* FstRqME = nullptr;
};

// "Zegar".
class TClockPage : public TDialogPage {
    Q_OBJECT
public:
    explicit TClockPage(QWidget* parent = nullptr);
    void Execute() override;
    QLabel* ClockLb = nullptr;
};

// "Typ i wersja".
class TVersionPage : public TDialogPage {
    Q_OBJECT
public:
    explicit TVersionPage(QWidget* parent = nullptr);
    void Execute() override;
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
class TSaleAllowedPage : public TDialogPage {
    Q_OBJECT
public:
    explicit TSaleAllowedPage(QWidget* parent = nullptr);
    void Execute() override;
    QLineEdit* DBRepRSNameED = nullptr;
    QLineEdit* DBRepRSPTUED = nullptr;
    QLabel* DBRepRSResultLB = nullptr;
};

// "Kurs waluty" (the read).
class TExchangeRateReadPage : public TDialogPage {
    Q_OBJECT
public:
    explicit TExchangeRateReadPage(QWidget* parent = nullptr);
    void Execute() override;
    QLineEdit* CurrencyName1ED = nullptr;
    QLabel* ExchangeRateLB = nullptr;
};

// "Wartość bieżącego paragonu".
class TCurrentReceiptValuePage : public TDialogPage {
    Q_OBJECT
public:
    explicit TCurrentReceiptValuePage(QWidget* parent = nullptr);
    void Execute() override;
    QLabel* CurrentReceiptValueLb = nullptr;
};

// "Stan autoryzacji".
class TAuthorizationStatePage : public TDialogPage {
    Q_OBJECT
public:
    explicit TAuthorizationStatePage(QWidget* parent = nullptr);
    void Execute() override;
    QLabel* StateLB = nullptr;
    QLabel* ErrorLB = nullptr;
    QLabel* DescriptionLB = nullptr;
    QPlainTextEdit* EFTAuthorizationInfoME = nullptr;
};

// "Testy": the checked tests of the tab shown.
class TPrinterTestsPage : public TDialogPage {
    Q_OBJECT
public:
    explicit TPrinterTestsPage(QWidget* parent = nullptr);
    void Execute() override;
    std::vector<int> CheckedTests() const;
    QTabWidget* TestsPgC = nullptr;
    QPlainTextEdit* TestInfoRE = nullptr;
    struct Test {
        QCheckBox* box;
        int number;
        const char* label;
    };
    std::vector<Test> tests[2];

protected:
    // Every checked test is asked; the answers are not waited for.
    void DryRun(const fp::ops::CollectingEngine& collector) override;
};

// "Informacje o wydruku": "Odbierz" reads the paper used, "Kasuj" starts counting again.
class TPrintoutInfoPage : public TDialogPage {
    Q_OBJECT
public:
    explicit TPrintoutInfoPage(QWidget* parent = nullptr);
    void Execute() override;
    void ResetPaperLongBTClick();
    QLabel* PaperLongLB = nullptr;
    QPushButton* ResetPaperLongBT = nullptr;
};

}  // namespace fpservice
