// The QR code window: the service data's code decoded back, saved as a bitmap, printed to PDF,
// and a scanned text read into the controls.

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPrinter>

#include "graphics/windows/qr_code_window.h"
#include "graphics/windows/rtf_editor_frame.h"
#include "shell/qt_text.h"
#include "tests/graphics/gui/windows_fixture.h"
#include "tests/support/temp_dir.h"

using fpservice::gfxwin::TQRCodeForm;

namespace {

// What ZXing read from an image: the raw bytes and the error-correction level, both empty when
// nothing decoded.
struct Decoded {
    std::string bytes;
    std::string level;
};

Decoded Decode(const QImage& image) {
    // ZXing reads one luminance byte per pixel; the row stride is passed because Qt may pad rows.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::Result result =
        ZXing::ReadBarcode({grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                            static_cast<int>(grey.bytesPerLine())});
    // An unreadable image gives empty strings, which then fail the comparisons.
    if (!result.isValid()) return {};
    return {std::string(result.bytes().begin(), result.bytes().end()), result.ecLevel()};
}

class QrWindow : public gfxtest::GraphicsWindowsTest {
protected:
    void SetUp() override {
        GraphicsWindowsTest::SetUp();
        Start();
        window = OpenWindow<TQRCodeForm>("QRCode");
    }
    TQRCodeForm* window = nullptr;
};

TEST_F(QrWindow, TheCodeOfTheServiceDataDecodesBackToItsText) {
    window->RTFEditor->SetRTFText(
        "\x1b+\x1b|SERWIS \xA3\xD3"
        "D\xAF\nul. Kolejowa 7");
    window->ServicemanSurname->setText(QStringLiteral("Kowalski \"Jr\""));
    Press(window->GenerateButton);
    ExpectNoMessages();
    // The JSON field is converted with To1250 and compared byte for byte with the code's content.
    const std::string json = fpservice::To1250(window->QRCodeJSON->text());
    // Escape, the "|" and bytes above 127 appear as tags, and a newline as <LF>, as the expected
    // start shows.
    EXPECT_TRUE(json.starts_with(
        "{\"QRCodeData\":{\"Text\":\"<ESC>+<ESC><#$7C>SERWIS <#$A3><#$D3>D<#$AF><LF>"))
        << json;
    const Decoded decoded = Decode(window->Code());
    EXPECT_EQ(decoded.bytes, json);
    // The code uses error-correction level L.
    EXPECT_EQ(decoded.level, "L");
    // Modules of 3 pixels at most, four light ones around.
    EXPECT_EQ(window->Code().width() % 3, 0);

    const std::string bmp = dir / "kod.bmp";
    window->SaveBitmap(QString::fromStdString(bmp));
    QImage saved(QString::fromStdString(bmp), "BMP");
    ASSERT_FALSE(saved.isNull());
    // The saved BMP decodes to the same text.
    EXPECT_EQ(Decode(saved).bytes, json);

    const std::string pdf = dir / "kod.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    window->PrintTo(printer, 30);
    QFile file(QString::fromStdString(pdf));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // PrintTo wrote a file that starts with the PDF signature.
    EXPECT_TRUE(file.read(5) == "%PDF-");
}

TEST_F(QrWindow, AScannedTextFillsTheControlsAndTheEditEmpties) {
    const std::string scanned =
        "{\"QRCodeData\":{\"Text\":\"<ESC>|Serwis<LF>Linia 2\",\"ServiceManName\":\"Anna\","
        "\"ServiceManIDNumber\":\"AB-12\",\"ServiceTaxPayerID\":\"526-000-12-46\"}}";
    window->QRCodeJSON->setFocus();
    // QTest drops "{" keys: all but the last brace arrive at once, the last one is typed.
    window->QRCodeJSON->insert(QString::fromStdString(scanned.substr(0, scanned.size() - 1)));
    // Without the closing brace the text is not taken yet, so the name still shows "Jan".
    EXPECT_EQ(window->ServicemanName->text(), QStringLiteral("Jan"));
    QTest::keyClick(window->QRCodeJSON, '}');
    shelltest::Settle();
    // The final brace completes the JSON; it is read into the controls and the edit is emptied.
    EXPECT_TRUE(window->QRCodeJSON->text().isEmpty()) << window->QRCodeJSON->text().toStdString();
    EXPECT_EQ(window->ServicemanName->text(), QStringLiteral("Anna"));
    // The scan carries no surname, so the surname is cleared.
    EXPECT_EQ(window->ServicemanSurname->text(), QString());
    EXPECT_EQ(window->ServicemanIdentifierNumber->text(), QStringLiteral("AB-12"));
    EXPECT_EQ(window->ServicePointTaxPayerID->text(), QStringLiteral("526-000-12-46"));
    // The <ESC> and <LF> tags are turned back into control bytes.
    EXPECT_EQ(window->RTFEditor->RTFText(), "\x1b|Serwis\nLinia 2");
    EXPECT_TRUE(window->QRCodeJSON->text().isEmpty());
    // A code is made from the scanned data.
    EXPECT_FALSE(window->Code().isNull());

    // A text without the opening changes nothing.
    window->QRCodeJSON->setText(QStringLiteral("{\"Inne\":{\"a\":\"b\"}}"));
    EXPECT_EQ(window->ServicemanName->text(), QStringLiteral("Anna"));
}

}  // namespace
