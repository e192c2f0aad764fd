#pragma once

#include <vector>

#include "operations/frames/base/basic_frame.h"
#include "operations/model/config/fiscalization.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace fp::ops {
class TDateTimeSelector;
}

namespace fpservice::gfxwin {
class TRTFEditorFrame;
}

namespace fpservice {

// Asks the warning question (caption "UWAGA!") with Yes and No; true on Yes.
bool AskIrreversible(QWidget* parent, const char* text);

// "Programowanie NIP / Fiskalizacja": the tax number and, for the online printers, the
// tax office and the service point. Online versions first check that the printer holds a
// valid header; EPROM mode asks first, as it cannot be undone.
class TFiscalizationFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TFiscalizationFrame(QWidget* parent = nullptr);

    QTabWidget* Pages = nullptr;
    QComboBox* ProtocolVersion = nullptr;
    QLineEdit* NIP1 = nullptr;
    QLineEdit* NIP2 = nullptr;
    QLineEdit* CRN = nullptr;
    QComboBox* PricePrecision = nullptr;
    QRadioButton* TrainingMode = nullptr;
    QRadioButton* FiscalMode = nullptr;
    QComboBox* DeviceCategory = nullptr;
    QLineEdit* FileNumber = nullptr;
    QComboBox* NumberingType = nullptr;
    QComboBox* UseType = nullptr;
    QComboBox* OwnershipType = nullptr;
    QLineEdit* TaxOfficeCode = nullptr;
    QLineEdit* TaxOfficeText = nullptr;
    QLineEdit* Filter = nullptr;
    QComboBox* TaxOfficeName = nullptr;
    gfxwin::TRTFEditorFrame* ServicemanRTF = nullptr;
    QLineEdit* ServicemanName = nullptr;
    QLineEdit* ServicemanSurname = nullptr;
    QLineEdit* ServicemanIdentifierNumber = nullptr;
    QLineEdit* ServicePointTaxPayerID = nullptr;

    void Execute() override;
    void GetPackets(fp::ops::TPackets& packets) override;
    void SaveSettings(fp::IniFile& settings) override;
    void LoadSettings(fp::IniFile& settings) override;

    // The tax offices of the list file, beside the frame settings file; the user extends it.
    static QString TaxOfficesFilePath();
    void LoadTaxOffices();

public slots:
    void ButtonSendClick() override;

protected:
    void DryRun(const fp::ops::CollectingEngine& collector) override;

private:
    fp::ops::Fiscalization Values() const;
    void ProtocolVersionChange();
    void FilterChange();
    void TaxOfficeChosen(int index);
    // Reads the printer's header and checks it; raises the message when it is not valid.
    void CheckHeader();

    std::vector<fp::ops::TaxOffice> offices_;
};

// The end of the fiscal mode: the printer becomes read-only for good, so it asks first.
class TEndFiscalModeFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TEndFiscalModeFrame(QWidget* parent = nullptr);

    QComboBox* Mode = nullptr;
    QComboBox* ReportType = nullptr;
    fp::ops::TDateTimeSelector* FromDate = nullptr;
    fp::ops::TDateTimeSelector* ToDate = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;

public slots:
    void ButtonSendClick() override;

private:
    void ModeChange();
};

}  // namespace fpservice
