/*
 * Runs the advert editor dialog, in which every change goes into `model_` (an `AdvertEditor`) and
 * the widgets are rebuilt from it. Each used object slot gets two labels on `MainPanel`, a main
 * part and a ghost, kept in `parts_` at index slot-1. `MakeParts` creates them, `PlaceParts` moves
 * them and the selection frames to the model's positions, and `FillFields` copies the current
 * process into the form. Dragging a label goes through `eventFilter` into `model_.Drag`.
 * `updating_` stops `FillFields`'s own `setText` calls from being written back by `StoreFields`.
 * Printer actions go to the engine through `SendOrThrow`, each wrapped in `RunGuarded`.
 */
#include "graphics/windows/advert_editor_window.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/errors.h"
#include "core/service_builders.h"
#include "graphics/model/advert_engine_printer.h"
#include "graphics/model/advert_project_files.h"
#include "graphics/model/advert_send.h"
#include "graphics/windows/advert_play_list_window.h"
#include "graphics/windows/printer_link.h"
#include "shell/qt_text.h"
#include "shell/warning_question.h"

namespace fpservice::gfxwin {

namespace {

using fp::adv::kEditorScale;

// The panel is the display scaled up, plus 2 pixels for the 1-pixel border that the style sheet
// draws on each side.
constexpr int kPanelWidth = fp::adv::kDisplayWidth * kEditorScale + 2;
constexpr int kPanelHeight = fp::adv::kDisplayHeight * kEditorScale + 2;

// Turns each bitmap pixel into a kEditorScale square by integer division of the editor coordinate.
// With a scale of 4, editor pixel (9, 5) reads bitmap pixel (2, 1). `black` lets the ghost be
// drawn in grey instead of black.
QImage Scaled(const fp::gfx::MonoBitmap& picture, QRgb black) {
    QImage image(picture.Width() * kEditorScale, picture.Height() * kEditorScale,
                 QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(
                x, y, picture.IsBlack(x / kEditorScale, y / kEditorScale) ? black : 0xFFFFFFFF);
    return image;
}

// Draws the picture 1:1 in the top-left corner of a white display-sized image. A smaller picture
// therefore leaves white at the right and bottom, so every icon has the size set on the list at
// 201.
QPixmap Thumbnail(const fp::gfx::MonoBitmap& picture) {
    QImage thumb(fp::adv::kDisplayWidth, fp::adv::kDisplayHeight, QImage::Format_RGB32);
    thumb.fill(Qt::white);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.IsBlack(x, y)) thumb.setPixel(x, y, 0xFF000000);
    return QPixmap::fromImage(thumb);
}

// Only narrows the field; the text is not validated here, and `StoreFields` passes it to the model
// as typed.
QLineEdit* NumberEdit() {
    auto* edit = new QLineEdit;
    edit->setMaximumWidth(80);
    return edit;
}

}  // namespace

// The conversion to RGB32 makes `pixel()` return a plain RGB value. The mask drops alpha, so only
// exact black (RGB 0) becomes a black pixel; any other colour, even 0x010101, stays white.
fp::gfx::MonoBitmap AdvertPicture(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    fp::gfx::MonoBitmap picture(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            picture.SetBlack(x, y, (rgb.pixel(x, y) & 0xFFFFFF) == 0);
    return picture;
}

// Builds the widgets, then wires them. The final `FillFields` shows the model's fields for the
// initial state, when nothing is inserted yet.
TCommercialEditorForm::TCommercialEditorForm(fp::TFS115& engine, QWidget* parent)
    : QDialog(parent), engine_(engine) {
    setWindowTitle(Utf8("Edytor reklam"));
    setModal(false);

    LoadBT = new QPushButton(Utf8("Wczytaj"));
    SaveBT = new QPushButton(Utf8("Zapisz"));
    AddPictureBT = new QPushButton(Utf8("Dodaj grafikę"));
    AddTextBT = new QPushButton(Utf8("Dodaj tekst"));
    SendBT = new QPushButton(Utf8("Wyślij"));
    ClearBT = new QPushButton(Utf8("Wyczyść"));
    RemoveProcessesBT = new QPushButton(Utf8("Usuń procesy z drukarki"));
    PlayListBT = new QPushButton(Utf8("Lista odtwarzania"));
    auto* tools = new QHBoxLayout;
    for (QPushButton* button :
         {LoadBT, SaveBT, AddPictureBT, AddTextBT, SendBT, ClearBT, RemoveProcessesBT, PlayListBT})
        tools->addWidget(button);
    tools->addStretch();

    MainPanel = new QWidget;
    // The object name lets the ID selector give the border and white background to the panel
    // alone, not to the labels and frames placed inside it.
    MainPanel->setObjectName(QStringLiteral("ScreenShape"));
    MainPanel->setFixedSize(kPanelWidth, kPanelHeight);
    MainPanel->setAutoFillBackground(true);
    MainPanel->setStyleSheet(
        QStringLiteral("#ScreenShape { background: white; border: 1px solid black; }"));
    // The red frame marks the current object's main part and the lime frame its ghost. Both ignore
    // the mouse, so a press over a frame reaches the label underneath.
    SelectShape = new QFrame(MainPanel);
    SelectShape->setStyleSheet(QStringLiteral("border: 2px solid red; background: transparent;"));
    SelectGhostShape = new QFrame(MainPanel);
    SelectGhostShape->setStyleSheet(
        QStringLiteral("border: 2px solid lime; background: transparent;"));
    for (QFrame* frame : {SelectShape, SelectGhostShape}) {
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        frame->hide();
    }

    UpDownClipNo = new QSpinBox;
    UpDownClipNo->setRange(1, fp::adv::kClips);
    UpDownClipNo->setValue(1);
    auto* clipRow = new QHBoxLayout;
    clipRow->addWidget(new QLabel(Utf8("Numer klipu:")));
    clipRow->addWidget(UpDownClipNo);
    clipRow->addStretch();

    ProcessNoCB = new QComboBox;
    // The items are numbered from 1 but the combo's index starts at 0, which is why the handler at
    // 248 adds 1.
    for (int k = 1; k <= fp::adv::kProcessesPerObject; ++k)
        ProcessNoCB->addItem(QString::number(k));
    StartEd = NumberEdit();
    StopEd = NumberEdit();
    RepeatEd = NumberEdit();
    PauseEd = NumberEdit();
    MoveFromEd = NumberEdit();
    MoveToEd = NumberEdit();
    // Move from and move to are computed by the model; `StoreFields` refreshes them after every
    // edit.
    MoveFromEd->setReadOnly(true);
    MoveToEd->setReadOnly(true);
    StepEd = NumberEdit();
    AtribEd = NumberEdit();
    LayerEd = NumberEdit();
    auto* processBox = new QGroupBox(Utf8(" Procesy "));
    auto* form = new QFormLayout(processBox);
    form->addRow(Utf8("Nr:"), ProcessNoCB);
    form->addRow(Utf8("Start:"), StartEd);
    form->addRow(Utf8("Stop:"), StopEd);
    form->addRow(Utf8("Ilość Powtórzeń:"), RepeatEd);
    form->addRow(Utf8("Przerwa:"), PauseEd);
    form->addRow(Utf8("Ruch od:"), MoveFromEd);
    form->addRow(Utf8("Ruch do:"), MoveToEd);
    form->addRow(Utf8("Ilość kroków:"), StepEd);
    form->addRow(Utf8("Atrybuty:"), AtribEd);
    form->addRow(Utf8("Warstwa:"), LayerEd);

    ItemsListView = new QListWidget;
    ItemsListView->setIconSize(QSize(fp::adv::kDisplayWidth, fp::adv::kDisplayHeight));

    auto* screenColumn = new QVBoxLayout;
    screenColumn->addWidget(MainPanel);
    screenColumn->addLayout(clipRow);
    screenColumn->addWidget(ItemsListView, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(screenColumn, 1);
    body->addWidget(processBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addLayout(body, 1);

    connect(AddPictureBT, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(
            this, QString(), QString(),
            QtFileFilter(QStringLiteral(
                "All (*.bmp;*.jpg;*.jpeg;*.gif;*.png)|*.bmp;*.jpg;*.jpeg;*.gif;*.png")));
        if (!path.isEmpty()) RunGuarded(this, [&] { InsertPicture(path); });
    });
    connect(AddTextBT, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QString text = QInputDialog::getText(this, Utf8("Dodaj tekst"), Utf8("Tekst:"),
                                                   QLineEdit::Normal, QString(), &ok);
        // `ok` is false only when the dialog is cancelled. An empty text confirmed with OK is
        // still passed to the model.
        if (ok) InsertText(text);
    });
    connect(LoadBT, &QPushButton::clicked, this, [this] {
        const QString folder = ChooseFolder();
        if (!folder.isEmpty()) RunGuarded(this, [&] { LoadProject(folder); });
    });
    connect(SaveBT, &QPushButton::clicked, this, [this] {
        const QString folder = ChooseFolder();
        if (!folder.isEmpty()) RunGuarded(this, [&] { SaveProject(folder); });
    });
    connect(SendBT, &QPushButton::clicked, this, [this] { RunGuarded(this, [&] { Send(); }); });
    connect(ClearBT, &QPushButton::clicked, this,
            [this] { RunGuarded(this, [&] { ClearPrinter(); }); });
    connect(RemoveProcessesBT, &QPushButton::clicked, this,
            [this] { RunGuarded(this, [&] { RemovePrinterProcesses(); }); });
    // The list lives as long as the editor, so it stays between showings.
    auto* playList = new TPlayListForm(engine_, this);
    connect(PlayListBT, &QPushButton::clicked, this, [playList] { playList->exec(); });
    connect(ItemsListView, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { SelectItem(ItemsListView->row(item)); });
    // The clip number only goes into the model; nothing on screen depends on it, so nothing is
    // redrawn.
    connect(UpDownClipNo, &QSpinBox::valueChanged, this,
            [this](int clip) { model_.SetClipNo(clip); });
    // Positions and field values belong to the chosen process, so both are refreshed after the
    // model switches.
    connect(ProcessNoCB, &QComboBox::currentIndexChanged, this, [this](int index) {
        model_.ChooseProcess(index + 1);
        PlaceParts();
        FillFields();
    });
    // Any keystroke in an editable field stores all seven fields at once. The two read-only move
    // fields are left out because only the model writes them.
    for (QLineEdit* edit : {StartEd, StopEd, RepeatEd, PauseEd, StepEd, AtribEd, LayerEd})
        connect(edit, &QLineEdit::textChanged, this, [this] { StoreFields(); });
    FillFields();
}

// An unreadable file throws with the reader's own error text. An empty optional from the model
// means no slot was used, and the view is left as it was. The slot number is stored in the item's
// `UserRole` so `SelectItem` can map a list row back to its slot.
void TCommercialEditorForm::InsertPicture(const QString& path) {
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        throw fp::Error("Nie można wczytać obrazu \"" + path.toStdString() +
                        "\": " + reader.errorString().toStdString());
    const std::optional<int> slot = model_.InsertPicture(AdvertPicture(image));
    if (!slot) return;
    MakeParts(*slot);
    // The thumbnail is drawn from the picture the model stored, not from the file's image.
    auto* item = new QListWidgetItem(QIcon(Thumbnail(model_.Slot(*slot)->picture)), QString());
    item->setData(Qt::UserRole, *slot);
    ItemsListView->addItem(item);
    PlaceParts();
    FillFields();
}

// Same path as `InsertPicture`, but the list item shows the text itself instead of a thumbnail.
void TCommercialEditorForm::InsertText(const QString& text) {
    const std::optional<int> slot = model_.InsertText(text.toStdString());
    if (!slot) return;
    MakeParts(*slot);
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, *slot);
    ItemsListView->addItem(item);
    PlaceParts();
    FillFields();
}

// The project is loaded for the current process number and keeps the current clip number. `model_`
// is replaced only after the load has returned, so a thrown error leaves the model and all widgets
// unchanged.
void TCommercialEditorForm::LoadProject(const QString& folder) {
    fp::adv::AdvertEditor loaded = fp::adv::LoadProject(folder.toStdString(), model_.ProcessNo());
    loaded.SetClipNo(model_.ClipNo());
    model_ = std::move(loaded);
    Rebuild();
}

void TCommercialEditorForm::SaveProject(const QString& folder) const {
    fp::adv::SaveProject(folder.toStdString(), model_);
}

// Lists what `NotSent` reports as left out, one "- " line each. With no pictures at all the send
// is refused, and that error also carries the list. Otherwise the user must confirm before a
// partial send.
void TCommercialEditorForm::Send() {
    const std::vector<std::string> left = fp::adv::NotSent(model_);
    QString list;
    for (const std::string& line : left)
        list += QStringLiteral("\n- ") + QString::fromStdString(line);
    if (model_.Pictures() == 0)
        throw fp::Error("Nie ma czego wysłać: w edytorze nie ma obrazów." + list.toStdString());
    if (!left.empty() &&
        !AskWarning(this, Utf8("Wysyłanie reklamy"),
                    Utf8("Nie zostanie wysłane:") + list + Utf8("\n\nWysłać resztę?")))
        return;
    fp::adv::SendOrThrow(engine_, fp::adv::SendPlan(model_));
}

// Clearing and removing processes each send a single command as a one-step plan.
void TCommercialEditorForm::ClearPrinter() {
    fp::adv::SendOrThrow(engine_, fp::adv::CommandSteps({fp::cmd::AdvertClear()}));
}

void TCommercialEditorForm::RemovePrinterProcesses() {
    fp::adv::SendOrThrow(engine_, fp::adv::CommandSteps({fp::cmd::AdvertCommand1()}));
}

// Returns null for a slot outside 1..kObjectSlots, and also for a free slot in range, since its
// labels are null until `MakeParts` fills them.
QWidget* TCommercialEditorForm::Part(int slot, bool ghost) const {
    if (slot < 1 || slot > fp::adv::kObjectSlots) return nullptr;
    const Parts& parts = parts_[slot - 1];
    return ghost ? parts.ghost : parts.main;
}

// Only mouse events on labels are handled; everything else goes to `QDialog`. The cursor is mapped
// into panel coordinates from the global position, because the label's own coordinates shift as it
// moves.
bool TCommercialEditorForm::eventFilter(QObject* watched, QEvent* event) {
    auto* label = qobject_cast<QLabel*>(watched);
    if (!label) return QDialog::eventFilter(watched, event);
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse) return QDialog::eventFilter(watched, event);
    const QPoint cursor = MainPanel->mapFromGlobal(mouse->globalPosition().toPoint());
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Records which slot owns the pressed label and where inside it the grab happened.
            // With the label at (40, 12) and the cursor at (46, 15), the grab is (6, 3). Moving
            // the cursor to (60, 20) then asks the model for (54, 17).
            for (int n = 1; n <= fp::adv::kObjectSlots; ++n) {
                if (parts_[n - 1].main == label || parts_[n - 1].ghost == label) {
                    dragSlot_ = n;
                    dragGhost_ = parts_[n - 1].ghost == label;
                    grab_ = QPoint(std::abs(label->x() - cursor.x()),
                                   std::abs(label->y() - cursor.y()));
                }
            }
            // The press is consumed even when no slot matched.
            return true;
        case QEvent::MouseMove: {
            // Moves before any press on a part, or after release, do nothing.
            if (!dragSlot_) return true;
            // The kind is read before the drag. The label is then moved to where the model put the
            // object, not straight to the cursor value.
            const bool picture = model_.Slot(*dragSlot_)->kind == fp::adv::ObjectKind::Picture;
            model_.Drag(*dragSlot_, dragGhost_, {cursor.x() - grab_.x(), cursor.y() - grab_.y()});
            const fp::adv::Point at =
                dragGhost_ ? model_.Slot(*dragSlot_)->ghost : model_.Slot(*dragSlot_)->main;
            label->move(at.x, at.y);
            // After a picture drag, the positions and fields are refreshed. For text, only the
            // main selection frame is hidden.
            if (picture) {
                PlaceParts();
                FillFields();
            } else {
                SelectShape->hide();
            }
            return true;
        }
        // Ending the drag at release stops later moves from shifting the object.
        case QEvent::MouseButtonRelease: dragSlot_.reset(); return true;
        default: return QDialog::eventFilter(watched, event);
    }
}

