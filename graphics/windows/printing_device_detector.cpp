/*
 * A group box with a combo of printer types, filled from either the online or the classic list,
 * and a Detect button. Detect asks the printer through a PrinterLink, selects the matching type
 * and records that detection happened and whether header texts use the Windows code page.
 * TypeChanged is emitted on every change of selection and again after a successful detection.
 */
#include "graphics/windows/printing_device_detector.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>

#include "graphics/windows/printer_link.h"
#include "shell/program_title.h"

namespace fpservice::gfxwin {

TPrintingDeviceDetectorFrame::TPrintingDeviceDetectorFrame(fp::gfx::TypeList list, QWidget* parent)
    : QGroupBox(Utf8("Ilość znaków (typ mechanizmu drukującego)"), parent),
      entries_(list == fp::gfx::TypeList::Online ? fp::gfx::OnlinePrinterTypes()
                                                 : fp::gfx::ClassicPrinterTypes()),
      list_(list) {
    setObjectName(QStringLiteral("TPrintingDeviceDetectorFrame"));
    PrinterType = new QComboBox(this);
    PrinterType->setObjectName(QStringLiteral("PrinterType"));
    PrinterType->setToolTip(Utf8("Ilość znaków w linii"));
    for (const fp::gfx::PrinterTypeEntry& entry : entries_)
        PrinterType->addItem(Utf8(entry.caption));
    DetectButton = new QPushButton(Utf8("Wykryj"), this);
    DetectButton->setObjectName(QStringLiteral("DetectButton"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(PrinterType, 1);
    layout->addWidget(DetectButton);
    connect(PrinterType, &QComboBox::currentIndexChanged, this, [this] { emit TypeChanged(); });
}

const fp::gfx::PrinterTypeEntry& TPrintingDeviceDetectorFrame::Current() const {
    // An index of -1, meaning no selection, is read as the first entry.
    const int index = std::max(0, PrinterType->currentIndex());
    return entries_[static_cast<std::size_t>(index)];
}

void TPrintingDeviceDetectorFrame::Detect(PrinterLink& link) {
    const fp::gfx::DetectedType found = fp::gfx::DetectPrinterType(list_, link.Answers());
    // An empty index means no mechanism matched; the message's CRLF breaks become plain newlines
    // for the box, and the selection and both flags stay as they were.
    if (!found.index) {
        QMessageBox::critical(this, fpservice::ProgramTitle(),
                              Utf8(fp::gfx::kUnknownMechanismMessage).replace("\r\n", "\n"));
        return;
    }
    windowsCodePage_ = found.windowsCodePage;
    detected_ = true;
    // setCurrentIndex signals only when the index actually changes, so the explicit emit below
    // makes TypeChanged fire even when the detected type was already selected; on a real change it
    // fires twice.
    PrinterType->setCurrentIndex(*found.index);
    emit TypeChanged();
}

}  // namespace fpservice::gfxwin
