#pragma once

#include <functional>
#include <vector>

#include "operations/frames/base/basic_frame.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QSlider;

namespace fpservice {

// One request, one reply shown as lines in a memo.
class OneShotReadFrame : public TSendAndReadFrame {
    Q_OBJECT

public:
    using Decoder = std::vector<std::string> (*)(std::string_view reply);
    OneShotReadFrame(std::string request, Decoder decode, bool checked, QWidget* parent);

    QPlainTextEdit* Memo = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
    void ProcessReply(const std::string& reply) override;

protected:
    virtual std::string Request() const { return request_; }

private:
    std::string request_;
    Decoder decode_;
    bool checked_;
};

// "Status ostatniego e-paragonu".
class TEReceiptStateFrame : public TSendAndReadFrame {
    Q_OBJECT

public:
    explicit TEReceiptStateFrame(QWidget* parent = nullptr);

    QLabel* State = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
    void ProcessReply(const std::string& reply) override;
};

// Reads the device's identifier.
class TReadDeviceIdFrame : public OneShotReadFrame {
    Q_OBJECT

public:
    explicit TReadDeviceIdFrame(QWidget* parent = nullptr);
};

// Reads the dates of the shared keys.
class TKeyDatesFrame : public OneShotReadFrame {
    Q_OBJECT

public:
    explicit TKeyDatesFrame(QWidget* parent = nullptr);
};

// Reads the version of the firmware updater.
class TActualizerVersionFrame : public OneShotReadFrame {
    Q_OBJECT

public:
    explicit TActualizerVersionFrame(QWidget* parent = nullptr);
};

// Reads the state of the till's communication with the central repository.
class TRepositoryCommunicationStatusFrame : public OneShotReadFrame {
    Q_OBJECT

public:
    explicit TRepositoryCommunicationStatusFrame(QWidget* parent = nullptr);
};

// Reads the till's form of ownership (own, leased, rented...).
class TOwnershipTypeFrame : public OneShotReadFrame {
    Q_OBJECT

public:
    explicit TOwnershipTypeFrame(QWidget* parent = nullptr);
};

// Operations with the payment terminal attached to the printer.
class TEFTFrame : public OneShotReadFrame {
    Q_OBJECT

public:
    explicit TEFTFrame(QWidget* parent = nullptr);

    QComboBox* ForceType = nullptr;

protected:
    std::string Request() const override;
};

// Reads the program's name, version and checksum, or shows them on the printer's display.
class TVersionAndCRCFrame : public TSendOrReadFrame {
    Q_OBJECT

public:
    explicit TVersionAndCRCFrame(QWidget* parent = nullptr);

    QSlider* TimeTB = nullptr;
    QLabel* TimeLB = nullptr;
    QPlainTextEdit* Memo = nullptr;

    void GetPackets(fp::ops::TPackets& packets) override;
    void GetSendPackets(fp::ops::TPackets& packets) override;
    void ProcessReply(const std::string& reply) override;
};

}  // namespace fpservice