// Deletes every label (deleting a null pointer does nothing) and empties the list. It then
// recreates labels and list items for the model's used slots, in the order `UsedSlots` returns
// them.
void TCommercialEditorForm::Rebuild() {
    for (Parts& parts : parts_) {
        delete parts.main;
        delete parts.ghost;
        parts = {};
    }
    ItemsListView->clear();
    for (int n : model_.UsedSlots()) {
        MakeParts(n);
        const fp::adv::AdvertObject& object = *model_.Slot(n);
        auto* item = object.kind == fp::adv::ObjectKind::Picture
                         ? new QListWidgetItem(QIcon(Thumbnail(object.picture)), QString())
                         : new QListWidgetItem(QString::fromStdString(object.text));
        item->setData(Qt::UserRole, n);
        ItemsListView->addItem(item);
    }
    PlaceParts();
    FillFields();
}

// The slot must be in use, since its object is dereferenced. Pictures get a black main part and a
// grey ghost. Text gets the same text, a fixed font and a transparent background on both labels,
// with the ghost coloured like disabled text. `adjustSize` gives each label the size that
// `PlaceParts` frames.
void TCommercialEditorForm::MakeParts(int slot) {
    const fp::adv::AdvertObject& object = *model_.Slot(slot);
    Parts& parts = parts_[slot - 1];
    parts.main = new QLabel(MainPanel);
    parts.ghost = new QLabel(MainPanel);
    if (object.kind == fp::adv::ObjectKind::Picture) {
        parts.main->setPixmap(QPixmap::fromImage(Scaled(object.picture, 0xFF000000)));
        parts.ghost->setPixmap(QPixmap::fromImage(Scaled(object.picture, 0xFFA0A0A0)));
    } else {
        const QFont font(QStringLiteral("Courier New"), 8);
        for (QLabel* label : {parts.main, parts.ghost}) {
            label->setText(QString::fromStdString(object.text));
            label->setFont(font);
            label->setAttribute(Qt::WA_TranslucentBackground);
        }
        QPalette grey = parts.ghost->palette();
        grey.setColor(QPalette::WindowText, palette().color(QPalette::Disabled, QPalette::Text));
        parts.ghost->setPalette(grey);
    }
    for (QLabel* label : {parts.main, parts.ghost}) {
        label->adjustSize();
        label->installEventFilter(this);
        label->show();
    }
}

