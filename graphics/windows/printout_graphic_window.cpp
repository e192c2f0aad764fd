/*
 * Programs, reads back, checksums or deletes a printout graphic by number on a chosen graphic
 * device. A picture loaded from a file or read from the printer is kept as the RGB32 source_,
 * which Convert thresholds by the contrast slider into the one-bit converted_ that is previewed
 * and sent. The selected operation's steps decide which widgets are enabled and what Execute does,
 * with Program taking precedence over Read, then ReadChecksum, then Delete. The printer is reached
 * through an optional PrinterLink, bound by the engine constructor or by Attach, and Link throws
 * while none is bound.
 */
#include "graphics/windows/printout_graphic_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QVBoxLayout>

#include "core/errors.h"
#include "core/graphic_data.h"
#include "core/graphic_packets.h"
#include "core/scope_guard.h"
#include "engine/tfs115.h"
#include "frameio/packet_checks.h"
#include "graphics/model/graphic_operations.h"
#include "graphics/windows/mono_image.h"
#include "shell/program_title.h"
#include "shell/qt_text.h"

namespace fpservice::gfxwin {

namespace {

using fp::gfx::GraphicStep;

// Readers and writers chosen by the file's extension.
const char* FormatOf(const QString& path) {
    // The extension is compared in lower case; an unknown one gives nullptr, which makes both
    // loading and saving return false without touching the file.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("bmp")) return "BMP";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) return "JPEG";
    if (suffix == QLatin1String("gif")) return "GIF";
    if (suffix == QLatin1String("png")) return "PNG";
    return nullptr;
}

bool Has(const std::vector<GraphicStep>& steps, GraphicStep step) {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}

const char* const kNoPicture = "Nie wczytano obrazu do zaprogramowania.";

// More rounds than the largest graphic needs: a printer that never ends its answer is stopped.
constexpr int kMaxReadRounds =
    static_cast<int>(fp::gfx::kMaxGraphicText / fp::gfx::kGraphicChunk) + 2;

}  // namespace

// The link is built in place from the engine, so this window can talk to the printer at once.
PrintoutGraphicWindow::PrintoutGraphicWindow(fp::TFS115& engine, QWidget* parent)
    : QDialog(parent), link_(std::in_place, engine) {
    Build();
}

PrintoutGraphicWindow::PrintoutGraphicWindow(QWidget* parent) : QDialog(parent) {
    // The Qt::Widget flag lets the dialog sit inside a host as a plain child widget.
    setWindowFlags(Qt::Widget);
    Build();
    // The host's own button executes.
    ExecuteButton->hide();
}

// Any previous link is dropped first; a null engine leaves the window unbound, so later Link calls
// throw.
void PrintoutGraphicWindow::Attach(fp::TFS115* engine) {
    link_.reset();
    if (engine) link_.emplace(*engine);
}

PrinterLink& PrintoutGraphicWindow::Link() {
    if (!link_) throw fp::ops::ECommunicationObjectNotAssigned();
    return *link_;
}

// Mirrors Execute's choice of steps but only builds packets. For programming the order is the
// daily report dated today, then the delete, then the picture's data packets; the read and
// checksum requests are built with true as their second value.
std::vector<PrintoutGraphicWindow::PlannedPacket> PrintoutGraphicWindow::PlannedPackets() const {
    const fp::gfx::GraphicOperation& op =
        fp::gfx::GraphicOperations()[std::size_t(std::max(0, Operation->currentIndex()))];
    const std::string number = GraphicNumber->text().toStdString();
    const fp::gfx::GraphicDevice& device =
        fp::gfx::GraphicDevices()[std::size_t(std::max(0, Device->currentIndex()))];
    std::vector<PlannedPacket> planned;
    if (Has(op.steps, GraphicStep::Program)) {
        // Programming without a converted picture throws before anything is planned.
        if (converted_.Empty()) throw fp::Error(kNoPicture);
        if (Has(op.steps, GraphicStep::DailyReport)) {
            const QDate today = QDate::currentDate();
            planned.push_back(
                {fp::gfx::DailyReportPacket({today.year(), today.month(), today.day()})});
        }
        if (Has(op.steps, GraphicStep::Delete))
            planned.push_back({fp::gfx::DeleteGraphicPacket(device, number)});
        for (std::string& packet :
             fp::gfx::ProgramGraphicPackets(device, number, fp::gfx::GraphicDataText(converted_)))
            planned.push_back({std::move(packet)});
    } else if (Has(op.steps, GraphicStep::Read)) {
        // Only the reader's first request is planned, since ReadBack builds each later request
        // after accepting the previous reply.
        planned.push_back({fp::gfx::GraphicReader(device, number).NextRequest(), true});
    } else if (Has(op.steps, GraphicStep::ReadChecksum)) {
        planned.push_back({fp::gfx::ReadGraphicChecksumRequest(device, number), true});
    } else if (Has(op.steps, GraphicStep::Delete)) {
        planned.push_back({fp::gfx::DeleteGraphicPacket(device, number)});
    }
    return planned;
}

void PrintoutGraphicWindow::Build() {
    setObjectName(QStringLiteral("TPrintoutGraphicFrame"));
    setWindowTitle(Utf8("Operacje związane z grafikami wydruku"));

    Operation = new QComboBox(this);
    Operation->setObjectName(QStringLiteral("Operation"));
    for (const fp::gfx::GraphicOperation& op : fp::gfx::GraphicOperations())
        Operation->addItem(Utf8(op.caption));
    Operation->setCurrentIndex(fp::gfx::kDefaultGraphicOperation);
    GraphicNumber = new QLineEdit(QStringLiteral("0"), this);
    GraphicNumber->setObjectName(QStringLiteral("GraphicNumber"));
    // The number is limited to four characters and is otherwise passed as typed.
    GraphicNumber->setMaxLength(4);
    Device = new QComboBox(this);
    Device->setObjectName(QStringLiteral("Device"));
    for (const fp::gfx::GraphicDevice& device : fp::gfx::GraphicDevices())
        Device->addItem(Utf8(device.caption));
    DetectButton = new QPushButton(Utf8("Wykryj"), this);
    DetectButton->setObjectName(QStringLiteral("DetectDevice"));
    PictureFile = new QLineEdit(this);
    PictureFile->setObjectName(QStringLiteral("PictureFile"));
    SelectPictureFile = new QPushButton(QStringLiteral("..."), this);
    SelectPictureFile->setObjectName(QStringLiteral("SelectPictureFile"));
    SelectPictureFile->setToolTip(Utf8("Wybierz plik "));
    Contrast = new QSlider(Qt::Horizontal, this);
    Contrast->setObjectName(QStringLiteral("Contrast"));
    // The slider's value goes unchanged to Threshold and to the contrast label.
    Contrast->setRange(-255, 255);
    Contrast->setValue(fp::gfx::kDefaultContrast);
    ContrastValueLabel = new QLabel(this);
    ContrastValueLabel->setObjectName(QStringLiteral("ContrastValueLabel"));
    Image = new QLabel(this);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setAlignment(Qt::AlignCenter);
    Image->setMinimumSize(400, 200);
    // With this policy the save action appears in the preview's right-click menu.
    Image->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* saveItem = new QAction(Utf8("Zapisz do pliku..."), Image);
    Image->addAction(saveItem);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->hide();
    ExecuteButton = new QPushButton(Utf8("Wykonaj"), this);
    ExecuteButton->setObjectName(QStringLiteral("ExecuteButton"));

    auto* form = new QFormLayout;
    form->addRow(Utf8("Operacja"), Operation);
    form->addRow(Utf8("Numer grafiki"), GraphicNumber);
    auto* deviceRow = new QHBoxLayout;
    deviceRow->addWidget(Device, 1);
    deviceRow->addWidget(DetectButton);
    form->addRow(Utf8("Urządzenie"), deviceRow);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(PictureFile, 1);
    fileRow->addWidget(SelectPictureFile);
    form->addRow(Utf8("Plik z obrazem"), fileRow);
    auto* contrastRow = new QHBoxLayout;
    contrastRow->addWidget(Contrast, 1);
    contrastRow->addWidget(ContrastValueLabel);
    form->addRow(Utf8("Kontrast"), contrastRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Image, 1);
    layout->addWidget(ProgressBar);
    layout->addWidget(ExecuteButton);

    connect(Operation, &QComboBox::currentIndexChanged, this, [this] { OperationChanged(); });
    // Each slider move thresholds the whole source picture again.
    connect(Contrast, &QSlider::valueChanged, this, [this] { Convert(); });
    connect(SelectPictureFile, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(
            this, QString(), QString(),
            QtFileFilter(QStringLiteral(
                "All (*.gif;*.png;*.jpg;*.jpeg;*.bmp)|*.gif;*.png;*.jpg;*.jpeg;*.bmp")));
        // A file whose type or contents can't be read is ignored, as LoadPicture's false result is
        // dropped.
        if (!path.isEmpty()) LoadPicture(path);
    });
    // Detect and Execute run under RunGuarded, so a failure shows a box and the window stays open.
    connect(DetectButton, &QPushButton::clicked, this,
            [this] { RunGuarded(this, [&] { DetectDevice(); }); });
    connect(ExecuteButton, &QPushButton::clicked, this,
            [this] { RunGuarded(this, [&] { Execute(); }); });
    connect(saveItem, &QAction::triggered, this, [this] {
        // Saving does nothing until a converted picture exists.
        if (converted_.Empty()) return;
        const QString path = QFileDialog::getSaveFileName(
            this, QString(), QString(),
            QtFileFilter(QStringLiteral(
                "CompuServe GIF Image (*.gif)|*.gif|Portable Network Graphics (*.png)|*.png|JPEG "
                "Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp")));
        if (!path.isEmpty()) SavePreview(path);
    });
    // Sets the enabled widgets and the contrast label; with no source_ yet, Convert stops right
    // after the label.
    OperationChanged();
    Convert();
}

