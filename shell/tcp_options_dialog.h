#pragma once

#include <QDialog>
#include <cstdint>

class QLineEdit;

namespace fpservice {

// "Ustawienia TCP/IP": the printer's host and port.
class TTCPOptionsDlgs : public QDialog {
public:
    explicit TTCPOptionsDlgs(QWidget* parent = nullptr);
    void SetValues(const QString& host, std::uint16_t port);
    QString Host() const;
    // The port text as a number; 0 when it is none (or no TCP port at all).
    std::uint16_t Port() const;

private:
    QLineEdit* host_;
    QLineEdit* port_;
};

}  // namespace fpservice
