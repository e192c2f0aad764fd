/*
 * A Qt window for editing and playing sequence lists whose items are messages, operations files or
 * generator files, shown through SequenceListRows. Each edit changes list_ and goes through
 * Changed, which marks the list unsaved and rebuilds the grid. UpdateButtons then enables the
 * controls from the Edycja box, the current row and playing_. A play copies the list and runs
 * PlaySequenceList on the window's thread, with ListWindowHost answering its questions. Its clock
 * pumps Qt events, so Stop and closing the window reach the play through stop_.
 */
#include "sequences/windows/sequence_list_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>
#include <chrono>

#include "documents/model/generator.h"
#include "engine/engine_errors.h"
#include "sequences/model/list_player.h"
#include "sequences/model/opr_file.h"
#include "sequences/model/replay_clocks.h"
#include "sequences/model/tfs115_replay.h"
#include "shell/file_dialog_folder.h"
#include "shell/msg_dialog.h"
#include "shell/qt_engine_host.h"
#include "shell/qt_text.h"
#include "shell/tool_button.h"

namespace fpservice {

namespace {

// Slice in milliseconds for pumping events and sleeping while a play's message is shown.
constexpr int kMessageWaitMs = 50;

// No is the default button, so pressing Enter answers no.
bool AskYesNo(QWidget* parent, const QString& text) {
    return QMessageBox::question(parent, QStringLiteral("Pytanie"), text,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

// The path is shown as the detail under a fixed caption.
void MissingFile(QWidget* parent, const QString& detail) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Błąd"), QStringLiteral("Brak pliku"),
                    QMessageBox::Ok, parent);
    box.setInformativeText(detail);
    box.exec();
}

}  // namespace

// The play's questions and messages, asked in the window.
class ListWindowHost : public fp::ListPlayHost {
public:
    explicit ListWindowHost(TSequetionForm& form) : form_(form) {}

    // Without a message dialog, the play just goes on unless it was stopped. Otherwise events are
    // pumped in 50 ms slices until the user closes the box or Stop is pressed; the sleep keeps the
    // loop from spinning while the box stays up. Returning false tells the play to end.
    bool ShowMessage(const std::string& text) override {
        TMsgDlg* box = form_.services_.messages;
        if (!box) return !form_.stop_;
        box->SetMessage(From1250(text));
        box->show();
        while (box->isVisible() && !form_.stop_) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, kMessageWaitMs);
            if (box->isVisible()) QThread::msleep(kMessageWaitMs);
        }
        box->hide();
        return !form_.stop_;
    }
    // Throws when the window was given no generator service; otherwise it always returns true.
    bool RunGenerator(const std::string& path) override {
        if (!form_.services_.runGenerator)
            throw fp::Error("Generator paragonów nie jest dostępny w tej wersji programu.");
        form_.services_.runGenerator(path);
        return true;
    }
    // Yes, the default, repeats the refused step; No goes on to the next; Cancel or closing the
    // box ends the play.
    fp::RefusalAction AskAfterRefusal(const fp::StepReport& report) override {
        const auto answer = QMessageBox::question(
            &form_, QStringLiteral("Pytanie"), FromEngine(fp::RefusalQuestion(report)),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        if (answer == QMessageBox::Yes) return fp::RefusalAction::Repeat;
        if (answer == QMessageBox::No) return fp::RefusalAction::Next;
        return fp::RefusalAction::Cancel;
    }
    bool AskRepeatFile(const std::string&) override {
        return AskYesNo(&form_, QString::fromUtf8(fp::kRepeatQuestion));
    }
    bool ConfirmOutsideFile(const std::string& path) override { return form_.AskOutside(path); }
    // Shown as a missing file with its path; the reason passed in is not shown.
    void FileFailed(const std::string& path, const std::string&) override {
        MissingFile(&form_, QString::fromStdString(path));
    }
    // Row numbers equal list indexes, because the grid has one row per item.
    void StepPlayed(std::size_t item, const fp::StepReport&) override {
        form_.SequencesSG->selectRow(int(item));
    }

private:
    TSequetionForm& form_;
};

