/*
 * Builds the "Kod QR" dialog, where the service data becomes JSON text and that text becomes a QR
 * image. The data can be typed into the edits and the header editor, or read back from JSON that a
 * hand scanner types into the QRCodeJSON edit. Generate reads the controls through Data(), fills
 * the JSON edit and redraws code_. Analyse parses the JSON edit and writes the controls through
 * SetData. The typing_ flag is set around each change the window makes to the JSON edit, so the
 * edit's own handler ignores it. Save and Print work only once code_ holds an image.
 */
#include "graphics/windows/qr_code_window.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include "core/errors.h"
#include "core/whole_number.h"
#include "graphics/windows/mono_image.h"
#include "graphics/windows/named_button.h"
#include "graphics/windows/printer_link.h"
#include "graphics/windows/rtf_editor_frame.h"
#include "shell/file_dialogs.h"
#include "shell/input_controls.h"
#include "shell/qt_text.h"

namespace fpservice::gfxwin {

namespace {

constexpr int kImageWidth = 300;

// Converts the Windows-1250 text for display and names the edit with the given object name.
QLineEdit* Edit(QWidget* parent, const char* name, const std::string& text) {
    auto* edit = new QLineEdit(From1250(text), parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

}  // namespace

QImage QrCodeImage(const std::string& text, int imageWidth) {
    ZXing::BitMatrix matrix;
    // Any exception from the writer, such as text too long for every QR version, reaches the
    // caller as fp::Error with the user's message.
    try {
        // Level L; the quiet zone is drawn by the bitmap, so none here.
        matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                     .setEncoding(ZXing::CharacterSet::ISO8859_1)
                     .setEccLevel(1)
                     .setMargin(0)
                     .encode(text, 0, 0);
    } catch (const std::exception&) {
        throw fp::Error("Dane są zbyt długie dla kodu QR.");
    }
    // Copies the matrix into rows of modules, indexed [y][x]; matrix.get takes its arguments as
    // (x, y).
    std::vector<std::vector<bool>> modules(
        static_cast<std::size_t>(matrix.height()),
        std::vector<bool>(static_cast<std::size_t>(matrix.width())));
    for (int y = 0; y < matrix.height(); ++y) {
        for (int x = 0; x < matrix.width(); ++x)
            modules[std::size_t(y)][std::size_t(x)] = matrix.get(x, y);
    }
    return ImageOf(fp::gfx::QrBitmap(modules, imageWidth));
}

TQRCodeForm::TQRCodeForm(fp::TFS115* engine, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TQRCodeForm"));
    setWindowTitle(Utf8("Kod QR"));
    // Name, identifier and tax number start from the defaults; the JSON edit starts empty and
    // waits for a scan.
    const fp::gfx::ServiceData defaults = fp::gfx::DefaultServiceData();
    RTFEditor = new TRTFEditorFrame(engine, this);
    ServicemanName = Edit(this, "ServicemanName", defaults.name);
    ServicemanSurname = Edit(this, "ServicemanSurname", defaults.surname);
    ServicemanIdentifierNumber = Edit(this, "ServicemanIdentifierNumber", defaults.identifier);
    ServicePointTaxPayerID = Edit(this, "ServicePointTaxPayerID", defaults.taxPayerId);
    QRCodeJSON = Edit(this, "QRCodeJSON", {});
    QRCodeImage = new QLabel(this);
    QRCodeImage->setObjectName(QStringLiteral("QRCodeImage"));
    // The label is fixed at kImageWidth square, so Generate's QRCodeImage->width() is always that
    // value.
    QRCodeImage->setFixedSize(kImageWidth, kImageWidth);
    QRCodeImage->setAlignment(Qt::AlignCenter);
    GenerateButton = NamedButton(this, "GenerateButton", "Generuj");
    AnalyseButton = NamedButton(this, "AnalyseButton", "Analizuj");
    SaveButton = NamedButton(this, "SaveButton", "Zapisz...");
    PrintButton = NamedButton(this, "PrintButton", "Drukuj...");
    OkButton = NamedButton(this, "OkButton", "OK");
    CancelButton = NamedButton(this, "CancelButton", "Anuluj");

    auto* form = new QFormLayout;
    auto* names = new QHBoxLayout;
    names->addWidget(ServicemanName);
    names->addWidget(ServicemanSurname);
    form->addRow(Utf8("Imię i nazwisko serwisanta"), names);
    form->addRow(Utf8("Nr identyfikatora"), ServicemanIdentifierNumber);
    form->addRow(Utf8("NIP p-ktu serwisowego"), ServicePointTaxPayerID);
    form->addRow(Utf8("Dane do wygenerowania kodu QR / odczytane z kodu QR"), QRCodeJSON);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(Utf8("Nazwa i adres firmy serwisującej"), this));
    left->addWidget(RTFEditor, 1);
    left->addLayout(form);
    auto* right = new QVBoxLayout;
    right->addWidget(QRCodeImage);
    for (QPushButton* b : {GenerateButton, AnalyseButton, SaveButton, PrintButton})
        right->addWidget(b);
    right->addStretch();
    right->addWidget(OkButton);
    right->addWidget(CancelButton);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    connect(GenerateButton, &QPushButton::clicked, this,
            [this] { RunGuarded(this, [&] { Generate(); }); });
    connect(AnalyseButton, &QPushButton::clicked, this, [this] { Analyse(); });
    connect(SaveButton, &QPushButton::clicked, this, [this] {
        // Nothing has been generated yet, so there is nothing to save.
        if (code_.isNull()) return;
        const QString path =
            AskSaveFile(this, Utf8("Do jakiego pliku zapisać wygenerowany kod QR?"),
                        QStringLiteral("Bitmapy (*.bmp)|*.bmp"));
        if (!path.isEmpty()) RunGuarded(this, [&] { SaveBitmap(path); });
    });
    connect(PrintButton, &QPushButton::clicked, this,
            [this] { RunGuarded(this, [&] { Print(); }); });
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // A scanner types the JSON one character at a time, so only a complete JSON is acted on.
    // Analyse fills the controls, Generate rebuilds the JSON and the code from them, and the edit
    // is then emptied for the next scan. typing_ keeps the window's own setText and clear from
    // coming back into this handler.
    connect(QRCodeJSON, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (typing_ || !fp::gfx::JsonComplete(To1250(text))) return;
        Analyse();
        RunGuarded(this, [&] { Generate(); });
        typing_ = true;
        QRCodeJSON->clear();
        typing_ = false;
    });
    // Each change re-checks the identifier against the allowed letters, digits, '-' and '/'.
    connect(ServicemanIdentifierNumber, &QLineEdit::textChanged, this, [this] {
        CheckEditChars(ServicemanIdentifierNumber, true,
                       Utf8("ABCDEFGHIJKLŁMNOPQRSTUVWXYZ0123456789-/"), false, false, Qt::red);
    });
    connect(ServicePointTaxPayerID, &QLineEdit::textChanged, this,
            [this] { CheckNipEdit(ServicePointTaxPayerID, Qt::red, false); });
    resize(900, 520);
}

// The values keep the field order of ServiceData: header text, name, surname, identifier, tax
// payer ID.
fp::gfx::ServiceData TQRCodeForm::Data() const {
    return {RTFEditor->RTFText(), To1250(ServicemanName->text()), To1250(ServicemanSurname->text()),
            To1250(ServicemanIdentifierNumber->text()), To1250(ServicePointTaxPayerID->text())};
}

void TQRCodeForm::SetData(const fp::gfx::ServiceData& data) {
    RTFEditor->SetRTFText(data.text);
    ServicemanName->setText(From1250(data.name));
    ServicemanSurname->setText(From1250(data.surname));
    ServicemanIdentifierNumber->setText(From1250(data.identifier));
    ServicePointTaxPayerID->setText(From1250(data.taxPayerId));
}

// Unlike the scan path, Start does not run Analyse first, so the code shows what the controls
// already hold.
void TQRCodeForm::Start() {
    RunGuarded(this, [&] { Generate(); });
    typing_ = true;
    QRCodeJSON->clear();
    typing_ = false;
    QRCodeJSON->setFocus();
}

// The JSON is shown even when empty. An empty JSON draws nothing, and code_ and the label keep the
// previous image.
void TQRCodeForm::Generate() {
    const std::string json = fp::gfx::BuildServiceJson(Data());
    typing_ = true;
    QRCodeJSON->setText(From1250(json));
    typing_ = false;
    if (json.empty()) return;
    code_ = QrCodeImage(json, QRCodeImage->width());
    QRCodeImage->setPixmap(QPixmap::fromImage(code_));
}

// Text that does not parse leaves every control unchanged. This is why a scan can be analysed
// without a guard.
void TQRCodeForm::Analyse() {
    if (const std::optional<fp::gfx::ServiceData> data =
            fp::gfx::ParseServiceJson(To1250(QRCodeJSON->text())))
        SetData(*data);
}

// QSaveFile writes to a temporary file and replaces the target only on commit. If open, save or
// commit fails, the old file stays as it was and the error is thrown.
void TQRCodeForm::SaveBitmap(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !code_.save(&file, "BMP") || !file.commit())
        throw fp::Error("Nie można zapisać pliku " + path.toStdString());
}

