#pragma once

#include <QComboBox>

namespace fpdemo {

// The port text box: opening its list opens the port configuration string editor instead.
class PortConfigCombo : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;
    void showPopup() override { emit popupRequested(); }

signals:
    void popupRequested();
};

}  // namespace fpdemo
