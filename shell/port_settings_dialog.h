#pragma once

#include <QDialog>

class QComboBox;

namespace fp {
class TMPXCommDevice;
}

namespace fpservice {

// The serial port's line settings (rate, data bits, parity, stop bits, flow control), as the
// system dialog offers them; OK applies them to the port.
class PortSettingsDialog : public QDialog {
public:
    PortSettingsDialog(fp::TMPXCommDevice& port, QWidget* parent = nullptr);
    // Shows the port's settings; on OK writes them back. True when confirmed.
    bool Ask();

private:
    void Show(int rate, int dataBits, int parity, int stopBits, int flow);
    void Apply();

    fp::TMPXCommDevice& port_;
    QComboBox* rate_;
    QComboBox* dataBits_;
    QComboBox* parity_;
    QComboBox* stopBits_;
    QComboBox* flow_;
};

// Flow control as the dialog offers it, and its mapping onto the control block's flags.
enum class FlowControl { XonXoff = 0, Hardware = 1, None = 2 };
FlowControl FlowOf(unsigned flags);
unsigned WithFlow(unsigned flags, FlowControl flow);

}  // namespace fpservice