void TQRCodeForm::PrintTo(QPrinter& printer, int sizeMm) const {
    printer.setDocName(Utf8("Wydruk kodu QR"));
    QPainter painter;
    if (code_.isNull() || !painter.begin(&printer)) throw fp::Error("Nie można rozpocząć wydruku.");
    // Dots for the asked millimetres at the printer's resolution; the square stays square.
    const double dots = sizeMm / 25.4 * printer.resolution();
    const double scale = dots / code_.width();
    painter.drawImage(QRectF(0, 0, code_.width() * scale, code_.height() * scale), code_);
    painter.end();
}

// Asks for the size first, then the printer. Cancelling either dialog, or entering a size that
// does not parse or is below 1 mm, ends without printing.
void TQRCodeForm::Print() {
    if (code_.isNull()) return;
    bool ok = false;
    const QString text =
        QInputDialog::getText(this, Utf8("Drukowanie kodu QR"), Utf8("Podaj rozmiar kodu [mm]"),
                              QLineEdit::Normal, QStringLiteral("30"), &ok);
    if (!ok) return;
    // Text that is not a whole number becomes 0, which the next check rejects.
    const int size = fp::ParseWholeNumber<int>(To1250(text), {.trimBlanks = true}).value_or(0);
    if (size < 1) return;
    // Portrait, single-sided, high-resolution defaults; the print dialog can still change them
    // before PrintTo runs.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDuplex(QPrinter::DuplexNone);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    PrintTo(printer, size);
}

}  // namespace fpservice::gfxwin
