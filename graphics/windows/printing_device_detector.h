#pragma once

#include <QGroupBox>
#include <span>

#include "graphics/model/printing_devices.h"

class QComboBox;
class QPushButton;

namespace fpservice::gfxwin {

class PrinterLink;

// "Ilość znaków (typ mechanizmu drukującego)": the printer's width, chosen or detected.
class TPrintingDeviceDetectorFrame : public QGroupBox {
    Q_OBJECT
public:
    TPrintingDeviceDetectorFrame(fp::gfx::TypeList list, QWidget* parent = nullptr);

    const fp::gfx::PrinterTypeEntry& Current() const;
    // Asks the printer; an unknown mechanism is told in a box and the choice stays.
    void Detect(PrinterLink& link);
    bool Detected() const { return detected_; }
    // Header texts from the printer are Windows-1250 as they come.
    bool WindowsCodePage() const { return windowsCodePage_; }

    QComboBox* PrinterType;
    QPushButton* DetectButton;

signals:
    void TypeChanged();

private:
    std::span<const fp::gfx::PrinterTypeEntry> entries_;
    fp::gfx::TypeList list_;
    bool detected_ = false;
    bool windowsCodePage_ = false;
};

}  // namespace fpservice::gfxwin