// Moves both labels of every used slot to the model's positions. Each selection frame is the part
// grown by the 2-pixel border on every side: a part at (10, 20) of 30 x 8 gets a frame at (8, 18)
// of 34 x 12.
void TCommercialEditorForm::PlaceParts() {
    for (int n : model_.UsedSlots()) {
        const fp::adv::AdvertObject& object = *model_.Slot(n);
        parts_[n - 1].ghost->move(object.ghost.x, object.ghost.y);
        parts_[n - 1].main->move(object.main.x, object.main.y);
    }
    const std::optional<int> current = model_.Current();
    // The frames are hidden when nothing is current, or when the current slot has no labels yet.
    if (!current || !parts_[*current - 1].main) {
        SelectShape->hide();
        SelectGhostShape->hide();
        return;
    }
    const Parts& parts = parts_[*current - 1];
    // The raise order is ghost frame, ghost, main frame, main, so the main part stays on top of
    // its ghost.
    for (auto [frame, part] :
         {std::pair{SelectGhostShape, parts.ghost}, std::pair{SelectShape, parts.main}}) {
        frame->setGeometry(part->x() - 2, part->y() - 2, part->width() + 4, part->height() + 4);
        frame->show();
        frame->raise();
        part->raise();
    }
}

// Each `setText` emits `textChanged`, which would call `StoreFields`; `updating_` makes those
// calls return at once.
void TCommercialEditorForm::FillFields() {
    updating_ = true;
    const fp::adv::ProcessFields fields = model_.Fields();
    MoveFromEd->setText(QString::fromStdString(fields.moveFrom));
    MoveToEd->setText(QString::fromStdString(fields.moveTo));
    StartEd->setText(QString::number(fields.start));
    StopEd->setText(QString::number(fields.stop));
    RepeatEd->setText(QString::number(fields.repeats));
    PauseEd->setText(QString::number(fields.pause));
    StepEd->setText(QString::number(fields.steps));
    AtribEd->setText(QString::number(fields.attrib));
    LayerEd->setText(QString::number(fields.layer));
    updating_ = false;
}