void PrintoutGraphicWindow::OperationChanged() {
    const fp::gfx::GraphicOperation& op =
        fp::gfx::GraphicOperations()[std::size_t(std::max(0, Operation->currentIndex()))];
    // The device, detect and picture file widgets are enabled only for operations that use a
    // picture.
    for (QWidget* w :
         {static_cast<QWidget*>(Device), static_cast<QWidget*>(DetectButton),
          static_cast<QWidget*>(PictureFile), static_cast<QWidget*>(SelectPictureFile)})
        w->setEnabled(op.usesPicture);
    Contrast->setEnabled(op.usesContrast);
    ContrastValueLabel->setEnabled(op.usesContrast);
}

bool PrintoutGraphicWindow::LoadPicture(const QString& path) {
    const char* format = FormatOf(path);
    if (!format) return false;
    QImageReader reader(path, format);
    QImage picture = reader.read();  // a GIF gives its first frame
    if (picture.isNull()) return false;
    picture = picture.convertToFormat(QImage::Format_RGB32);
    // The fit uses the device selected at load time; changing the device afterwards leaves the
    // loaded picture's size as it is.
    const int limit =
        fp::gfx::GraphicDevices()[std::size_t(std::max(0, Device->currentIndex()))].widthLimit;
    const fp::gfx::PictureSize size = fp::gfx::FitPicture(picture.width(), picture.height(), limit);
    // Rescaling happens only when FitPicture returns a different size, and it takes that size
    // exactly, aspect ratio ignored.
    if (size.width != picture.width() || size.height != picture.height())
        picture = picture.scaled(size.width, size.height, Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
    PictureFile->setText(path);
    source_ = picture;
    Convert();
    return true;
}

void PrintoutGraphicWindow::Convert() {
    ContrastValueLabel->setText(QString::fromStdString(fp::gfx::ContrastLabel(Contrast->value())));
    if (source_.isNull()) return;
    converted_ = fp::gfx::Threshold(GreyOf(source_), Contrast->value());
    // The preview is scaled to the label's size at conversion time and is not redrawn when the
    // window is resized.
    Image->setPixmap(QPixmap::fromImage(ImageOf(converted_))
                         .scaled(Image->size(), Qt::KeepAspectRatio, Qt::FastTransformation));
}

void PrintoutGraphicWindow::DetectDevice() {
    // The device is chosen by the name ReadVersion(true) returns; an unknown name leaves the
    // selection unchanged.
    if (const std::optional<fp::gfx::GraphicDeviceId> id =
            fp::gfx::GraphicDeviceFromName(Link().Engine().ReadVersion(true)))
        Device->setCurrentIndex(static_cast<int>(fp::gfx::GraphicDeviceIndex(*id)));
}

// Returns false for an unknown extension or no converted picture, and throws fp::Error when
// writing the file fails.
bool PrintoutGraphicWindow::SavePreview(const QString& path) const {
    const char* format = FormatOf(path);
    if (!format || converted_.Empty()) return false;
    if (!ImageOf(converted_).save(path, format))
        throw fp::Error("Nie można zapisać pliku " + path.toStdString());
    return true;
}

void PrintoutGraphicWindow::Execute() {
    const fp::gfx::GraphicOperation& op =
        fp::gfx::GraphicOperations()[std::size_t(std::max(0, Operation->currentIndex()))];
    const std::string number = GraphicNumber->text().toStdString();
    const fp::gfx::GraphicDevice& device =
        fp::gfx::GraphicDevices()[std::size_t(std::max(0, Device->currentIndex()))];
    const bool program = Has(op.steps, GraphicStep::Program);
    if (program) {
        Program(Has(op.steps, GraphicStep::DailyReport), Has(op.steps, GraphicStep::Delete));
    } else if (Has(op.steps, GraphicStep::Read)) {
        ReadBack();
    } else if (Has(op.steps, GraphicStep::ReadChecksum)) {
        const std::string checksum = fp::gfx::ParseGraphicChecksumReply(
            Link().Ask(fp::gfx::ReadGraphicChecksumRequest(device, number)));
        // LastMessage keeps the checksum text after the box is closed.
        LastMessage = Utf8(fp::gfx::ChecksumMessage(checksum).c_str());
        QMessageBox::information(this, fpservice::ProgramTitle(), LastMessage);
    } else if (Has(op.steps, GraphicStep::Delete)) {
        Link().Send(fp::gfx::DeleteGraphicPacket(device, number));
        // The delete has no reply of its own; CheckPrinterError confirms it afterwards.
        Link().Engine().CheckPrinterError();
    }
}

// All packets are built before the printer is touched, so a failure to build them sends nothing.
// The guard restores the old reply timeout and hides the progress bar on every exit, including an
// exception thrown between packets.
void PrintoutGraphicWindow::Program(bool dailyReport, bool remove) {
    // The daily report is a fiscal record and the stored graphic is gone once deleted:
    // neither happens without a picture to put in its place.
    if (converted_.Empty()) throw fp::Error(kNoPicture);
    const std::string number = GraphicNumber->text().toStdString();
    const fp::gfx::GraphicDevice& device =
        fp::gfx::GraphicDevices()[std::size_t(std::max(0, Device->currentIndex()))];
    const std::vector<std::string> packets =
        fp::gfx::ProgramGraphicPackets(device, number, fp::gfx::GraphicDataText(converted_));

    PrinterLink& link = Link();
    fp::TFS115& engine = link.Engine();
    // Pending input is cleared only when the frame engine's status query error handling is off.
    if (!link.Frames().StatusQueryErrorHandling()) link.Frames().ClearInput(0);
    const std::uint32_t timeout = engine.ReplyTimeout();
    engine.SetReplyTimeout(fp::gfx::kGraphicReadTimeoutMs);
    fp::ScopeGuard restore([&] {
        engine.SetReplyTimeout(timeout);
        ProgressBar->hide();
    });
    if (dailyReport) {
        const QDate today = QDate::currentDate();
        link.Send(fp::gfx::DailyReportPacket({today.year(), today.month(), today.day()}));
        engine.CheckPrinterError();
    }
    if (remove) {
        link.Send(fp::gfx::DeleteGraphicPacket(device, number));
        engine.CheckPrinterError();
    }
    // The range is the packet count, e.g. 10 packets give 0 to 10, advanced by one after each
    // send.
    ProgressBar->setRange(0, static_cast<int>(packets.size()));
    ProgressBar->setValue(0);
    ProgressBar->show();
    for (std::size_t i = 0; i < packets.size(); ++i) {
        link.Send(packets[i]);
        ProgressBar->setValue(static_cast<int>(i + 1));
        // Between packets on a non-TCP link, a status byte is queried and checked as a
        // one-character reply; after the last packet only CheckPrinterError runs.
        if (i + 1 < packets.size() && !engine.IsTcp()) {
            fp::gfx::CheckGraphicChunkAccepted(std::string(1, char(engine.QueryStatusByte(0x05))));
        }
    }
    engine.CheckPrinterError();
}

// Sends requests until the reader reports it has finished, then makes the read bitmap the new
// source_, so it is thresholded and previewed like a loaded file and can be saved or programmed
// again.
void PrintoutGraphicWindow::ReadBack() {
    const fp::gfx::GraphicDevice& device =
        fp::gfx::GraphicDevices()[std::size_t(std::max(0, Device->currentIndex()))];
    fp::gfx::GraphicReader reader(device, GraphicNumber->text().toStdString());
    fp::ScopeGuard hide([&] { ProgressBar->hide(); });
    ProgressBar->show();
    for (int round = 0; !reader.Finished(); ++round) {
        // The round cap stops a printer that never finishes its answer from keeping the loop going
        // forever.
        if (round >= kMaxReadRounds) throw fp::Error("Odczyt grafiki nie został zakończony.");
        reader.Accept(Link().Ask(reader.NextRequest()));
        // Range and position are reset each round from the reader's figures after it accepts a
        // reply.
        ProgressBar->setRange(0, static_cast<int>(reader.ProgressMaximum()));
        ProgressBar->setValue(static_cast<int>(reader.ProgressPosition()));
    }
    const fp::gfx::MonoBitmap bitmap = reader.Picture();
    // Converting to RGB32 gives source_ the same format LoadPicture stores.
    source_ = ImageOf(bitmap).convertToFormat(QImage::Format_RGB32);
    Convert();
}

}  // namespace fpservice::gfxwin