// Builds the widgets, connects the signals and draws the list; the window deletes itself when
// closed.
TSequetionForm::TSequetionForm(Services services, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(std::move(services)) {
    setObjectName(QStringLiteral("SequetionForm"));
    setWindowTitle(QStringLiteral("Sekwencje"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    NewBT = AddToolButton(this, bar, "NewBT", QStringLiteral("Nowa lista"), QStyle::SP_FileIcon);
    LoadOperationsBT = AddToolButton(this, bar, "LoadOperationsBT",
                                     QStringLiteral("Odczytaj zarejestrowane operacje z pliku..."),
                                     QStyle::SP_DialogOpenButton);
    AddLprBt = AddToolButton(this, bar, "AddLprBt", QStringLiteral("Dołącz listę z pliku..."),
                             QStyle::SP_FileDialogNewFolder);
    SaveOperationsBT = AddToolButton(this, bar, "SaveOperationsBT",
                                     QStringLiteral("Zapisz zarejestrowane operacje do pliku..."),
                                     QStyle::SP_DialogSaveButton);
    PlayBT = AddToolButton(this, bar, "PlayBT", QStringLiteral("Odtwarzaj zarejestrowane operacje"),
                           QStyle::SP_MediaPlay);
    StopBT =
        AddToolButton(this, bar, "StopBT", QStringLiteral("Zakoncz rejestracje lub odtwarzanie"),
                      QStyle::SP_MediaStop);
    SeqDetailsBt =
        AddToolButton(this, bar, "SeqDetailsBt", QStringLiteral("Edytuj zawartość kroku..."),
                      QStyle::SP_FileDialogDetailedView);
    bar->addStretch(1);
    layout->addLayout(bar);

    auto* edit = new QHBoxLayout;
    TypeCB = new QComboBox(this);
    TypeCB->setObjectName(QStringLiteral("TypeCB"));
    TypeCB->setToolTip(QStringLiteral("Typ"));
    // The order must match ListItemKind's values 1..3, because AddAt takes the combo index plus
    // one.
    TypeCB->addItems({QStringLiteral("Komunikat"), QStringLiteral("Plik operacji"),
                      QStringLiteral("Plik generatora")});
    edit->addWidget(TypeCB);
    auto button = [&](QPushButton*& field, const char* name, const QString& caption) {
        field = new QPushButton(caption, this);
        field->setObjectName(QString::fromLatin1(name));
        edit->addWidget(field);
    };
    button(AddBT, "AddBT", QStringLiteral("Dodaj"));
    button(InsertBT, "InsertBT", QStringLiteral("Wstaw"));
    button(ChangeBT, "ChangeBT", QStringLiteral("Zamień"));
    AllowEditChb = new QCheckBox(QStringLiteral("Edycja"), this);
    AllowEditChb->setObjectName(QStringLiteral("AllowEditChb"));
    edit->addWidget(AllowEditChb);
    RepeatChb = new QCheckBox(QStringLiteral("Powtarzanie"), this);
    RepeatChb->setObjectName(QStringLiteral("RepeatChb"));
    edit->addWidget(RepeatChb);
    edit->addStretch(1);
    layout->addLayout(edit);

    MsgMM = new QPlainTextEdit(this);
    MsgMM->setObjectName(QStringLiteral("MsgMM"));
    MsgMM->setMaximumHeight(80);
    layout->addWidget(MsgMM);
    SequencesSG = new QTableWidget(this);
    SequencesSG->setObjectName(QStringLiteral("SequencesSG"));
    SequencesSG->setColumnCount(3);
    SequencesSG->setHorizontalHeaderLabels(
        {QStringLiteral("Operacja"), QStringLiteral("Dane"), QStringLiteral("Powtarzanie")});
    SequencesSG->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    SequencesSG->verticalHeader()->hide();
    // Cells are never edited in place; the Delete key is handled by eventFilter, through the
    // filter installed below.
    SequencesSG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SequencesSG->setSelectionBehavior(QAbstractItemView::SelectRows);
    SequencesSG->setSelectionMode(QAbstractItemView::SingleSelection);
    SequencesSG->installEventFilter(this);
    layout->addWidget(SequencesSG, 1);
    resize(640, 420);

    connect(LoadOperationsBT, &QToolButton::clicked, this, &TSequetionForm::LoadOperationsBTClick);
    connect(SaveOperationsBT, &QToolButton::clicked, this, &TSequetionForm::SaveOperationsBTClick);
    connect(NewBT, &QToolButton::clicked, this, &TSequetionForm::NewBTClick);
    connect(AddLprBt, &QToolButton::clicked, this, &TSequetionForm::AddLprBtClick);
    connect(SeqDetailsBt, &QToolButton::clicked, this, &TSequetionForm::SeqDetailsBtClick);
    connect(PlayBT, &QToolButton::clicked, this, &TSequetionForm::PlayBTClick);
    connect(StopBT, &QToolButton::clicked, this, &TSequetionForm::StopBTClick);
    connect(AddBT, &QPushButton::clicked, this, &TSequetionForm::AddBTClick);
    connect(InsertBT, &QPushButton::clicked, this, &TSequetionForm::InsertBTClick);
    connect(ChangeBT, &QPushButton::clicked, this, &TSequetionForm::ChangeBTClick);
    connect(AllowEditChb, &QCheckBox::clicked, this, &TSequetionForm::AllowEditChbClick);
    connect(SequencesSG, &QTableWidget::cellClicked, this, [this] { RowClicked(); });
    // Moving with the keys also picks the row the buttons act on.
    connect(SequencesSG, &QTableWidget::currentCellChanged, this, [this] { UpdateButtons(); });
    // Draws the single empty row of the empty list and sets the buttons.
    Refresh();
}

// Rebuilds every cell from list_, converting the Windows-1250 texts; the table takes ownership of
// the new items.
void TSequetionForm::Refresh() {
    const std::vector<fp::ListGridRow> rows = fp::SequenceListRows(list_);
    SequencesSG->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < 3; ++c)
            SequencesSG->setItem(
                r, c, new QTableWidgetItem(From1250(rows[std::size_t(r)][std::size_t(c)])));
    UpdateButtons();
}

void TSequetionForm::UpdateButtons() {
    // Editing buttons need the Edycja box and no play running. Change and details also need a real
    // item, and Play needs a non-empty list.
    const bool editing = AllowEditChb->isChecked() && !playing_;
    const bool onItem = CurrentItem().has_value();
    AddBT->setEnabled(editing);
    InsertBT->setEnabled(editing);
    ChangeBT->setEnabled(editing && onItem);
    SeqDetailsBt->setEnabled(editing && onItem);
    PlayBT->setEnabled(!playing_ && !list_.empty());
    StopBT->setEnabled(playing_);
    for (QWidget* w : {static_cast<QWidget*>(LoadOperationsBT), static_cast<QWidget*>(NewBT),
                       static_cast<QWidget*>(AddLprBt), static_cast<QWidget*>(SaveOperationsBT),
                       static_cast<QWidget*>(AllowEditChb)})
        w->setEnabled(!playing_);
}

// The placeholder row of an empty list, or no current row at all, gives nothing.
std::optional<std::size_t> TSequetionForm::CurrentItem() const {
    const int row = SequencesSG->currentRow();
    if (row < 0 || std::size_t(row) >= list_.size()) return std::nullopt;
    return std::size_t(row);
}

void TSequetionForm::RowClicked() {
    UpdateButtons();
    // Only while editing is a message item's text copied into the memo, ready for Change.
    if (!AllowEditChb->isChecked()) return;
    if (const auto item = CurrentItem(); item && list_[*item].kind == fp::ListItemKind::Message)
        MsgMM->setPlainText(From1250(list_[*item].data));
}

void TSequetionForm::Changed() {
    saved_ = false;
    Refresh();
}

// The save dialog starts at `suggested` when one is given; the open dialog always starts at the
// default folder. A save name with no suffix gets .lpr, and a cancel gives an empty string.
QString TSequetionForm::ChooseListFile(bool save, const QString& suggested) {
    const QString title = QStringLiteral("Lista sekwencji");
    const QString filter = QtFileFilter(QString::fromUtf8(fp::kSequenceListFilter));
    const QString start = suggested.isEmpty() ? FileDialogFolder() : suggested;
    QString path = save ? QFileDialog::getSaveFileName(this, title, start, filter)
                        : QFileDialog::getOpenFileName(this, title, FileDialogFolder(), filter);
    if (path.isEmpty()) return path;
    if (save && QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".lpr");
    RememberChosenFile(path);
    return path;
}

std::optional<std::string> TSequetionForm::ChooseFile(fp::ListItemKind kind) {
    const bool operations = kind == fp::ListItemKind::Operations;
    const QString path = QFileDialog::getOpenFileName(
        this,
        operations ? QStringLiteral("Lista operacji sterujących")
                   : QStringLiteral("Pliki generatora"),
        FileDialogFolder(),
        QtFileFilter(QString::fromUtf8(operations ? fp::kOperationsFileFilter
                                                  : fp::doc::kGeneratorFileFilter)));
    if (path.isEmpty()) return std::nullopt;
    RememberChosenFile(path);
    // Stored relative to the list file's folder, where ResolveListPath finds it again.
    return fp::RelativeToList(listFile_.toStdString(), path.toStdString());
}

// A message takes the memo's text with no dialog. A file item needs a chosen file, and nothing is
// made on cancel. Only an operations item takes the repeat box, which is then cleared for the next
// item.
std::optional<fp::ListItem> TSequetionForm::MakeItem(fp::ListItemKind kind) {
    fp::ListItem item{.kind = kind};
    if (kind == fp::ListItemKind::Message) {
        item.data = To1250(MsgMM->toPlainText());
        return item;
    }
    std::optional<std::string> file = ChooseFile(kind);
    if (!file) return std::nullopt;
    item.data = *file;
    if (kind == fp::ListItemKind::Operations) {
        item.repeat = RepeatChb->isChecked();
        RepeatChb->setChecked(false);
    }
    return item;
}

void TSequetionForm::AddAt(std::size_t at) {
    const auto kind = static_cast<fp::ListItemKind>(TypeCB->currentIndex() + 1);
    std::optional<fp::ListItem> item = MakeItem(kind);
    if (!item) return;
    // Clamped, so any index past the end appends.
    list_.insert(list_.begin() + std::ptrdiff_t(std::min(at, list_.size())), std::move(*item));
    Changed();
}

void TSequetionForm::AddBTClick() {
    if (!AllowEditChb->isChecked()) return;
    AddAt(list_.size());
}

void TSequetionForm::InsertBTClick() {
    if (!AllowEditChb->isChecked()) return;
    // Inserts before the current item, or at the end when there is none.
    AddAt(CurrentItem().value_or(list_.size()));
}

// Keeps the item's kind and repeat flag and replaces only its data; a cancelled file dialog leaves
// the item as it was. The row is selected again because Refresh rebuilt the grid.
void TSequetionForm::ChangeBTClick() {
    const auto at = CurrentItem();
    if (!at || !AllowEditChb->isChecked()) return;
    fp::ListItem& item = list_[*at];
    if (item.kind == fp::ListItemKind::Message) {
        item.data = To1250(MsgMM->toPlainText());
    } else {
        std::optional<std::string> file = ChooseFile(item.kind);
        if (!file) return;
        list_[*at].data = *file;
    }
    Changed();
    SequencesSG->selectRow(int(*at));
}

bool TSequetionForm::AskOutside(const std::string& path) {
    return AskYesNo(this, QStringLiteral("Plik \"%1\" leży poza folderem listy sekwencji.\r\n"
                                         "Czy mimo to go użyć?")
                              .arg(QString::fromStdString(path)));
}

// Only the textual check is made here; when it fires, the user is asked with the path resolved
// against the list file.
bool TSequetionForm::ConfirmOutside(const std::string& data) {
    if (!fp::LiesOutsideListFolder(data)) return true;
    return AskOutside(fp::ResolveListPath(listFile_.toStdString(), data));
}

// A message goes into the memo, and a generator file opens through the generator service. An
// operations file is loaded, passed to the step editor and written back only when the editor
// returns true. A failed load is shown as a missing file; any other error is shown as an action
// error.
void TSequetionForm::SeqDetailsBtClick() {
    const auto at = CurrentItem();
    if (!at) return;
    const fp::ListItem item = list_[*at];
    if (item.kind == fp::ListItemKind::Message) {
        MsgMM->setPlainText(From1250(item.data));
        return;
    }
    if (!ConfirmOutside(item.data)) return;
    const std::string path = fp::ResolveListPath(listFile_.toStdString(), item.data);
    try {
        if (item.kind == fp::ListItemKind::Generator) {
            if (!services_.openGenerator)
                throw fp::Error("Generator paragonów nie jest dostępny w tej wersji programu.");
            services_.openGenerator(path);
            return;
        }
        fp::Sequence steps;
        try {
            fp::LoadOperationsFile(path, steps);
        } catch (const fp::Error&) {
            MissingFile(this, QString::fromStdString(path));
            return;
        }
        if (services_.editSteps && services_.editSteps(steps, true))
            fp::SaveOperationsFile(path, steps);
    } catch (const std::exception& e) {
        ShowActionError(this, FromEngine(e.what()));
    }
}

// Editing needs a list file, since chosen files are stored relative to it; without one, the box is
// unchecked again.
void TSequetionForm::AllowEditChbClick() {
    if (AllowEditChb->isChecked() && listFile_.isEmpty()) {
        AllowEditChb->setChecked(false);
        QMessageBox::critical(this, QStringLiteral("Błąd"), QStringLiteral("Brak pliku"));
    }
    UpdateButtons();
}

// True when there is no file, nothing unsaved, the user declines, or the save works. False only
// when saving failed, and callers then stop what they were doing.
bool TSequetionForm::OfferSave() {
    if (listFile_.isEmpty() || saved_) return true;
    if (!AskYesNo(this, QStringLiteral("Czy zapisac zmiany?"))) return true;
    try {
        SaveList(listFile_);
        return true;
    } catch (const std::exception& e) {
        ShowActionError(this, FromEngine(e.what()));
        return false;
    }
}

// The new list's file is named at once in a save dialog but not written until the list is saved,
// so saved_ stays false.
void TSequetionForm::NewBTClick() {
    if (!OfferSave()) return;
    const QString path = ChooseListFile(true);
    if (path.isEmpty()) return;
    list_.clear();
    listFile_ = path;
    saved_ = false;
    Refresh();
}

// Reads into a local list first, so a failed read throws before list_ or listFile_ change.
void TSequetionForm::OpenList(const QString& path) {
    fp::SequenceList read;
    fp::LoadSequenceListFile(path.toStdString(), read);
    list_ = std::move(read);
    listFile_ = path;
    saved_ = true;
    Refresh();
}

// Appends the read items. The added file then becomes the list's file, so later saves and relative
// paths use its folder, and the list counts as changed.
void TSequetionForm::AddList(const QString& path) {
    fp::SequenceList read;
    fp::LoadSequenceListFile(path.toStdString(), read);
    list_.insert(list_.end(), read.begin(), read.end());
    listFile_ = path;
    Changed();
}

// listFile_ and saved_ change only after the write succeeded, since a failure throws first.
void TSequetionForm::SaveList(const QString& path) {
    fp::SaveSequenceListFile(path.toStdString(), list_);
    listFile_ = path;
    saved_ = true;
}

void TSequetionForm::LoadOperationsBTClick() {
    if (!OfferSave()) return;
    const QString path = ChooseListFile(false);
    if (path.isEmpty()) return;
    try {
        OpenList(path);
    } catch (const std::exception& e) {
        ShowActionError(this, FromEngine(e.what()));
    }
}

void TSequetionForm::AddLprBtClick() {
    const QString path = ChooseListFile(false);
    if (path.isEmpty()) return;
    try {
        AddList(path);
    } catch (const std::exception& e) {
        ShowActionError(this, FromEngine(e.what()));
    }
}

void TSequetionForm::SaveOperationsBTClick() {
    // The list's own file is offered, the one "Nowa lista" named included.
    const QString path = ChooseListFile(true, listFile_);
    if (path.isEmpty()) return;
    try {
        SaveList(path);
    } catch (const std::exception& e) {
        ShowActionError(this, FromEngine(e.what()));
    }
}

void TSequetionForm::PlayBTClick() {
    // One play at a time: a Stop does not free Play until the stopped play has ended.
    if (playing_ || list_.empty() || !services_.engine) return;
    // Starts at the current item, or at the first when none is selected.
    const std::size_t first = CurrentItem().value_or(0);
    playing_ = true;
    stop_ = false;
    UpdateButtons();
    // The clock pumps Qt events between waits, which lets a Stop click set stop_; the clock then
    // reports that back to the play.
    fp::PumpingReplayClock clock([] { QCoreApplication::processEvents(); },
                                 [this] { return stop_; });
    fp::Tfs115ReplayEngine engine(*services_.engine);
    ListWindowHost host(*this);
    // The list is the play's own: edits meanwhile cannot pull it away.
    const fp::SequenceList list = list_;
    try {
        if (fp::PlaySequenceList(list, first, listFile_.toStdString(), engine, clock, host).silent)
            ShowActionError(this, FromEngine(fp::kPrinterSilentMessage));
    } catch (const fp::ECommError&) {
        // Already shown to the user.
    } catch (const std::exception& e) {
        ShowActionError(this, FromEngine(e.what()));
    }
    // Reset in every case, because all exceptions are caught above.
    playing_ = false;
    stop_ = false;
    UpdateButtons();
}

// stop_ is read by the play's clock and by ShowMessage; hiding the message box ends a wait on it
// at once.
void TSequetionForm::StopBTClick() {
    stop_ = true;
    if (services_.messages) services_.messages->hide();
    UpdateButtons();
}

void TSequetionForm::closeEvent(QCloseEvent* event) {
    if (playing_) {
        // The play is told to stop; the window goes once it has.
        StopBTClick();
        event->ignore();
        return;
    }
    // A failed save keeps the window open.
    if (!OfferSave()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// Delete removes the current item whenever no play runs, whether or not the Edycja box is checked;
// the key is consumed even when nothing is removed.
bool TSequetionForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SequencesSG && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        if (const auto at = CurrentItem(); at && !playing_) {
            list_.erase(list_.begin() + std::ptrdiff_t(*at));
            Changed();
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace fpservice
