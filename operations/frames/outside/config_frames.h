/*
 * Declarations of four send frames for non-fiscal printout options, descriptors, a compounded drug
 * order and network settings, each exposing its input widgets as public pointers that start null
 * and overriding GetPackets to turn them into packets.
 */
#pragma once

#include "operations/frames/base/basic_frame.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QStackedWidget;
class QTableWidget;

namespace fp::ops {
// Only pointers to the selector are held, so a forward declaration is enough here.
class TDateTimeSelector;
}

namespace fpservice {

// "Opcje drukowania dokumentów niefiskalnych".
class TNonFiscalPrintoutsOptionsFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TNonFiscalPrintoutsOptionsFrame(QWidget* parent = nullptr);
    QComboBox* Option = nullptr;
    // Builds the packet for the option chosen in `Option`.
    void GetPackets(fp::ops::TPackets& packets) override;
};

// "Deskryptory": a packet per row with a number; the side columns hold the chosen side's mark.
class TDescriptorsFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TDescriptorsFrame(QWidget* parent = nullptr);
    QTableWidget* Descriptors = nullptr;
    void GetPackets(fp::ops::TPackets& packets) override;

private:
    // Receives the clicked row and column of `Descriptors`.
    void MarkSide(int row, int column);
};

// "Zamówienie na lek recepturowy".
class TDrugOrderFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TDrugOrderFrame(QWidget* parent = nullptr);
    fp::ops::TDateTimeSelector* Accepted = nullptr;
    fp::ops::TDateTimeSelector* Collected = nullptr;
    QLineEdit* Copies = nullptr;
    QLineEdit* OrderNumber = nullptr;
    QLineEdit* Staff = nullptr;
    QLineEdit* Patient = nullptr;
    QLineEdit* Doctor = nullptr;
    QCheckBox* ReceiptNumbered = nullptr;
    QLineEdit* ReceiptNumber = nullptr;
    void GetPackets(fp::ops::TPackets& packets) override;
};

// "Programowanie ustawień sieciowych": the page chosen in `Tab` says what goes.
class TNetworkSettingsFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit TNetworkSettingsFrame(QWidget* parent = nullptr);
    // Picks which page of `Pages` is shown, and so which group of settings is sent.
    QComboBox* Tab = nullptr;
    QStackedWidget* Pages = nullptr;
    QLineEdit* IPAddress = nullptr;
    QLineEdit* NetMask = nullptr;
    QLineEdit* Gateway = nullptr;
    QComboBox* ServiceType = nullptr;
    QCheckBox* ServiceActive = nullptr;
    QCheckBox* SerialFallback = nullptr;
    QLineEdit* ServerPort = nullptr;
    QLineEdit* HostIP = nullptr;
    QLineEdit* HostPort = nullptr;
    QComboBox* Protocol = nullptr;
    void GetPackets(fp::ops::TPackets& packets) override;

private:
    // Runs when the choice in `ServiceType` changes.
    void ServiceTypeChange();
};

}  // namespace fpservice
