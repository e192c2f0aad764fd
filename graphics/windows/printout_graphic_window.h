#pragma once

#include <QDialog>
#include <QImage>
#include <optional>
#include <string>
#include <vector>

#include "core/mono_bitmap.h"
#include "graphics/windows/printer_link.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSlider;

namespace fpservice::gfxwin {

// "Operacje związane z grafikami wydruku": a picture made black and white and programmed into
// the printer under a number; stored graphics read back, checked and deleted.
class PrintoutGraphicWindow : public QDialog {
    Q_OBJECT
public:
    explicit PrintoutGraphicWindow(fp::TFS115& engine, QWidget* parent = nullptr);
    // The same editor as a part of another window (a page of the operations dialog), which
    // executes through its own button: no printer until Attach.
    explicit PrintoutGraphicWindow(QWidget* parent);
    // The printer the operations go to; null for none.
    void Attach(fp::TFS115* engine);

    // What the chosen operation sends first, in order, without sending it; a packet whose
    // reply decides what follows ends the list. Throws as Execute does for a missing picture.
    struct PlannedPacket {
        std::string body;
        bool replyNeeded = false;
    };
    std::vector<PlannedPacket> PlannedPackets() const;

    // False when the file is not a picture of a known kind: nothing changes then.
    bool LoadPicture(const QString& path);
    // Each throws fp::Error with the user's message.
    void Execute();
    void DetectDevice();
    // By the file's extension; false for another one.
    bool SavePreview(const QString& path) const;

    const fp::gfx::MonoBitmap& Converted() const { return converted_; }
    const QImage& Source() const { return source_; }

    QComboBox* Operation;
    QLineEdit* GraphicNumber;
    QComboBox* Device;
    QPushButton* DetectButton;
    QLineEdit* PictureFile;
    QPushButton* SelectPictureFile;
    QSlider* Contrast;
    QLabel* ContrastValueLabel;
    QLabel* Image;
    QProgressBar* ProgressBar;
    QPushButton* ExecuteButton;
    QString LastMessage;  // the last information shown ("Odczytana suma kontrolna: ...")

private:
    void Build();
    PrinterLink& Link();
    void OperationChanged();
    void Convert();
    void Program(bool dailyReport, bool remove);
    void ReadBack();

    std::optional<PrinterLink> link_;
    QImage source_;
    fp::gfx::MonoBitmap converted_;
};

}  // namespace fpservice::gfxwin
