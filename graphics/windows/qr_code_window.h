#pragma once

#include <QDialog>
#include <QImage>

#include "graphics/model/qr_service_data.h"

class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;

namespace fp {
class TFS115;
}

namespace fpservice::gfxwin {

class TRTFEditorFrame;

// "Kod QR": the service data turned into a one-line JSON text and its QR code, saved as a
// bitmap or printed; read back from such a text as a hand scanner types it.
class TQRCodeForm : public QDialog {
    Q_OBJECT
public:
    explicit TQRCodeForm(fp::TFS115* engine, QWidget* parent = nullptr);

    fp::gfx::ServiceData Data() const;
    void SetData(const fp::gfx::ServiceData& data);

    // The code of what the controls hold, and the JSON edit empty and ready for a scanner.
    void Start();
    void Generate();
    void Analyse();
    // Each throws fp::Error with the user's message.
    void SaveBitmap(const QString& path) const;
    // The code `sizeMm` wide from the page's top left corner.
    void PrintTo(QPrinter& printer, int sizeMm) const;

    const QImage& Code() const { return code_; }

    TRTFEditorFrame* RTFEditor;
    QLineEdit* ServicemanName;
    QLineEdit* ServicemanSurname;
    QLineEdit* ServicemanIdentifierNumber;
    QLineEdit* ServicePointTaxPayerID;
    QLineEdit* QRCodeJSON;
    QLabel* QRCodeImage;
    QPushButton *GenerateButton, *AnalyseButton, *SaveButton, *PrintButton, *OkButton,
        *CancelButton;

private:
    void Print();

    QImage code_;
    bool typing_ = false;  // the JSON edit is being emptied by the window itself
};

// The QR code of a text: level L, the smallest version that holds it, the quiet zone of four
// modules, each module min(3, imageWidth / modules per row) pixels. Throws fp::Error when the
// text does not fit in a QR code.
QImage QrCodeImage(const std::string& text, int imageWidth);

}  // namespace fpservice::gfxwin
