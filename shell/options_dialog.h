#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "core/link_id.h"
#include "engine/engine_settings.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace fp {
class TFS115;
}

namespace fpservice {

class TAXOCommHubPropForm;

// "Ustawienia programu": ports, error handling, receipt calculations, optional data and
// protocol settings. Applied to the engine once at creation and again on every OK.
class TOptionsDlg : public QDialog {
public:
    // `serialPorts` in menu order; the list offered is "Brak", those ports, "TCP/IP".
    // `listPorts`: the serial ports of the port registry, read each time the dialog is shown.
    TOptionsDlg(fp::TFS115& engine, std::function<std::vector<std::string>()> listPorts,
                TAXOCommHubPropForm& hubDialog, QWidget* parent = nullptr);

    // The creation pass. A failure of its engine steps does not stop the program: it goes to
    // `report` and the remaining steps still run.
    void Initialize(const std::function<void(const QString&)>& report);
    // Shows the dialog modally on its current page; true when confirmed with OK.
    bool RunDialog();
    void SelectCommunicationPage();
    // The OK handler: applies every setting and closes the dialog. Throws on an engine
    // failure unless `report` takes it.
    void Apply(const std::function<void(const QString&)>& report = {});

    // The operations dialog's error-handling choice follows every apply.
    std::function<void(int)> OnErrorModeApplied;

    // Protocol names as the dialog knows them.
    static int KindOfProtocolName(const QString& name);
    static QString ProtocolNameOfKind(int kind);

private:
    void FormShow();
    // The link is open (a chosen TCP/IP link counts, connected or not).
    bool LinkOpen(fp::LinkId link) const;
    void SelectProtocolKind(int kind);
    void ProtocolComboBoxChange();
    void PC2PortNameCBChange();
    void CommSetBtClick();
    void PC2CommSetBtClick();
    void ShowLinkNames();
    // The engine's settings with what the pages hold put in.
    fp::EngineSettings ChosenSettings() const;
    void OKClick();

    fp::TFS115& engine_;
    TAXOCommHubPropForm& hubDialog_;
    QStringList ports_;
    std::function<std::vector<std::string>()> listPorts_;
    void ReadPortList();
    void RefreshPortLists();
    QTabWidget* pages_;
    QComboBox* portName_;
    QComboBox* pc2PortName_;
    QWidget* pc2CommSet_;
    QLabel* ignoredParamLabel_;
    QLineEdit* ignoredParam_;
    QGroupBox* errorModeBox_;
    QButtonGroup* errorMode_;
    QComboBox* discount_;
    QComboBox* deposit_;
    QCheckBox* measureTime_;
    QLineEdit* cashName_;
    QLineEdit* cashierName_;
    QCheckBox* useOptionalData_;
    QComboBox* protocol_;
    QComboBox* characterSet_;
    bool initializing_ = false;
};

}  // namespace fpservice
