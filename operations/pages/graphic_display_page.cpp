/*
 * Drives the graphic display in one of four ways chosen from a combo: text lines with per-line
 * negative flags, a switch to the cash-register mode, or a monochrome picture sent as hex or
 * Base64. A picture file is loaded when a path is browsed or typed, thresholded to black and
 * white, clipped to the display's size and stored in picture. That vector fills the preview label
 * and is packed into bytes by Execute. Execute reads the combo at send time, so the chosen action
 * alone decides which body goes.
 */
#include "operations/pages/graphic_display_page.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/graphic_packets.h"
#include "core/mono_bitmap.h"
#include "operations/model/control/control_bodies.h"
#include "operations/model/control/display_pixels.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace control = fp::ops::control;

namespace {

// The values equal the indices of DisplayExAction's entries, so the two must stay in the same
// order.
enum Action { Text = 0, CashMode = 1, Hex = 2, Base64 = 3 };

}  // namespace

GraphicDisplayPage::GraphicDisplayPage(QWidget* parent) : DialogPage(parent) {
    FrameForm form = AddForm();
    DisplayExAction = form.Combo("DisplayExAction", QStringLiteral("Akcja"),
                                 {QStringLiteral("Wyświetlenie tekstu"),
                                  QStringLiteral("Przełączenie wyświetlacza w tryb kasowy"),
                                  QStringLiteral("Wyświetlenie grafiki wysyłanej heksadecymalnie"),
                                  QStringLiteral("Wyświetlenie grafiki wysyłanej jako base64")});
    DisplayExText = new QPlainTextEdit(this);
    DisplayExText->setObjectName(QStringLiteral("DisplayExText"));
    DisplayExText->setPlainText(
        QStringLiteral("Pierwsza linia\nDruga linia\nTrzecia linia\nCzwarta linia"));
    form.Layout()->addRow(QStringLiteral("Tekst"), DisplayExText);
    DisplayExOptions = new QListWidget(this);
    DisplayExOptions->setObjectName(QStringLiteral("DisplayExOptions"));
    for (const QString& caption :
         {QStringLiteral("Pierwsza linia w negatywie"), QStringLiteral("Druga linia w negatywie"),
          QStringLiteral("Trzecia linia w negatywie"),
          QStringLiteral("Czwarta linia w negatywie")}) {
        auto* item = new QListWidgetItem(caption, DisplayExOptions);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    form.Layout()->addRow(QStringLiteral("Opcje"), DisplayExOptions);
    auto* fileRow = new QHBoxLayout;
    DisplayExImageFile = new QLineEdit(this);
    DisplayExImageFile->setObjectName(QStringLiteral("DisplayExImageFile"));
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    browse->setObjectName(QStringLiteral("DisplayExImageFileBT"));
    fileRow->addWidget(DisplayExImageFile, 1);
    fileRow->addWidget(browse);
    form.Layout()->addRow(QStringLiteral("Grafika"), fileRow);
    DisplayExImage = new QLabel(this);
    DisplayExImage->setObjectName(QStringLiteral("DisplayExImage"));
    // Two points more than the display in each direction leave one point on each side for the box
    // frame.
    DisplayExImage->setFixedSize(control::kDisplayWidth + 2, control::kDisplayHeight + 2);
    DisplayExImage->setFrameShape(QFrame::Box);
    form.Layout()->addRow(QString(), DisplayExImage);
    connect(browse, &QPushButton::clicked, this, [this] { ChoosePicture(); });
    // Every edit of the path is tried, but only a path naming an existing file is loaded, so a
    // partly typed path gives no warning.
    connect(DisplayExImageFile, &QLineEdit::textChanged, this, [this](const QString& path) {
        if (QFileInfo(path).isFile()) LoadPicture(path);
    });
    AddActionButton("DisplayExBtn", QStringLiteral("Wyswietl"));
}

void GraphicDisplayPage::ChoosePicture() {
    const QString path = QFileDialog::getOpenFileName(
        this, QString(), DisplayExImageFile->text(),
        QtFileFilter(QStringLiteral("Bitmapy czarno-białe (*.bmp)|*.bmp")));
    // A cancelled dialog returns an empty path and leaves the field alone. A chosen path is set
    // into the field, whose textChanged handler loads it.
    if (!path.isEmpty()) DisplayExImageFile->setText(path);
}

bool GraphicDisplayPage::LoadPicture(const QString& path) {
    QImage image(path);
    // On failure, picture and the preview keep what they held before.
    if (image.isNull()) {
        ShowWarning("Nie można odczytać obrazu z pliku \"" + path.toStdString() + "\".");
        return false;
    }
    // Converted to RGB32 before its bits go to GreyFromRgb32, together with bytesPerLine as the
    // row stride.
    image = image.convertToFormat(QImage::Format_RGB32);
    const fp::gfx::MonoBitmap mono =
        fp::gfx::Threshold(fp::gfx::GreyFromRgb32(image.width(), image.height(), image.constBits(),
                                                  static_cast<std::size_t>(image.bytesPerLine())),
                           fp::gfx::kDefaultContrast);
    // The picture keeps its points from the top left; what lies beyond the display is cut
    // off and what it does not cover stays white.
    const int w = control::kDisplayWidth, h = control::kDisplayHeight;
    // assign clears any earlier picture before the new points are marked.
    picture.assign(static_cast<std::size_t>(w * h), false);
    QImage preview(w, h, QImage::Format_Mono);
    // In the preview, colour index 1 is white and 0 is black. fill(1) starts all white, and
    // setPixel(x, y, 0) marks the black points.
    preview.fill(1);
    preview.setColor(0, qRgb(0, 0, 0));
    preview.setColor(1, qRgb(255, 255, 255));
    // The loops stop at the smaller of each size. A picture wider than kDisplayWidth loses its
    // columns from kDisplayWidth on, and a shorter one leaves the lower rows white.
    for (int y = 0; y < std::min(h, mono.Height()); ++y)
        for (int x = 0; x < std::min(w, mono.Width()); ++x)
            if (mono.IsBlack(x, y)) {
                // Points are stored row-major at y * w + x, and Execute reads them back with the
                // same formula.
                picture[static_cast<std::size_t>(y * w + x)] = true;
                preview.setPixel(x, y, 0);
            }
    DisplayExImage->setPixmap(QPixmap::fromImage(preview));
    return true;
}

void GraphicDisplayPage::Execute() {
    switch (DisplayExAction->currentIndex()) {
        case Text: {
            // Bit i is set when option row i is checked; checking the first and third rows gives
            // mask 0b101 = 5.
            unsigned mask = 0;
            for (int i = 0; i < DisplayExOptions->count(); ++i)
                if (DisplayExOptions->item(i)->checkState() == Qt::Checked) mask |= 1u << i;
            std::vector<std::string> lines;
            const QString text = DisplayExText->toPlainText();
            // An empty text sends no lines. Splitting an empty string would otherwise give one
            // empty line.
            if (!text.isEmpty())
                for (const QString& line : text.split(QLatin1Char('\n')))
                    lines.push_back(PrinterText(line));
            Engine().Send(control::GraphicDisplayText(mask, lines), fp::opt::ChecksumAndWrap,
                          Port());
            return;
        }
        case CashMode:
            Engine().Send(std::string(control::kGraphicDisplayCashMode), fp::opt::ChecksumAndWrap,
                          Port());
            return;
        default: {
            // picture stays empty until LoadPicture first succeeds, so nothing is sent before
            // then.
            if (picture.empty()) return;  // nothing in the preview
            constexpr int w = control::kDisplayWidth;
            // PackDisplayPixels asks the lambda for each point by its coordinates.
            const auto bytes = control::PackDisplayPixels(
                w, control::kDisplayHeight,
                [this](int x, int y) { return picture[static_cast<std::size_t>(y * w + x)]; });
            // Any index other than Hex reaching this branch is sent as Base64.
            Engine().Send(DisplayExAction->currentIndex() == Hex
                              ? control::DisplayHexBody(bytes)
                              : control::DisplayBase64Body(bytes),
                          fp::opt::ChecksumAndWrap, Port());
        }
    }
}

}  // namespace fpservice
