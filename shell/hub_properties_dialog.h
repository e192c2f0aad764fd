#pragma once

#include <QDialog>
#include <cstdint>

class QLineEdit;

namespace fpservice {

// "AXOCommHub - właściwości": the hub channel and its two reply time-outs.
class TAXOCommHubPropForm : public QDialog {
public:
    explicit TAXOCommHubPropForm(QWidget* parent = nullptr);
    // Shows the channel of the protocol kind (2: the taxi channel) and asks; true on OK.
    bool Ask(int protocolKind);
    // Trimmed numbers; 10000 and 60000 when they are not numbers.
    std::uint32_t StandardTimeout() const;
    std::uint32_t TestTimeout() const;

private:
    QLineEdit* channelNumber_;
    QLineEdit* channelName_;
    QLineEdit* clientName_;
    QLineEdit* standard_;
    QLineEdit* test_;
};

}  // namespace fpservice