// Does nothing while fields are being filled or when no object is current. The seven raw texts go
// to the model, and only the derived move fields are rewritten, so the fields being typed in stay
// as typed.
void TCommercialEditorForm::StoreFields() {
    if (updating_ || !model_.Current()) return;
    model_.StoreEdits({StartEd->text().toStdString(), StopEd->text().toStdString(),
                       RepeatEd->text().toStdString(), PauseEd->text().toStdString(),
                       StepEd->text().toStdString(), AtribEd->text().toStdString(),
                       LayerEd->text().toStdString()});
    updating_ = true;
    const fp::adv::ProcessFields fields = model_.Fields();
    MoveFromEd->setText(QString::fromStdString(fields.moveFrom));
    MoveToEd->setText(QString::fromStdString(fields.moveTo));
    updating_ = false;
}

// Maps the clicked row to its slot through the number stored in `UserRole`.
void TCommercialEditorForm::SelectItem(int row) {
    if (row < 0 || row >= ItemsListView->count()) return;
    model_.Select(ItemsListView->item(row)->data(Qt::UserRole).toInt());
    PlaceParts();
    FillFields();
}

// Returns an empty string when the dialog is cancelled; callers then skip the action.
QString TCommercialEditorForm::ChooseFolder() {
    return QFileDialog::getExistingDirectory(this, Utf8("Wybierz katalog do zapisania projektu"));
}

}  // namespace fpservice::gfxwin
