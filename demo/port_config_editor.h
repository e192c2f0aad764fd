#pragma once

#include <QDialog>
#include <string>

#include "demo/port_config_form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QStackedWidget;

namespace fpdemo {

// TPortConfigStringEditor: builds a port configuration string for a serial port, TCP/IP or
// the hub, one page per connection type.
class TPortConfigStringEditor : public QDialog {
    Q_OBJECT

public:
    // `settingsFile` keeps the dialog's position and field values between uses.
    explicit TPortConfigStringEditor(std::string settingsFile, QWidget* parent = nullptr);

    void SetPortConfigString(const std::string& config);
    std::string GetPortConfigString() const;

    // The form as the fields hold it.
    PortConfigForm Form() const;
    void SetForm(const PortConfigForm& form);

    // OK: refuses a value that would break the string apart.
    void accept() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ConnectionTypeChange();
    void RestoreStoredValues();
    void StoreValues() const;

    std::string settingsFile_;
    std::string config_;  // the string being edited
    bool activated_ = false;
    std::vector<std::string> serialPorts_;

    QComboBox* connection_;
    QStackedWidget* pages_;
    QComboBox *portName_, *dataBits_, *speed_, *parity_, *stopBits_, *flowControl_;
    QLineEdit *readTimeout_, *writeTimeout_;
    QCheckBox* useReadBuffer_;
    QLineEdit *host_, *port_, *connectionTimeout_, *tcpTimeout_;
    QLineEdit *channelId_, *channelName_, *linkName_, *hubTimeout_;
    QCheckBox* master_;
};

// EditPortConfigString: shows the editor on `config`; on OK replaces it and returns true.
bool EditPortConfigString(std::string& config, const std::string& settingsFile,
                          QWidget* parent = nullptr);

}  // namespace fpdemo
