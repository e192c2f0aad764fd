#pragma once

#include "operations/frames/base/basic_frame.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace fpservice {

// "Programowanie i odczyt adresów serwerów": the address of one kind of server; choosing
// another kind reads that kind's address.
class TServerAddressFrame : public TSendOrReadFrame {
    Q_OBJECT

public:
    explicit TServerAddressFrame(QWidget* parent = nullptr);

    QComboBox* Kind = nullptr;
    QLineEdit* Address = nullptr;

    void GetSendPackets(fp::ops::TPackets& packets) override;
    void GetPackets(fp::ops::TPackets& packets) override;
    void ProcessReply(const std::string& reply) override;
};

// "Ustawienia e-paragonu": three pages of settings chosen by `SettingsType`; the key is a
// secret, masked and never kept.
class TEReceiptFrame : public TSendOrReadFrame {
    Q_OBJECT

public:
    explicit TEReceiptFrame(QWidget* parent = nullptr);

    QComboBox* SettingsType = nullptr;
    QLineEdit* ServerAddress = nullptr;
    QComboBox* Encryption = nullptr;
    QComboBox* DataFormat = nullptr;
    QComboBox* Protocol = nullptr;
    QLineEdit* Key = nullptr;
    QComboBox* Mode = nullptr;
    QLineEdit* ConfirmationTimeout = nullptr;
    QLineEdit* TimeOfDisplayingMessage = nullptr;
    QCheckBox* InternetChecking = nullptr;

    void GetSendPackets(fp::ops::TPackets& packets) override;
    void GetPackets(fp::ops::TPackets& packets) override;
    void ProcessReply(const std::string& reply) override;
    void LoadSettings(fp::IniFile& settings) override;

private:
    void SettingsTypeChange();
};

// "Programowanie i odczyt ustawień USB": the USB modem's texts and flags; the SIM PIN is a
// secret, masked and never kept.
class TUSBSettingsFrame : public TSendOrReadFrame {
    Q_OBJECT

public:
    explicit TUSBSettingsFrame(QWidget* parent = nullptr);

    QLineEdit* Apn = nullptr;
    QLineEdit* Pin = nullptr;
    QLineEdit* Device = nullptr;
    QLineEdit* Mode = nullptr;
    QLineEdit* Flags = nullptr;

    void GetSendPackets(fp::ops::TPackets& packets) override;
    void GetPackets(fp::ops::TPackets& packets) override;
    void ProcessReply(const std::string& reply) override;
};

// "Programowanie numeru MAC": the wired interface's address; a malformed one is not sent.
class TMACFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TMACFrame(QWidget* parent = nullptr);

    QLineEdit* Address = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
};

}  // namespace fpservice
