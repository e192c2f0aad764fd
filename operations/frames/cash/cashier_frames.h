#pragma once

#include "operations/frames/base/basic_frame.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace fpservice {

// A send frame whose inputs are remembered between runs (passwords excepted).
class RememberingSendFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit RememberingSendFrame(QWidget* parent = nullptr) : TSendFrame(parent) {
        RememberInputs();
    }
};

// Logs a cashier in at a till.
class TCashierLoginFrame : public RememberingSendFrame {
    Q_OBJECT

public:
    explicit TCashierLoginFrame(QWidget* parent = nullptr);

    QLineEdit* Cashier = nullptr;
    QLineEdit* CashDesk = nullptr;
    QCheckBox* LogWithPassword = nullptr;
    QLineEdit* Password = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
    void LoadSettings(fp::IniFile& settings) override;
};

// Logs a cashier out.
class TCashierLogoutFrame : public RememberingSendFrame {
    Q_OBJECT

public:
    explicit TCashierLogoutFrame(QWidget* parent = nullptr);

    QLineEdit* Cashier = nullptr;
    QLineEdit* CashDesk = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

// Changes a cashier's password on the printer.
class TCashierPasswordChangeFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TCashierPasswordChangeFrame(QWidget* parent = nullptr);

    QLineEdit* OldPassword = nullptr;
    QLineEdit* NewPassword = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

// Adds a cashier to the printer's list of cashiers.
class TCashierAddToListFrame : public RememberingSendFrame {
    Q_OBJECT

public:
    explicit TCashierAddToListFrame(QWidget* parent = nullptr);

    QLineEdit* Cashier = nullptr;
    QLineEdit* Password = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

// Removes one cashier from the printer's list.
class TCashierRemoveFromListFrame : public RememberingSendFrame {
    Q_OBJECT

public:
    explicit TCashierRemoveFromListFrame(QWidget* parent = nullptr);

    QLineEdit* Cashier = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

// Empties the printer's list of cashiers.
class TCashiersListRemoveFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TCashiersListRemoveFrame(QWidget* parent = nullptr);

    void GetPackets(fp::ops::TPackets& packets) override;
};

// "Status kasjera": who is logged in at which till.
class TCashierStatusFrame : public TSendAndReadFrame {
    Q_OBJECT

public:
    explicit TCashierStatusFrame(QWidget* parent = nullptr);

    QLineEdit* Cashier = nullptr;
    QLineEdit* CashDesk = nullptr;
    QComboBox* Status = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
    void ProcessReply(const std::string& reply) override;
};

// "Odczyt kasjerów": the printer's cashier list, one request a cashier, up to the empty name.
class TCashiersReadFrame : public TSendAndReadFrame {
    Q_OBJECT

public:
    explicit TCashiersReadFrame(QWidget* parent = nullptr);

    QPlainTextEdit* Memo = nullptr;

    void Execute() override;
    // One cashier into the memo; false when the reply ends the list.
    bool ProcessEntry(const std::string& reply);
};

}  // namespace fpservice
